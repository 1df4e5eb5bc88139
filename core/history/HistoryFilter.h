// The test that decides whether a draw counts for a reader: a date window between the chart
// start date and the end date, plus the weekday boxes "Samstag Ziehungen"/"Mittwoch Ziehungen".
#pragma once

#include "base/Date.h"

namespace tessaro {

enum class StartRule { Inclusive, Exclusive };
enum class WeekdayRule { Standard, Strict };

struct HistoryWindow {
    DayNumber start = 0;   ///< chart start date (windowStart)
    DayNumber end = 0;     ///< end date (windowEnd), always inclusive
    bool saturday = true;  ///< "Samstag Ziehungen" (saturdayDraws)
    bool wednesday = true; ///< "Mittwoch Ziehungen" (wednesdayDraws)
};

/// The weekday part alone. Standard: both boxes let every draw pass; one box only its days.
/// Strict: only Saturday/Sunday draws (with the Saturday box) and Wednesday draws (with the
/// Wednesday box) pass, whatever else is checked.
bool passesWeekday(DayNumber date, bool saturday, bool wednesday, WeekdayRule rule);

/// The whole filter for a reader with the given start rule and weekday variant.
bool HistoryFilter(DayNumber date, const HistoryWindow& window, StartRule start, WeekdayRule rule);

} // namespace tessaro
