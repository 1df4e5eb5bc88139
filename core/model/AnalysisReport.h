// A finished historical analysis as the window shows it: its counts beside what chance gives,
// as a table, and one plain sentence on whether any hit class departs from chance by more than
// two standard errors. Also the text that "Speichern" writes.
#pragma once

#include "base/Status.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessaro {

struct ReportTable {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows; ///< as many cells as columns each
    bool operator==(const ReportTable&) const = default;
};

struct AnalysisReport {
    std::string title;   ///< the window's title
    std::string heading; ///< the line above the table
    ReportTable table;   ///< cells of a class more than two standard errors off end in " *"
    std::vector<std::string> notes; ///< lines under the table
    std::string verdict;            ///< one plain sentence
    bool operator==(const AnalysisReport&) const = default;
};

/// One hit class measured against chance: its share of the comparisons minus the share chance
/// gives, and the standard error of that difference (shares as fractions, not percent).
struct ChanceTest {
    std::string name; ///< how the verdict names the class ("3x", "nächste Ziehung 2x")
    double difference = 0;
    double standardError = 0;
    /// False for a class so rare that a count of a few would seem many standard errors off:
    /// it is shown but not judged.
    bool judged = true;
    /// More than two standard errors from chance (a difference with no error at all counts).
    bool departs() const;
};

/// The verdict over the classes of one report; `compared` is how many comparisons (rows
/// checked, draws compared) they rest on.
std::string chanceVerdict(const std::vector<ChanceTest>& classes, int64_t compared);

/// A share as German percent text with three decimals: "12,345 %", with sign "+0,120 %".
std::string percentText(double fraction, bool withSign = false);
/// A cell marked as more than two standard errors from chance.
std::string markedCell(std::string cell, const ChanceTest& test);
/// The note that explains the mark.
std::string markNote();

/// The probability that six numbers drawn from 1..49 share exactly `hits` numbers with six
/// given ones (0 outside 0..6).
double chanceOfHits(int hits);

/// The report as text: heading, the table tab-separated, notes and verdict; lines end in LF.
std::string reportText(const AnalysisReport& report);
/// Writes reportText (UTF-8) to path, replacing the file atomically.
Status saveReport(const AnalysisReport& report, const std::string& path);

} // namespace tessaro
