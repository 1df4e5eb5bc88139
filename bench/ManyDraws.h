// A million sound draws on consecutive days from 1955-10-09: the largest history the
// benchmarks read, write and check.
#pragma once

#include "base/Date.h"
#include "history/DrawRecord.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessaro::bench {

inline constexpr size_t kManyDraws = 1'000'000;

/// Six different numbers, a bonus apart from them and a Superzahl per day; built once.
inline const std::vector<DrawRecord>& manyDraws() {
    static const std::vector<DrawRecord> records = [] {
        std::vector<DrawRecord> out(kManyDraws);
        const DayNumber first = dayNumber(1955, 10, 9);
        for (size_t i = 0; i < kManyDraws; ++i) {
            DrawRecord& r = out[i];
            r.date = first + static_cast<double>(i);
            for (size_t k = 0; k < 6; ++k) {
                r.numbers[k] = static_cast<uint8_t>((i * 7 + k * 8) % 49 + 1);
            }
            r.bonus = static_cast<uint8_t>((i * 7 + 48) % 49 + 1);
            r.superDigit = static_cast<uint8_t>(i % 10);
        }
        return out;
    }();
    return records;
}

} // namespace tessaro::bench
