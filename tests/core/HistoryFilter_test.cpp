/*
 * Tests HistoryFilter, which decides whether a draw on a given day falls inside a HistoryWindow
 * made of a start day, an end day and two flags for Saturday and Wednesday. Two rule parameters
 * vary the answer: StartRule says whether the start day itself counts, and WeekdayRule says how
 * strictly a day's weekday must match the flags. Each table case runs under both values of the
 * rule it does not test, and the expectations require that both give the same answer.
 */
#include "history/HistoryFilter.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

// Fixed dates in one week: Wednesday, Thursday, Saturday and Sunday, built with dayNumber so a
// window can be widened by whole days.
const DayNumber kWed = dayNumber(2024, 1, 3);
const DayNumber kThu = dayNumber(2024, 1, 4);
const DayNumber kSat = dayNumber(2024, 1, 6);
const DayNumber kSun = dayNumber(2024, 1, 7);

// The two flags build the window; the two results are what the filter must return under the
// Standard and the Strict weekday rule.
struct WeekdayCase {
    const char* name;
    DayNumber date;
    bool saturday, wednesday;
    bool standard, strict;
};

// Sunday follows the Saturday flag, and Wednesday follows its own flag. Thursday passes only with
// both flags set, and then only under Standard. With no flag set, nothing passes.
const WeekdayCase kWeekdays[] = {
    {"Sat, both", kSat, true, true, true, true},
    {"Sun, both", kSun, true, true, true, true},
    {"Wed, both", kWed, true, true, true, true},
    {"Thu, both", kThu, true, true, true, false},
    {"Sat, Sa only", kSat, true, false, true, true},
    {"Sun, Sa only", kSun, true, false, true, true},
    {"Wed, Sa only", kWed, true, false, false, false},
    {"Thu, Sa only", kThu, true, false, false, false},
    {"Sat, Mi only", kSat, false, true, false, false},
    {"Sun, Mi only", kSun, false, true, false, false},
    {"Wed, Mi only", kWed, false, true, true, true},
    {"Thu, Mi only", kThu, false, true, false, false},
    {"Sat, none", kSat, false, false, false, false},
    {"Wed, none", kWed, false, false, false, false},
    {"Thu, none", kThu, false, false, false, false},
};

TEST(HistoryFilter, WeekdayVariants) {
    for (const WeekdayCase& c : kWeekdays) {
        SCOPED_TRACE(c.name);
        // The window reaches 30 days past both ends, so only the weekday decides here; the start
        // rule must not change any result.
        const HistoryWindow window{kWed - 30, kSun + 30, c.saturday, c.wednesday};
        for (StartRule start : {StartRule::Inclusive, StartRule::Exclusive}) {
            EXPECT_EQ(HistoryFilter(c.date, window, start, WeekdayRule::Standard), c.standard);
            EXPECT_EQ(HistoryFilter(c.date, window, start, WeekdayRule::Strict), c.strict);
        }
    }
}

// The date cases are trimmed to agree under both weekday rules.
TEST(HistoryFilter, DateWindowBoundaries) {
    // A Saturday-to-Saturday window, both weekday boxes checked.
    const DayNumber start = dayNumber(2024, 1, 6);
    const DayNumber end = dayNumber(2024, 1, 20);
    const HistoryWindow window{start, end, true, true};
    struct Case {
        const char* name;
        DayNumber date;
        bool inclusive, exclusive;
    } cases[] = {
        {"day before start", start - 1, false, false},  {"start date", start, true, false},
        {"inside", dayNumber(2024, 1, 13), true, true}, {"end date", end, true, true},
        {"day after end", end + 1, false, false},
    };
    // Only the start day separates the two start rules: Inclusive takes it, Exclusive drops it.
    // The end day counts under both rules, and days outside the range count under neither.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (WeekdayRule rule : {WeekdayRule::Standard, WeekdayRule::Strict}) {
            EXPECT_EQ(HistoryFilter(c.date, window, StartRule::Inclusive, rule), c.inclusive);
            EXPECT_EQ(HistoryFilter(c.date, window, StartRule::Exclusive, rule), c.exclusive);
        }
    }
}

} // namespace
} // namespace tessaro
