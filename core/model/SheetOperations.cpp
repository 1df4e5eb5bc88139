#include "model/SheetOperations.h"

#include "model/TicketCheck.h"

namespace tessaro {

void SpeedButton11Click(MainState& state) {
    for (auto& row : state.sheet.rows) {
        if (row.locked) {
            continue;
        }
        for (auto& slot : row.slots) {
            slot.clear();
        }
        row.hits.clear();
        row.crossSum.clear();
    }
    // The cleared sheet is checked even while it is not live (during a generation run).
    const bool wasLive = state.sortieren;
    state.sortieren = true;
    (void)Komplettcheck(state);
    state.sortieren = wasLive;
}

void Loeschendertipp(MainState& state) {
    if (state.host->askYesNo(state.messages[50], state.messages[51])) {
        SpeedButton11Click(state);
    }
}

void Label30Click(MainState& state, int row) {
    state.sheet.row(row).locked = !state.sheet.row(row).locked;
}

void Edit1Exit(MainState& state) {
    if (state.sortieren) {
        (void)Komplettcheck(state);
    }
}

} // namespace tessaro
