// The draw file's health in the window: the check at start-up that says once what is wrong,
// and the list of findings with the offer to repair.
#pragma once

#include "base/Status.h"
#include "model/MainState.h"

#include <string>

namespace tessaro {

/// Checks the draw file; "" when it needs no repair (or cannot be read: the readers report
/// that), else one status-bar sentence saying what was found.
std::string drawFileHealthNote(MainState& state);

/// Shows every finding and, when the file needs a repair, asks whether to repair it: the old
/// file is kept beside it, the damaged records and copies are left out, the rest is sorted.
Status showDrawFileFindings(MainState& state);

} // namespace tessaro
