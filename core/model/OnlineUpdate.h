// The online draw update: asks the update server day by day, from the day after the latest stored
// draw up to today, for that day's draws and appends them to the draw file, then evaluates the
// tips against the latest draw. The transfer goes through UpdateClient, so the window, the
// command-line tool and the tests each bring their own.
#pragma once

#include "base/Date.h"
#include "formats/UpdateClient.h"
#include "model/MainState.h"

#include <string>
#include <vector>

namespace tessaro {

/// What one requested day brought.
struct UpdateRequest {
    DayNumber date = 0;
    int statusCode = 0; ///< 0 when the transfer itself failed
    int appended = 0;   ///< draws appended for the day
};

/// The course of one update, for front ends that list it.
struct UpdateReport {
    std::vector<UpdateRequest> requests;
    int appended = 0;
    std::string error; ///< why the update ended early; empty when it ran to its end or was stopped
    bool stopped = false;
};

/// Status panel 0 when no update server is set: nothing is requested.

/// runOnlineUpdate: the update loop over the client and the closing evaluation. Every failure (no
/// server address, a bad proxy port, a failed transfer, an unreadable answer line, a draw file
/// that cannot be written) is shown through the host, ends the loop, keeps the draws appended
/// before it and still runs the clean-up and the evaluation. The error is also in the report.
void runOnlineUpdate(MainState& state, UpdateClient& client, UpdateReport* report = nullptr);

/// The stop button (requestUpdateStop): hides it, so the loop ends before the next day, and
/// aborts the request in flight.
void requestUpdateStop(MainState& state, UpdateClient& client);

} // namespace tessaro
