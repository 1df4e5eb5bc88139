#include "model/Evaluation.h"

#include "history/DrawCheck.h"
#include "model/CurrentDraw.h"
#include "model/TicketCheck.h"

#include <cmath>
#include <span>

namespace tessaro {

Status openHistory(MainState& state, History& history, bool& created) {
    const DrawFile file = state.drawFile();
    created = false;
    if (!file.exists()) {
        state.host->showMessage("Lesen Sie zuerst die Daten der Ziehungen ein");
        created = true;
        history = History();
        return file.createEmpty();
    }
    return History::load(file, history);
}

Status SpeedButton5Click(MainState& state) {
    History history;
    bool created = false;
    if (Status st = openHistory(state, history, created); !st || created) {
        state.historyEmpty = true;
        return st;
    }
    SpeedButton5Click(state, history);
    return Status::Ok();
}

void SpeedButton5Click(MainState& state, const History& history) {
    const std::span<const DrawRecord> records = history.records();
    state.historyEmpty = records.empty();
    state.aktDatum = std::nearbyint(state.DateTimePicker1.date);

    // The draw of the chosen date is the first record dated on or after it; the scan stops
    // there, so `last` ends as the index of the last record read. A date after the latest draw
    // selects the latest draw. Records whose date is damaged are passed over, so one bad record
    // cannot hide the draws before it.
    size_t last = 0;
    bool found = false;
    bool anySound = false;
    for (size_t i = 0; i < records.size() && !found; ++i) {
        if (!isSoundDrawDate(records[i].Date)) {
            continue;
        }
        last = i;
        anySound = true;
        found = records[i].Date >= state.aktDatum;
    }
    if (anySound) {
        showRecord(state, records[last], CaptionRule::Evaluation);
    }
    state.Position = static_cast<int32_t>(last);

    (void)state.DateTimePicker1.set(state.Datum1);
    state.Label35 = state.Label29;
    (void)Komplettcheck(state);
}

} // namespace tessaro
