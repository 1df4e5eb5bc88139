// For how many draws each Superzahl digit has not been drawn.
#include "analysis/StatBars.h"
#include "analysis/Statistics.h"
#include "base/OwnText.h"

#include <algorithm>

namespace tessaro {

using namespace stats;

StatResult superzahlOverdue(std::span<const DrawRecord> records, const HistoryWindow& window,
                            const MessageTable& messages) {
    HistoryWindow fromAugust1995 = window;
    fromAugust1995.start = std::max(window.start, dayNumber(1995, 8, 1));
    // Ordinal of the counted draw that last had each digit; 0 = not in the window.
    std::array<int32_t, 10> lastSeen{};
    const WindowWalk walk = walkWindow(records, fromAugust1995, StartRule::Exclusive,
                                       [&](const DrawRecord& r, int32_t ordinal) {
                                           if (r.superDigit <= 9) {
                                               lastSeen[r.superDigit] = ordinal;
                                           }
                                       });

    // A digit never drawn shows the number of counted draws (its counter starts at 0, not 1).
    std::array<int32_t, 10> counters{};
    for (size_t d = 0; d < counters.size(); ++d) {
        counters[d] = lastSeen[d] == 0 ? walk.counted : walk.counted - lastSeen[d] + 1;
    }
    StatResult result = windowResult(fromAugust1995, walk);
    addBars(result.chart, 0, counters);
    fixRangeToBars(result.chart);
    result.chart.caption = messages[Msg::SuperzahlOverdueQuestion];
    // A history brought in without the digit (a CSV of eight columns) stores 0 in every draw;
    // its bars would show one digit drawn every time and all others never. A real history of
    // more than a few draws has other digits, so a file holding nothing but 0 has none.
    const bool anyDigit = std::any_of(records.begin(), records.end(), [](const DrawRecord& r) {
        return r.superDigit >= 1 && r.superDigit <= 9;
    });
    if (!anyDigit && !records.empty()) {
        result.chart.notice = ownText("Die gespeicherten Ziehungen enthalten keine Superzahl.");
    }
    return result;
}

} // namespace tessaro
