/*
 * Gives each scripted model its temporary data folder and a live sheet.
 */
#include "TestSupport.h"

#include "model/CurrentDraw.h"
#include "model/Files.h"

namespace tessaro::test {

ScriptedModel::ScriptedModel() {
    state.files.dataFolder = dir.home();
    state.draw.sheetLive = true;
}

} // namespace tessaro::test
