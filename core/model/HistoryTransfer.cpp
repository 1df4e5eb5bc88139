#include "model/HistoryTransfer.h"

#include "base/TextFile.h"
#include "formats/Csv.h"
#include "model/Evaluation.h"

namespace tessaro {

namespace {

constexpr const char* kCsvFilter = "CSV-Dateien (Datum,6 Zahlen,Zusatzzahl)|*.csv|Alle Dateien|*.*";
/// Bad lines listed in the message; the rest is counted, so the box stays on the screen.
constexpr size_t kListedProblems = 30;

std::string problemList(const std::string& path, const std::vector<CsvProblem>& problems) {
    std::string text =
        "Die Datei \"" + path + "\" wurde nicht übernommen, " + std::to_string(problems.size()) +
        (problems.size() == 1 ? " Zeile ist fehlerhaft:" : " Zeilen sind fehlerhaft:");
    for (size_t i = 0; i < problems.size() && i < kListedProblems; ++i) {
        text += "\nZeile " + std::to_string(problems[i].line) + ": " + problems[i].reason;
    }
    if (problems.size() > kListedProblems) {
        text += "\n… und " + std::to_string(problems.size() - kListedProblems) + " weitere";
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
    const Status s =
        importDrawCsv(state.drawFile(), text, state.Home + state.ZahlenFile + "~", report);
    if (!report.problems.empty()) {
        return Status::Error(problemList(path, report.problems));
    }
    if (!s) {
        return s;
    }
    state.setStatus(1, std::to_string(report.counts.added + report.counts.replaced) +
                           " Ziehungen übernommen (" + std::to_string(report.counts.added) +
                           " neu, " + std::to_string(report.counts.replaced) + " ersetzt)");
    // The evaluation shows the latest draw: a date after every stored draw selects it.
    (void)state.DateTimePicker1.set(state.today() + 1);
    return SpeedButton5Click(state);
}

Status Importieren(MainState& state) {
    const auto path = state.host->chooseOpenFile(kCsvFilter, "csv");
    if (!path) {
        return Status::Ok();
    }
    return importCsvFile(state, *path);
}

Status Exportieren(MainState& state) {
    std::vector<DrawRecord> records;
    if (Status s = state.drawFile().readAll(records); !s) {
        return s;
    }
    const auto path = state.host->chooseSaveFile("Ziehungen.csv", kCsvFilter, "csv");
    if (!path) {
        return Status::Ok();
    }
    if (Status s = writeTextFile(*path, exportDrawCsv(records, {.header = true})); !s) {
        return s;
    }
    state.setStatus(1, std::to_string(records.size()) + " Ziehungen exportiert");
    return Status::Ok();
}

} // namespace tessaro
