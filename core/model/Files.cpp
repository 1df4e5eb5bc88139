/*
 * Joins the data folder and the draw file name into one path, with no separator added.
 */
#include "model/Files.h"

namespace tessaro {

DrawFile Files::drawFile() const {
    return DrawFile(dataFolder + drawFileName);
}

} // namespace tessaro
