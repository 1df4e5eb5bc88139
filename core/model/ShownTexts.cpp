#include "model/ShownTexts.h"

#include "model/CurrentDraw.h"
#include "model/Evaluation.h"
#include "model/View.h"
#include "model/Wording.h"

namespace tessaro {

namespace {

/// The chart's words from its statistic counted again; its bars stay as they are, since a
/// generation run may have added to them since.
void rewriteChartTexts(MainState& state) {
    if (!state.view.chartRecount) {
        return;
    }
    History history;
    if (!loadHistory(state, history)) {
        return; // the old words are better than none
    }
    StatChart again = state.view.chartRecount(history.records(), state.wording.messages);
    state.view.chart.caption = std::move(again.caption);
    state.view.chart.legend = std::move(again.legend);
    state.view.chart.notice = std::move(again.notice);
}

} // namespace

void rewriteShownTexts(MainState& state) {
    if (const ShownDraw shown = state.view.shownDraw; shown.shown) {
        const std::string navigator = state.view.navigatorCaption;
        const bool navigatorFollows = navigator == state.view.currentDrawCaption;
        showDrawCaption(state.view, state.wording, shown.date, shown.numbers, shown.bonus,
                        shown.rule);
        if (!navigatorFollows) {
            state.view.navigatorCaption = navigator;
        }
    }
    rewriteChartTexts(state);
    for (int panel = 0; panel < static_cast<int>(state.view.status.size()); ++panel) {
        state.setStatus(panel, {});
    }
    state.setMessage({});
}

} // namespace tessaro
