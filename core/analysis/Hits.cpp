/*
 * Turns a draw record into the indexed DrawNumbers layout and scores a tip row against it position
 * by position.
 */
#include "analysis/Hits.h"

namespace tessaro {

DrawNumbers drawNumbers(const DrawRecord& record) {
    DrawNumbers z{};
    for (size_t i = 0; i < 6; ++i) {
        z[i + 1] = record.numbers[i];
    }
    z[7] = record.bonus;
    z[8] = record.superDigit;
    return z;
}

TicketHits ticketHits(const DrawNumbers& draw, const std::array<int32_t, 6>& row, size_t readable) {
    TicketHits h;
    const bool complete = readable >= row.size();
    const size_t mainNumbers = complete ? 6 : 1;
    const size_t positions = complete ? row.size() : readable;
    std::array<bool, 6> repeated{};
    // Example: for a row of 5, 9, 5, …, position 2 is marked repeated, so only position 0 can
    // score for 5.
    for (size_t k = 1; k < positions; ++k) {
        for (size_t j = 0; j < k && !repeated[k]; ++j) {
            repeated[k] = row[j] == row[k];
        }
    }
    for (size_t i = 1; i <= mainNumbers; ++i) {
        for (size_t k = 0; k < positions; ++k) {
            if (row[k] == draw[i] && !repeated[k]) {
                h.positionHits[k + 1] = 1;
                ++h.mainHits;
            }
        }
    }
    if (!complete) {
        return h;
    }
    // A bonus hit writes 2 over the position's mark and leaves mainHits unchanged.
    for (size_t k = 0; k < row.size(); ++k) {
        if (row[k] == draw[7] && !repeated[k]) {
            h.positionHits[k + 1] = 2;
            h.bonusHit = true;
        }
    }
    return h;
}

} // namespace tessaro
