// The tip commands: check a tip file against the draw of a date (the evaluation), and search the
// tips in the history (answering every find with Yes).
#include "CliContext.h"
#include "Json.h"

#include "base/Date.h"
#include "base/OwnText.h"
#include "base/Text.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Evaluation.h"
#include "model/Files.h"
#include "model/Search.h"
#include "model/SheetOperations.h"
#include "model/StoredOptions.h"
#include "model/TicketCheck.h"
#include "model/TipSheet.h"
#include "model/View.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>

namespace tessaro::cli {

namespace {

// --tips is a list: the first file is loaded before the date is set, and each further file
// replaces the slots and is checked the same way.
struct CommonOptions {
    std::vector<std::string> tips;
    std::vector<std::string> sets;
    bool json = false;
};

struct CheckOptions : CommonOptions {
    std::string date;
    std::string lock;
};

struct SearchOptions : CommonOptions {
    int threshold = 6;
    // Empty from and to leave the date window's pickers as the model set them.
    std::string from;
    std::string to;
};

void addCommonOptions(Command cmd, CommonOptions& o) {
    cmd.option("--tips", o.tips,
               "Tip file (.qtf) to load; give it again for more sheets (a wheel's files): their "
               "rows are numbered on from 13")
        .oneValuePerUse()
        .required();
    // Check and search send these through applyCheckSets, so besides the generator's names they
    // also accept the lot-number settings.
    cmd.option("--set", o.sets,
               "Setting as NAME=VALUE with its settings-store name or its name in the code "
               "(docs/names.md), e.g. Chekcbox17=0; "
               "also Spiel77Ja, Super6Ja (0/1) and Losnummer")
        .takeAll();
    cmd.flag("--json", o.json, "Print JSON");
}

// The lot-number settings live beside the generator's; the rest goes to applySets.
void applyCheckSets(MainState& state, const std::vector<std::string>& sets) {
    // Entries without '=' go on to applySets, which rejects them with its own message.
    std::vector<std::string> rest;
    for (const std::string& s : sets) {
        const auto eq = s.find('=');
        const std::string name = s.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : s.substr(eq + 1);
        // literal: the stored name of the lot number
        if (eq != std::string::npos && name == "Losnummer") {
            // Losnummer takes any text, an empty one included, with no check here.
            state.options.lotNumber = value;
        } else if (eq != std::string::npos && (name == "Spiel77Ja" || name == "Super6Ja")) {
            // Only 0 or 1 is accepted: Spiel77Ja=2 throws, while Super6Ja=1 sets playsSuper6 to 1.
            const auto v = toInt(value);
            if (!v || *v < 0 || *v > 1) {
                throw CommandError{
                    ownText("Einstellung %1: \"%2\" ist nicht 0 oder 1", {name, value})};
            }
            (name == "Spiel77Ja" ? state.options.playsSpiel77 : state.options.playsSuper6) = *v;
        } else {
            rest.push_back(s);
        }
    }
    // applySets runs even when nothing is left, so updateMaxRuns is always called.
    applySets(state, rest);
}

void lockRows(MainState& state, const std::string& list) {
    if (list.empty()) {
        return;
    }
    std::string item;
    // The loop runs one step past the end so that the last item is handled like the others: "1,5"
    // locks rows 1 and 5.
    for (size_t i = 0; i <= list.size(); ++i) {
        if (i < list.size() && list[i] != ',') {
            item += list[i];
            continue;
        }
        const auto row = toInt(item);
        if (!row || *row < 1 || *row > kRows) {
            throw CommandError{ownText("--lock: \"%1\" ist keine Reihe 1..12", {item})};
        }
        // toggleRowLock is called only on an unlocked row, so a row named twice, or one already
        // locked, stays locked.
        if (!state.sheet.row(*row).locked) {
            toggleRowLock(state, *row);
        }
        item.clear();
    }
}

const char* colourName(SlotColour c) {
    switch (c) {
    case SlotColour::Lime:
        return "lime";
    case SlotColour::Yellow:
        return "yellow";
    case SlotColour::Repeated:
        return "repeated";
    case SlotColour::Normal:
        // Normal falls through to the return after the switch, which also gives "normal" for any
        // value outside the enum.
        break;
    }
    return "normal";
}

// Marks for the text output, explained by the legend line printed after the rows.
char colourMark(SlotColour c) {
    return c == SlotColour::Lime       ? '*'
           : c == SlotColour::Yellow   ? '+'
           : c == SlotColour::Repeated ? '!'
                                       : ' ';
}

/// The rows of every sheet checked, their hit statistics added up and the best result.
struct CheckedSheets {
    std::vector<TipRow> rows;
    // Hit classes 0..6, each with a count without and a count with the bonus number, summed over
    // all sheets.
    std::array<std::array<int32_t, 2>, 7> statistik{};
    int best = 0;
};

void printCheckJson(const MainState& state, const CheckedSheets& checked) {
    Json numbers = Json::array();
    // The draw's numbers are read from index 1: entries 1..6 are the main numbers, 7 the bonus
    // number and 8 the Superzahl.
    for (size_t i = 1; i <= 6; ++i) {
        numbers.push(state.draw.numbers[i]);
    }
    Json rows = Json::array();
    for (const TipRow& row : checked.rows) {
        Json colours = Json::array();
        for (SlotColour c : row.colours) {
            colours.push(colourName(c));
        }
        rows.push(Json::object({{"slots", Json::arrayOf(row.slots)},
                                {"colours", colours},
                                {"hits", row.hits},
                                {"hits_red", row.hitsRed},
                                {"crosssum", row.crossSum}}));
    }
    Json statistik = Json::array();
    for (const auto& counters : checked.statistik) {
        statistik.push(Json::array({counters[0], counters[1]}));
    }
    // position is the zero-based draw.index, while the text output shows index + 1.
    const Json out = Json::object({{"draw", Json::object({{"date", formatIso(state.draw.date)},
                                                          {"numbers", numbers},
                                                          {"bonus", state.draw.numbers[7]},
                                                          {"superzahl", state.draw.numbers[8]},
                                                          {"caption", state.view.navigatorCaption},
                                                          {"position", state.draw.index}})},
                                   {"rows", rows},
                                   {"statistik", statistik},
                                   {"best", checked.best}});
    std::cout << out.dump() << "\n";
}

void printCheckText(const MainState& state, const CheckedSheets& checked) {
    std::cout << ownText("Ziehung: %1   (Zusatzzahl %2, Superzahl %3, %4, Eintrag %5)",
                         {state.view.navigatorCaption, std::to_string(state.draw.numbers[7]),
                          std::to_string(state.draw.numbers[8]), state.view.currentCrossSumCaption,
                          std::to_string(state.draw.index + 1)})
              << "\n";
    for (size_t r = 0; r < checked.rows.size(); ++r) {
        const TipRow& row = checked.rows[r];
        char number[24];
        // %2zu right-aligns the row number in two columns (" 7"); rows of later sheets continue
        // the count, from 13 for the second.
        std::snprintf(number, sizeof number, "%2zu", r + 1);
        std::string line = ownText("%1. Tipp", {number}) + " ";
        for (size_t p = 0; p < row.slots.size(); ++p) {
            char slot[8];
            // Each slot is one blank, its text right-aligned in three columns, then its colour
            // mark.
            std::snprintf(slot, sizeof slot, " %3s%c", row.slots[p].c_str(),
                          colourMark(row.colours[p]));
            line += slot;
        }
        // A row with an empty hits text gets no hits or cross-sum columns; " !" after the hits
        // marks hitsRed.
        if (!row.hits.empty()) {
            line += "   " + ownText("Treffer %1", {row.hits + (row.hitsRed ? " !" : "")}) + "   " +
                    ownText("QS %1", {row.crossSum});
        }
        // Trailing blanks, such as a blank colour mark after the last slot, are cut.
        line.erase(line.find_last_not_of(' ') + 1);
        std::cout << line << "\n";
    }
    std::cout << ownText("(* Treffer, + Treffer der Zusatzzahl, ! drei oder mehr)") << "\n";
    std::cout << ownText("Statistik (Treffer: ohne/mit Zusatzzahl):");
    for (size_t h = 0; h < checked.statistik.size(); ++h) {
        std::cout << "  " << h << ": " << checked.statistik[h][0] << "/" << checked.statistik[h][1];
    }
    std::cout << "\n" << ownText("Bestes Ergebnis: %1", {std::to_string(checked.best)}) << "\n";
    // The lot line appears only when the evaluation left a lot label, with "(Gewinn)" added when
    // the label is marked red.
    if (!state.view.lotLabel.empty()) {
        std::cout << ownText("Losnummer: %1", {state.view.lotLabel})
                  << (state.view.lotLabelRed ? " " + ownText("(Gewinn)") : "") << "\n";
    }
}

/// Empties every slot (the lock flags stay) before the next sheet is loaded, so no row of the
/// sheet before is checked twice.
void clearSlots(MainState& state) {
    // Each row is reset to a default TipRow, hits and colours included, and only its lock flag is
    // put back.
    for (TipRow& row : state.sheet.rows) {
        const bool locked = row.locked;
        row = TipRow{};
        row.locked = locked;
    }
}

void runCheck(CliContext& ctx, const CheckOptions& o) {
    const auto state = ctx.makeState();
    // Sets and locks come before the first file is loaded, as the --lock help promises.
    applyCheckSets(*state, o.sets);
    lockRows(*state, o.lock);
    loadTipFile(*state, o.tips.front());
    if (!o.date.empty()) {
        setDatePickerOption(state->window.chosenDatePicker, "--date", o.date);
    }
    // A missing draw file is reported here: the evaluation would create an empty one, and a
    // command that only reads writes nothing into the data folder.
    const bool hadDraws = state->files.drawFile().exists();
    if (hadDraws) {
        if (Status s = evaluateChosenDraw(*state); !s) {
            throw CommandError{s.message()};
        }
    }
    // A draw date of 0 or less after the evaluation counts as no stored draws.
    if (!hadDraws || state->draw.date <= 0) {
        throw CommandError{ownText("keine Ziehungen in \"%1\" gespeichert; eine Historie bringt "
                                   "\"tessaro-cli import DATEI\" herein",
                                   {state->files.drawFile().path()})};
    }
    // Checking again gives the evaluation's best result and changes nothing; further sheets are
    // checked against the same draw.
    CheckedSheets checked;
    for (size_t file = 0; file < o.tips.size(); ++file) {
        if (file > 0) {
            clearSlots(*state);
            loadTipFile(*state, o.tips[file]);
        }
        checked.best = std::max(checked.best, checkSheet(*state));
        // The sheet's rows are copied after each check, so rows from later files follow on and are
        // numbered on in the output.
        checked.rows.insert(checked.rows.end(), state->sheet.rows.begin(), state->sheet.rows.end());
        // Each file's hit counts are added class by class to the running totals.
        for (size_t h = 0; h < checked.statistik.size(); ++h) {
            checked.statistik[h][0] += state->draw.hitCounts[h][0];
            checked.statistik[h][1] += state->draw.hitCounts[h][1];
        }
    }
    if (o.json) {
        printCheckJson(*state, checked);
    } else {
        printCheckText(*state, checked);
    }
}

/// The search's dialogs without a terminal: the threshold as given, Yes to every find.
class SearchHost : public CliHost {
public:
    // The threshold is turned into text once and returned for every input box, whatever the
    // proposal; Yes/No questions fall to CliHost's empty script and are answered Yes.
    explicit SearchHost(int threshold) : m_threshold(std::to_string(threshold)) {}
    std::optional<std::string> inputQuery(const std::string&, const std::string&,
                                          const std::string&) override {
        return m_threshold;
    }

private:
    std::string m_threshold;
};

void runSearch(CliContext& ctx, const SearchOptions& o) {
    const auto state = ctx.makeState();
    SearchHost host(o.threshold);
    // Only this model's dialogs go to the SearchHost; the context's own host is left untouched.
    state->host = &host;
    applyCheckSets(*state, o.sets);
    setDateWindowOptions(*state, o.from, o.to);
    // Every sheet is searched on its own; the finds of all sheets are listed by date, the rows
    // of the second sheet numbered 13 to 24 and so on.
    struct Find {
        double date;
        std::string caption;
        int row;
        int hits;
    };
    std::vector<Find> finds;
    for (size_t file = 0; file < o.tips.size(); ++file) {
        // The first sheet is cleared too, so each file is searched with only its own slots.
        clearSlots(*state);
        loadTipFile(*state, o.tips[file]);
        // firstRow offsets each sheet's rows by kRows: for the second file, its row 1 is reported
        // as 13.
        const int firstRow = static_cast<int>(file) * kRows;
        const Status s = searchHistory(*state, [&](const MainState& st, int row, int hits) {
            finds.push_back({st.draw.date, st.view.navigatorCaption, firstRow + row, hits});
        });
        if (!s) {
            throw CommandError{s.message()};
        }
    }
    // stable_sort keeps finds of the same date in the order they were found, sheet by sheet.
    std::stable_sort(finds.begin(), finds.end(),
                     [](const Find& a, const Find& b) { return a.date < b.date; });
    if (o.json) {
        Json list = Json::array();
        for (const Find& f : finds) {
            list.push(
                Json::object({{"date", formatIso(f.date)}, {"row", f.row}, {"hits", f.hits}}));
        }
        std::cout << Json::object({{"finds", list}}).dump() << "\n";
        return;
    }
    // Each find prints its ISO date, the navigator caption from the moment it was found, and its
    // offset row.
    for (const Find& f : finds) {
        std::cout << formatIso(f.date) << "  " << f.caption << "   "
                  << ownText("Reihe %1: %2 Treffer",
                             {std::to_string(f.row), std::to_string(f.hits)})
                  << "\n";
    }
}

} // namespace

void registerCheckCommands(Command program, CliContext& ctx) {
    // As with the analyses, the options live in shared_ptrs that the callbacks capture, so they
    // outlive this function.
    auto check = std::make_shared<CheckOptions>();
    Command checkCmd = program.subcommand(
        "check", "Load a tip file, make the draw of a date the current draw (the first draw on or "
                 "after it, else the latest) and check every row against it");
    addCommonOptions(checkCmd, *check);
    checkCmd.option("--date", check->date, "Date of the draw, YYYY-MM-DD (default: today)");
    checkCmd.option("--lock", check->lock,
                    "Rows 1..12 to lock before loading, comma-separated (e.g. 1,5)");
    checkCmd.callback([&ctx, check] { runCheck(ctx, *check); });

    auto search = std::make_shared<SearchOptions>();
    Command searchCmd = program.subcommand(
        "search", "Search the tips of a tip file in the history: every Saturday/Sunday and "
                  "Wednesday draw of the date window where a row reaches the threshold");
    addCommonOptions(searchCmd, *search);
    searchCmd.option("--threshold", search->threshold, "Main-number hits that make a find")
        .required();
    searchCmd.option("--from", search->from,
                     "Start date, inclusive, YYYY-MM-DD (default: 2015-10-07)");
    searchCmd.option("--to", search->to, "End date, inclusive, YYYY-MM-DD (default: today)");
    searchCmd.callback([&ctx, search] { runSearch(ctx, *search); });
}

} // namespace tessaro::cli
