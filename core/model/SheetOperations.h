// Operations on the tip sheet itself: clearing unlocked rows, clearing after a question, and the
// lock toggle of a row label.
#pragma once

#include "model/MainState.h"

namespace tessaro {

/// Clears every unlocked row (slots and labels), then checks the sheet once with sortieren on.
void SpeedButton11Click(MainState& state);
/// Asks message 50 / 51 and clears on Yes.
void Loeschendertipp(MainState& state);
/// Toggles the lock of row 1..12 (Label30Click, bound to all twelve row labels).
void Label30Click(MainState& state, int row);
/// Leaving a slot: re-checks the whole sheet while it is live (sortieren), else nothing.
void Edit1Exit(MainState& state);

} // namespace tessaro
