// What the two historical analyses share while they run: the flag that lets "Stoppen" and
// Escape reach them, the stop note, and the snapshot they start from.
#pragma once

#include "history/History.h"
#include "model/MainState.h"

namespace tessaro {

/// Marks an analysis as running for its lifetime, so the stop button and Escape reach it.
class AnalysisScope {
public:
    explicit AnalysisScope(MainState& state);
    ~AnalysisScope();
    AnalysisScope(const AnalysisScope&) = delete;
    AnalysisScope& operator=(const AnalysisScope&) = delete;

private:
    MainState& m_state;
};

/// The status note of an analysis stopped after `passes` passes.
void noteAnalysisStopped(MainState& state, int passes);

/// Reads the snapshot and runs the evaluation for the chosen date on it (a draw file that had
/// to be created has no draw to evaluate).
Status openAndEvaluate(MainState& state, History& history);

} // namespace tessaro
