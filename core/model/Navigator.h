// The draw navigator: steps the current draw one record back or forward, redraws its captions
// and checks the sheet against it.
//
// Skip rule: a Saturday/Sunday draw is passed over while "Samstag Ziehungen" (saturdayDraws) is
// unchecked, a Wednesday draw while "Mittwoch Ziehungen" (wednesdayDraws) is; other weekdays are
// always shown. A step goes on in its direction to the nearest admitted record. When every
// record up to the end of the file in that direction is passed over, the step turns round and
// ends on the nearest admitted record on the other side, which is the draw it started from when
// that one is admitted; when no record of the file is admitted it ends on the first (back) or
// last (forward) record. So every step ends, and on an admitted record whenever one exists.
#pragma once

#include "history/History.h"
#include "model/MainState.h"

namespace tessaro {

Status stepBack(MainState& state);    ///< step back
Status stepForward(MainState& state); ///< step forward
/// The same steps over a snapshot the calling operation has read.
void stepBack(MainState& state, const History& history);
void stepForward(MainState& state, const History& history);

} // namespace tessaro
