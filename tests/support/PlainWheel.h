// Wheels the plain way, for comparison with the program's: the guarantee checked by counting
// common numbers for every choice of m of the player's numbers, and the greedy covering that
// recounts every candidate row at every step. Shares no code with the program.
#pragma once

#include <array>
#include <vector>

namespace tessaro::plain {

using WheelRow = std::array<int, 6>;

/// True when every choice of `drawn` of `numbers` has `hits` numbers in common with some row.
bool plainKeepsGuarantee(const std::vector<int>& numbers, const std::vector<WheelRow>& rows,
                         int hits, int drawn);

/// How many rows the greedy covering takes on n numbers: at each step the row that meets the
/// most unmet choices of `drawn` in `hits` numbers; of equal rows the one whose largest number
/// is smallest (then the second largest, and so on).
int plainGreedySize(int n, int hits, int drawn);

} // namespace tessaro::plain
