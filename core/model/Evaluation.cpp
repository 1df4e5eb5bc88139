#include "model/Evaluation.h"

#include "base/OwnText.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/TicketCheck.h"
#include "model/View.h"
#include "model/Wording.h"

#include <cmath>
#include <span>

namespace tessaro {

Status openHistory(MainState& state, History& history, bool& created) {
    const DrawFile file = state.files.drawFile();
    created = false;
    if (!file.exists()) {
        state.host->showMessage(ownText("Lesen Sie zuerst die Daten der Ziehungen ein"));
        created = true;
        history = History();
        state.draw.damagedSkipped = 0;
        return file.createEmpty();
    }
    return loadHistory(state, history);
}

Status loadHistory(MainState& state, History& history) {
    const Status s = History::load(state.files.drawFile(), history);
    state.draw.damagedSkipped = history.skipped();
    return s;
}

Status evaluateChosenDraw(MainState& state) {
    History history;
    bool created = false;
    if (Status st = openHistory(state, history, created); !st || created) {
        state.draw.historyEmpty = true;
        return st;
    }
    evaluateChosenDraw(state, history);
    return Status::Ok();
}

void evaluateChosenDraw(MainState& state, const History& history) {
    const std::span<const DrawRecord> records = history.records();
    state.draw.historyEmpty = records.empty();
    state.draw.damagedSkipped = history.skipped();
    state.window.windowStart = std::nearbyint(state.window.chosenDatePicker.date);

    // The draw of the chosen date is the first record dated on or after it; the scan stops
    // there, so `last` ends as the index of the last record read. A date after the latest draw
    // selects the latest draw. The snapshot holds no damaged record, so one bad record cannot
    // hide the draws before it.
    size_t last = 0;
    bool found = false;
    for (size_t i = 0; i < records.size() && !found; ++i) {
        last = i;
        found = records[i].date >= state.window.windowStart;
    }
    if (!records.empty()) {
        showRecord(state.draw, state.view, state.wording, records[last], CaptionRule::Evaluation);
    }
    state.draw.index = static_cast<int32_t>(last);

    (void)state.window.chosenDatePicker.set(state.draw.date);
    state.view.navigatorCaption = state.view.currentDrawCaption;
    (void)checkSheet(state);
}

} // namespace tessaro
