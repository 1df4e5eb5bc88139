// Number frequency and overdue numbers over the draws of the date window.
#include "model/StatFrame.h"
#include "model/Statistics.h"

namespace tessaro {

using namespace stats;

namespace {

/// Applies f to each of the seven numbers of a draw (six main numbers and bonus) that can index
/// a counter; a damaged record's value above 49 is not counted.
template <class F> void forSevenNumbers(const DrawRecord& r, F&& f) {
    for (const uint8_t n : r.Numbers) {
        if (n <= 49) {
            f(n);
        }
    }
    if (r.Bonus <= 49) {
        f(r.Bonus);
    }
}

} // namespace

Status SpeedButton2Click(MainState& state) {
    state.valueMarks = false;
    BusyCursor busy(*state.host);
    std::array<int32_t, 50> counters{};
    int32_t counted = 0;
    double crossSumTotal = 0;
    const Status s = walkCountedDraws(state, state.DateTimePicker2.date, StartRule::Inclusive,
                                      [&](const DrawRecord& r) {
                                          forSevenNumbers(r, [&](uint8_t n) { ++counters[n]; });
                                          int crossSum = 0;
                                          for (const uint8_t n : r.Numbers) {
                                              crossSum += n;
                                          }
                                          ++counted;
                                          crossSumTotal += crossSum;
                                      });
    if (!s) {
        return s;
    }
    state.dfb = state.DateTimePicker1.date;

    plotNumberBars(state.chart, counters);
    const MessageTable& m = state.messages;
    state.chart.caption = m[0] + "     " + m[1] + ": " + std::to_string(counted) + "    " + m[2] +
                          ": " + roundedRatioText(crossSumTotal, counted);
    return Status::Ok();
}

Status Button5Click(MainState& state) {
    BusyCursor busy(*state.host);
    // Instead of adding 1 to every counter per draw, remember the ordinal of the draw that last
    // held each number: the distance to the final ordinal is the overdue count.
    std::array<int32_t, 50> lastSeen{};
    int32_t counted = 0;
    const Status s = walkCountedDraws(
        state, state.DateTimePicker2.date, StartRule::Exclusive, [&](const DrawRecord& r) {
            ++counted;
            forSevenNumbers(r, [&](uint8_t n) { lastSeen[n] = counted; });
        });
    if (!s) {
        return s;
    }
    state.dfb = state.DateTimePicker1.date;

    // A number not drawn in the window shows the number of counted draws plus 1.
    std::array<int32_t, 50> counters{};
    for (size_t n = 0; n < counters.size(); ++n) {
        counters[n] = counted - lastSeen[n] + 1;
    }
    plotNumberBars(state.chart, counters);
    state.chart.caption = state.messages[28];
    state.showPage(Page::Diagramm);
    return Status::Ok();
}

} // namespace tessaro
