/*
 * Brackets a running analysis and gives it its shared start and stop steps. AnalysisScope sets the
 * running flag for its lifetime and clears any stop request on entry and exit. noteAnalysisStopped
 * reports the stop, and openAndEvaluate opens the history first.
 */
#include "model/AnalysisRun.h"

#include "base/OwnText.h"
#include "model/Evaluation.h"
#include "model/RunState.h"
#include "model/SheetHistory.h"

namespace tessaro {

AnalysisScope::AnalysisScope(MainState& state) : m_state(state) {
    m_state.run.analysisActive = true;
    m_state.run.analysisStopRequested = false;
}

AnalysisScope::~AnalysisScope() {
    m_state.run.analysisActive = false;
    m_state.run.analysisStopRequested = false;
}

void noteAnalysisStopped(MainState& state, int passes) {
    state.sheetHistory.interruptAction();
    state.setStatus(1, ownText("Analyse abgebrochen nach {%1|%1 Ziehung|%1 Ziehungen}",
                               {std::to_string(passes)}));
}

Status openAndEvaluate(MainState& state, History& history) {
    bool created = false;
    if (Status st = openHistory(state, history, created); !st) {
        return st;
    }
    // A newly created history has no draw, so evaluation is skipped.
    if (!created) {
        evaluateChosenDraw(state, history);
    }
    return Status::Ok();
}

} // namespace tessaro
