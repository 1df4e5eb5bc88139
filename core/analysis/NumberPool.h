// The weighted candidate pool of a generation run: 501 slots, each holding one number; a number's
// chance is the share of slots in the draw range that hold it. The steps here work on the pool
// alone; the run builds it from the statistics, the last draws and the settings.
#pragma once

#include "analysis/GenerationSettings.h"
#include "base/Random.h"

#include <array>
#include <cstdint>

namespace tessaro {

/// The eight values (six numbers, bonus, Superzahl digit) of the chosen draw and the two draws
/// before it, as the run captured them from currentNumbers.
struct RecentDraws {
    using Values = std::array<uint8_t, 8>;
    std::array<Values, 3> draws{}; ///< [0] last, [1] second-last, [2] third-last draw
};

struct NumberPool {
    static constexpr int32_t kSlots = 501;

    std::array<uint8_t, kSlots> slots{}; ///< 0 = empty, else a number 1..49
    int32_t count = 0;                   ///< next slot to fill while appending
    int32_t last = -1;                   ///< the draw range is slots 0..last

    /// Empties every slot; count 0, empty draw range.
    void clear();
    /// Writes n into slot count and advances count. Entries that find the pool full are
    /// dropped, and so is any value outside 1..49: the pool only ever holds valid numbers.
    void append(int n);
    /// The value of the slot the random generator picks from 0..last (0: draw again).
    uint8_t draw(RandomGenerator& random) const {
        return slots[random.next(static_cast<uint32_t>(last + 1))];
    }
    /// How many slots of the draw range hold n.
    int weight(int n) const;
    /// How many different numbers the draw range holds; a row needs six.
    int distinctNumbers() const;
};

/// Base numbers: with onlyPreferred off, slot count stays empty and the next 50 slots get
/// 1..49 and 1 once more; the draw range ends there (or at slot count when onlyPreferred).
void appendBaseNumbers(NumberPool& pool, bool onlyPreferred);
/// Empties the slots of removed numbers: the last draws' numbers where their limit is 0, 1..12
/// with avoidOneToTwelve, and one slot each of 1..31 with weakenOneToThirtyOne.
void applyRemovals(NumberPool& pool, const GenerationSettings& settings, const RecentDraws& recent);
/// Moves the values from the end of the draw range into its empty slots; count := last.
void compactPool(NumberPool& pool);
} // namespace tessaro
