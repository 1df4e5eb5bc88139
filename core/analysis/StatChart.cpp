/*
 * Gives the vertical axis ends a StatChart shows: the fixed minimum and maximum when the range
 * isn't automatic, otherwise the smallest and largest point y, or 0 without points.
 */
#include "analysis/StatChart.h"

#include <algorithm>

namespace tessaro {

double StatChart::axisMin() const {
    if (!automatic) {
        return minimum;
    }
    if (points.empty()) {
        return 0;
    }
    // Compares by y alone, so x and colour never matter; for points with y 3, 7 and 5 this gives
    // 3.
    return std::min_element(points.begin(), points.end(),
                            [](const ChartPoint& a, const ChartPoint& b) { return a.y < b.y; })
        ->y;
}

double StatChart::axisMax() const {
    if (!automatic) {
        return maximum;
    }
    if (points.empty()) {
        return 0;
    }
    return std::max_element(points.begin(), points.end(),
                            [](const ChartPoint& a, const ChartPoint& b) { return a.y < b.y; })
        ->y;
}

} // namespace tessaro
