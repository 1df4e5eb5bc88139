/*
 * Builds and trims the weighted pool of a generation run. Appended preferred numbers fill slots
 * from 0, and appendBaseNumbers adds the base block after them and sets the draw range.
 * applyRemovals then empties slots, and compactPool closes the gaps. Removals and compaction see
 * only slots 0..last, so they must run after appendBaseNumbers.
 */
#include "analysis/NumberPool.h"

#include <algorithm>

namespace tessaro {

namespace {

// Empties each slot in the draw range that holds one of the draw's six numbers or its bonus; the
// Superzahl digit at index 7 is not compared.
void emptySlotsOf(NumberPool& pool, const RecentDraws::Values& draw) {
    for (int32_t s = 0; s <= pool.last; ++s) {
        auto& slot = pool.slots[static_cast<size_t>(s)];
        if (std::find(draw.begin(), draw.begin() + 7, slot) != draw.begin() + 7) {
            slot = 0;
        }
    }
}

} // namespace

void NumberPool::clear() {
    slots.fill(0);
    count = 0;
    last = -1;
}

void NumberPool::append(int n) {
    if (count >= kSlots || n < 1 || n > 49) {
        return;
    }
    slots[static_cast<size_t>(count)] = static_cast<uint8_t>(n);
    ++count;
}

int NumberPool::weight(int n) const {
    const auto end = slots.begin() + (last + 1);
    return static_cast<int>(std::count(slots.begin(), end, static_cast<uint8_t>(n)));
}

int NumberPool::distinctNumbers() const {
    // One flag for every possible uint8_t value, so any slot content can index it.
    std::array<bool, 256> seen{};
    int distinct = 0;
    for (int32_t s = 0; s <= last; ++s) {
        const uint8_t v = slots[static_cast<size_t>(s)];
        if (v != 0 && !seen[v]) {
            seen[v] = true;
            ++distinct;
        }
    }
    return distinct;
}

void appendBaseNumbers(NumberPool& pool, bool onlyPreferred) {
    constexpr int32_t kTop = NumberPool::kSlots - 1;
    if (onlyPreferred) {
        pool.last = std::min(pool.count, kTop);
        return;
    }
    // Slot count stays empty; number 1 gets two base slots, every other number one. What does
    // not fit below slot 500 is dropped.
    for (int32_t i = 0; i < 50; ++i) {
        // Example: with count 10, slot 10 stays empty, slots 11..60 get 1..49 and then 1, and last
        // becomes 60. With count 460, only numbers 1..40 fit into slots 461..500.
        const int32_t s = pool.count + 1 + i;
        if (s <= kTop) {
            pool.slots[static_cast<size_t>(s)] = static_cast<uint8_t>(i < 49 ? i + 1 : 1);
        }
    }
    pool.last = std::min(pool.count + 50, kTop);
}

void applyRemovals(NumberPool& pool, const GenerationSettings& s, const RecentDraws& recent) {
    if (s.lastDrawLimit == 0 && s.limitLastDraw) {
        emptySlotsOf(pool, recent.draws[0]);
    }
    if (s.secondLastDrawLimit == 0 && s.limitSecondLastDraw) {
        emptySlotsOf(pool, recent.draws[1]);
    }
    if (s.thirdLastDrawLimit == 0 && s.limitThirdLastDraw) {
        emptySlotsOf(pool, recent.draws[2]);
    }
    const auto end = pool.slots.begin() + (pool.last + 1);
    if (s.avoidOneToTwelve) {
        std::replace_if(
            pool.slots.begin(), end, [](uint8_t v) { return v < 13; }, uint8_t{0});
    }
    if (s.weakenOneToThirtyOne) {
        // Only the first slot holding each of 1..31 is emptied, so a number with three slots keeps
        // two.
        for (uint8_t q = 1; q <= 31; ++q) {
            const auto it = std::find(pool.slots.begin(), end, q);
            if (it != end) {
                *it = 0;
            }
        }
    }
}

void compactPool(NumberPool& pool) {
    int32_t s = 0;
    // s is not advanced after a fill, because the value moved in from the end may itself be empty.
    // Example: [3,0,7,0] with last 3 ends as [3,7] with last 1.
    while (s <= pool.last) {
        auto& slot = pool.slots[static_cast<size_t>(s)];
        if (slot == 0) {
            slot = pool.slots[static_cast<size_t>(pool.last)];
            --pool.last;
        } else {
            ++s;
        }
    }
    pool.count = pool.last;
}

} // namespace tessaro
