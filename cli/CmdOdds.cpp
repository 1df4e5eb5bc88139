// The odds and wheel commands: the exact odds of the rows of one or more tip files, and a wheel
// with a proven guarantee for a player's numbers, saved as numbered tip files on request.
#include "CliContext.h"
#include "Json.h"

#include "analysis/WheelBounds.h"
#include "base/OwnText.h"
#include "base/Text.h"
#include "model/Chances.h"
#include "model/TipFile.h"
#include "model/TipSheet.h"
#include "model/WheelBuild.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

namespace tessaro::cli {

namespace {

// tips lists the files in the order they were given. The odds are always computed over all their
// rows together.
struct OddsOptions {
    std::vector<std::string> tips;
    bool json = false;
};

// hits and drawn stay absent unless --guarantee and --if are given; wheelRequest uses that to tell
// them apart from --full. seconds is kept as text so wheelRequest can validate it.
struct WheelOptions {
    std::vector<int> numbers;
    std::optional<uint32_t> hits;
    std::optional<uint32_t> drawn;
    bool full = false;
    std::string out;
    std::string seconds;
    bool json = false;
};

/// The filled rows of every tip file, in the order given.
std::vector<NumberMask> rowsOfTipFiles(const std::vector<std::string>& paths, size_t& read) {
    std::vector<NumberMask> rows;
    // read counts the row lines read across all files, which is separate from the filled rows
    // returned. The text output reports both.
    read = 0;
    for (const std::string& path : paths) {
        ParsedTipFile parsed;
        if (Status s = readTipFile(path, parsed); !s) {
            throw CommandError{s.message()};
        }
        // Dropped entries only produce a warning on standard error, and the file's remaining rows
        // are still used.
        if (parsed.report.droppedEntries > 0) {
            std::cerr << path << ": " << parsed.report.message() << "\n";
        }
        read += static_cast<size_t>(parsed.rowsRead);
        const auto sheetRows = filledRows(parsed.sheet);
        // The rows of all files are appended in order. Duplicates across files are not removed
        // here.
        rows.insert(rows.end(), sheetRows.begin(), sheetRows.end());
    }
    return rows;
}

void printOddsJson(const OddsReport& report) {
    // best is indexed by the numeric value of each WinClass.
    const auto count = [&](WinClass c) {
        return Json(static_cast<int64_t>(report.sheet.best[static_cast<size_t>(c)]));
    };
    const Json best = Json::object({{"6", count(WinClass::Six)},
                                    {"5+B", count(WinClass::FiveBonus)},
                                    {"5", count(WinClass::Five)},
                                    {"4+B", count(WinClass::FourBonus)},
                                    {"4", count(WinClass::Four)},
                                    {"3+B", count(WinClass::ThreeBonus)},
                                    {"3", count(WinClass::Three)},
                                    {"none", count(WinClass::None)}});
    // outcomes is the total kDrawOutcomes that the counts in best are taken over.
    std::cout << Json::object({{"outcomes", static_cast<int64_t>(kDrawOutcomes)},
                               {"best", best},
                               {"any", static_cast<int64_t>(report.sheet.any)},
                               {"expected_winning_rows", report.sheet.expectedWinningRows()}})
                     .dump()
              << "\n";
}

void printOddsText(const OddsReport& report, size_t read) {
    std::cout << ownText("Verschiedene vollständige Reihen: %1 (von %2 gelesenen Reihenzeilen)",
                         {std::to_string(report.sheet.rows), std::to_string(read)})
              << "\n";
    std::cout << ownText("Ausgänge: %1 (alle sechs aus 49 mit jeder Zusatzzahl)",
                         {std::to_string(kDrawOutcomes)})
              << "\n";
    // Columns counted in characters, so a translated heading keeps them aligned.
    const auto tableLine = [](const std::string& key, const std::string& a, const std::string& b,
                              const std::string& c, const std::string& d) {
        std::cout << padded(key, 6) << " " << paddedLeft(a, 16) << " " << paddedLeft(b, 14) << " "
                  << paddedLeft(c, 16) << " " << paddedLeft(d, 14) << "\n";
    };
    tableLine(ownText("Gewinnklasse"), ownText("diese Reihen"), "", ownText("Zufällige Reihen"),
              "");
    const auto lines = oddsLines(report);
    // Lines with an index below kWinClasses are labelled with their class key. Any line beyond
    // those is labelled "gesamt".
    for (size_t c = 0; c < lines.size(); ++c) {
        const std::string key = c < kWinClasses ? std::string(winClassKey(static_cast<WinClass>(c)))
                                                : ownText("gesamt");
        tableLine(key, oddsRatioText(lines[c].sheetChance), oddsPercentText(lines[c].sheetChance),
                  oddsRatioText(lines[c].randomChance), oddsPercentText(lines[c].randomChance));
    }
    std::cout << ownText("Gewinnreihen je Ziehung (Mittel): %1 (Zufallsreihen: %2)",
                         {decimalText(report.sheet.expectedWinningRows(), 4),
                          decimalText(report.random.expectedWinningRows, 4)})
              << "\n";
}

void runOdds(const OddsOptions& o) {
    size_t read = 0;
    const auto rows = rowsOfTipFiles(o.tips, read);
    OddsReport report;
    if (Status s = oddsOfRows(rows, report); !s) {
        throw CommandError{s.message()};
    }
    if (o.json) {
        printOddsJson(report);
    } else {
        printOddsText(report, read);
    }
}

WheelRequest wheelRequest(const WheelOptions& o) {
    WheelRequest request;
    request.numbers = o.numbers;
    request.full = o.full;
    // --full excludes a guarantee, and without --full both T and M must be given. So "--guarantee
    // 3" alone fails at the next check.
    if (o.full && (o.hits || o.drawn)) {
        throw CommandError{
            ownText("--full bildet jede Sechserreihe; es nimmt kein --guarantee und kein --if")};
    }
    if (!o.full && (!o.hits || !o.drawn)) {
        throw CommandError{ownText("die Garantie mit --guarantee T --if M angeben, oder --full")};
    }
    if (!o.full) {
        // Each value is capped at 99 before the cast to int, so a value such as 4000000000 becomes
        // 99 rather than wrapping. checkWheelRequest then judges the capped pair.
        request.guarantee = {static_cast<int>(std::min<uint32_t>(*o.hits, 99)),
                             static_cast<int>(std::min<uint32_t>(*o.drawn, 99))};
    }
    if (!o.seconds.empty()) {
        char* end = nullptr;
        const double seconds = std::strtod(o.seconds.c_str(), &end);
        // The whole text must parse as a number: "10s" fails because end stops at 's'. The value
        // must be above 0 and at most 3600, and !(seconds > 0) also rejects NaN.
        if (end == o.seconds.c_str() || *end != '\0' || !(seconds > 0) || seconds > 3600) {
            throw CommandError{
                ownText("--seconds: %1 ist keine Zahl von Sekunden über 0 und bis 3600",
                        {quoteInput(o.seconds)})};
        }
        request.budgetSeconds = seconds;
    }
    // checkWheelRequest applies its own rules to the assembled request before any wheel is built.
    if (Status s = checkWheelRequest(request); !s) {
        throw CommandError{s.message()};
    }
    return request;
}

/// The sheet files under --out: the folder is created; existing files are never replaced.
std::vector<std::string> sheetPaths(const Wheel& wheel, const std::string& folder) {
    // The error_code overloads report failure without throwing. is_directory then decides, which
    // also covers a folder that already existed.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        throw CommandError{
            ownText("--out: der Ordner %1 kann nicht angelegt werden", {quoteInput(folder)})};
    }
    const auto paths = wheelSheetPaths(wheel, folder, "wheel");
    // Every target path is checked before any file is written, so an existing file stops the
    // command before anything is saved.
    for (const std::string& path : paths) {
        if (std::filesystem::exists(path, ec)) {
            throw CommandError{
                ownText("--out: %1 gibt es schon; einen Ordner ohne Systemdateien wählen",
                        {quoteInput(path)})};
        }
    }
    return paths;
}

void printWheelText(const Wheel& wheel, const std::vector<std::string>& saved) {
    std::string numbers;
    for (int n : wheel.numbers) {
        numbers += " " + std::to_string(n);
    }
    std::cout << ownText("Zahlen (%1):%2", {std::to_string(wheel.numbers.size()), numbers}) << "\n";
    if (wheel.full) {
        std::cout << ownText("Volles System: jede Sechserreihe der Zahlen") << "\n";
    } else {
        std::cout << ownText("Garantie: %1 bei %2 (geprüft für alle %2 der Zahlen)",
                             {std::to_string(wheel.guarantee.hits),
                              std::to_string(wheel.guarantee.drawn)})
                  << "\n";
    }
    std::cout << ownText("Reihen: %1", {std::to_string(wheel.rows.size())});
    if (!wheel.full) {
        // Only a wheel with a guarantee reports the greedy size and the lower bound. The best
        // published size appears only when publishedWheelSize knows one for this count of numbers
        // and this guarantee.
        std::cout << " ("
                  << ownText("gierig: %1, untere Schranke: %2",
                             {std::to_string(wheel.greedyRows), std::to_string(wheel.lowerBound)});
        const int n = static_cast<int>(wheel.numbers.size());
        if (const auto published = publishedWheelSize(n, wheel.guarantee)) {
            std::cout << ", "
                      << ownText("bestes veröffentlichtes: %1", {std::to_string(published->rows)});
        }
        std::cout << ")";
    }
    std::cout << "\n";
    for (size_t r = 0; r < wheel.rows.size(); ++r) {
        char line[64];
        const auto& row = wheel.rows[r];
        // Rows are numbered from 1 in a five-wide field, so up to 99999 rows stay aligned.
        std::snprintf(line, sizeof line, "%5zu. %2d %2d %2d %2d %2d %2d\n", r + 1, row[0], row[1],
                      row[2], row[3], row[4], row[5]);
        std::cout << line;
    }
    // The count of twelve-row sheets is printed whether or not --out was given.
    std::cout << ownText("Scheine zu zwölf Reihen: %1", {std::to_string(wheelSheetCount(wheel))})
              << "\n";
    for (const std::string& path : saved) {
        std::cout << ownText("Gespeichert: %1", {path}) << "\n";
    }
}

// The steps run in order: validate, build, check and save the sheets if --out was given, then
// print. A failed build or save throws before anything is printed.
void runWheel(const WheelOptions& o) {
    const WheelRequest request = wheelRequest(o);
    Wheel wheel;
    if (Status s = buildWheel(request, {}, wheel); !s) {
        throw CommandError{s.message()};
    }
    std::vector<std::string> saved;
    if (!o.out.empty()) {
        saved = sheetPaths(wheel, o.out);
        if (Status s = saveWheelSheets(wheel, saved, ""); !s) {
            throw CommandError{s.message()};
        }
    }
    if (o.json) {
        Json rows = Json::array();
        for (const auto& row : wheel.rows) {
            rows.push(Json::arrayOf(row));
        }
        std::cout << Json::object({{"rows", rows},
                                   {"guarantee", Json::object({{"t", wheel.guarantee.hits},
                                                               {"m", wheel.guarantee.drawn}})},
                                   {"verified", wheel.verified}})
                         .dump()
                  << "\n";
    } else {
        printWheelText(wheel, saved);
    }
}

} // namespace

// Neither command reads the context, so the parameter is left unnamed.
void registerOddsCommands(Command program, CliContext&) {
    auto odds = std::make_shared<OddsOptions>();
    Command oddsCmd = program.subcommand(
        "odds", "The exact odds of the rows of one or more tip files over every draw: how often "
                "their best row wins 6, 5 + bonus, ... 3 or nothing, beside as many random rows");
    // Each use of --tips adds one file, and at least one use is required.
    oddsCmd.option("--tips", odds->tips, "Tip file (.qtf); give it again for more sheets")
        .oneValuePerUse()
        .required();
    oddsCmd.flag("--json", odds->json, "Print JSON");
    oddsCmd.callback([odds] { runOdds(*odds); });

    auto wheel = std::make_shared<WheelOptions>();
    Command wheelCmd = program.subcommand(
        "wheel", "A wheel for 7 to 20 numbers: as few rows as found such that whenever M of the "
                 "numbers are drawn some row has T of them; the guarantee is checked exactly");
    // The numbers are given as one comma-separated value, and --numbers is required.
    wheelCmd.option("--numbers", wheel->numbers, "The numbers, comma-separated (e.g. 3,7,11,...)")
        .commaSeparated()
        .required();
    wheelCmd.option("--guarantee", wheel->hits, "T: the hits guaranteed");
    wheelCmd.option("--if", wheel->drawn, "M: how many of the numbers must be drawn");
    wheelCmd.flag("--full", wheel->full, "Every row of six of the numbers (the full wheel)");
    wheelCmd.option("--out", wheel->out,
                    "Folder for the sheets as tip files wheel-1.qtf, wheel-2.qtf, ... (twelve "
                    "rows each)");
    wheelCmd.option("--seconds", wheel->seconds, "Search time in seconds (default 10)");
    wheelCmd.flag("--json", wheel->json, "Print JSON");
    wheelCmd.callback([wheel] { runWheel(*wheel); });
}

} // namespace tessaro::cli
