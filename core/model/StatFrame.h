// The frame every statistic of the chart page shares: the busy cursor, reading the draw file,
// the test which draws of the date window count, and building the bars and range of the chart.
// Internal to the statistics; the rest of the program sees only Statistics.h and StatChart.h.
#pragma once

#include "history/HistoryFilter.h"
#include "model/MainState.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tessaro::stats {

/// The draws a statistic counts: the date window from `start` to the "Datenbank" end date with
/// the standard weekday filter of the two hidden weekday boxes.
class DrawWindow {
public:
    DrawWindow(const MainState& state, DayNumber start, StartRule rule);
    bool counts(DayNumber date) const {
        return HistoryFilter(date, m_window, m_rule, WeekdayRule::Standard);
    }

private:
    HistoryWindow m_window;
    StartRule m_rule;
};

/// Empties Series2, makes it the active series and switches Series1 off.
void resetChart(MainState& state);

/// Reads every record of the draw file, then empties Series2 (making it the active series),
/// stores the start date in aktDatum and hands each draw of the window to onDraw in file order.
/// When the file cannot be read nothing of the state changes and the error is returned.
template <class OnDraw>
Status walkCountedDraws(MainState& state, DayNumber start, StartRule rule, OnDraw&& onDraw) {
    std::vector<DrawRecord> draws;
    if (Status s = state.drawFile().readAll(draws); !s) {
        return s;
    }
    resetChart(state);
    state.aktDatum = start;
    const DrawWindow window(state, start, rule);
    for (const DrawRecord& r : draws) {
        if (window.counts(r.Date)) {
            onDraw(r);
        }
    }
    return Status::Ok();
}

/// Copies a record's eight number bytes into Zahl[1..8].
void loadZahl(MainState& state, const DrawRecord& record);

/// Bit n set for every main number n of the record that lies in 1..49.
uint64_t numberMask(const DrawRecord& record);

/// Appends one bar per value, x counting up from firstX, in the series' default colour.
void addBars(StatChart& chart, int firstX, std::span<const int32_t> values);
/// Fixes the vertical range to the smallest and largest bar ([0, 0] without bars).
void fixRangeToBars(StatChart& chart);
/// The 49 bars of numbers 1..49 (counters indexed by number), primes red and the others green,
/// with the range fixed to the bars.
void plotNumberBars(StatChart& chart, const std::array<int32_t, 50>& counters);

/// Rounds to the nearest integer, halves to the even neighbour.
int64_t roundHalfEven(double value);
/// total / count rounded half to even as text; "-" when there is nothing to divide by.
std::string roundedRatioText(double total, double count);

} // namespace tessaro::stats
