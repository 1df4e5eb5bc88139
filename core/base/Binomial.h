// The binomial coefficient C(n, k): how many sets of k items a set of n items has.
#pragma once

#include <cstdint>

namespace tessaro {

/// C(n, k) for 0 <= k <= n (0 otherwise); exact while the result fits 64 bits.
constexpr uint64_t binomial(int n, int k) {
    if (k < 0 || n < k) {
        return 0;
    }
    uint64_t result = 1;
    for (int i = 1; i <= k; ++i) {
        // The product of i consecutive numbers is divisible by i!, so every step is exact.
        result = result * static_cast<uint64_t>(n - k + i) / static_cast<uint64_t>(i);
    }
    return result;
}

} // namespace tessaro
