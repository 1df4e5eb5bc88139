// The evaluation for the chosen date: makes the first draw on or after the "Datenbank" date the
// current draw (the latest draw when none follows) and checks the whole sheet against it.
#pragma once

#include "model/MainState.h"

namespace tessaro {

/// SpeedButton5Click. A missing draw file shows the "read the draws first" message and is
/// created empty; an unreadable file is returned as an error.
Status SpeedButton5Click(MainState& state);

} // namespace tessaro
