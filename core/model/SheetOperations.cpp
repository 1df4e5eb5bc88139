#include "model/SheetOperations.h"

#include "base/OwnText.h"
#include "model/CurrentDraw.h"
#include "model/RunState.h"
#include "model/SheetHistory.h"
#include "model/TicketCheck.h"
#include "model/TipSheet.h"
#include "model/Wording.h"

namespace tessaro {

namespace {

/// Puts numbers back into the slots (locks stay as they are) and checks the sheet.
void showNumbers(MainState& state, const SheetSlots& numbers) {
    for (size_t r = 0; r < numbers.size(); ++r) {
        TipRow& row = state.sheet.rows[r];
        row.slots = numbers[r];
        row.hits.clear();
        row.crossSum.clear();
    }
    (void)checkSheet(state);
}

/// Undo and redo wait for the end of a run or analysis, which owns the sheet meanwhile.
bool sheetBusy(MainState& state) {
    if (!state.run.runActive && !state.run.analysisActive) {
        return false;
    }
    state.setStatus(1, ownText("Rückgängig und Wiederholen gehen erst nach dem Ende der "
                               "Berechnung oder Analyse"));
    return true;
}

/// Undo (back) or redo: the sheet of the step, and the status naming its action.
void takeStep(MainState& state, bool back) {
    if (sheetBusy(state)) {
        return;
    }
    SheetHistory& history = state.sheetHistory;
    const SheetSlots current = sheetSlots(state.sheet);
    const auto step = back ? history.undo(current) : history.redo(current);
    if (!step) {
        state.setStatus(1, back ? ownText("Nichts rückgängig zu machen")
                                : ownText("Nichts zu wiederholen"));
        return;
    }
    showNumbers(state, step->numbers);
    const std::string action = sheetActionName(step->action);
    state.setStatus(1, back ? ownText("Rückgängig: die Tipps sind wieder wie vor „%1“", {action})
                            : ownText("Wiederholt: die Tipps sind wieder wie nach „%1“", {action}));
}

} // namespace

SheetChange::SheetChange(MainState& state, SheetAction action)
    : m_state(state), m_action(action), m_outermost(state.sheetHistory.open()) {
    if (m_outermost) {
        m_before = sheetSlots(state.sheet);
    }
}

SheetChange::~SheetChange() {
    SheetHistory& history = m_state.sheetHistory;
    if (!history.close()) {
        return;
    }
    const bool interrupted = history.takeInterrupted();
    if (sheetSlots(m_state.sheet) != m_before) {
        history.push(std::move(m_before), m_action);
        if (interrupted) {
            history.markInterrupted();
        }
    }
}

void clearUnlockedRows(MainState& state) {
    const SheetChange change(state, SheetAction::Clear);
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
    const bool wasLive = state.draw.sheetLive;
    state.draw.sheetLive = true;
    (void)checkSheet(state);
    state.draw.sheetLive = wasLive;
}

void onClearTips(MainState& state) {
    if (state.host->askYesNo(state.wording.messages[Msg::ClearTipsQuestion],
                             state.wording.messages[Msg::ClearTipsTitle])) {
        clearUnlockedRows(state);
        // Replaces the result of the last operation, which spoke of tips no longer there.
        state.setStatus(1, ownText("Tipps gelöscht; „Rückgängig“ im Menü „Bearbeiten“ holt sie "
                                   "zurück"));
    }
}

void toggleRowLock(MainState& state, int row) {
    state.sheet.row(row).locked = !state.sheet.row(row).locked;
}

void slotEdited(MainState& state, int row, int position, std::string_view text) {
    std::string valid = validatedSlotText(text);
    std::string& slot = state.sheet.row(row).slots[static_cast<size_t>(position - 1)];
    if (valid == slot) {
        return;
    }
    // Typing while a run fills the sheet belongs to the run's step.
    if (!state.sheetHistory.actionOpen()) {
        state.sheetHistory.typed(sheetSlots(state.sheet), row, position);
    }
    slot = std::move(valid);
}

void onSlotLeft(MainState& state) {
    if (state.draw.sheetLive) {
        (void)checkSheet(state);
    }
    state.sheetHistory.endTyping(sheetSlots(state.sheet));
}

void undoSheet(MainState& state) {
    takeStep(state, true);
}

void redoSheet(MainState& state) {
    takeStep(state, false);
}

} // namespace tessaro
