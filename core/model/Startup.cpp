#include "model/Startup.h"

#include "base/DataFolder.h"
#include "base/Date.h"
#include "base/OwnText.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Evaluation.h"
#include "model/Files.h"
#include "model/GenerationRun.h"
#include "model/RunState.h"
#include "model/StatisticRun.h"
#include "model/StoredOptions.h"
#include "model/TipFile.h"
#include "model/View.h"
#include "model/Wording.h"

#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaro {

namespace {

constexpr std::string_view kDataOption = "--data";

void runHook(const std::function<void(MainState&)>& hook, MainState& state) {
    if (hook) {
        hook(state);
    }
}

/// Start-up reports a failed step and goes on with the next one.
void report(MainState& state, const Status& status) {
    if (!status) {
        state.host->showMessage(status.message());
    }
}

} // namespace

Status parseStartupArguments(const std::vector<std::string>& args, StartupOptions& options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == kDataOption) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                return Status::Error(ownText("--data expects a folder"));
            }
            options.dataFolder = args[++i];
        } else if (a.starts_with(std::string(kDataOption) + "=")) {
            options.dataFolder = a.substr(kDataOption.size() + 1);
            if (options.dataFolder.empty()) {
                return Status::Error(ownText("--data expects a folder"));
            }
        } else {
            options.arguments.push_back(a);
        }
    }
    return Status::Ok();
}

std::string lotNumberLabel(const MainState& state) {
    return state.options.lotNumber.empty()
               ? state.wording.messages[Msg::NoLotNumber]
               : state.wording.messages[Msg::LotNumberPrefix] + ": " + state.options.lotNumber;
}

void prepareModel(MainState& state, const std::string& dataFolder, bool createFolder) {
    // The date formats ("dd.mm.yyyy", "DDD dd.mm.yy") and the German weekday names are fixed in
    // the core's formatters.
    state.window.windowEnd = state.today();

    const std::string folder = dataFolder.empty() ? defaultDataFolder() : dataFolder;
    if (createFolder) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }
    state.files.dataFolder = withTrailingSlash(folder);
    state.files.hitSoundName = "yippee.wav";
    updateMaxRuns(state);
}

void startupBeforeUpdate(MainState& state, const StartupOptions& options,
                         const StartupHooks& hooks) {
    prepareModel(state, options.dataFolder);
    state.draw.sheetLive = false;

    // Tip numbers restored here must not start checks: the sheet goes live only afterwards.
    runHook(hooks.restoreSettings, state);
    runHook(hooks.switchLanguage, state);
    runHook(hooks.restoreLotNumber, state);
    state.view.lotLabel = lotNumberLabel(state);
    runHook(hooks.restoreOutput, state);
    state.draw.sheetLive = true;
    runHook(hooks.restoreConnection, state);

    updateMaxRuns(state);
    if (state.options.proxyHost.empty()) {
        state.options.proxyPort = "80";
    }

    const DrawFile drawFile = state.files.drawFile();
    if (!drawFile.exists()) {
        report(state, drawFile.createEmpty());
    }
    state.run.random.setState(state.host->clockSeed());
    state.window.windowStart = state.window.chartStartPicker.date;
    (void)state.window.chosenDatePicker.set(state.today());
}

void showHistoryBeforeUpdate(MainState& state) {
    // The evaluation and the chart move the dates that the update and the evaluation after it
    // start from; they are put back, so the sequence goes on exactly as without this look.
    const DayNumber chosen = state.window.chosenDatePicker.date;
    const DayNumber start = state.window.windowStart;
    const DayNumber end = state.window.windowEnd;
    // The hits sound once, for the draw the tips are finally checked against.
    const std::string sound = std::exchange(state.files.hitSoundName, std::string());
    report(state, evaluateChosenDraw(state));
    report(state, showStatistic(state, StatisticKind::Frequency));
    state.files.hitSoundName = sound;
    (void)state.window.chosenDatePicker.set(chosen);
    state.window.windowStart = start;
    state.window.windowEnd = end;
}

StartupResult startupFromUpdate(MainState& state, const StartupOptions& options,
                                const StartupHooks& hooks) {
    runHook(hooks.onlineUpdate, state);
    report(state, evaluateChosenDraw(state));
    report(state, showStatistic(state, StatisticKind::Frequency));

    const auto& args = options.arguments;
    if (!args.empty() && args[0] == "D") {
        const Status loaded = loadTips(state, args.size() > 1 ? args[1] : std::string());
        if (!loaded) {
            // The window stays open so the user sees what went wrong with the batch call.
            report(state, loaded);
            return {};
        }
        return {.closeWindow = true};
    }
    return {};
}

StartupResult runStartup(MainState& state, const StartupOptions& options,
                         const StartupHooks& hooks) {
    startupBeforeUpdate(state, options, hooks);
    return startupFromUpdate(state, options, hooks);
}

void openGuide(MainState& state) {
    // The guide lies in the data folder, or where the program was installed or built.
    if (const auto guide = findShipped(state.files.dataFolder, "Tessaro.pdf")) {
        state.host->openWithShell(*guide);
        return;
    }
    state.host->showMessage(ownText("Die Dokumentation wurde nicht gefunden: %1",
                                    {withTrailingSlash(state.files.dataFolder) + "Tessaro.pdf"}));
}

} // namespace tessaro
