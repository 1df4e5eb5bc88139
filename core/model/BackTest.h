// The parameter back-test over one snapshot of the draw history: would the generator's settings
// have won, draw by draw from the chosen date on? Its plain-text report is "Test.txt". The
// similarity analysis, the other replay of the history, is in model/Similarity.h.
#pragma once

#include "base/MessageTable.h"
#include "history/History.h"
#include "model/AnalysisReport.h"
#include "model/MainState.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tessaro {

/// The back-test's totals: per hit class 0..6 the Saturday and Wednesday rows, without and
/// with bonus hit.
struct BackTestTotals {
    enum Column { Saturday, SaturdayBonus, Wednesday, WednesdayBonus };
    std::array<std::array<int32_t, 4>, 7> counts{};
    int32_t passes = 0;
    bool operator==(const BackTestTotals&) const = default;
};

/// The report's lines (UTF-8): message 33, the 13 class lines, an empty line, the passes.
std::vector<std::string> backTestReport(const MessageTable& messages, const BackTestTotals& t);
/// Lines joined by CR LF, none after the last.
std::string joinCrLf(const std::vector<std::string>& lines);

/// One pass of the back-test: the draw it evaluated and how many rows were checked.
struct BackTestPass {
    DayNumber date = 0;
    int32_t rows = 0;
};

/// What a back-test run ended with.
struct BackTestResult {
    BackTestTotals totals;
    BackTestTotals random; ///< the same passes played with random rows (randomBaseline)
    std::vector<BackTestPass> schedule;
    bool stopped = false; ///< ended by "Stoppen" or Escape: no report was written
    std::string report;   ///< the report text (UTF-8, CR LF between lines)
};

/// parameterBackTest: asks for the seed, replays the history from the chosen date with the
/// generator, writes dataFolder + "Test.txt" and shows the report beside the random baseline (same
/// seed). A bad seed or a failure afterwards returns message 34 (with the reason of a failed
/// write). The list check box is restored in every case.
Status parameterBackTest(MainState& state);
Status parameterBackTest(MainState& state, BackTestResult& result);

/// The same passes played with as many rows of six different numbers drawn uniformly from
/// 1..49 (random generator seeded with `seed`, no conditions): what chance alone scores.
BackTestTotals randomBaseline(const History& history, const std::vector<BackTestPass>& schedule,
                              uint32_t seed);

/// One hit class of the settings beside the random rows.
struct BaselineClass {
    std::string name;                ///< "3x" or "3x + Bonus"
    std::array<int32_t, 2> settings; ///< Saturday and Wednesday rows of the settings
    std::array<int32_t, 2> random;   ///< the same of the random rows
    ChanceTest test;                 ///< difference of the shares of all rows, binomial error
};
/// The 13 classes 0x, 0x + Bonus, ..., 5x + Bonus, 6x.
std::vector<BaselineClass> baselineClasses(const BackTestTotals& settings,
                                           const BackTestTotals& random);
/// The settings' totals beside the random ones, per hit class, with the difference of the
/// shares of rows and its binomial standard error (lines, tab-separated).
std::vector<std::string> baselineComparison(const BackTestTotals& settings,
                                            const BackTestTotals& random);
/// The back-test as the window shows it: the classes beside chance, the verdict, the passes.
AnalysisReport backTestAnalysisReport(const MessageTable& messages, const BackTestResult& result,
                                      const std::string& reportPath);

/// "Stoppen" or Escape while an analysis runs: it ends before its next pass, and a generation
/// run of the pass in progress ends at its next attempt.
void requestAnalysisStop(MainState& state);

/// The report's path in the data folder.
std::string backTestReportPath(const MainState& state);

} // namespace tessaro
