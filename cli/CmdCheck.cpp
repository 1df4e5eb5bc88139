// The tip commands: check a tip file against the draw of a date (the evaluation), and search the
// tips in the history (answering every find with Yes).
#include "CliContext.h"
#include "Json.h"

#include "model/Evaluation.h"
#include "model/Search.h"
#include "model/TicketCheck.h"
#include "base/Date.h"
#include "model/SheetOperations.h"
#include "base/Text.h"

#include <cstdio>
#include <iostream>
#include <memory>

namespace tessaro::cli {

namespace {

struct CommonOptions {
    std::string tips;
    std::vector<std::string> sets;
    bool json = false;
};

struct CheckOptions : CommonOptions {
    std::string date;
    std::string lock;
};

struct SearchOptions : CommonOptions {
    int threshold = 6;
    std::string from;
    std::string to;
};

void addCommonOptions(Command cmd, CommonOptions& o) {
    cmd.option("--tips", o.tips, "Tip file (.qtf) to load").required();
    cmd.option("--set", o.sets,
               "Setting as NAME=VALUE with its settings-store name, e.g. Chekcbox17=0; "
               "also Spiel77Ja, Super6Ja (0/1) and Losnummer")
        .takeAll();
    cmd.flag("--json", o.json, "Print JSON");
}

// The lot-number settings live beside the generator's; the rest goes to applySets.
void applyCheckSets(MainState& state, const std::vector<std::string>& sets) {
    std::vector<std::string> rest;
    for (const std::string& s : sets) {
        const auto eq = s.find('=');
        const std::string name = s.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : s.substr(eq + 1);
        if (eq != std::string::npos && name == "Losnummer") {
            state.LosNr = value;
        } else if (eq != std::string::npos && (name == "Spiel77Ja" || name == "Super6Ja")) {
            const auto v = toInt(value);
            if (!v || *v < 0 || *v > 1) {
                throw CommandError{"setting " + name + ": \"" + value + "\" is not 0 or 1"};
            }
            (name == "Spiel77Ja" ? state.SPiel77Ja : state.Super6Ja) = *v;
        } else {
            rest.push_back(s);
        }
    }
    applySets(state, rest);
}

void lockRows(MainState& state, const std::string& list) {
    if (list.empty()) {
        return;
    }
    std::string item;
    for (size_t i = 0; i <= list.size(); ++i) {
        if (i < list.size() && list[i] != ',') {
            item += list[i];
            continue;
        }
        const auto row = toInt(item);
        if (!row || *row < 1 || *row > kRows) {
            throw CommandError{"--lock: \"" + item + "\" is not a row 1..12"};
        }
        if (!state.sheet.row(*row).locked) {
            Label30Click(state, *row);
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
    case SlotColour::Normal:
        break;
    }
    return "normal";
}

char colourMark(SlotColour c) {
    return c == SlotColour::Lime ? '*' : c == SlotColour::Yellow ? '+' : ' ';
}

void printCheckJson(const MainState& state, int best) {
    Json numbers = Json::array();
    for (size_t i = 1; i <= 6; ++i) {
        numbers.push(state.Zahl[i]);
    }
    Json rows = Json::array();
    for (const TipRow& row : state.sheet.rows) {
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
    for (const auto& counters : state.Statistik) {
        statistik.push(Json::array({counters[0], counters[1]}));
    }
    const Json out = Json::object({{"draw", Json::object({{"date", formatIso(state.Datum1)},
                                                          {"numbers", numbers},
                                                          {"bonus", state.Zahl[7]},
                                                          {"superzahl", state.Zahl[8]},
                                                          {"caption", state.Label35},
                                                          {"position", state.Position}})},
                                   {"rows", rows},
                                   {"statistik", statistik},
                                   {"best", best}});
    std::cout << out.dump() << "\n";
}

void printCheckText(const MainState& state, int best) {
    std::cout << "Draw: " << state.Label35 << "   (bonus " << state.Zahl[7] << ", Superzahl "
              << state.Zahl[8] << ", " << state.Label13 << ", record " << state.Position + 1
              << ")\n";
    for (int r = 1; r <= kRows; ++r) {
        const TipRow& row = state.sheet.row(r);
        char head[16];
        std::snprintf(head, sizeof head, "%2d. Tipp ", r);
        std::string line = head;
        for (size_t p = 0; p < row.slots.size(); ++p) {
            char slot[8];
            std::snprintf(slot, sizeof slot, " %3s%c", row.slots[p].c_str(),
                          colourMark(row.colours[p]));
            line += slot;
        }
        if (!row.hits.empty()) {
            line += "   hits " + row.hits + (row.hitsRed ? " !" : "") + "   QS " + row.crossSum;
        }
        line.erase(line.find_last_not_of(' ') + 1);
        std::cout << line << "\n";
    }
    std::cout << "(* hit, + bonus hit, ! three or more)\n";
    std::cout << "Statistik (hits: without/with bonus):";
    for (size_t h = 0; h < state.Statistik.size(); ++h) {
        std::cout << "  " << h << ": " << state.Statistik[h][0] << "/" << state.Statistik[h][1];
    }
    std::cout << "\nBest: " << best << "\n";
    if (!state.lotLabel.empty()) {
        std::cout << "Lot number: " << state.lotLabel << (state.lotLabelRed ? " (win)" : "")
                  << "\n";
    }
}

void runCheck(CliContext& ctx, const CheckOptions& o) {
    const auto state = ctx.makeState();
    applyCheckSets(*state, o.sets);
    lockRows(*state, o.lock);
    loadTipFile(*state, o.tips);
    if (!o.date.empty()) {
        setDatePickerOption(state->DateTimePicker1, "--date", o.date);
    }
    const bool hadDraws = state->drawFile().exists();
    if (Status s = SpeedButton5Click(*state); !s) {
        throw CommandError{s.message()};
    }
    if (!hadDraws || state->Datum1 <= 0) {
        throw CommandError{"no draws stored in \"" + state->drawFile().path() +
                           "\"; bring in a history with \"tessaro-cli import FILE\""};
    }
    // Checking again gives the evaluation's best result and changes nothing.
    const int best = Komplettcheck(*state);
    if (o.json) {
        printCheckJson(*state, best);
    } else {
        printCheckText(*state, best);
    }
}

/// The search's dialogs without a terminal: the threshold as given, Yes to every find.
class SearchHost : public CliHost {
public:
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
    state->host = &host;
    applyCheckSets(*state, o.sets);
    loadTipFile(*state, o.tips);
    if (!o.from.empty()) {
        setDatePickerOption(state->DateTimePicker2, "--from", o.from);
    }
    if (!o.to.empty()) {
        setDatePickerOption(state->DateTimePicker1, "--to", o.to);
    }
    Json finds = Json::array();
    const Status s = searchHistory(*state, [&](const MainState& st, int row, int hits) {
        if (o.json) {
            finds.push(
                Json::object({{"date", formatIso(st.Datum1)}, {"row", row}, {"hits", hits}}));
        } else {
            std::cout << formatIso(st.Datum1) << "  " << st.Label35 << "   row " << row << ": "
                      << hits << " hits\n";
        }
    });
    if (!s) {
        throw CommandError{s.message()};
    }
    if (o.json) {
        std::cout << Json::object({{"finds", finds}}).dump() << "\n";
    }
}

} // namespace

void registerCheckCommands(Command program, CliContext& ctx) {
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
