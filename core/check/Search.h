// The search of the tips in the history: compares every row with every draw of the window and
// stops at each draw where a row reaches the chosen number of hits.
#pragma once

#include "model/MainState.h"

namespace tessaro {

/// "Tipps in DB suchen". Asks the threshold, then walks the draws; each find asks to go on.
Status SpeedButton4Click(MainState& state);

} // namespace tessaro
