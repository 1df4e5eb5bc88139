// The evaluation for the chosen date: makes the first draw on or after the "Datenbank" date the
// current draw (the latest draw when none follows) and checks the whole sheet against it.
#pragma once

#include "history/History.h"
#include "model/MainState.h"

namespace tessaro {

/// evaluateChosenDraw. A missing draw file shows the "read the draws first" message and is
/// created empty; an unreadable file is returned as an error.
Status evaluateChosenDraw(MainState& state);
/// The evaluation over a snapshot the calling operation has read.
void evaluateChosenDraw(MainState& state, const History& history);

/// Reads the snapshot an operation works on. A missing draw file shows the "read the draws
/// first" message and is created empty (created is then true, and the snapshot is empty).
Status openHistory(MainState& state, History& history, bool& created);

/// Reads the snapshot of an operation that needs an existing draw file, noting in the state how
/// many damaged records it leaves out.
Status loadHistory(MainState& state, History& history);

} // namespace tessaro
