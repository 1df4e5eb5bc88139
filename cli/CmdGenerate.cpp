// The "generate" command: one generation run over the data folder's draw file without a window
// (the number selection list is never shown), then the twelve rows as the sheet holds them, the
// final status text, the final random state and the number of attempts.
#include "CliContext.h"
#include "Json.h"

#include "analysis/GenerationSettings.h"
#include "base/OwnText.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/GenerationRun.h"
#include "model/RunState.h"
#include "model/TipSheet.h"
#include "model/View.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <utility>

namespace tessaro::cli {

namespace {

// The parser fills these fields and runGenerate reads them. An empty string or vector means the
// option was not given, and an absent seed means the clock seed is used.
struct GenerateOptions {
    std::optional<uint32_t> seed;
    std::string date;
    std::string from;
    std::string tips;
    std::vector<int> locks;
    std::vector<std::string> sets;
    bool json = false;
};

// Rows and slots are numbered from 1. An empty slot prints as "-", and a locked row is marked
// after its slots. status[1] is the status text that is shown.
void printText(const MainState& state) {
    for (int r = 1; r <= kRows; ++r) {
        std::printf("%2d.", r);
        for (const std::string& slot : state.sheet.row(r).slots) {
            std::printf(" %2s", slot.empty() ? "-" : slot.c_str());
        }
        std::printf("%s\n", state.sheet.row(r).locked ? ("  " + ownText("gesperrt")).c_str() : "");
    }
    std::printf("%s\n%s\n%s\n", ownText("Status: %1", {state.view.status[1]}).c_str(),
                ownText("Zufallszustand: %1", {std::to_string(state.run.random.state())}).c_str(),
                ownText("Versuche: %1", {std::to_string(state.run.runCounter)}).c_str());
}

// sheet.value stands in for the slot text here, and by the --json help text an empty slot comes
// out as 0.
void printJson(const MainState& state) {
    Json rows = Json::array();
    for (int r = 1; r <= kRows; ++r) {
        Json row = Json::array();
        for (int p = 1; p <= kSlots; ++p) {
            row.push(state.sheet.value(r, p));
        }
        rows.push(std::move(row));
    }
    const Json out = Json::object({{"rows", rows},
                                   {"status", state.view.status[1]},
                                   {"random_state", state.run.random.state()},
                                   {"attempts", state.run.runCounter}});
    std::cout << out.dump() << "\n";
}

// The steps run in order: draw file check, settings, date pickers, seed, tip file, locks, then one
// onCalculate.
void runGenerate(CliContext& ctx, const GenerateOptions& o) {
    const auto state = ctx.makeState();
    // The draw file is required here, and a missing one stops the command before any setting is
    // applied.
    if (!state->files.drawFile().exists()) {
        throw noDrawFileError(state->files.drawFile().path());
    }
    applySets(*state, o.sets);
    // This is tested after applySets because a --set can turn editPoolFirst on, and that setting
    // needs the number selection window, which this command never shows.
    if (state->settings.editPoolFirst) {
        throw CommandError{ownText(
            "Chekcbox20=1: die Zahlenauswahl braucht das Fenster; generate läuft ohne sie")};
    }
    if (!o.date.empty()) {
        setDatePickerOption(state->window.chosenDatePicker, "--date", o.date);
    }
    if (!o.from.empty()) {
        setDatePickerOption(state->window.chartStartPicker, "--from", o.from);
    }
    // An explicit --seed, even 0, wins over the clock seed, because only an absent optional falls
    // back.
    state->run.random.setState(o.seed ? *o.seed : ctx.host.clockSeed());
    if (!o.tips.empty()) {
        loadTipFile(*state, o.tips);
    }
    // Locks are applied after the tip file is loaded, so the rows they keep are the loaded ones.
    for (const int row : o.locks) {
        state->sheet.row(row).locked = true;
    }
    if (Status s = onCalculate(*state); !s) {
        throw CommandError{s.message()};
    }
    if (o.json) {
        printJson(*state);
    } else {
        printText(*state);
    }
}

} // namespace

void registerGenerateCommands(Command program, CliContext& ctx) {
    // A single options object serves both the parser and the callback, which keeps it alive
    // through the shared_ptr.
    auto o = std::make_shared<GenerateOptions>();
    Command cmd = program.subcommand(
        "generate", "Compute the tip rows with the generation parameters (\"Tipps berechnen\") "
                    "and print the sheet, the status text, the random state and the attempts");
    cmd.option("--seed", o->seed, "Random state to start from (default: from the clock)");
    cmd.option("--date", o->date, "End date, YYYY-MM-DD: chooses the last draw (default: today)");
    cmd.option("--from", o->from,
               "Chart start date of the statistics and the history test, YYYY-MM-DD "
               "(default: 2015-10-07, or 1994-11-19 when that is less than a week ago)");
    cmd.option("--tips", o->tips, "Tip file (.qtf) to start the sheet from");
    // A value such as "1,5" gives two locks, and the range rule keeps each one within 1..kRows,
    // which the loop in runGenerate relies on.
    cmd.option("--lock", o->locks, "Rows 1..12 to keep, e.g. 1,5").commaSeparated().range(1, kRows);
    cmd.option("--set", o->sets,
               "Setting as NAME=VALUE with its settings-store name or its name in the code "
               "(docs/names.md), e.g. Chekcbox15=1 or "
               "UpDown7=5")
        .oneValuePerUse();
    cmd.flag("--json", o->json,
             "Print {\"rows\",\"status\",\"random_state\",\"attempts\"} as JSON; an empty "
             "slot is 0");
    cmd.callback([&ctx, o] { runGenerate(ctx, *o); });
}

} // namespace tessaro::cli
