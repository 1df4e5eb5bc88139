// A synthetic draw history for the generator's tests and benchmarks: Wednesday and Saturday
// draws from a fixed seed, with a few awkward records (a Thursday draw, a repeated number, a
// bonus equal to a main number) where the fast paths could go wrong.
#pragma once

#include "TestSupport.h"

#include <vector>

namespace tessaro::test {

/// The date of the first fixture draw, a Wednesday.
inline const DayNumber kFixtureFirst = dayNumber(2023, 1, 4);

inline std::vector<DrawRecord> fixtureHistory(size_t count = 160, uint32_t seed = 7,
                                              bool awkward = true) {
    std::vector<DrawRecord> draws;
    uint32_t state = seed;
    auto next = [&](uint32_t n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<uint32_t>((uint64_t{state} * n) >> 32);
    };
    DayNumber date = kFixtureFirst;
    for (size_t i = 0; i < count; ++i) {
        DrawRecord r;
        r.date = date;
        std::array<bool, 50> used{};
        for (size_t k = 0; k < 7; ++k) {
            uint8_t v = 0;
            do {
                v = static_cast<uint8_t>(next(49) + 1);
            } while (used[v]);
            used[v] = true;
            (k < 6 ? r.numbers[k] : r.bonus) = v;
        }
        r.superDigit = static_cast<uint8_t>(next(10));
        if (awkward && i == 12) {
            r.date += 1; // a Thursday draw
        }
        if (awkward && i % 50 == 20) {
            r.numbers[3] = r.numbers[1]; // a repeated number counts twice in the ticket check
        }
        if (awkward && i % 50 == 31) {
            r.bonus = r.numbers[2];
        }
        draws.push_back(r);
        date += dayOfWeek(date) == 4 ? 3 : 4;
    }
    return draws;
}

} // namespace tessaro::test
