// How small a wheel can be: the lower bounds no wheel can beat, and the best sizes published
// for the guarantees of a 6-number lotto, with where each comes from.
#pragma once

#include "analysis/Wheel.h"

#include <optional>
#include <string_view>

namespace tessaro {

/// Schönheim's bound for covering designs: C(v, k, t) >= ceil(v/k * ceil((v-1)/(k-1) * ...
/// ceil((v-t+1)/(k-t+1)))).
int schoenheimBound(int v, int k, int t);

/// The counting bound: every row meets at most so many sets of `drawn` numbers in `hits` or
/// more, and every such set must be met.
int countingBound(int n, WheelGuarantee guarantee);

/// The best lower bound here for a wheel on n numbers: Schönheim's when hits == drawn (a
/// covering design), else the counting bound.
int wheelLowerBound(int n, WheelGuarantee guarantee);

/// A wheel size from the literature: `rows` rows are known to suffice; `exact` when it is also
/// known that no smaller wheel exists; `source` names the publication.
struct PublishedWheelSize {
    int rows = 0;
    bool exact = false;
    std::string_view source;
};
/// The best published size found for n numbers and the guarantee, if any was found.
std::optional<PublishedWheelSize> publishedWheelSize(int n, WheelGuarantee guarantee);

} // namespace tessaro
