// Building the candidate pool of a generation run: the statistics that weight the numbers, the
// neighbours of the last draw, the base numbers and removals, and the number selection window.
#pragma once

#include "analysis/NumberPool.h"
#include "history/History.h"
#include "model/MainState.h"

namespace tessaro {

struct NumberSelection;

/// How the build ended: with a pool to draw from, or abandoned in the number selection window.
enum class PoolOutcome { Ready, Abandoned };

/// Builds the pool in its fixed order of steps: group preferences, frequency shares, overdue
/// share, neighbours of the last draw, base numbers, removals, compaction and, with editPoolFirst,
/// the number selection window. Status texts go to panel 1. The statistics count over the
/// operation's snapshot and show their charts as they go; the pool takes their results.
PoolOutcome buildNumberPool(MainState& state, const History& history, const RecentDraws& recent,
                            NumberPool& pool);

/// Shows the pool in a fresh list-mode window: a number is ticked when slots 1..last hold it,
/// its weight is how many of them do (slot 0 does not count).
void fillSelection(const NumberPool& pool, NumberSelection& selection);
/// "&Rechnen": every ticked number n of weight w (0 counts as 1, a text that is not a whole
/// number as 0) goes into w + 1 slots from slot 1 on; slot 0 stays empty.
void rebuildFromSelection(NumberPool& pool, const NumberSelection& selection);

} // namespace tessaro
