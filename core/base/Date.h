// Dates as the program keeps them: day numbers (days since 1899-12-30) in a double, whole days
// for draws. Weekdays run 1 = Sunday .. 7 = Saturday. Formats and weekday names live here too.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

using DayNumber = double;

struct CivilDate {
    int year = 1899;
    int month = 12;
    int day = 30;
    bool operator==(const CivilDate&) const = default;
};

/// Day number of a calendar date (proleptic Gregorian).
DayNumber dayNumber(int year, int month, int day);
inline DayNumber dayNumber(const CivilDate& d) {
    return dayNumber(d.year, d.month, d.day);
}
/// Calendar date of the day number's date part (its integer part; the fraction is the time of
/// day). Values outside 0001-01-01 .. 9999-12-31, infinities included, are clamped; NaN is day 0.
CivilDate civilDate(DayNumber day);
/// 1 = Sunday .. 7 = Saturday.
int dayOfWeek(DayNumber day);
/// Saturday or Sunday: a "Saturday draw".
bool isSaturdayDraw(DayNumber day);
bool isWednesday(DayNumber day);

/// Weekday names used by the "DDD" and "DDDD" formats, index 0 = Sunday.
struct WeekdayNames {
    std::array<std::string, 7> shortNames;
    std::array<std::string, 7> longNames;
    static const WeekdayNames& german();
};

std::string formatDate(DayNumber day); ///< "dd.mm.yyyy" (the short date format)
/// "DDD dd.mm.yy" and "DDDD dd.mm.yy", with the weekday names of a locale table (German, the
/// window's locale, unless told otherwise).
std::string formatShortWeekday(DayNumber day, const WeekdayNames& names = WeekdayNames::german());
std::string formatLongWeekday(DayNumber day, const WeekdayNames& names = WeekdayNames::german());
std::string formatCompact(DayNumber day); ///< "yyyymmdd"
std::string formatIso(DayNumber day);     ///< "yyyy-mm-dd"

/// Parses "yyyy-mm-dd" or "dd.mm.yyyy"; nullopt for anything else or an impossible date.
std::optional<DayNumber> parseDate(std::string_view text);

/// The earliest date the date pickers accept: 1994-11-19.
DayNumber earliestPickerDate();

} // namespace tessaro
