// The result of one statistic as the rest of the program sees it: the bars of the chart's
// data series, its vertical range and the bottom-axis caption. The window only renders it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaro {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 128, 0};

struct ChartPoint {
    int x = 0;
    int y = 0;
    std::optional<Rgb> colour; ///< nullopt: the series' default colour
    bool operator==(const ChartPoint&) const = default;
};

/// What the bars of one colour stand for.
struct LegendEntry {
    Rgb colour;
    std::string text;
    bool operator==(const LegendEntry&) const = default;
};

struct StatChart {
    std::vector<ChartPoint> points;  ///< one bar per point, ascending x
    bool automatic = true;           ///< vertical range follows the plotted values
    int minimum = 0;                 ///< fixed lower end of the vertical axis
    int maximum = 0;                 ///< fixed upper end of the vertical axis
    std::string caption;             ///< bottom-axis title
    std::vector<LegendEntry> legend; ///< one entry per bar colour; empty: no legend
    /// Shown in place of the bars when they would mislead (the history lacks what they
    /// count); the points stay as computed.
    std::string notice;

    /// The range a reader sees: the fixed bounds, or for an automatic range the smallest and
    /// largest plotted value (0..0 without points), as the chart derives it when drawn.
    double axisMin() const;
    double axisMax() const;

    void clear() { *this = StatChart{}; }
    bool operator==(const StatChart&) const = default;
};

} // namespace tessaro
