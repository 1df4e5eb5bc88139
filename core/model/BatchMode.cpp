/*
 * Runs the tip-file step without a window. It prepares the model, restores the stored settings,
 * language, lot number, output and connection through the restore hooks, loads the tip file and
 * stores every setting back. Any failure, an empty file name included, returns before
 * storeSettings, so the store is left unwritten.
 */
#include "model/BatchMode.h"

#include "base/OwnText.h"
#include "model/CurrentDraw.h"
#include "model/Language.h"
#include "model/Settings.h"
#include "model/Startup.h"
#include "model/TipFile.h"

namespace tessaro {

Status loadTipFileIntoSettings(MainState& state, SettingsStore& store,
                               const std::string& dataFolder, const std::string& tipFile) {
    prepareModel(state, dataFolder, false);
    // Restored tips start no checks: nothing here shows them.
    state.draw.sheetLive = false;
    WindowSize size;
    const StartupHooks restore = settingsRestoreHooks(store, size);
    restore.restoreSettings(state);
    UiTexts noWindow;
    applyStoredLanguage(state, noWindow);
    restore.restoreLotNumber(state);
    restore.restoreOutput(state);
    restore.restoreConnection(state);
    if (tipFile.empty()) {
        return Status::Error(ownText("Nach \"D\" fehlt der Name der Tippdatei"));
    }
    if (Status s = loadTips(state, tipFile); !s) {
        return s;
    }
    return storeSettings(state, store, size);
}

} // namespace tessaro
