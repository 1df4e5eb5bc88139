// The comparison of tip rows with the draw in Zahl: Zettelcheck for one row (the primitive the
// statistics, acceptance checks and back-tests call) and Komplettcheck for the whole sheet.
#pragma once

#include "model/MainState.h"

#include <array>
#include <string>

namespace tessaro {

/// Compares six tip texts with Zahl; leaves Treffer, Gewinn and Zusatz. A text that is not a
/// decimal integer ends the comparison where it is met, keeping what was counted so far.
void Zettelcheck(MainState& state, const std::array<std::string, 6>& tips);

/// Checks, sorts, colours and labels every row against Zahl, fills Statistik, plays the hit
/// sound and runs the lot-number games. Returns the best Gewinn; does nothing while !sortieren.
int Komplettcheck(MainState& state);

} // namespace tessaro
