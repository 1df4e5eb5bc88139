#include "analysis/Wheel.h"

#include <bit>

namespace tessaro {

std::vector<PositionMask> positionSets(int n, int size) {
    std::vector<PositionMask> sets;
    if (size < 0 || size > n || n > 31) {
        return sets;
    }
    if (size == 0) {
        sets.push_back(0);
        return sets;
    }
    // Gosper's hack: the next larger mask with the same number of bits.
    const PositionMask end = PositionMask{1} << n;
    for (PositionMask set = (PositionMask{1} << size) - 1; set < end;) {
        sets.push_back(set);
        const PositionMask lowest = set & (~set + 1);
        const PositionMask ripple = set + lowest;
        set = (((ripple ^ set) >> 2) / lowest) | ripple;
    }
    return sets;
}

std::vector<PositionMask> fullWheel(int n) {
    return positionSets(n, kWheelRowSize);
}

bool keepsGuarantee(int n, std::span<const PositionMask> rows, WheelGuarantee guarantee) {
    if (n < 1 || n > kWheelMaxNumbers || guarantee.hits < 1 || guarantee.hits > guarantee.drawn ||
        guarantee.drawn > n) {
        return false;
    }
    const PositionMask outside = ~((PositionMask{1} << n) - 1);
    // A row holds `hits` of a drawn set exactly when some `hits` of the drawn set lie together
    // in a row: mark every set of `hits` positions that lies in a row, then look for one in
    // every drawn set.
    std::vector<bool> inRow(size_t{1} << n, false);
    for (PositionMask row : rows) {
        if (std::popcount(row) != kWheelRowSize || (row & outside) != 0) {
            return false;
        }
        for (PositionMask part = row; part != 0; part = (part - 1) & row) {
            if (std::popcount(part) == guarantee.hits) {
                inRow[part] = true;
            }
        }
    }
    for (PositionMask drawn : positionSets(n, guarantee.drawn)) {
        bool met = false;
        for (PositionMask part = drawn; part != 0 && !met; part = (part - 1) & drawn) {
            met = std::popcount(part) == guarantee.hits && inRow[part];
        }
        if (!met) {
            return false;
        }
    }
    return true;
}

} // namespace tessaro
