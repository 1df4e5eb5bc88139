#include "check/TicketCheck.h"

#include "util/Text.h"

namespace tessaro {

void Zettelcheck(MainState& state, const std::array<std::string, 6>& tips) {
    state.Gewinn = 0;
    state.Zusatz = false;
    state.Treffer.fill(0);
    // The conversion happens inside the loops, so an unreadable text stops the comparison
    // exactly where it is first met.
    for (size_t i = 1; i <= 6; ++i) {
        for (size_t k = 1; k <= 6; ++k) {
            const auto tip = toInt(tips[k - 1]);
            if (!tip) {
                return;
            }
            if (*tip == state.Zahl[i]) {
                state.Treffer[k] = 1;
                ++state.Gewinn;
            }
        }
    }
    for (size_t k = 1; k <= 6; ++k) {
        const auto tip = toInt(tips[k - 1]);
        if (!tip) {
            return;
        }
        if (*tip == state.Zahl[7]) {
            state.Treffer[k] = 2;
            state.Zusatz = true;
        }
    }
}

} // namespace tessaro
