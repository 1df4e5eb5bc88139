// The draw navigator: steps the current draw one record back or forward, redraws its captions
// and checks the sheet against it.
#pragma once

#include "model/MainState.h"

namespace tessaro {

Status SpeedButton6Click(MainState& state); ///< step back
Status SpeedButton7Click(MainState& state); ///< step forward

} // namespace tessaro
