// The draw history commands: list the stored draws, import a CSV file, export the draw file.
#include "CliContext.h"
#include "Json.h"

#include "base/Date.h"
#include "base/OwnText.h"
#include "base/Text.h"
#include "base/TextFile.h"
#include "formats/Csv.h"
#include "history/DrawCheck.h"
#include "model/Files.h"
#include "model/Wording.h"

#include <cstdio>
#include <iostream>
#include <memory>

namespace tessaro::cli {

namespace {

/// The draw file; a missing one is an error here, unlike for an import.
DrawFile existingDrawFile(const MainState& state) {
    // The error carries the draw file's path, so the user sees where the draws were expected.
    const DrawFile file = state.files.drawFile();
    if (!file.exists()) {
        throw noDrawFileError(file.path());
    }
    return file;
}

/// The stored draws, as they are, damaged ones included.
std::vector<DrawRecord> readStoredDraws(CliContext& ctx) {
    // The state is made without FolderAccess::Write, which import and repair pass, because listing
    // and export only read the draw file.
    const DrawFile file = existingDrawFile(*ctx.makeState());
    std::vector<DrawRecord> records;
    // A failing read throws, and any records already read are dropped with the local vector.
    if (Status s = file.readAll(records); !s) {
        throw CommandError{s.message()};
    }
    return records;
}

// There are two output forms: a JSON array with each draw on its own indented line, or fixed-width
// text columns.
void printDraws(const std::vector<DrawRecord>& records, bool json) {
    if (json) {
        // One object per line keeps a long history readable and still a plain JSON array.
        std::cout << "[";
        for (size_t i = 0; i < records.size(); ++i) {
            const DrawRecord& r = records[i];
            const Json draw = Json::object({{"date", formatIso(r.date)},
                                            {"numbers", Json::arrayOf(r.numbers)},
                                            {"bonus", r.bonus},
                                            {"superzahl", r.superDigit}});
            // Only the first element is preceded by "\n  " and every later one by ",\n  ", so
            // there is never a trailing comma; two draws give "[\n  {...},\n  {...}\n]\n".
            std::cout << (i == 0 ? "\n  " : ",\n  ") << draw.dump();
        }
        // An empty history prints "[]" on one line instead of a bracket pair split over two lines.
        std::cout << (records.empty() ? "]\n" : "\n]\n");
        return;
    }
    for (const DrawRecord& r : records) {
        // For a ten-character ISO date the formatted part is 31 characters: date, two spaces, six
        // two-wide numbers with five spaces between them, and two trailing spaces. That fits in
        // 64, and snprintf would cut anything longer.
        char line[64];
        // Each record is read as holding six numbers, and "%2d" right-aligns one-digit values (7
        // becomes " 7") so the columns line up.
        std::snprintf(line, sizeof line, "%s  %2d %2d %2d %2d %2d %2d  ", formatIso(r.date).c_str(),
                      r.numbers[0], r.numbers[1], r.numbers[2], r.numbers[3], r.numbers[4],
                      r.numbers[5]);
        char bonus[8];
        // The bonus is padded to two characters in its own buffer because ownText takes strings.
        // The Superzahl is passed unpadded.
        std::snprintf(bonus, sizeof bonus, "%2d", r.bonus);
        std::cout << line
                  << ownText("Zusatzzahl %1  Superzahl %2", {bonus, std::to_string(r.superDigit)})
                  << "\n";
    }
}

// The CSV is read, within the kMaxCsvFileBytes limit, before the state is made with write access,
// so an unreadable or oversized file stops the command before that step.
void importFile(CliContext& ctx, const std::string& csvPath) {
    std::string text;
    if (Status s = readTextFile(csvPath, text, kMaxCsvFileBytes); !s) {
        throw CommandError{s.message()};
    }
    const auto state = ctx.makeState(FolderAccess::Write);
    ImportReport report;
    // The third argument is a path in the data folder built from the draw file's name with "~"
    // appended.
    const Status s =
        importDrawCsv(state->files.drawFile(), text,
                      state->files.dataFolder + state->files.drawFileName + "~", report);
    // The quoted path is built once and used as the prefix of every problem line.
    const std::string shownPath = quoteInput(csvPath, kQuotedPathChars);
    // Each problem is printed as "path:line: reason" on standard error. This happens before the
    // status is checked, so the problems are shown even when the import fails.
    for (const CsvProblem& p : report.problems) {
        std::cerr << shownPath << ":" << p.line << ": " << p.reason << "\n";
    }
    // The problems left out of the list are summed up in one line. The braced text gives the
    // wording for one line and for more lines, so 1 gives "1 weitere fehlerhafte Zeile" and 3
    // gives "3 weitere fehlerhafte Zeilen".
    if (report.unlistedProblems > 0) {
        std::cerr << shownPath << ": "
                  << ownText(
                         "… und {%1|%1 weitere fehlerhafte Zeile|%1 weitere fehlerhafte Zeilen}",
                         {std::to_string(report.unlistedProblems)})
                  << "\n";
    }
    if (!s) {
        throw CommandError{s.message()};
    }
    // The total is added plus replaced, so 3 new and 2 replaced draws print "5 Ziehungen
    // eingelesen: 3 neu, 2 ersetzt".
    std::cout << ownText("{%1|%1 Ziehung|%1 Ziehungen} eingelesen: %2 neu, %3 ersetzt",
                         {std::to_string(report.counts.added + report.counts.replaced),
                          std::to_string(report.counts.added),
                          std::to_string(report.counts.replaced)})
              << "\n";
}

// The records come from readStoredDraws, so damaged ones are exported as stored and in file order.
// An empty path means standard output.
void exportFile(CliContext& ctx, const std::string& path, const CsvExportOptions& options) {
    const std::string text = exportDrawCsv(readStoredDraws(ctx), options);
    if (path.empty()) {
        // The flush forces the text out before the stream state is tested, so a failed write to
        // standard output becomes an error instead of a silent success.
        std::cout << text << std::flush;
        if (!std::cout) {
            throw CommandError{
                ownText("die Ziehungen können nicht auf die Standardausgabe geschrieben werden")};
        }
        return;
    }
    if (Status s = writeTextFile(path, text); !s) {
        throw CommandError{s.message()};
    }
}

// For a date that passes isSoundDrawDate, the finding's date is shown in ISO form. Otherwise it is
// shown as the raw stored number, so a damaged date still shows what the file holds.
Json findingsJson(const std::vector<RecordFinding>& findings) {
    Json list = Json::array();
    for (const RecordFinding& f : findings) {
        list.push(Json::object(
            {{"index", static_cast<int64_t>(f.index)},
             {"date", isSoundDrawDate(f.date) ? formatIso(f.date) : std::to_string(f.date)},
             {"problem", f.what}}));
    }
    return list;
}

void verifyFile(CliContext& ctx, bool json) {
    const auto state = ctx.makeState();
    // verify reuses the state it made here, because the text output also needs its weekday names.
    const DrawFile file = existingDrawFile(*state);
    std::vector<DrawRecord> records;
    DrawFileHealth health;
    // checkDrawFile fills both the records and the health findings. Only a failure to check at all
    // throws here; findings do not.
    if (Status s = checkDrawFile(file, records, health); !s) {
        throw CommandError{s.message()};
    }
    if (json) {
        Json missing = Json::array();
        for (DayNumber d : health.missingDrawDays) {
            missing.push(formatIso(d));
        }
        std::cout << Json::object({{"records", static_cast<int64_t>(records.size())},
                                   {"healthy", health.healthy()},
                                   {"damaged", findingsJson(health.damaged)},
                                   {"out_of_order", findingsJson(health.outOfOrder)},
                                   {"copies", findingsJson(health.copies)},
                                   {"doubled", findingsJson(health.doubled)},
                                   {"trailing_bytes", static_cast<int64_t>(health.trailingBytes)},
                                   {"missing_draw_days", missing}})
                         .dump()
                  << "\n";
    } else {
        // The detail lines from describeHealth come first, then one summary line with the counts.
        for (const std::string& line : describeHealth(health, 50, state->wording.weekdayNames)) {
            std::cout << line << "\n";
        }
        std::cout << ownText("{%1|%1 Eintrag|%1 Einträge}, %2 beschädigt, %3 außer der Reihe, "
                             "{%4|%4 Kopie|%4 Kopien}, {%5|%5 doppeltes Datum|%5 doppelte Daten}, "
                             "{%6|%6 fehlender Ziehungstag|%6 fehlende Ziehungstage}",
                             {std::to_string(records.size()), std::to_string(health.damaged.size()),
                              std::to_string(health.outOfOrder.size()),
                              std::to_string(health.copies.size()),
                              std::to_string(health.doubled.size()),
                              std::to_string(health.missingDrawDays.size())})
                  << "\n";
    }
    // The findings are always printed first, in either form. Then an unhealthy file makes the
    // command fail with a message that points to repair.
    if (!health.healthy()) {
        throw CommandError{
            ownText("die Ziehungsdatei muss repariert werden: \"tessaro-cli repair\"")};
    }
}

void repairFile(CliContext& ctx) {
    const auto state = ctx.makeState(FolderAccess::Write);
    RepairResult result;
    // Today's date from the host is passed to repairDrawFile together with the draw file.
    if (Status s = repairDrawFile(state->files.drawFile(), ctx.host.today(), result); !s) {
        throw CommandError{s.message()};
    }
    // When nothing was changed, only this message is printed and there is no backup path to
    // report.
    if (!result.changed) {
        std::cout << ownText("die Ziehungsdatei ist in Ordnung; nichts wurde geändert") << "\n";
        return;
    }
    // As an example, 98 kept of 100 entries prints "98 von 100 Einträgen", followed by the backup
    // path the repair reported.
    std::cout << ownText("%1 von {%2|%2 Eintrag|%2 Einträgen} in Datumsfolge behalten; die alte "
                         "Datei bleibt als \"%3\" erhalten",
                         {std::to_string(result.kept), std::to_string(result.before),
                          result.backupPath})
              << "\n";
}

} // namespace

// The parser writes option values into shared_ptr storage that the callbacks capture, so the
// values outlive this function. ctx is captured by reference and must outlive the program's
// command run.
void registerDrawsCommands(Command program, CliContext& ctx) {
    Command draws = program.subcommand(
        "draws", "List every stored draw in file order: date, six numbers, bonus, Superzahl");
    // The flag is bound to *json, and the callback holds the same shared_ptr, so the value the
    // parser sets is the one printDraws reads.
    auto json = std::make_shared<bool>(false);
    draws.flag("--json", *json,
               "Print a JSON array of {\"date\",\"numbers\",\"bonus\",\"superzahl\"}");
    draws.callback([&ctx, json] { printDraws(readStoredDraws(ctx), *json); });

    Command importCmd = program.subcommand(
        "import", "Merge a CSV file (date,n1,n2,n3,n4,n5,n6,bonus[,superzahl]; optional header; "
                  "dates YYYY-MM-DD or dd.mm.yyyy) into the draw file. A draw replaces stored "
                  "draws of its date. Any bad line: all bad lines are listed, nothing is written");
    auto csvPath = std::make_shared<std::string>();
    // FILE is a required positional argument, so import never runs without a path.
    importCmd.option("FILE", *csvPath, "CSV file to import").required();
    importCmd.callback([&ctx, csvPath] { importFile(ctx, *csvPath); });

    Command verify = program.subcommand(
        "verify", "Check the draw file: damaged records (index, date as stored, what is wrong), "
                  "dates out of order, copies, doubled dates and missing Wednesday/Saturday "
                  "draws. Exits 1 when a repair is needed");
    auto verifyJson = std::make_shared<bool>(false);
    verify.flag("--json", *verifyJson, "Print the findings as one JSON object");
    verify.callback([&ctx, verifyJson] { verifyFile(ctx, *verifyJson); });

    // repair takes no options, so it needs no shared storage.
    program
        .subcommand("repair", "Rewrite the draw file without its damaged records and exact "
                              "copies, in date order; the old file is kept beside it as "
                              "ZahlenGR.dat.YYYY-MM-DD.bak")
        .callback([&ctx] { repairFile(ctx); });

    Command exportCmd =
        program.subcommand("export", "Write the draw file as CSV, one line per record in file "
                                     "order (date,n1,n2,n3,n4,n5,n6,bonus,superzahl)");
    auto outPath = std::make_shared<std::string>();
    auto options = std::make_shared<CsvExportOptions>();
    // The flag can only turn a bool on, so the option is stored as "leave out" and inverted into
    // options->superzahl when the callback runs.
    auto noSuper = std::make_shared<bool>(false);
    exportCmd.option("FILE", *outPath, "Output file (default: standard output)");
    // --header is bound directly into the shared options that exportFile receives.
    exportCmd.flag("--header", options->header, "Start with the line of column names");
    exportCmd.flag("--no-superzahl", *noSuper, "Leave out the Superzahl column (8 columns)");
    exportCmd.callback([&ctx, outPath, options, noSuper] {
        // This assignment must happen in the callback, after parsing, because *noSuper has not
        // been set yet at registration time.
        options->superzahl = !*noSuper;
        exportFile(ctx, *outPath, *options);
    });
}

} // namespace tessaro::cli
