// Number frequency and overdue numbers over the draws of the date window, and the distribution
// of a list of numbers.
#include "analysis/StatBars.h"
#include "analysis/Statistics.h"

namespace tessaro {

using namespace stats;

namespace {

/// Applies f to each of the seven numbers of a draw (six main numbers and bonus) that can index
/// a counter; a damaged record's value above 49 is not counted.
template <class F> void forSevenNumbers(const DrawRecord& r, F&& f) {
    for (const uint8_t n : r.numbers) {
        if (n <= 49) {
            f(n);
        }
    }
    if (r.bonus <= 49) {
        f(r.bonus);
    }
}

} // namespace

StatResult numberFrequency(std::span<const DrawRecord> records, const HistoryWindow& window,
                           const MessageTable& messages) {
    std::array<int32_t, 50> counters{};
    double crossSumTotal = 0;
    const WindowWalk walk =
        walkWindow(records, window, StartRule::Inclusive, [&](const DrawRecord& r, int32_t) {
            forSevenNumbers(r, [&](uint8_t n) { ++counters[n]; });
            int crossSum = 0;
            for (const uint8_t n : r.numbers) {
                crossSum += n;
            }
            crossSumTotal += crossSum;
        });

    StatResult result = windowResult(window, walk);
    plotNumberBars(result.chart, counters);
    const MessageTable& m = messages;
    result.chart.caption = m[Msg::NumberDistribution] + "     " + m[Msg::Draws] + ": " +
                           std::to_string(walk.counted) + "    " + m[Msg::CrossSum] + ": " +
                           roundedRatioText(crossSumTotal, walk.counted);
    return result;
}

StatResult overdueNumbers(std::span<const DrawRecord> records, const HistoryWindow& window,
                          const MessageTable& messages) {
    // Instead of adding 1 to every counter per draw, remember the ordinal of the draw that last
    // held each number: the distance to the final ordinal is the overdue count.
    std::array<int32_t, 50> lastSeen{};
    const WindowWalk walk = walkWindow(
        records, window, StartRule::Exclusive, [&](const DrawRecord& r, int32_t ordinal) {
            forSevenNumbers(r, [&](uint8_t n) { lastSeen[n] = ordinal; });
        });

    // A number not drawn in the window shows the number of counted draws plus 1.
    std::array<int32_t, 50> counters{};
    for (size_t n = 0; n < counters.size(); ++n) {
        counters[n] = walk.counted - lastSeen[n] + 1;
    }
    StatResult result = windowResult(window, walk);
    plotNumberBars(result.chart, counters);
    result.chart.caption = messages[Msg::OverdueQuestion];
    return result;
}

StatChart numberDistribution(std::span<const int> numbers, const MessageTable& messages) {
    std::array<int32_t, 50> counters{};
    for (const int n : numbers) {
        if (n >= 0 && n <= 49) {
            ++counters[static_cast<size_t>(n)];
        }
    }
    StatChart chart;
    plotNumberBars(chart, counters);
    chart.caption = messages[Msg::TipDistribution];
    return chart;
}

} // namespace tessaro
