// The statistics of the chart page as plain functions of the draw records and the date window
// (start, end and the two weekday boxes). Each returns its chart and what the window needs
// besides it; showing the result is the caller's business.
#pragma once

#include "analysis/StatChart.h"
#include "base/Date.h"
#include "base/MessageTable.h"
#include "history/DrawRecord.h"
#include "history/HistoryFilter.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tessaro {

/// One statistic over the draws of a date window.
struct StatResult {
    StatChart chart;
    DayNumber start = 0;            ///< the window's start as the statistic applied it
    int32_t counted = 0;            ///< draws in the window
    std::optional<DrawRecord> last; ///< the last of them
};

/// Runs of consecutive numbers drawn together.
enum class GroupSize { Pairs = 2, Triples = 3, Quadruples = 4 };

struct GroupResult : StatResult {
    /// The last run tested, as the ticket check compares it: its numbers, then "0"s.
    std::array<std::string, 6> lastRun;
};

/// Which numbers of a draw the per-draw count counts.
enum class PerDrawProperty { Prime, Odd, Even };

/// How often each number 1..49 was drawn, bonus included, from the start day on; the caption
/// gives the draws and their mean cross sum.
StatResult numberFrequency(std::span<const DrawRecord> records, const HistoryWindow& window,
                           const MessageTable& messages);
/// For how many draws after the start day each number 1..49 (bonus included) has not come up.
StatResult overdueNumbers(std::span<const DrawRecord> records, const HistoryWindow& window,
                          const MessageTable& messages);
/// How often each run of the size lay wholly among the six main numbers, by starting number.
GroupResult numberGroups(std::span<const DrawRecord> records, const HistoryWindow& window,
                         GroupSize size, const MessageTable& messages);
/// How many draws had each cross sum of the six main numbers, from the smallest to the largest.
StatResult crossSums(std::span<const DrawRecord> records, const HistoryWindow& window,
                     const MessageTable& messages);
/// How many draws held 0..6 main numbers with the property, and their share.
StatResult numbersPerDraw(std::span<const DrawRecord> records, const HistoryWindow& window,
                          PerDrawProperty property, const MessageTable& messages);
/// For how many draws each Superzahl digit has not been drawn. The digit is only on record
/// from August 1995 on, so the window never starts earlier. A history whose every draw holds
/// the digit 0 was stored without it: the chart then carries a notice saying so.
StatResult superzahlOverdue(std::span<const DrawRecord> records, const HistoryWindow& window,
                            const MessageTable& messages);
/// How often each number 1..49 occurs among the given numbers (others are ignored).
StatChart numberDistribution(std::span<const int> numbers, const MessageTable& messages);

/// Count of primes among six numbers (primes up to 49).
int countPrimes(const std::array<int, 6>& numbers);
bool isPrime(int n);

} // namespace tessaro
