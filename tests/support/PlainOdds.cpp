#include "PlainOdds.h"

#include <algorithm>
#include <bit>

namespace tessaro::plain {

namespace {

// Rank of a row's class, higher is better: 0 nothing, then 3, 3+B, 4, 4+B, 5, 5+B, 6.
int classRank(int hits, bool bonusHit) {
    if (hits < 3) {
        return 0;
    }
    if (hits == 6) {
        return 7;
    }
    return (hits - 3) * 2 + 1 + (bonusHit ? 1 : 0);
}

// Index into PlainOdds::best for a rank.
size_t slotOfRank(int rank) {
    static const size_t slots[8] = {7, 6, 5, 4, 3, 2, 1, 0};
    return slots[rank];
}

} // namespace

PlainOdds plainSheetOdds(const std::vector<PlainRow>& input) {
    std::vector<PlainRow> rows;
    for (PlainRow row : input) {
        std::sort(row.begin(), row.end());
        if (std::find(rows.begin(), rows.end(), row) == rows.end()) {
            rows.push_back(row);
        }
    }
    // Row r as bits: bit n is set when number n is on the row.
    std::vector<uint64_t> rowBits(rows.size(), 0);
    for (size_t r = 0; r < rows.size(); ++r) {
        for (int n : rows[r]) {
            rowBits[r] |= uint64_t{1} << n;
        }
    }
    PlainOdds odds;
    std::vector<int> hits(rows.size());
    int d[6];
    for (d[0] = 1; d[0] <= 44; ++d[0]) {
        for (d[1] = d[0] + 1; d[1] <= 45; ++d[1]) {
            for (d[2] = d[1] + 1; d[2] <= 46; ++d[2]) {
                for (d[3] = d[2] + 1; d[3] <= 47; ++d[3]) {
                    for (d[4] = d[3] + 1; d[4] <= 48; ++d[4]) {
                        for (d[5] = d[4] + 1; d[5] <= 49; ++d[5]) {
                            uint64_t drawn = 0;
                            for (int i = 0; i < 6; ++i) {
                                drawn |= uint64_t{1} << d[i];
                            }
                            int most = 0;
                            int winners = 0;
                            for (size_t r = 0; r < rows.size(); ++r) {
                                hits[r] = std::popcount(rowBits[r] & drawn);
                                most = std::max(most, hits[r]);
                                winners += hits[r] >= 3 ? 1 : 0;
                            }
                            odds.winningRowOutcomes += 43u * static_cast<uint64_t>(winners);
                            if (most < 3) {
                                odds.best[7] += 43;
                                continue;
                            }
                            for (int b = 1; b <= 49; ++b) {
                                if ((drawn >> b) & 1u) {
                                    continue;
                                }
                                int bestRank = 0;
                                for (size_t r = 0; r < rows.size(); ++r) {
                                    const bool bonusHit = ((rowBits[r] >> b) & 1u) != 0;
                                    bestRank = std::max(bestRank, classRank(hits[r], bonusHit));
                                }
                                ++odds.best[slotOfRank(bestRank)];
                            }
                        }
                    }
                }
            }
        }
    }
    return odds;
}

} // namespace tessaro::plain
