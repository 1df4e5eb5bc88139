// The generation run: fills the unlocked rows 1..N from the weighted pool until each row passes
// the acceptance checks, bounded by maxRuns attempts. Called again while it runs, it only asks
// the running loop to stop.
#pragma once

#include "analysis/RowAcceptance.h"
#include "history/History.h"
#include "history/HistoryIndex.h"
#include "model/MainState.h"

namespace tessaro {

/// "Tipps &berechnen" and the menu "Be&rechnen". While a run is in progress a call only asks it
/// to stop, and the back-test running it with it. The attempts the run made are left in
/// state.runCounter.
Status onCalculate(MainState& state);
/// The same run over a snapshot the calling operation has read (the back-test's passes).
Status onCalculate(MainState& state, const History& history);

/// `onCalculate` is the generation run although Label28 is row 1's lock label: the button and
/// the menu item share the handler of that name.

/// The recent-window test on the current state: the window ends at the "Datenbank" date; what
/// the test leaves behind (windowEnd, the chart, the last draw compared) is applied at once.
bool recentWindowTest(MainState& state, HistoryIndex& history, const Candidate& candidate,
                      int minHits, int drawCount);
/// The date-window test from the chart start date to windowEnd, applied at once like the above.
bool dateWindowTest(MainState& state, HistoryIndex& history, const Candidate& candidate);
/// Applies what the history tests of a run left behind to the state.
void applyTrail(MainState& state, const HistoryIndex& history, const HistoryTrail& trail);

/// The only place that sets maxRuns. The run-limit spinner is about to change: maxRuns := its
/// current position × 1000.
void updateMaxRuns(MainState& state);

} // namespace tessaro
