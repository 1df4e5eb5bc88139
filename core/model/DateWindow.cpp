#include "model/DateWindow.h"

namespace tessaro {

bool DatePicker::set(DayNumber d) {
    // NaN, infinities and days after 9999-12-31 (a restored setting may hold any number) are
    // refused like dates before the earliest one.
    if (!(d >= minDate) || d >= 2958466.0) {
        return false;
    }
    date = d;
    return true;
}

DateWindow::DateWindow(DayNumber today) {
    chosenDatePicker.minDate = earliestPickerDate();
    chartStartPicker.minDate = earliestPickerDate();
    chosenDatePicker.date = today;
    windowEnd = today;
    chartStartPicker.date = dayNumber(2015, 10, 7);
    if (chartStartPicker.date > today - 7) {
        chartStartPicker.date = earliestPickerDate();
    }
    windowStart = chartStartPicker.date;
}

} // namespace tessaro
