// What the statistics of the chart page share: walking the draws of the date window, building
// the bars and range of a chart, and the half-to-even rounding of their captions.
// Internal to the statistics; the rest of the program sees only Statistics.h and StatChart.h.
#pragma once

#include "analysis/StatChart.h"
#include "analysis/Statistics.h"
#include "history/DrawRecord.h"
#include "history/HistoryFilter.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace tessaro::stats {

/// How many draws a walk over the window counted, and the last of them (nullptr: none).
struct WindowWalk {
    int32_t counted = 0;
    const DrawRecord* last = nullptr;
};

/// Hands each draw of the window (with the standard weekday filter) to onDraw in file order,
/// together with its ordinal among the counted draws, from 1 on.
template <class OnDraw>
WindowWalk walkWindow(std::span<const DrawRecord> records, const HistoryWindow& window,
                      StartRule rule, OnDraw&& onDraw) {
    WindowWalk walk;
    for (const DrawRecord& r : records) {
        if (HistoryFilter(r.date, window, rule, WeekdayRule::Standard)) {
            ++walk.counted;
            walk.last = &r;
            onDraw(r, walk.counted);
        }
    }
    return walk;
}

/// A result with the window's start and the walk's count and last draw, and an empty chart.
StatResult windowResult(const HistoryWindow& window, const WindowWalk& walk);

/// Bit n set for every main number n of the record that lies in 1..49.
uint64_t numberMask(const DrawRecord& record);

/// Appends one bar per value, x counting up from firstX, in the series' default colour.
void addBars(StatChart& chart, int firstX, std::span<const int32_t> values);
/// Fixes the vertical range to the smallest and largest bar ([0, 0] without bars).
void fixRangeToBars(StatChart& chart);
/// The 49 bars of numbers 1..49 (counters indexed by number), primes red and the others green,
/// with the range fixed to the bars and a legend naming the two colours.
void plotNumberBars(StatChart& chart, const std::array<int32_t, 50>& counters);

/// Rounds to the nearest integer, halves to the even neighbour.
int64_t roundHalfEven(double value);
/// total / count rounded half to even as text; "-" when there is nothing to divide by.
std::string roundedRatioText(double total, double count);

} // namespace tessaro::stats
