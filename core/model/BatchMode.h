// "tessaro D FILE.qtf": the tips of a tip file become the stored tip sheet without a window.
// Nothing else of the start-up runs: no update, no evaluation, no dialog.
#pragma once

#include "base/Status.h"
#include "model/MainState.h"
#include "model/SettingsStore.h"

#include <string>

namespace tessaro {

/// Restores the stored settings (the tip sheet among them) and the stored language, loads the
/// tip file into the sheet and stores every setting again, so the loaded tips are the stored
/// sheet. The data folder is only read (the language files a user put there). A missing or
/// unreadable tip file, one without a readable row, or a settings store that cannot be
/// written is returned as an error; the stored settings then stay as they were.
Status loadTipFileIntoSettings(MainState& state, SettingsStore& store,
                               const std::string& dataFolder, const std::string& tipFile);

} // namespace tessaro
