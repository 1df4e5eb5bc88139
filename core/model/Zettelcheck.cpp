#include "model/TicketCheck.h"

#include "base/Text.h"

namespace tessaro {

void Zettelcheck(MainState& state, const std::array<std::string, 6>& tips) {
    state.Gewinn = 0;
    state.Zusatz = false;
    state.Treffer.fill(0);
    // Each text is converted once. The comparison runs main number by main number over the tip
    // positions, so an unreadable text at position k is met while comparing the first main
    // number and ends everything there: only positions before k have been compared with it.
    std::array<int32_t, 6> tip{};
    size_t readable = 0;
    for (; readable < tip.size(); ++readable) {
        const auto v = toInt(tips[readable]);
        if (!v) {
            break;
        }
        tip[readable] = *v;
    }
    const size_t mainNumbers = readable < tip.size() ? 1 : 6;
    for (size_t i = 1; i <= mainNumbers; ++i) {
        for (size_t k = 0; k < readable; ++k) {
            if (tip[k] == state.Zahl[i]) {
                state.Treffer[k + 1] = 1;
                ++state.Gewinn;
            }
        }
    }
    if (readable < tip.size()) {
        return;
    }
    for (size_t k = 0; k < tip.size(); ++k) {
        if (tip[k] == state.Zahl[7]) {
            state.Treffer[k + 1] = 2;
            state.Zusatz = true;
        }
    }
}

} // namespace tessaro
