// The state of the long runs: the generator's random numbers and run limit, whether a
// generation, an analysis or an online update is running, and whether a stop was asked for.
#pragma once

#include "base/Random.h"

#include <cstdint>

namespace tessaro {

struct RunState {
    RandomGenerator random;
    int32_t maxRuns = 100000;
    int32_t runCounter = 0;        ///< attempts made by the last (or the running) generation run
    bool runActive = false;        ///< a generation run is in progress
    bool runStopRequested = false; ///< the button was clicked while the run was in progress
    bool analysisActive = false;   ///< a back-test or similarity analysis is running
    bool analysisStopRequested = false; ///< "Stoppen" or Escape during such an analysis

    // Online update ("&Datenbank aktualisieren", the navigator's round button, "&Aktualisieren")
    bool updateRunning = false;     ///< both update buttons are disabled while it is true
    bool updateStopVisible = false; ///< the stop button; hiding it ends the update's day loop
};

} // namespace tessaro
