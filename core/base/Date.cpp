#include "base/Date.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tessaro {

namespace {

// Days from 1970-01-01 to a civil date (Hinnant's algorithm).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2 ? 1 : 0;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? static_cast<unsigned>(-3) : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

CivilDate civilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

constexpr long long kEpochOffset = 25569; // 1899-12-30 .. 1970-01-01
constexpr double kFirstDay = -693593.0;   // 0001-01-01
constexpr double kLastDay = 2958465.0;    // 9999-12-31

// The date part of a day number. As in the file format's origin, the fraction is the time of day
// whatever the sign, so -1.25 is 1899-12-29 06:00 and its date part is -1 (truncation, not
// floor). Records are not checked on reading, so a garbage or non-finite date is clamped to the
// calendar's range instead of overflowing the integer conversion.
long long wholeDay(DayNumber day) {
    if (std::isnan(day)) {
        return 0;
    }
    return static_cast<long long>(std::trunc(std::clamp(day, kFirstDay, kLastDay)));
}

// The fields of a civil date are never negative (the calendar starts at 0001-01-01), so the
// digits are written directly: the navigator formats dates thousands of times per analysis.
void appendDigits(std::string& out, int v, int width) {
    char digits[4];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    out.append(digits, static_cast<size_t>(width));
}

/// "dd.mm.yy" (yearDigits 2) or "dd.mm.yyyy" (4).
std::string dayMonthYear(const CivilDate& c, int yearDigits) {
    std::string text;
    text.reserve(6 + static_cast<size_t>(yearDigits));
    appendDigits(text, c.day, 2);
    text += '.';
    appendDigits(text, c.month, 2);
    text += '.';
    appendDigits(text, yearDigits == 2 ? c.year % 100 : c.year, yearDigits);
    return text;
}

} // namespace

DayNumber dayNumber(int year, int month, int day) {
    return static_cast<DayNumber>(
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
        kEpochOffset);
}

CivilDate civilDate(DayNumber day) {
    return civilFromDays(wholeDay(day) - kEpochOffset);
}

int dayOfWeek(DayNumber day) {
    // Day 0 (1899-12-30) was a Saturday.
    const long long r = ((wholeDay(day) % 7) + 7) % 7;
    return static_cast<int>((r + 6) % 7) + 1;
}

bool isSaturdayDraw(DayNumber day) {
    const int w = dayOfWeek(day);
    return w == 7 || w == 1;
}

bool isWednesday(DayNumber day) {
    return dayOfWeek(day) == 4;
}

const WeekdayNames& WeekdayNames::german() {
    static const WeekdayNames names{
        {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"},
        {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"}};
    return names;
}

std::string formatDate(DayNumber day) {
    return dayMonthYear(civilDate(day), 4);
}

std::string formatShortWeekday(DayNumber day, const WeekdayNames& names) {
    const auto w = static_cast<size_t>(dayOfWeek(day) - 1);
    std::string text = names.shortNames[w];
    text += ' ';
    text += dayMonthYear(civilDate(day), 2);
    return text;
}

std::string formatLongWeekday(DayNumber day, const WeekdayNames& names) {
    const auto w = static_cast<size_t>(dayOfWeek(day) - 1);
    return names.longNames[w] + " " + dayMonthYear(civilDate(day), 2);
}

std::string formatCompact(DayNumber day) {
    const CivilDate c = civilDate(day);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", c.year, c.month, c.day);
    return buf;
}

std::string formatIso(DayNumber day) {
    const CivilDate c = civilDate(day);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", c.year, c.month, c.day);
    return buf;
}

namespace {

std::optional<int> digits(std::string_view s) {
    if (s.empty()) {
        return std::nullopt;
    }
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        v = v * 10 + (c - '0');
    }
    return v;
}

bool validDate(int y, int m, int d) {
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) {
        return false;
    }
    // Counted, not derived from civilDate: that clamps at 9999-12-31 and so would let
    // "9999-12-32" through.
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= kDays[m - 1] + (m == 2 && leap ? 1 : 0);
}

} // namespace

std::optional<DayNumber> parseDate(std::string_view text) {
    std::optional<int> y;
    std::optional<int> m;
    std::optional<int> d;
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        y = digits(text.substr(0, 4));
        m = digits(text.substr(5, 2));
        d = digits(text.substr(8, 2));
    } else if (text.size() == 10 && text[2] == '.' && text[5] == '.') {
        d = digits(text.substr(0, 2));
        m = digits(text.substr(3, 2));
        y = digits(text.substr(6, 4));
    }
    if (!y || !m || !d || !validDate(*y, *m, *d)) {
        return std::nullopt;
    }
    return dayNumber(*y, *m, *d);
}

DayNumber earliestPickerDate() {
    return dayNumber(1994, 11, 19);
}

} // namespace tessaro
