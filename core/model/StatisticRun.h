// The statistics of the chart page as the window runs them. Each leaves its result in
// state.chart (Series2) and the fields its rule names (windowStart, windowEnd, currentNumbers,
// ...). The one-argument form reads its own snapshot of the draw file; the other works on the
// snapshot of the operation that runs it. The counting itself is in analysis/Statistics.h.
#pragma once

#include "analysis/Statistics.h"
#include "history/History.h"
#include "model/MainState.h"

namespace tessaro {

Status frequencyChart(MainState& state); ///< number frequency
Status frequencyChart(MainState& state, const History& history);
Status overdueChart(MainState& state); ///< overdue numbers
Status overdueChart(MainState& state, const History& history);
Status pairsChart(MainState& state); ///< pairs
Status pairsChart(MainState& state, const History& history);
Status triplesChart(MainState& state); ///< triples
Status triplesChart(MainState& state, const History& history);
Status quadruplesChart(MainState& state); ///< quadruples
Status quadruplesChart(MainState& state, const History& history);
Status crossSumsChart(MainState& state); ///< cross sums
Status crossSumsChart(MainState& state, const History& history);
Status primesChart(MainState& state); ///< primes per draw
Status primesChart(MainState& state, const History& history);
Status oddChart(MainState& state); ///< odd numbers per draw
Status oddChart(MainState& state, const History& history);
Status evenChart(MainState& state); ///< even numbers per draw
Status evenChart(MainState& state, const History& history);
Status superzahlChart(MainState& state); ///< Superzahl overdue digits
Status superzahlChart(MainState& state, const History& history);
void distributionChart(MainState& state); ///< distribution of the sheet's numbers

/// The date window the statistics count: from the chart start date to the "Datenbank" end
/// date, with the two hidden weekday boxes.
HistoryWindow statisticsWindow(const MainState& state);

} // namespace tessaro
