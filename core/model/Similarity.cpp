/*
 * Runs the similarity analysis. For each draw from the chosen date on, it writes that draw's
 * numbers into row 1, counts how many numbers each draw in the date window shares with it, then
 * steps forward up to three draws to count the shares with the following ones. The four hit tables
 * in SimilarityTables gather these counts. similarityReport turns them into the rich-text lines,
 * and similarityAnalysisReport turns them into the window's table beside the counts chance gives.
 * The whole run is one SheetChange, so its sheet edits form a single undo step, and a No to a hit
 * question marks that step interrupted.
 */
#include "model/Similarity.h"

#include "model/BackTest.h"

#include "analysis/Hits.h"
#include "base/OwnText.h"
#include "base/Text.h"
#include "base/TextFile.h"
#include "formats/RichText.h"
#include "model/AnalysisRun.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Evaluation.h"
#include "model/Files.h"
#include "model/Navigator.h"
#include "model/RunState.h"
#include "model/SheetHistory.h"
#include "model/SheetOperations.h"
#include "model/TipSheet.h"
#include "model/View.h"
#include "model/Wording.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <optional>

namespace tessaro {

namespace {

/// Bit n set for each main number n; 0 when the six are not distinct numbers 1..49, which the
/// quick count cannot take.
uint64_t numberMask(const std::array<int32_t, 6>& numbers) {
    uint64_t mask = 0;
    for (int32_t n : numbers) {
        // The & 63 keeps the shift width in range even for values the next check rejects. Example:
        // {1,2,3,4,5,6} sets bits 1 to 6, giving 0x7E.
        const uint64_t bit = uint64_t{1} << (n & 63);
        // Out-of-range or repeated numbers give 0, which sends the caller to the slower ticketHits
        // count.
        if (n < 1 || n > 49 || (mask & bit) != 0) {
            return 0;
        }
        mask |= bit;
    }
    return mask;
}

// Copies the record's numbers into a fixed six-element array, the form numberMask takes.
std::array<int32_t, 6> mainOf(const DrawRecord& record) {
    std::array<int32_t, 6> numbers{};
    std::copy(record.numbers.begin(), record.numbers.end(), numbers.begin());
    return numbers;
}

/// Row 1 as the ticket check reads it: the numbers up to the first unreadable text.
struct ReadRow {
    std::array<int32_t, 6> tip{};
    size_t readable = 0;
    uint64_t mask = 0; ///< 0 unless all six are readable and distinct in 1..49
};

ReadRow readRow(const TipRow& row) {
    ReadRow r;
    // Stops at the first slot toInt cannot read, so readable is the length of the leading run of
    // numbers.
    for (; r.readable < r.tip.size(); ++r.readable) {
        const auto v = toInt(row.slots[r.readable]);
        if (!v) {
            break;
        }
        r.tip[r.readable] = *v;
    }
    // A mask only when all six slots were read; a partly readable row counts through ticketHits
    // with readable.
    r.mask = r.readable == r.tip.size() ? numberMask(r.tip) : 0;
    return r;
}

void count(std::array<int32_t, 7>& table, int hits) {
    // Clamping keeps the index inside the seven counters for any hit count.
    ++table[static_cast<size_t>(std::clamp(hits, 0, 6))];
}

/// A count with one decimal and a decimal comma: "1234,5".
std::string decimalText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string out = text;
    // Only '.' is replaced, so 12.34 becomes "12,3".
    std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

void tableLines(std::vector<std::string>& lines, const std::string& title,
                const std::array<int32_t, 7>& table) {
    lines.push_back(title);
    for (size_t k = 0; k < table.size(); ++k) {
        // One line per hit count, such as "3x    =>17", under the table's title.
        lines.push_back(std::to_string(k) + "x    =>" + std::to_string(table[k]));
    }
}

} // namespace

std::string similarityReportPath(const MainState& state) {
    // The name is appended directly, relying on dataFolder ending in its separator.
    return state.files.dataFolder + "Test.rtf";
}

// Four blocks of eight lines each, separated by single-space lines: 35 lines in all.
std::vector<std::string> similarityReport(const MessageTable& messages, const SimilarityTables& t) {
    std::vector<std::string> lines;
    tableLines(lines, messages[Msg::SimilarEarlier], t.earlier);
    lines.emplace_back(" ");
    tableLines(lines, messages[Msg::SimilarNext], t.next);
    lines.emplace_back(" ");
    tableLines(lines, messages[Msg::SimilarAfterNext], t.afterNext);
    lines.emplace_back(" ");
    tableLines(lines, messages[Msg::SimilarThirdAhead], t.thirdAhead);
    return lines;
}

AnalysisReport similarityAnalysisReport(const SimilarityTables& t, const std::string& reportPath) {
    // Each pair holds a column name and its table. The report has a "Treffer" column plus two
    // columns per table, so 9 columns, with one row per hit count 0 to 6.
    const std::array<std::pair<std::string, const std::array<int32_t, 7>*>, 4> tables = {{
        {ownText("frühere"), &t.earlier},
        {ownText("nächste"), &t.next},
        {ownText("übernächste"), &t.afterNext},
        {ownText("überübernächste"), &t.thirdAhead},
    }};
    // Below this many expected cases a single one would already lie standard errors away.
    constexpr double kFewestExpected = 5;

    AnalysisReport report;
    report.title = ownText("Historische Analyse: gemeinsame Zahlen der Ziehungen");
    report.heading = ownText("Wie viele Zahlen teilte jede Ziehung mit den früheren und den drei "
                             "folgenden Ziehungen, und wie oft gäbe es das bei zufälligen Zahlen?");
    report.table.columns = {ownText("Treffer")};
    for (const auto& [name, table] : tables) {
        report.table.columns.push_back(name);
        report.table.columns.push_back(ownText("Zufall"));
    }
    report.table.rows.resize(7);
    std::vector<ChanceTest> tests;
    int64_t compared = 0;
    std::vector<std::string> counts;
    for (const auto& [name, table] : tables) {
        // n is the number of comparisons in this table; compared sums all four for the verdict.
        int64_t n = 0;
        for (const int32_t c : *table) {
            n += c;
        }
        compared += n;
        counts.push_back(std::to_string(n));
        for (size_t k = 0; k < table->size(); ++k) {
            const double p = chanceOfHits(static_cast<int>(k));
            const double expected = p * static_cast<double>(n);
            // The last field decides whether this class enters the verdict; it needs at least five
            // expected cases.
            ChanceTest test{name + " " + std::to_string(k) + "x", 0, 0,
                            expected >= kFewestExpected};
            // An empty table keeps difference and standard error at 0 instead of dividing by zero.
            if (n > 0) {
                // Observed share minus p, against the binomial standard error. Example: 30 of 200
                // with p = 0.1 gives a difference of 0.05 and a standard error of sqrt(0.09/200),
                // about 0.021.
                test.difference = (*table)[k] / static_cast<double>(n) - p;
                test.standardError = std::sqrt(p * (1 - p) / static_cast<double>(n));
            }
            auto& row = report.table.rows[k];
            // The first table to reach row k writes its label; the later tables only append their
            // two cells.
            if (row.empty()) {
                row.push_back(std::to_string(k) + "x");
            }
            row.push_back(markedCell(std::to_string((*table)[k]), test));
            row.push_back(decimalText(expected));
            tests.push_back(std::move(test));
        }
    }
    report.notes = {
        ownText("Vergleiche: frühere %1, nächste %2, übernächste %3, überübernächste %4",
                {counts[0], counts[1], counts[2], counts[3]}),
        ownText("Zufall: die erwartete Anzahl, wenn jede Ziehung sechs zufällige Zahlen wäre"),
        markNote(),
        ownText("Klassen mit weniger als 5 erwarteten Fällen gehen nicht ins Urteil ein."),
        ownText("Bericht gespeichert unter %1", {reportPath}),
    };
    report.verdict = chanceVerdict(tests, compared);
    return report;
}

Status similarityAnalysis(MainState& state) {
    SimilarityResult result;
    // For callers that do not need the tables; the result is discarded.
    return similarityAnalysis(state, result);
}

Status similarityAnalysis(MainState& state, SimilarityResult& result) {
    // Reset so that an early return leaves no earlier tables or reported flag behind.
    result = {};
    // Each clearUnlockedRows in the loop opens its own SheetChange nested in this one, so the
    // whole analysis ends as at most one undo step.
    const SheetChange change(state, SheetAction::Similarity);
    History history;
    if (Status st = openAndEvaluate(state, history); !st) {
        return st;
    }
    // The analysis stays on the page it was started from, where its stop button is.
    DayNumber limit = state.window.chosenDatePicker.date + 10;
    // A dialog that yields no value counts as the default answer "6"; text toInt cannot read ends
    // the analysis with an error before anything is scanned.
    const std::string answer = state.host
                                   ->inputQuery(state.wording.messages[Msg::StopThresholdPrompt],
                                                state.wording.messages[Msg::CompareDraws], "6")
                                   .value_or("6");
    const auto threshold = toInt(answer);
    if (!threshold) {
        return Status::Error(ownText("'%1' ist kein gültiger Integerwert", {quoteInput(answer)}));
    }

    const std::span<const DrawRecord> records = history.records();
    // Each record's numbers as a bit set, once: the scan of the earlier draws is then one AND
    // and a popcount per draw.
    std::vector<uint64_t> masks(records.size());
    // A draw whose mask is 0 is later counted through ticketHits instead.
    for (size_t i = 0; i < records.size(); ++i) {
        masks[i] = numberMask(mainOf(records[i]));
    }
    // In a file of ascending dates the draws of a scan are one run of records, found by binary
    // search; otherwise every record is tested. (A NaN date fails every comparison, so the
    // check demands each date to be a number.)
    bool ascending = true;
    // The check stops at the first NaN date or descent; one such record makes every pass test all
    // records.
    for (size_t i = 0; i < records.size() && ascending; ++i) {
        ascending =
            !std::isnan(records[i].date) && (i == 0 || records[i - 1].date <= records[i].date);
    }
    // The index of the first record dated on or after date, or records.size() when none is.
    auto firstFrom = [&records](DayNumber date) {
        return static_cast<size_t>(
            std::lower_bound(records.begin(), records.end(), date,
                             [](const DrawRecord& r, DayNumber d) { return r.date < d; }) -
            records.begin());
    };

    // The question box shows the normal cursor: the guard is dropped while it is open.
    AnalysisScope scope(state);
    // Kept optional so that it can be reset while a question box is open and placed again after
    // Yes.
    std::optional<BusyCursor> busy;
    busy.emplace(*state.host);
    SimilarityTables& t = result.tables;
    state.window.windowEnd = state.window.chosenDatePicker.date;
    int passes = 0;
    // Each pass moves the chosen date one draw further; limit becomes the newest record's date
    // after the first pass.
    while (limit > state.draw.date) {
        if (state.run.analysisStopRequested) {
            noteAnalysisStopped(state, passes);
            return Status::Ok();
        }
        ++passes;
        clearUnlockedRows(state);
        for (int p = 1; p <= kSlots; ++p) {
            state.sheet.setValue(1, p, state.draw.numbers[static_cast<size_t>(p)]);
        }
        state.setStatus(0, formatDate(limit));
        state.setStatus(1, formatDate(state.draw.date) + "   " + std::to_string(passes));
        state.host->repaint();
        state.host->processEvents();
        state.draw.mainHits = 0;
        state.view.statisticSeriesActive = true;
        state.view.otherSeriesActive = false;
        state.view.chart.points.clear();
        state.window.windowEnd = state.window.chosenDatePicker.date;

        // Row 1 is read after it was filled, so row holds the current draw's numbers for this
        // whole pass.
        const ReadRow row = readRow(state.sheet.row(1));
        std::optional<size_t> last;
        // The scanned range is half-open, [windowStart, windowEnd). Example: dates 10, 20, 30 with
        // start 15 and end 30 give begin 1 and end 2, so only the draw of 20. The max keeps end
        // from falling below begin.
        const size_t begin = ascending ? firstFrom(state.window.windowStart) : 0;
        const size_t end =
            ascending ? std::max(begin, firstFrom(state.window.windowEnd)) : records.size();
        for (size_t i = begin; i < end; ++i) {
            const DrawRecord& record = records[i];
            if (!ascending &&
                (record.date < state.window.windowStart || record.date >= state.window.windowEnd)) {
                continue;
            }
            last = i;
            // The fast path needs both masks; otherwise ticketHits counts with the readable prefix
            // of the row.
            const int hits = row.mask != 0 && masks[i] != 0
                                 ? std::popcount(row.mask & masks[i])
                                 : ticketHits(drawNumbers(record), row.tip, row.readable).mainHits;
            count(t.earlier, hits);
            // A draw at or above the threshold becomes the current draw with its hits shown before
            // the question.
            if (hits >= *threshold) {
                loadDraw(state.draw, record);
                state.draw.applyHits(ticketHits(state.draw.numbers, row.tip, row.readable));
                const std::string question = state.wording.messages[Msg::HitFoundOn] +
                                             formatDate(record.date) + "  " +
                                             state.wording.messages[Msg::Continue];
                busy.reset();
                if (!state.host->askYesNo(question, state.wording.messages[Msg::DrawFound])) {
                    // The open SheetChange's destructor then marks the recorded step as
                    // interrupted; the result stays unreported.
                    state.sheetHistory.interruptAction();
                    return Status::Ok();
                }
                busy.emplace(*state.host);
            }
        }
        if (last) {
            // The scan leaves the last draw it compared as the current one.
            loadDraw(state.draw, records[*last]);
            state.draw.applyHits(ticketHits(state.draw.numbers, row.tip, row.readable));
        }
        if (!records.empty()) {
            limit = records.back().date;
        }

        // Trace: from d0 it steps forward to d1 and counts next, to d2 and counts afterNext, and
        // to d3 and counts thirdAhead. It then steps back twice and sets d1, so the next pass
        // starts one draw later.
        const DayNumber d0 = state.window.chosenDatePicker.date;
        stepForward(state, history);
        const DayNumber d1 = state.window.chosenDatePicker.date;
        // Each count happens only when the step really advanced, so the newest draws add fewer
        // following comparisons.
        if (d1 > d0) {
            count(t.next, state.draw.mainHits);
            stepForward(state, history);
            if (state.window.chosenDatePicker.date > d1) {
                count(t.afterNext, state.draw.mainHits);
                const DayNumber d2 = state.window.chosenDatePicker.date;
                stepForward(state, history);
                if (state.window.chosenDatePicker.date > d2) {
                    count(t.thirdAhead, state.draw.mainHits);
                    stepBack(state, history);
                }
                stepBack(state, history);
            }
        }
        (void)state.window.chosenDatePicker.set(d1);
        // A step that cannot advance (the newest draw is of a weekday that is switched off)
        // would repeat this pass for ever.
        if (!(d1 > d0)) {
            break;
        }
    }
    busy.reset();
    // A stop during the last pass ends the analysis as stopped, without a report.
    if (state.run.analysisStopRequested) {
        noteAnalysisStopped(state, passes);
        return Status::Ok();
    }

    // reported is set before the file is written, so a failed write returns its error with the
    // lines already filled.
    result.lines = similarityReport(state.wording.messages, t);
    result.reported = true;
    const std::string path = similarityReportPath(state);
    if (Status st = writeTextFile(path, richTextDocument(result.lines)); !st) {
        return st;
    }
    // The window's report is shown only after the rich-text file has been written.
    state.host->showReport(similarityAnalysisReport(t, path));
    return Status::Ok();
}

} // namespace tessaro
