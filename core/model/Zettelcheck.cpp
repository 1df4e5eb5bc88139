#include "model/TicketCheck.h"

#include "analysis/Hits.h"
#include "base/Text.h"

namespace tessaro {

void checkTipTexts(MainState& state, const std::array<std::string, 6>& tips) {
    // Each text is converted once; the first one that is not a number ends the readable part.
    std::array<int32_t, 6> tip{};
    size_t readable = 0;
    for (; readable < tip.size(); ++readable) {
        const auto v = toInt(tips[readable]);
        if (!v) {
            break;
        }
        tip[readable] = *v;
    }
    state.draw.applyHits(ticketHits(state.draw.numbers, tip, readable));
}

} // namespace tessaro
