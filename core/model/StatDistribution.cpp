// How often each number occurs on the tip sheet.
#include "model/StatFrame.h"
#include "model/Statistics.h"

#include "base/Text.h"

namespace tessaro {

using namespace stats;

namespace {

/// Counts the sheet's numbers slot by slot; the first slot that holds no whole number (an
/// empty slot) ends the walk.
std::array<int32_t, 50> sheetCounters(const TipSheet& sheet) {
    std::array<int32_t, 50> counters{};
    for (const TipRow& row : sheet.rows) {
        for (const std::string& slot : row.slots) {
            const auto n = toInt(slot);
            if (!n) {
                return counters;
            }
            if (*n >= 0 && *n <= 49) {
                ++counters[static_cast<size_t>(*n)];
            }
        }
    }
    return counters;
}

} // namespace

void Button6Click(MainState& state) {
    BusyCursor busy(*state.host);
    resetChart(state);
    plotNumberBars(state.chart, sheetCounters(state.sheet));
    state.chart.caption = state.messages[29];
    state.showPage(Page::Diagramm);
}

} // namespace tessaro
