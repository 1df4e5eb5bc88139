// For how many draws each Superzahl digit has not been drawn. The digit is only on record
// from August 1995 on, so the window never starts earlier.
#include "model/StatFrame.h"
#include "model/Statistics.h"

#include <algorithm>

namespace tessaro {

using namespace stats;

Status Button8Click(MainState& state) {
    BusyCursor busy(*state.host);
    // Ordinal of the counted draw that last had each digit; 0 = not in the window.
    std::array<int32_t, 10> lastSeen{};
    int32_t counted = 0;
    const Status s =
        walkCountedDraws(state, std::max(state.DateTimePicker2.date, dayNumber(1995, 8, 1)),
                         StartRule::Exclusive, [&](const DrawRecord& r) {
                             ++counted;
                             if (r.SuperDigit <= 9) {
                                 lastSeen[r.SuperDigit] = counted;
                             }
                         });
    if (!s) {
        return s;
    }

    // A digit never drawn shows the number of counted draws (its counter starts at 0, not 1).
    std::array<int32_t, 10> counters{};
    for (size_t d = 0; d < counters.size(); ++d) {
        counters[d] = lastSeen[d] == 0 ? counted : counted - lastSeen[d] + 1;
    }
    addBars(state.chart, 0, counters);
    fixRangeToBars(state.chart);
    state.chart.caption = state.messages[38];
    state.showPage(Page::Diagramm);
    return Status::Ok();
}

} // namespace tessaro
