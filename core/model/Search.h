// The search of the tips in the history: compares every row with every draw of the window and
// stops at each draw where a row reaches the chosen number of hits.
#pragma once

#include "base/Status.h"
#include "model/MainState.h"

#include <functional>

namespace tessaro {

/// "Tipps in DB suchen". Asks the threshold, then walks the draws; each find asks to go on. At
/// the end one message lists every find (date, row, hits), or says that there was none.
Status onSearchTips(MainState& state);

/// Told of each find just before the question: the state shows the find's draw and the checked
/// sheet, `row` (1..12) is the row that reached the threshold with `hits` main-number hits.
using SearchFindObserver = std::function<void(const MainState& state, int row, int hits)>;

/// The search with an observer of its finds (front ends that list them).
Status searchHistory(MainState& state, const SearchFindObserver& onFind);

} // namespace tessaro
