// What the tools that photograph the window share: a data folder holding the sample history,
// and letting the window settle before a picture is taken.
#pragma once

#include "base/TextFile.h"
#include "formats/Csv.h"
#include "history/DrawFile.h"

#include <QCoreApplication>
#include <QThread>

#include <string>

namespace tessaro::tools {

/// Imports a CSV history into the draw file of the data folder home (ending with '/').
inline Status importSample(const std::string& home, const std::string& csvPath) {
    std::string text;
    if (Status s = readTextFile(csvPath, text); !s) {
        return s;
    }
    ImportReport report;
    return importDrawCsv(DrawFile(home + "ZahlenGR.dat"), text, home + "ZahlenGR.dat~", report);
}

/// Lets the window lay out and paint what it has just been given.
inline void settle() {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

} // namespace tessaro::tools
