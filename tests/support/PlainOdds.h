// The odds of a sheet the plain way, for comparison with the fast count: every set of six
// numbers, every bonus number left, every row compared number by number. Shares no code with
// the program.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tessaro::plain {

using PlainRow = std::array<int, 6>;

/// Outcomes per best class (6, 5+B, 5, 4+B, 4, 3+B, 3, none) and the winning rows summed over
/// every outcome. Repeated rows count once.
struct PlainOdds {
    std::array<uint64_t, 8> best{};
    uint64_t winningRowOutcomes = 0;
};

PlainOdds plainSheetOdds(const std::vector<PlainRow>& rows);

} // namespace tessaro::plain
