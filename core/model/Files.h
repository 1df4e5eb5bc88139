// Where the program's files live: the data folder and the names of the files in it.
#pragma once

#include "history/DrawFile.h"

#include <string>

namespace tessaro {

struct Files {
    std::string dataFolder;                    ///< data folder, with a trailing '/'
    std::string drawFileName = "ZahlenGR.dat"; ///< draw file name
    std::string hitSoundName = "yippee.wav";   ///< sound for three or more hits; empty: none

    /// The draw file in the data folder.
    DrawFile drawFile() const;
};

} // namespace tessaro
