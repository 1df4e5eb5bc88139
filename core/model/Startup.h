// The main window's start-up sequence as a headless function, the command line it reads, and
// the small shell operations of the main window (help document). The window calls
// runStartup once when it is first shown; the settings store and the online update plug their
// steps in through StartupHooks.
#pragma once

#include "base/Status.h"
#include "model/MainState.h"

#include <functional>
#include <string>
#include <vector>

namespace tessaro {

/// What the process was started with.
struct StartupOptions {
    std::string dataFolder;             ///< --data DIR; empty: the default data folder
    std::vector<std::string> arguments; ///< the remaining arguments, in order
};

/// Splits the program arguments (without the program name) into --data and the rest.
/// "--data DIR" and "--data=DIR" are accepted; a "--data" without a folder is an error.
Status parseStartupArguments(const std::vector<std::string>& args, StartupOptions& options);

/// The steps other units provide, in the order the sequence runs them; an empty function skips
/// its step.
struct StartupHooks {
    std::function<void(MainState&)> restoreSettings;   ///< option boxes .. the tip sheet
    std::function<void(MainState&)> switchLanguage;    ///< applies Sprache
    std::function<void(MainState&)> restoreLotNumber;  ///< lotNumber, before its label is built
    std::function<void(MainState&)> restoreOutput;     ///< print positions, prices, link option
    std::function<void(MainState&)> restoreConnection; ///< source address, proxy, start date
    std::function<void(MainState&)> onlineUpdate;      ///< fetches the missing draws
};

/// What the window does after the sequence.
struct StartupResult {
    bool closeWindow = false; ///< command-line mode loaded its tip file: end the program
};

/// The first steps of the start-up sequence, shared by the window and the command-line tool:
/// weekday names, today as windowEnd, the data folder (created when missing and createFolder is
/// set) as dataFolder, the sound name and maxRuns from the run-limit spinner.
void prepareModel(MainState& state, const std::string& dataFolder, bool createFolder = true);

/// The start-up sequence (runStartup): formats, data folder, fields, restored settings, an empty
/// draw file when none exists, the random seed, the date window, the update, the evaluation of
/// the latest draw, the frequency chart and the command-line mode. Errors of single steps are
/// shown through the host and the sequence goes on.
StartupResult runStartup(MainState& state, const StartupOptions& options,
                         const StartupHooks& hooks = {});

/// runStartup in two halves, so a window can show itself between them: everything before the
/// update, and the update with everything after it.
void startupBeforeUpdate(MainState& state, const StartupOptions& options,
                         const StartupHooks& hooks);
StartupResult startupFromUpdate(MainState& state, const StartupOptions& options,
                                const StartupHooks& hooks);
/// Between the halves: the evaluation and the frequency chart of the history as it is before
/// the update, leaving the second half with the same start as without them.
void showHistoryBeforeUpdate(MainState& state);

/// The lot-number label: message 12 + ": " + lotNumber, or message 54 without a lot number.
std::string lotNumberLabel(const MainState& state);

/// "Dokumentation anzeigen": opens dataFolder + "Tessaro.pdf" with the desktop's viewer.
void openGuide(MainState& state);

} // namespace tessaro
