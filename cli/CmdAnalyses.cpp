// The historical analyses and the printout without a window: "backtest" (the parameter
// back-test, optionally beside a random baseline), "similarity" (the similarity analysis) and
// "printout" (the tip printout). Each writes its file in the data folder as the window does and
// prints what the file holds.
#include "CliContext.h"

#include "base/OwnText.h"
#include "base/Text.h"
#include "base/TextFile.h"
#include "model/BackTest.h"
#include "model/DateWindow.h"
#include "model/Evaluation.h"
#include "model/Files.h"
#include "model/Printout.h"
#include "model/Similarity.h"
#include "model/TipSheet.h"

#include <algorithm>
#include <iostream>
#include <memory>

namespace tessaro::cli {

namespace {

// Options all three commands share; each command's struct derives from it so that prepare can take
// any of them.
struct DateOptions {
    std::string date;
    std::string from;
    std::vector<std::string> sets;
};

struct BackTestOptions : DateOptions {
    std::string seed;
    std::string tips;
    // Row numbers 1..kRows, already checked by the option's range.
    std::vector<int> locks;
    bool baseline = false;
};

struct SimilarityOptions : DateOptions {
    std::string threshold;
    std::string answers;
};

struct PrintoutOptions : DateOptions {
    std::string tips;
};

// --set may be given many times, one NAME=VALUE per use, and all values collect in sets.
void addDateOptions(Command& cmd, DateOptions& o) {
    cmd.option("--date", o.date, "Chosen date, YYYY-MM-DD: the analysis starts at its draw");
    cmd.option("--from", o.from, "Chart start date, YYYY-MM-DD");
    cmd.option("--set", o.sets,
               "Setting as NAME=VALUE with its settings-store name or its name in the code "
               "(docs/names.md), e.g. Chekcbox31=1")
        .oneValuePerUse();
}

std::vector<std::string> splitList(const std::string& list) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start < list.size()) {
        // An absent comma gives npos, which min turns into the end of the list, so the last item
        // runs to the end.
        const size_t comma = std::min(list.find(',', start), list.size());
        // Each item is trimmed. An empty list gives no items and a trailing comma no extra item,
        // but "y,,n" gives an empty middle item.
        items.push_back(trim(list.substr(start, comma - start)));
        start = comma + 1;
    }
    return items;
}

// Builds a reading model; a missing draw file stops the command before any setting or date is
// applied.
std::shared_ptr<MainState> prepare(CliContext& ctx, const DateOptions& o) {
    auto state = ctx.makeState();
    if (!state->files.drawFile().exists()) {
        throw noDrawFileError(state->files.drawFile().path());
    }
    // --set is applied before the dates; --date and --from are set independently, with no check of
    // their order.
    applySets(*state, o.sets);
    if (!o.date.empty()) {
        setDatePickerOption(state->window.chosenDatePicker, "--date", o.date);
    }
    if (!o.from.empty()) {
        setDatePickerOption(state->window.chartStartPicker, "--from", o.from);
    }
    return state;
}

void runBackTest(CliContext& ctx, const BackTestOptions& o) {
    const auto state = prepare(ctx, o);
    if (!o.tips.empty()) {
        loadTipFile(*state, o.tips);
    }
    // Locks are set straight on the sheet after the tip file has loaded.
    for (const int row : o.locks) {
        state->sheet.row(row).locked = true;
    }
    // The seed answers the back-test's first input box; any later box gets its proposal once the
    // script is used up.
    ctx.host.inputScript.push_back(o.seed);
    BackTestResult result;
    if (Status st = parameterBackTest(*state, result); !st) {
        throw CommandError{st.message()};
    }
    // Encoded as the report file is, the baseline included: one byte-order mark at most.
    std::string text = result.report;
    if (o.baseline) {
        // The baseline lines are joined with CRLF and follow one blank line, matching the report's
        // line ends, and the whole text is encoded in one call.
        text += "\r\n\r\n" + joinCrLf(baselineComparison(result.totals, result.random));
    }
    std::cout << encodeText(text) << std::flush;
}

void runSimilarity(CliContext& ctx, const SimilarityOptions& o) {
    const auto state = prepare(ctx, o);
    // The threshold answers the analysis's input box, and --answers fill its Yes/No questions in
    // order; any question past them is answered Yes.
    ctx.host.inputScript.push_back(o.threshold);
    for (const std::string& a : splitList(o.answers)) {
        // Only lowercase y and n are accepted; an empty --answers gives no items, and so every
        // answer is Yes.
        if (a != "y" && a != "n") {
            throw CommandError{ownText("--answers: \"%1\" ist weder y noch n", {a})};
        }
        ctx.host.yesNoScript.push_back(a == "y");
    }
    SimilarityResult result;
    if (Status st = similarityAnalysis(*state, result); !st) {
        throw CommandError{st.message()};
    }
    // A No answer ends the analysis without a report, which the command turns into an error.
    if (!result.reported) {
        throw CommandError{ownText("die Analyse endete mit \"Nein\" ohne Bericht")};
    }
    for (const std::string& line : result.lines) {
        std::cout << line << "\n";
    }
}

void runPrintout(CliContext& ctx, const PrintoutOptions& o) {
    const auto state = prepare(ctx, o);
    // --tips is required, so a path is always given; the chosen draw is evaluated before the
    // printout is made.
    loadTipFile(*state, o.tips);
    if (Status st = evaluateChosenDraw(*state); !st) {
        throw CommandError{st.message()};
    }
    if (Status st = onPrintTips(*state); !st) {
        throw CommandError{st.message()};
    }
    std::string text;
    (void)printoutText(*state, text);
    std::cout << encodeText(text) << std::flush;
}

} // namespace

void registerAnalysisCommands(Command program, CliContext& ctx) {
    // Each option struct lives in a shared_ptr that its callback captures, so the parsed values
    // survive until the command runs; ctx is captured by reference and must outlive the parse.
    auto b = std::make_shared<BackTestOptions>();
    Command backtest = program.subcommand(
        "backtest", "Replay the history from the chosen date with the generator (\"Historische "
                    "Analyse der Parameter\"), write Test.txt and print it");
    backtest.option("--seed", b->seed, "Seed of the random generator for every pass").required();
    addDateOptions(backtest, *b);
    backtest.option("--tips", b->tips, "Tip file (.qtf) to start the sheet from");
    backtest.option("--lock", b->locks, "Rows 1..12 to keep, e.g. 1,5")
        .commaSeparated()
        .range(1, kRows);
    backtest.flag("--baseline", b->baseline,
                  "Also play the same passes with as many rows drawn uniformly at random and "
                  "show the difference per hit class with its standard error");
    backtest.callback([&ctx, b] { runBackTest(ctx, *b); });

    auto s = std::make_shared<SimilarityOptions>();
    Command similarity = program.subcommand(
        "similarity", "Compare each draw from the chosen one on with the earlier draws and the "
                      "next three (\"Historische Analyse\"), write Test.rtf and print its lines");
    similarity.option("--threshold", s->threshold, "Hits that stop the scan with a question")
        .required();
    similarity.option("--answers", s->answers,
                      "Answers to the questions in order, e.g. y,y,n (default: all y)");
    addDateOptions(similarity, *s);
    similarity.callback([&ctx, s] { runSimilarity(ctx, *s); });

    auto p = std::make_shared<PrintoutOptions>();
    Command printout = program.subcommand(
        "printout", "Write the tip printout Tipp.txt for the draw after the chosen one and print "
                    "it");
    printout.option("--tips", p->tips, "Tip file (.qtf) to print").required();
    addDateOptions(printout, *p);
    printout.callback([&ctx, p] { runPrintout(ctx, *p); });
}

} // namespace tessaro::cli
