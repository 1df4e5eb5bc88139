// The dates that bound what the operations read: the chosen draw ("Datenbank"), the chart's
// start, and the window the last reader copied from them.
#pragma once

#include "base/Date.h"

namespace tessaro {

/// A date picker with an earliest selectable date; earlier dates are refused.
struct DatePicker {
    DayNumber date = 0;
    DayNumber minDate = 0;
    /// Sets the date unless it lies before the earliest date; returns whether it was taken.
    bool set(DayNumber d);
};

struct DateWindow {
    DatePicker chosenDatePicker; ///< "Datenbank" end date (chosen draw)
    DatePicker chartStartPicker; ///< chart start date
    DayNumber windowStart = 0;   ///< start date copied by the last reader
    DayNumber windowEnd = 0;     ///< end date copied by the last reader

    /// Both pickers from the earliest selectable date; the chosen draw is today, the chart
    /// starts on 7 October 2015 (or as early as possible when today is close to it).
    explicit DateWindow(DayNumber today);
};

} // namespace tessaro
