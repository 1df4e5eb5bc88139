#include "history/DrawCheck.h"

#include "base/OwnText.h"
#include "base/TextFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>
#include <sys/stat.h>

namespace tessaro {

namespace {

const DayNumber kFirstDay = 1.0;      // 1899-12-31
const DayNumber kLastDay = 2958465.0; // 9999-12-31

std::string storedDate(DayNumber date) {
    if (isSoundDrawDate(date)) {
        return formatIso(date);
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.17g", date);
    return buf;
}

void add(std::string& what, const std::string& part) {
    what += what.empty() ? part : "; " + part;
}

/// A record as its 32 stored bytes: exact copies have equal keys.
using RecordKey = std::array<uint8_t, kDrawRecordSize>;
RecordKey keyOf(const DrawRecord& r) {
    RecordKey key;
    encodeRecord(r, key.data());
    return key;
}

} // namespace

bool isSoundDrawDate(DayNumber date) {
    return std::isfinite(date) && date == std::floor(date) && date >= kFirstDay && date <= kLastDay;
}

std::string recordDamage(const DrawRecord& r) {
    std::string what;
    if (!std::isfinite(r.Date)) {
        add(what, ownText("Datum ist keine Zahl (%1)", {storedDate(r.Date)}));
    } else if (r.Date != std::floor(r.Date)) {
        add(what, ownText("Datum ist kein ganzer Tag (%1)", {storedDate(r.Date)}));
    } else if (r.Date < kFirstDay || r.Date > kLastDay) {
        add(what, ownText("Datum liegt außerhalb des Kalenders (%1)", {storedDate(r.Date)}));
    }
    bool seen[256] = {};
    for (size_t i = 0; i < r.Numbers.size(); ++i) {
        const int n = r.Numbers[i];
        if (n < 1 || n > 49) {
            add(what, ownText("Zahl %1 ist %2 (erlaubt 1..49)",
                              {std::to_string(i + 1), std::to_string(n)}));
        } else if (seen[n]) {
            add(what, ownText("Zahl %1 doppelt", {std::to_string(n)}));
        }
        seen[n] = true;
    }
    if (r.Bonus < 1 || r.Bonus > 49) {
        add(what, ownText("Zusatzzahl ist %1 (erlaubt 1..49)", {std::to_string(r.Bonus)}));
    } else if (seen[r.Bonus]) {
        add(what, ownText("Zusatzzahl %1 ist auch eine Gewinnzahl", {std::to_string(r.Bonus)}));
    }
    if (r.SuperDigit > 9) {
        add(what, ownText("Superzahl ist %1 (erlaubt 0..9)", {std::to_string(r.SuperDigit)}));
    }
    auto digitsOk = [](auto const& digits) {
        return std::all_of(digits.begin(), digits.end(), [](uint8_t d) { return d <= 9; });
    };
    if (!digitsOk(r.Spiel77Digits)) {
        add(what, ownText("Spiel 77 hat eine Ziffer über 9"));
    }
    if (!digitsOk(r.Super6Digits)) {
        add(what, ownText("Super 6 hat eine Ziffer über 9"));
    }
    return what;
}

bool isSoundRecord(const DrawRecord& r) {
    if (!isSoundDrawDate(r.Date)) {
        return false;
    }
    bool seen[50] = {};
    for (const uint8_t n : r.Numbers) {
        if (n < 1 || n > 49 || seen[n]) {
            return false;
        }
        seen[n] = true;
    }
    const auto digitsOk = [](auto const& digits) {
        return std::all_of(digits.begin(), digits.end(), [](uint8_t d) { return d <= 9; });
    };
    return r.Bonus >= 1 && r.Bonus <= 49 && !seen[r.Bonus] && r.SuperDigit <= 9 &&
           digitsOk(r.Spiel77Digits) && digitsOk(r.Super6Digits);
}

DrawFileHealth checkDraws(std::span<const DrawRecord> records) {
    DrawFileHealth health;
    std::vector<DayNumber> days; // draw days present, a Sunday counted as its Saturday
    std::set<DayNumber> dates;
    std::set<RecordKey> sound;
    DayNumber previous = -1;
    DayNumber first = -1;
    DayNumber firstWednesday = -1;
    for (size_t i = 0; i < records.size(); ++i) {
        const DrawRecord& r = records[i];
        if (!isSoundRecord(r)) {
            health.damaged.push_back({i, r.Date, recordDamage(r)});
            continue;
        }
        if (r.Date < previous) {
            health.outOfOrder.push_back(
                {i, r.Date,
                 ownText("Datum vor dem des vorigen Eintrags (%1)", {formatIso(previous)})});
        }
        const bool copy = !sound.insert(keyOf(r)).second;
        if (!dates.insert(r.Date).second) {
            if (copy) {
                health.copies.push_back(
                    {i, r.Date, ownText("genaue Kopie eines früheren Eintrags")});
            } else {
                health.doubled.push_back({i, r.Date, ownText("Datum schon einmal gespeichert")});
            }
        }
        previous = std::max(previous, r.Date);
        first = first < 0 ? r.Date : std::min(first, r.Date);
        if (isWednesday(r.Date)) {
            firstWednesday = firstWednesday < 0 ? r.Date : std::min(firstWednesday, r.Date);
        }
        days.push_back(dayOfWeek(r.Date) == 1 ? r.Date - 1 : r.Date);
    }
    if (first < 0) {
        return health;
    }
    std::sort(days.begin(), days.end());
    // Only the Saturdays and (from the first Wednesday record on) the Wednesdays, in date order:
    // a damaged but sound-looking date far from the rest spans millions of days.
    DayNumber saturday = first;
    while (dayOfWeek(saturday) != 7) {
        ++saturday;
    }
    DayNumber wednesday = firstWednesday >= 0 ? firstWednesday : previous + 1;
    auto present = days.begin();
    health.missingDrawDays.reserve(static_cast<size_t>((previous - first) / 7.0 * 2.0) + 2);
    for (;;) {
        const DayNumber d = std::min(saturday, wednesday);
        if (d > previous) {
            break;
        }
        (d == saturday ? saturday : wednesday) += 7;
        while (present != days.end() && *present < d) {
            ++present;
        }
        if (present == days.end() || *present != d) {
            health.missingDrawDays.push_back(d);
        }
    }
    return health;
}

std::vector<DrawRecord> repairedDraws(std::span<const DrawRecord> records) {
    std::vector<DrawRecord> kept;
    kept.reserve(records.size());
    std::set<RecordKey> seen;
    for (const DrawRecord& r : records) {
        if (isSoundRecord(r) && seen.insert(keyOf(r)).second) {
            kept.push_back(r);
        }
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const DrawRecord& a, const DrawRecord& b) { return a.Date < b.Date; });
    return kept;
}

std::vector<std::string> describeHealth(const DrawFileHealth& health, size_t maxMissingDays,
                                        const WeekdayNames& names) {
    std::vector<std::string> lines;
    auto list = [&lines](const std::vector<RecordFinding>& findings, bool damaged) {
        for (const RecordFinding& f : findings) {
            const std::string number = std::to_string(f.index + 1);
            lines.push_back(
                damaged ? ownText("Eintrag %1 (%2): beschädigt: %3",
                                  {number, storedDate(f.date), f.what})
                        : ownText("Eintrag %1 (%2): %3", {number, storedDate(f.date), f.what}));
        }
    };
    list(health.damaged, true);
    list(health.outOfOrder, false);
    list(health.copies, false);
    list(health.doubled, false);
    const size_t missing = health.missingDrawDays.size();
    for (size_t i = 0; i < missing && i < maxMissingDays; ++i) {
        lines.push_back(
            ownText("Keine Ziehung am %1", {formatLongWeekday(health.missingDrawDays[i], names)}));
    }
    if (missing > maxMissingDays) {
        lines.push_back(ownText("… und %1 weitere fehlende Ziehungstage",
                                {std::to_string(missing - maxMissingDays)}));
    }
    return lines;
}

namespace {

bool pathExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

} // namespace

Status repairDrawFile(const DrawFile& file, DayNumber today, RepairResult& result) {
    result = {};
    // One read: the backup is exactly the bytes the repair worked from.
    std::string original;
    if (Status s = readTextFile(file.path(), original); !s) {
        return s;
    }
    std::vector<DrawRecord> records(original.size() / kDrawRecordSize);
    for (size_t i = 0; i < records.size(); ++i) {
        records[i] =
            decodeRecord(reinterpret_cast<const uint8_t*>(original.data()) + i * kDrawRecordSize);
    }
    result.before = records.size();
    result.kept = records.size();
    if (checkDraws(records).healthy()) {
        return Status::Ok();
    }
    const std::string stem = file.path() + "." + formatIso(today);
    result.backupPath = stem + ".bak";
    for (int n = 2; pathExists(result.backupPath); ++n) {
        result.backupPath = stem + "." + std::to_string(n) + ".bak";
    }
    if (Status s = writeTextFile(result.backupPath, original); !s) {
        return s;
    }
    const std::vector<DrawRecord> repaired = repairedDraws(records);
    if (Status s = file.rewrite(repaired, file.path() + "~"); !s) {
        return s;
    }
    result.changed = true;
    result.kept = repaired.size();
    return Status::Ok();
}

} // namespace tessaro
