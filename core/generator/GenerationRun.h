// The generation run: fills the unlocked rows 1..N from the weighted pool until each row passes
// the acceptance checks, bounded by LaufMax attempts. Called again while it runs, it only asks
// the running loop to stop.
#pragma once

#include "model/MainState.h"

namespace tessaro {

/// "Tipps &berechnen" and the menu "&Berechnen".
Status Label28Click(MainState& state);

} // namespace tessaro
