/*
 * Applies the date window first and the weekday boxes after it, so a date outside the window is
 * rejected before its weekday is looked at.
 */
#include "history/HistoryFilter.h"

namespace tessaro {

bool passesWeekday(DayNumber date, bool saturday, bool wednesday, WeekdayRule rule) {
    const bool sat = isSaturdayDraw(date);
    const bool wed = isWednesday(date);
    if (rule == WeekdayRule::Strict) {
        return (saturday && sat) || (wednesday && wed);
    }
    // Standard rule: with both boxes checked any date passes, even a Monday; with neither box
    // checked nothing passes.
    if (saturday && wednesday) {
        return true;
    }
    if (saturday) {
        return sat;
    }
    if (wednesday) {
        return wed;
    }
    return false;
}

bool HistoryFilter(DayNumber date, const HistoryWindow& window, StartRule start, WeekdayRule rule) {
    if (date > window.end) {
        return false;
    }
    // Exclusive start rejects a draw dated exactly on the start date.
    if (start == StartRule::Inclusive ? date < window.start : date <= window.start) {
        return false;
    }
    return passesWeekday(date, window.saturday, window.wednesday, rule);
}

} // namespace tessaro
