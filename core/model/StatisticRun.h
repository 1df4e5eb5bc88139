// The statistics of the chart page as the window runs them, as one table: each kind counts
// through analysis/Statistics.h and leaves its result in the chart view and the fields its
// rule names (windowStart, windowEnd, the current draw's numbers, ...). The window's buttons,
// the command line's kinds and the pool builder all reach a statistic through its kind.
#pragma once

#include "analysis/Statistics.h"
#include "history/History.h"
#include "model/MainState.h"

#include <span>
#include <string_view>

namespace tessaro {

enum class StatisticKind {
    Frequency,  ///< how often each number was drawn
    Overdue,    ///< draws since each number was last drawn
    Pairs,      ///< runs of two consecutive numbers
    Triples,    ///< runs of three
    Quadruples, ///< runs of four
    CrossSums,  ///< cross sums of the draws
    Primes,     ///< primes per draw
    Odd,        ///< odd numbers per draw
    Even,       ///< even numbers per draw
    Superzahl,  ///< draws since each Superzahl digit was last drawn
};

struct StatisticEntry {
    StatisticKind kind;
    std::string_view name; ///< the command line's name of the kind
    /// Counts over the snapshot, shows the result and returns the chart it shows.
    StatChart (*show)(MainState& state, const History& history);
};

/// Every statistic of the chart page, in the order the command line lists them.
std::span<const StatisticEntry> statistics();
const StatisticEntry& statistic(StatisticKind kind);
/// The statistic of a command-line name, or nullptr.
const StatisticEntry* statisticNamed(std::string_view name);

/// Runs a statistic under the busy cursor over a snapshot read for it alone. When the draw
/// file cannot be read nothing of the state changes and the error is returned.
Status showStatistic(MainState& state, StatisticKind kind);
/// Runs a statistic under the busy cursor over the operation's snapshot; returns the chart it
/// counted (the same the chart view now shows).
StatChart showStatistic(MainState& state, StatisticKind kind, const History& history);

/// The distribution of the sheet's numbers as the chart.
void distributionChart(MainState& state);

/// The date window the statistics count: from the chart start date to the "Datenbank" end
/// date, with the two hidden weekday boxes.
HistoryWindow statisticsWindow(const MainState& state);

} // namespace tessaro
