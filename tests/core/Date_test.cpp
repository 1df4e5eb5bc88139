/*
 * Checks the calendar helpers against a table of known days. Each row ties a year, month and day
 * to its day number, its weekday and four text forms, and the loop converts in both directions and
 * parses the text back. The later tests cover four more things: the rule that a Sunday counts as a
 * Saturday draw, the text forms parseDate refuses, how fractional, NaN, infinite and huge day
 * numbers still format, and weekday names taken from a table the caller passes in.
 */
#include "base/Date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tessaro {
namespace {

// One calendar day with every form the helpers must give for it. In the table, weekday 1 is Sunday
// and 7 is Saturday (07.01.2024 has 1, 06.01.2024 is a Saturday).
struct DateCase {
    int y, m, d;
    DayNumber day;
    int weekday;
    const char* date;     // "dd.mm.yyyy"
    const char* shortDay; // "DDD dd.mm.yy"
    const char* longDay;  // "DDDD dd.mm.yy"
    const char* compact;  // "yyyymmdd"
};

// Day numbers count from 30.12.1899 as 0, so 01.01.1900 is day 2 because 1899 has one more day.
// The rows include the leap day 29.02.2000 and three January 2024 days of different weekdays.
const DateCase kDates[] = {
    {1899, 12, 30, 0, 7, "30.12.1899", "Sa 30.12.99", "Samstag 30.12.99", "18991230"},
    {1900, 1, 1, 2, 2, "01.01.1900", "Mo 01.01.00", "Montag 01.01.00", "19000101"},
    {1994, 11, 19, 34657, 7, "19.11.1994", "Sa 19.11.94", "Samstag 19.11.94", "19941119"},
    {2000, 2, 29, 36585, 3, "29.02.2000", "Di 29.02.00", "Dienstag 29.02.00", "20000229"},
    {2013, 10, 12, 41559, 7, "12.10.2013", "Sa 12.10.13", "Samstag 12.10.13", "20131012"},
    {2024, 1, 3, 45294, 4, "03.01.2024", "Mi 03.01.24", "Mittwoch 03.01.24", "20240103"},
    {2024, 1, 4, 45295, 5, "04.01.2024", "Do 04.01.24", "Donnerstag 04.01.24", "20240104"},
    {2024, 1, 7, 45298, 1, "07.01.2024", "So 07.01.24", "Sonntag 07.01.24", "20240107"},
};

TEST(Date, DayNumbersWeekdaysAndFormats) {
    for (const DateCase& c : kDates) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(dayNumber(c.y, c.m, c.d), c.day);
        // civilDate must undo dayNumber exactly, so every row checks the round trip both ways.
        EXPECT_EQ(civilDate(c.day), (CivilDate{c.y, c.m, c.d}));
        EXPECT_EQ(dayOfWeek(c.day), c.weekday);
        EXPECT_EQ(formatDate(c.day), c.date);
        EXPECT_EQ(formatShortWeekday(c.day), c.shortDay);
        EXPECT_EQ(formatLongWeekday(c.day), c.longDay);
        EXPECT_EQ(formatCompact(c.day), c.compact);
        // parseDate takes both the dotted form and the ISO form written by formatIso, and both
        // must give the same day.
        EXPECT_EQ(parseDate(c.date), c.day);
        EXPECT_EQ(parseDate(formatIso(c.day)), c.day);
    }
}

// isSaturdayDraw is true on a Saturday and on the Sunday after it (6 and 7 January 2024), but not
// on the Monday.
TEST(Date, SaturdayDrawsIncludeSunday) {
    EXPECT_TRUE(isSaturdayDraw(dayNumber(2024, 1, 6)));
    EXPECT_TRUE(isSaturdayDraw(dayNumber(2024, 1, 7)));
    EXPECT_FALSE(isSaturdayDraw(dayNumber(2024, 1, 8)));
    EXPECT_TRUE(isWednesday(dayNumber(2024, 1, 3)));
    EXPECT_FALSE(isWednesday(dayNumber(2024, 1, 4)));
}

TEST(Date, ParseRefusesOtherFormsAndImpossibleDates) {
    // Parsing is strict. It refuses unpadded fields, other separators, two-digit years, days the
    // calendar lacks (29.02.2023, month 13, 31 April, day 00), leading or trailing spaces, a sign,
    // letters and year 0000.
    for (const char* text :
         {"", "2024-1-03", "2024/01/03", "3.1.2024", "03.01.24", "2023-02-29", "2024-13-01",
          "31.04.2024", "00.01.2024", "2024-01-03 ", " 2024-01-03", "+024-01-03", "January 3, 2024",
          "2024-01-0x", "9999-12-32", "9999-12-99", "32.12.9999", "0000-01-01"}) {
        EXPECT_EQ(parseDate(text), std::nullopt) << '"' << text << '"';
    }
    // 2024 is a leap year, so its 29 February parses to the same day number that dayNumber gives.
    EXPECT_EQ(parseDate("29.02.2024"), dayNumber(2024, 2, 29));
}

TEST(Date, TimeOfDayAndGarbageDates) {
    // The fraction is the time of day whatever the sign: -1.25 is 1899-12-29 06:00.
    EXPECT_EQ(formatIso(-1.25), "1899-12-29");
    // 41559 is Saturday 12.10.2013; the .75 fraction is the time of day and does not move the
    // date.
    EXPECT_EQ(formatShortWeekday(41559.75), "Sa 12.10.13");
    // Records are not checked on reading: garbage dates must still format, not crash.
    EXPECT_EQ(formatIso(std::numeric_limits<double>::quiet_NaN()), "1899-12-30");
    EXPECT_EQ(formatIso(std::numeric_limits<double>::infinity()), "9999-12-31");
    EXPECT_EQ(formatIso(-1e300), "0001-01-01");
    // Even a huge negative day must give a weekday of at least 1; only the lower end is checked
    // here.
    EXPECT_GE(dayOfWeek(-1e300), 1);
}

// The first list holds short names and the second long names, both starting with Sunday. The
// German names the other tests expect come from the default table.
TEST(Date, WeekdayNamesComeFromTheLocaleTable) {
    const WeekdayNames english{
        {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}};
    EXPECT_EQ(formatShortWeekday(dayNumber(2013, 10, 12), english), "Sat 12.10.13");
    EXPECT_EQ(formatLongWeekday(dayNumber(2024, 1, 7), english), "Sunday 07.01.24");
}

} // namespace
} // namespace tessaro
