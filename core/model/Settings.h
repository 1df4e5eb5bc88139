// Restoring the window's controls and fields from the settings store at start-up, and storing
// them all when the window closes. Restore runs in groups: a value of the wrong kind ends its
// group, the values read before it stay and the rest keep their design state.
#pragma once

#include "model/MainState.h"
#include "model/SettingsStore.h"
#include "model/Startup.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

struct TipSheet;

/// The main window's size as the store keeps it.
struct WindowSize {
    int height = 482;
    int width = 563;
    bool normal = true; ///< neither minimised nor maximised: only then is the size stored
};

/// Check boxes, the lot-number games, the size and the slip position; then the option groups,
/// the language, the spinners and the 72 tip fields; then the row locks and the file dialogs'
/// last folder.
void restoreControls(MainState& state, SettingsStore& store, WindowSize& size);
/// "Losnummer".
void restoreLotNumber(MainState& state, SettingsStore& store);
/// The print positions, the prices and the link option.
void restoreOutput(MainState& state, SettingsStore& store);
/// The update's address and proxy, and the chart start date with its rules.
void restoreConnection(MainState& state, SettingsStore& store);

/// The locked rows as the store keeps them: "1,5,12", "" when none is locked.
std::string lockedRowsText(const TipSheet& sheet);
/// The rows 1..12 named in such a text; other entries are passed over.
std::vector<int> lockedRowsOf(std::string_view text);

/// The four restore steps as the start-up sequence runs them.
StartupHooks settingsRestoreHooks(SettingsStore& store, WindowSize& size);

/// Writes every value, changed or not, and commits. Nothing is written after a failure; the
/// previous store stays as it was.
Status storeSettings(const MainState& state, SettingsStore& store, const WindowSize& size);

} // namespace tessaro
