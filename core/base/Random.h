// The program's one random generator: a 32-bit linear congruential generator shared by the
// generation run, the number selection animation and the proposals of the input boxes.
#pragma once

#include <cstdint>

namespace tessaro {

class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t state = 0) : m_state(state) {}

    uint32_t state() const { return m_state; }
    void setState(uint32_t state) { m_state = state; }

    /// Advances the state and returns a value in 0..n-1 (n >= 1).
    uint32_t next(uint32_t n) {
        m_state = m_state * 134775813u + 1u;
        return static_cast<uint32_t>((uint64_t{m_state} * n) >> 32);
    }

private:
    uint32_t m_state;
};

} // namespace tessaro
