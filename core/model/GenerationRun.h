// The generation run: fills the unlocked rows 1..N from the weighted pool until each row passes
// the acceptance checks, bounded by LaufMax attempts. Called again while it runs, it only asks
// the running loop to stop.
#pragma once

#include "model/MainState.h"

namespace tessaro {

/// "Tipps &berechnen" and the menu "&Berechnen". While a run is in progress a call only asks it
/// to stop. The attempts the run made are left in state.runCounter.
Status Label28Click(MainState& state);

/// The run-limit spinner is about to change: LaufMax := its current position × 1000.
void UpDown7Changing(MainState& state);

} // namespace tessaro
