// Operations on the tip sheet itself: clearing unlocked rows, clearing after a question, the lock
// toggle of a row label, typing into a slot, and taking the last changes of the sheet back.
#pragma once

#include "model/MainState.h"
#include "model/SheetHistory.h"

#include <string_view>

namespace tessaro {

/// Clears every unlocked row (slots and labels), then checks the sheet once with sheetLive on.
void clearUnlockedRows(MainState& state);
/// Asks message 50 / 51 and clears on Yes.
void onClearTips(MainState& state);
/// Toggles the lock of row 1..12 (toggleRowLock, bound to all twelve row labels).
void toggleRowLock(MainState& state, int row);
/// Typed input in slot (row, position): the slot validation (validatedSlotText), the text kept in
/// the sheet, and one undo step for the typing in this slot.
void slotEdited(MainState& state, int row, int position, std::string_view text);
/// Leaving a slot: re-checks the whole sheet while it is live (sheetLive), else nothing. The
/// typing in that slot is one undo step from now on.
void onSlotLeft(MainState& state);

/// "Rückgängig": the sheet's numbers as they were before the last action that changed them;
/// the status says which action was taken back. Refused while a run or analysis goes on.
void undoSheet(MainState& state);
/// "Wiederholen": the sheet as the last taken back action had left it.
void redoSheet(MainState& state);

/// An action that may change the sheet: the sheet before it becomes an undo step when the
/// action has changed it. Actions inside another one (the runs of a back-test, the clearing at
/// the start of a run) belong to the outer one. An action that the history was told was
/// interrupted (SheetHistory::interruptAction) is not what closing the window keeps.
class SheetChange {
public:
    SheetChange(MainState& state, SheetAction action);
    ~SheetChange();
    SheetChange(const SheetChange&) = delete;
    SheetChange& operator=(const SheetChange&) = delete;

private:
    MainState& m_state;
    SheetAction m_action;
    bool m_outermost;
    SheetSlots m_before;
};

} // namespace tessaro
