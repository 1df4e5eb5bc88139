/*
 * Moves draw histories between CSV files and the draw file. An import reads the whole text, hands
 * it to importDrawCsv with a backup path, and rejects the file with one message listing the bad
 * lines. After a successful import it evaluates the latest draw; when that import gave an empty
 * history its first draws, it also shows the frequency chart. An export reads every stored record
 * before asking for a target path, then writes the records as CSV with a header.
 */
#include "model/HistoryTransfer.h"

#include "base/OwnText.h"
#include "base/Text.h"
#include "base/TextFile.h"
#include "formats/Csv.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Evaluation.h"
#include "model/Files.h"
#include "model/StatisticRun.h"

#include <algorithm>

namespace tessaro {

namespace {

// Pairs of description and pattern separated by '|', as the open and save dialogs receive them.
std::string csvFilter() {
    return ownText("CSV-Dateien (Datum,6 Zahlen,Zusatzzahl)|*.csv|Alle Dateien|*.*");
}

/// Bad lines listed in the message; the rest is counted, so the box stays on the screen.
constexpr size_t kListedProblems = 30;

// The listed lines come from report.problems, while the total comes from problemCount. With 45
// problems, for example, 30 are listed and one line adds "… und 15 weitere".
std::string problemList(const std::string& path, const ImportReport& report) {
    const std::vector<CsvProblem>& problems = report.problems;
    const size_t count = report.problemCount();
    const std::string file = quoteInput(path, kQuotedPathChars);
    std::string text =
        count == 1
            ? ownText("Die Datei \"%1\" wurde nicht übernommen, eine Zeile ist fehlerhaft:", {file})
            : ownText("Die Datei \"%1\" wurde nicht übernommen, %2 Zeilen sind fehlerhaft:",
                      {file, std::to_string(count)});
    const size_t listed = std::min(problems.size(), kListedProblems);
    for (size_t i = 0; i < listed; ++i) {
        text +=
            "\n" + ownText("Zeile %1: %2", {std::to_string(problems[i].line), problems[i].reason});
    }
    if (count > listed) {
        text += "\n" + ownText("… und %1 weitere", {std::to_string(count - listed)});
    }
    return text;
}

} // namespace

Status importCsvFile(MainState& state, const std::string& path) {
    BusyCursor busy(*state.host);
    std::string text;
    if (Status s = readTextFile(path, text); !s) {
        return s;
    }
    ImportReport report;
    // The backup path is the draw file's own path with "~" appended.
    const Status s = importDrawCsv(state.files.drawFile(), text,
                                   state.files.dataFolder + state.files.drawFileName + "~", report);
    // Bad lines are checked before the returned status, so the listing message takes the place of
    // any error importDrawCsv returned.
    if (!report.problems.empty()) {
        return Status::Error(problemList(path, report));
    }
    if (!s) {
        return s;
    }
    state.setStatus(
        1, ownText("%1 Ziehungen übernommen (%2 neu, %3 ersetzt)",
                   {std::to_string(report.counts.added + report.counts.replaced),
                    std::to_string(report.counts.added), std::to_string(report.counts.replaced)}));
    // The evaluation shows the latest draw: a date after every stored draw selects it.
    const bool hadNoDraw = state.draw.historyEmpty;
    (void)state.window.chosenDatePicker.set(state.today() + 1);
    // Stops on an error, when the history already had draws, or when it is still empty. Only an
    // import that gives an empty history its first draws goes on to the chart.
    if (Status st = evaluateChosenDraw(state); !st || !hadNoDraw || state.draw.historyEmpty) {
        return st;
    }
    // The chart start-up built counted no draw; the first history gets the chart start-up
    // would have shown.
    return showStatistic(state, StatisticKind::Frequency);
}

Status onImportCsv(MainState& state) {
    const auto path = state.host->chooseOpenFile(csvFilter(), "csv");
    // A cancelled dialog ends the import without an error.
    if (!path) {
        return Status::Ok();
    }
    return importCsvFile(state, *path);
}

Status onExportCsv(MainState& state) {
    std::vector<DrawRecord> records;
    // The records are read first, so an unreadable draw file fails before any dialog is shown.
    if (Status s = state.files.drawFile().readAll(records); !s) {
        return s;
    }
    const auto path = state.host->chooseSaveFile(ownText("Ziehungen.csv"), csvFilter(), "csv");
    if (!path) {
        return Status::Ok();
    }
    if (Status s = writeTextFile(*path, exportDrawCsv(records, {.header = true})); !s) {
        return s;
    }
    state.setStatus(1, ownText("%1 Ziehungen exportiert", {std::to_string(records.size())}));
    return Status::Ok();
}

} // namespace tessaro
