/*
 * Builds the pieces the statistics results share. windowResult copies a walk's count and last draw
 * into an empty result, addBars appends bars to its chart, and fixRangeToBars pins the range to
 * those bars. plotNumberBars combines both for the 49 numbers, and roundedRatioText turns a mean
 * into caption text with half-to-even rounding.
 */
#include "analysis/StatBars.h"

#include "base/OwnText.h"

#include <algorithm>
#include <cmath>

namespace tessaro::stats {

StatResult windowResult(const HistoryWindow& window, const WindowWalk& walk) {
    StatResult result;
    result.start = window.start;
    result.counted = walk.counted;
    // A walk that counted nothing leaves last null, and result.last keeps its default.
    if (walk.last != nullptr) {
        result.last = *walk.last;
    }
    return result;
}

uint64_t numberMask(const DrawRecord& record) {
    uint64_t mask = 0;
    for (const uint8_t n : record.numbers) {
        // Values outside 1..49 are skipped, which keeps the shift below 64 and bit 0 clear.
        if (n >= 1 && n <= 49) {
            mask |= uint64_t{1} << n;
        }
    }
    return mask;
}

void addBars(StatChart& chart, int firstX, std::span<const int32_t> values) {
    int x = firstX;
    for (const int32_t y : values) {
        // No colour of its own: the bar takes the series' default.
        chart.points.push_back({x++, y, std::nullopt});
    }
}

void fixRangeToBars(StatChart& chart) {
    chart.automatic = false;
    if (chart.points.empty()) {
        chart.minimum = 0;
        chart.maximum = 0;
        return;
    }
    // Bars are compared by height only, so the range comes from the y values, not the x positions.
    const auto [lo, hi] =
        std::minmax_element(chart.points.begin(), chart.points.end(),
                            [](const ChartPoint& a, const ChartPoint& b) { return a.y < b.y; });
    chart.minimum = lo->y;
    chart.maximum = hi->y;
}

void plotNumberBars(StatChart& chart, const std::array<int32_t, 50>& counters) {
    for (int n = 1; n <= 49; ++n) {
        chart.points.push_back({n, counters[static_cast<size_t>(n)], isPrime(n) ? kRed : kGreen});
    }
    fixRangeToBars(chart);
    chart.legend = {{kRed, ownText("Primzahl")}, {kGreen, ownText("keine Primzahl")}};
}

// The floor and fraction decide the case. 2.5 gives 2 and 3.5 gives 4. For -0.5 the floor is -1,
// whose fmod by 2 is -1, so the result is 0.
int64_t roundHalfEven(double value) {
    const double lower = std::floor(value);
    const double fraction = value - lower;
    double result = lower;
    if (fraction > 0.5) {
        result = lower + 1;
    } else if (fraction == 0.5) {
        result = std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
    }
    return static_cast<int64_t>(result);
}

std::string roundedRatioText(double total, double count) {
    if (count == 0) {
        return "-";
    }
    return std::to_string(roundHalfEven(total / count));
}

} // namespace tessaro::stats
