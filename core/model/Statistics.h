// The statistics of the chart page as the window runs them. Each leaves its result in
// state.chart (Series2) and the fields its rule names (aktDatum, dfb, Zahl, ...). The one-argument
// form reads its own snapshot of the draw file; the other works on the snapshot of the
// operation that runs it. The counting itself is in analysis/Statistics.h.
#pragma once

#include "analysis/Statistics.h"
#include "history/History.h"
#include "model/MainState.h"

namespace tessaro {

Status SpeedButton2Click(MainState& state); ///< number frequency
Status SpeedButton2Click(MainState& state, const History& history);
Status Button5Click(MainState& state); ///< overdue numbers
Status Button5Click(MainState& state, const History& history);
Status Button2Click(MainState& state); ///< pairs
Status Button2Click(MainState& state, const History& history);
Status Button3Click(MainState& state); ///< triples
Status Button3Click(MainState& state, const History& history);
Status Button4Click(MainState& state); ///< quadruples
Status Button4Click(MainState& state, const History& history);
Status SpeedButton9Click(MainState& state); ///< cross sums
Status SpeedButton9Click(MainState& state, const History& history);
Status Button9Click(MainState& state); ///< primes per draw
Status Button9Click(MainState& state, const History& history);
Status Button10Click(MainState& state); ///< odd numbers per draw
Status Button10Click(MainState& state, const History& history);
Status Button11Click(MainState& state); ///< even numbers per draw
Status Button11Click(MainState& state, const History& history);
Status Button8Click(MainState& state); ///< Superzahl overdue digits
Status Button8Click(MainState& state, const History& history);
void Button6Click(MainState& state); ///< distribution of the sheet's numbers

/// The date window the statistics count: from the chart start date to the "Datenbank" end
/// date, with the two hidden weekday boxes.
HistoryWindow statisticsWindow(const MainState& state);

} // namespace tessaro
