// The comparison of tip rows with the draw in currentNumbers: checkTipTexts for one row (the
// primitive the statistics, acceptance checks and back-tests call) and checkSheet for the whole
// sheet.
#pragma once

#include "model/MainState.h"

#include <array>
#include <string>

namespace tessaro {

/// Compares six tip texts with currentNumbers; leaves positionHits, mainHits and bonusHit. A text
/// that is not a decimal integer ends the comparison where it is met, keeping what was counted so
/// far.
void checkTipTexts(MainState& state, const std::array<std::string, 6>& tips);

/// Checks, sorts, colours and labels every row against currentNumbers, fills hitCounts, plays the
/// hit sound and runs the lot-number games. Returns the best mainHits; does nothing while
/// !sheetLive.
int checkSheet(MainState& state);

} // namespace tessaro
