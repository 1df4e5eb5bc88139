/*
 * Judges stored draw records and repairs a draw file. visitFaults holds the rule for a single
 * record and feeds both recordDamage and drawFaults, while isSoundRecord tests the same rule
 * without building any text. checkDraws splits the records into damaged and sound ones, then looks
 * among the sound ones for dates that go backwards, exact copies, repeated dates and Saturdays or
 * Wednesdays with no record, kept as MissingDrawDays runs that an iterator walks day by day.
 * describeHealth turns these findings into German report lines, and repairDrawFile reads the file
 * once, backs it up, then rewrites it from repairedDraws.
 */
#include "history/DrawCheck.h"

#include "base/OwnText.h"
#include "base/TextFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numeric>
#include <span>
#include <sys/stat.h>

namespace tessaro {

namespace {

const DayNumber kFirstDay = 1.0;      // 1899-12-31
const DayNumber kLastDay = 2958465.0; // 9999-12-31

/// A date as the file stores it, as text: ISO for a sound date, else the number itself. Kept in
/// place: a damaged file quotes one per record.
class StoredDate {
public:
    // Only a sound date goes through formatIso. Any other value, including NaN or infinity, is
    // printed as a number, so a damaged record can still be quoted.
    explicit StoredDate(DayNumber date) {
        if (isSoundDrawDate(date)) {
            m_size = formatIso(date).copy(m_text.data(), m_text.size());
        } else {
            // %.17g gives enough digits to tell any two doubles apart, so the quoted value is the
            // stored one.
            const int n = std::snprintf(m_text.data(), m_text.size(), "%.17g", date);
            // snprintf returns the length it wanted, which can be more than it wrote, or a
            // negative value on error. The clamp keeps m_size within the bytes actually in the
            // buffer.
            m_size = std::min(static_cast<size_t>(std::max(n, 0)), m_text.size() - 1);
        }
    }
    operator std::string_view() const { return {m_text.data(), m_size}; }

private:
    std::array<char, 48> m_text{};
    size_t m_size = 0;
};

/// what, ready for one more finding: "; " after those there are.
std::string& next(std::string& what) {
    // The first finding gets no separator, so "a; b; c" never starts with "; ".
    if (what.empty()) {
        what.reserve(160); // room for the usual few findings in one allocation
    } else {
        what += "; ";
    }
    return what;
}

/// A record as its 32 stored bytes: exact copies have equal keys.
using RecordKey = std::array<uint8_t, kDrawRecordSize>;
RecordKey keyOf(const DrawRecord& r) {
    RecordKey key;
    encodeRecord(r, key.data());
    return key;
}

/// repeats[k]: keys[k] equals a key before it. One sort of the positions instead of a tree of
/// keys: a few allocations however many records there are.
template <class Key> std::vector<bool> repeatsBefore(const std::vector<Key>& keys) {
    // Example: keys {5, 3, 5, 3} sort to positions 1, 3, 0, 2. Neighbours 3 and 2 match the
    // entries before them, so repeats is {false, false, true, true}.
    std::vector<size_t> order(keys.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable: of equal keys the earliest comes first.
    std::stable_sort(order.begin(), order.end(),
                     [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
    std::vector<bool> repeats(keys.size(), false);
    for (size_t k = 1; k < order.size(); ++k) {
        if (keys[order[k]] == keys[order[k - 1]]) {
            repeats[order[k]] = true;
        }
    }
    return repeats;
}

} // namespace

bool isSoundDrawDate(DayNumber date) {
    // NaN and infinity fail isfinite before floor is reached; the bounds are whole days, so the
    // range test is exact.
    return std::isfinite(date) && date == std::floor(date) && date >= kFirstDay && date <= kLastDay;
}

namespace {

bool digitsOk(std::span<const uint8_t> digits) {
    return std::all_of(digits.begin(), digits.end(), [](uint8_t d) { return d <= 9; });
}

/// The rule of a valid draw: calls fault(field, position, write) for each fault, where
/// write(out) appends its German text to out. recordDamage and drawFaults both go through it,
/// and isSoundRecord is its fast form.
template <class OnFault> void visitFaults(const DrawRecord& r, OnFault&& fault) {
    // The date checks form an else-if chain, so a record gets at most one date fault, and the most
    // basic one wins.
    if (!std::isfinite(r.date)) {
        fault(DrawField::Date, 0, [&r](std::string& out) {
            appendOwnText(out, "Datum ist keine Zahl (%1)", {StoredDate(r.date)});
        });
    } else if (r.date != std::floor(r.date)) {
        fault(DrawField::Date, 0, [&r](std::string& out) {
            appendOwnText(out, "Datum ist kein ganzer Tag (%1)", {StoredDate(r.date)});
        });
    } else if (r.date < kFirstDay || r.date > kLastDay) {
        fault(DrawField::Date, 0, [&r](std::string& out) {
            appendOwnText(out, "Datum liegt außerhalb des Kalenders (%1)", {StoredDate(r.date)});
        });
    }
    // n comes from a uint8_t, so it lies in 0..255 and seen[n] is always in range, even for the
    // out-of-range values that are marked too.
    bool seen[256] = {};
    for (size_t i = 0; i < r.numbers.size(); ++i) {
        const int n = r.numbers[i];
        if (n < 1 || n > 49) {
            fault(DrawField::Number, i, [i, n](std::string& out) {
                appendOwnText(out, "Zahl %1 ist %2 (erlaubt 1..49)",
                              {std::to_string(i + 1), std::to_string(n)});
            });
        } else if (seen[n]) {
            fault(DrawField::Number, i, [n](std::string& out) {
                appendOwnText(out, "Zahl %1 doppelt", {std::to_string(n)});
            });
        }
        seen[n] = true;
    }
    // This relies on seen holding every number from 1..49, so a bonus equal to any number is
    // caught, even one that was itself a duplicate.
    if (r.bonus < 1 || r.bonus > 49) {
        fault(DrawField::Bonus, 0, [&r](std::string& out) {
            appendOwnText(out, "Zusatzzahl ist %1 (erlaubt 1..49)", {std::to_string(r.bonus)});
        });
    } else if (seen[r.bonus]) {
        fault(DrawField::Bonus, 0, [&r](std::string& out) {
            appendOwnText(out, "Zusatzzahl %1 ist auch eine Gewinnzahl", {std::to_string(r.bonus)});
        });
    }
    if (r.superDigit > 9) {
        fault(DrawField::SuperDigit, 0, [&r](std::string& out) {
            appendOwnText(out, "Superzahl ist %1 (erlaubt 0..9)", {std::to_string(r.superDigit)});
        });
    }
    if (!digitsOk(r.spiel77Digits)) {
        fault(DrawField::Spiel77, 0,
              [](std::string& out) { appendOwnText(out, "Spiel 77 hat eine Ziffer über 9"); });
    }
    if (!digitsOk(r.super6Digits)) {
        fault(DrawField::Super6, 0,
              [](std::string& out) { appendOwnText(out, "Super 6 hat eine Ziffer über 9"); });
    }
}

} // namespace

std::string recordDamage(const DrawRecord& r) {
    std::string what;
    // The text of a fault is built only here, on demand; isSoundRecord avoids this cost for the
    // usual good record.
    visitFaults(r, [&what](DrawField, size_t, auto&& write) { write(next(what)); });
    return what;
}

std::vector<DrawFault> drawFaults(const DrawRecord& r) {
    std::vector<DrawFault> faults;
    visitFaults(r, [&faults](DrawField field, size_t position, auto&& write) {
        // The fault is placed in the vector first, so write appends straight into its own text
        // without a copy.
        DrawFault& f = faults.emplace_back(DrawFault{field, position, {}});
        write(f.what);
    });
    return faults;
}

// This must reject exactly the records for which visitFaults reports something. The number range
// is tested before seen[n], so an array of 50 is enough.
bool isSoundRecord(const DrawRecord& r) {
    if (!isSoundDrawDate(r.date)) {
        return false;
    }
    bool seen[50] = {};
    for (const uint8_t n : r.numbers) {
        if (n < 1 || n > 49 || seen[n]) {
            return false;
        }
        seen[n] = true;
    }
    return r.bonus >= 1 && r.bonus <= 49 && !seen[r.bonus] && r.superDigit <= 9 &&
           digitsOk(r.spiel77Digits) && digitsOk(r.super6Digits);
}

namespace {

constexpr int kSaturday = 7; // dayOfWeek: Sunday 1 .. Saturday 7
constexpr int kWednesday = 4;

/// The first day from `from` on that falls on the weekday.
DayNumber nextWeekday(DayNumber from, int weekday) {
    // C++ % can be negative, hence the +7 and the second %. Example: from a Saturday (7) to a
    // Wednesday (4) gives (−3 + 7) % 7 = 4 days.
    return from + ((weekday - dayOfWeek(from)) % 7 + 7) % 7;
}

/// The days of from..to that fall on the weekday.
size_t countWeekday(DayNumber from, DayNumber to, int weekday) {
    const DayNumber day = nextWeekday(from, weekday);
    // Example: a first Saturday S and to = S + 13 give 13 / 7 = 1 after truncation, plus 1, so 2
    // Saturdays.
    return day > to ? 0 : static_cast<size_t>((to - day) / 7) + 1;
}

/// The first draw day of a run from `from` on.
DayNumber firstDrawDay(const MissingDrawDays::Run& run, DayNumber from) {
    const DayNumber saturday = nextWeekday(from, kSaturday);
    return run.wednesdays ? std::min(saturday, nextWeekday(from, kWednesday)) : saturday;
}

} // namespace

// A run with no draw day is not stored. Every stored run therefore holds at least one day, which
// the iterator relies on.
void MissingDrawDays::addRun(DayNumber from, DayNumber to, bool wednesdays) {
    if (from > to) {
        return;
    }
    const size_t days =
        countWeekday(from, to, kSaturday) + (wednesdays ? countWeekday(from, to, kWednesday) : 0);
    if (days > 0) {
        m_runs.push_back({from, to, wednesdays});
        m_count += days;
    }
}

// The first draw day of a non-empty run is sure to lie within it, because addRun keeps only runs
// that hold a day.
MissingDrawDays::Iterator::Iterator(const Run* run, const Run* end) : m_run(run), m_end(end) {
    if (m_run != m_end) {
        m_day = firstDrawDay(*m_run, m_run->from);
    }
}

// This moves to the next draw day after the current one. Past the run's end it jumps to the next
// run's first day, so it never lands on an empty run. After the last run, m_day is left past its
// end.
MissingDrawDays::Iterator& MissingDrawDays::Iterator::operator++() {
    m_day = firstDrawDay(*m_run, m_day + 1);
    if (m_day > m_run->to && ++m_run != m_end) {
        m_day = firstDrawDay(*m_run, m_run->from);
    }
    return *this;
}

// Damaged records are listed once and then take no part in the order, repeat or gap checks. Those
// checks use only the sound records, while findings keep each record's index in the whole span.
DrawFileHealth checkDraws(std::span<const DrawRecord> records) {
    DrawFileHealth health;
    std::vector<size_t> soundAt; // the sound records' indices
    soundAt.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        if (isSoundRecord(records[i])) {
            soundAt.push_back(i);
        }
    }
    // soundAt holds at most records.size() entries, so the subtraction cannot wrap.
    health.damaged.reserve(records.size() - soundAt.size());
    for (size_t i = 0, k = 0; i < records.size(); ++i) {
        if (k < soundAt.size() && soundAt[k] == i) {
            ++k;
        } else {
            health.damaged.push_back({i, records[i].date, recordDamage(records[i])});
        }
    }
    std::vector<RecordKey> keys(soundAt.size());
    std::vector<DayNumber> dates(soundAt.size());
    for (size_t k = 0; k < soundAt.size(); ++k) {
        keys[k] = keyOf(records[soundAt[k]]);
        dates[k] = records[soundAt[k]].date;
    }
    // Keys are the 32 stored bytes, so a copy must match in every field, including the Spiel 77,
    // Super 6 and reserved bytes.
    const std::vector<bool> copy = repeatsBefore(keys);
    const std::vector<bool> dateAgain = repeatsBefore(dates);
    std::vector<DayNumber> days; // draw days present, a Sunday counted as its Saturday
    days.reserve(soundAt.size());
    DayNumber previous = -1;
    DayNumber first = -1;
    DayNumber firstWednesday = -1;
    for (size_t k = 0; k < soundAt.size(); ++k) {
        const size_t i = soundAt[k];
        const DayNumber date = dates[k];
        // previous is the latest date so far, not the date of the last record. Example: dates 10,
        // 20, 15, 16 flag both 15 and 16.
        if (date < previous) {
            health.outOfOrder.push_back(
                {i, date,
                 ownText("Datum vor dem des vorigen Eintrags (%1)", {formatIso(previous)})});
        }
        // Only the second and later records of a date are flagged; the first one stands. Equal
        // keys mean equal dates, so every copy is also a dateAgain.
        if (dateAgain[k]) {
            if (copy[k]) {
                health.copies.push_back({i, date, ownText("genaue Kopie eines früheren Eintrags")});
            } else {
                health.doubled.push_back({i, date, ownText("Datum schon einmal gespeichert")});
            }
        }
        previous = std::max(previous, date);
        first = first < 0 ? date : std::min(first, date);
        if (isWednesday(date)) {
            firstWednesday = firstWednesday < 0 ? date : std::min(firstWednesday, date);
        }
        // A Sunday record fills its Saturday, so a draw dated a day late does not count as a
        // missing Saturday.
        days.push_back(dayOfWeek(date) == 1 ? date - 1 : date);
    }
    if (first < 0) {
        return health;
    }
    // Between the days present lie runs without a record. The first Wednesday record is one of
    // those days, so a run lies wholly before it (Saturdays only) or wholly after it.
    std::sort(days.begin(), days.end());
    DayNumber from = first;
    for (const DayNumber present : days) {
        // After a day has filled its gap, from is past it, so repeats and the Saturday before a
        // first Sunday record are skipped.
        if (present < from) {
            continue; // a repeated day, or the Saturday before a first record on a Sunday
        }
        // Example: Saturdays S and S + 14 before any Wednesday record. addRun(S, S − 1) adds
        // nothing, then addRun(S + 1, S + 13) counts the single Saturday S + 7.
        health.missingDrawDays.addRun(from, present - 1,
                                      firstWednesday >= 0 && from > firstWednesday);
        from = present + 1;
    }
    // This closes the gap up to the latest date. If the last record falls on a Sunday, the run is
    // that Sunday alone and adds nothing.
    health.missingDrawDays.addRun(from, previous, firstWednesday >= 0 && from > firstWednesday);
    return health;
}

Status checkDrawFile(const DrawFile& file, std::vector<DrawRecord>& records,
                     DrawFileHealth& health) {
    size_t trailing = 0;
    if (Status s = file.readAll(records, &trailing); !s) {
        health = {};
        return s;
    }
    // The health is computed from whatever readAll returned; trailingBytes is set afterwards
    // because checkDraws starts from a fresh value.
    health = checkDraws(records);
    health.trailingBytes = trailing;
    return Status::Ok();
}

std::vector<DrawRecord> repairedDraws(std::span<const DrawRecord> records) {
    std::vector<DrawRecord> sound;
    sound.reserve(records.size());
    std::copy_if(records.begin(), records.end(), std::back_inserter(sound), isSoundRecord);
    std::vector<RecordKey> keys(sound.size());
    std::transform(sound.begin(), sound.end(), keys.begin(), keyOf);
    // Only exact copies are dropped. Records that share a date but differ all stay, and the stable
    // sort keeps their file order.
    const std::vector<bool> copy = repeatsBefore(keys);
    std::vector<DrawRecord> kept;
    kept.reserve(sound.size());
    for (size_t k = 0; k < sound.size(); ++k) {
        if (!copy[k]) {
            kept.push_back(sound[k]);
        }
    }
    // Sorting by date alone, and stably, keeps records of equal dates in the order the file had
    // them.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const DrawRecord& a, const DrawRecord& b) { return a.date < b.date; });
    return kept;
}

std::vector<std::string> describeHealth(const DrawFileHealth& health, size_t maxMissingDays,
                                        const WeekdayNames& names) {
    const size_t missing = health.missingDrawDays.size();
    std::vector<std::string> lines;
    lines.reserve(health.damaged.size() + health.outOfOrder.size() + health.copies.size() +
                  health.doubled.size() + std::min(missing, maxMissingDays) + 2);
    auto list = [&lines](const std::vector<RecordFinding>& findings, bool damaged) {
        for (const RecordFinding& f : findings) {
            const std::string number = std::to_string(f.index + 1);
            lines.push_back(
                damaged ? ownText("Eintrag %1 (%2): beschädigt: %3",
                                  {number, StoredDate(f.date), f.what})
                        : ownText("Eintrag %1 (%2): %3", {number, StoredDate(f.date), f.what}));
        }
    };
    if (health.trailingBytes > 0) {
        lines.push_back(ownText("Die Datei endet mit %1 Bytes, die keinen ganzen Eintrag bilden",
                                {std::to_string(health.trailingBytes)}));
    }
    list(health.damaged, true);
    list(health.outOfOrder, false);
    list(health.copies, false);
    list(health.doubled, false);
    // The count is checked before the day is read, so the iterator is never dereferenced past its
    // last run. Example: 12 missing days and a maximum of 10 give 10 lines plus "… und 2 weitere".
    size_t shown = 0;
    for (auto day = health.missingDrawDays.begin(); shown < maxMissingDays && shown < missing;
         ++day, ++shown) {
        lines.push_back(ownText("Keine Ziehung am %1", {formatLongWeekday(*day, names)}));
    }
    if (missing > maxMissingDays) {
        lines.push_back(ownText("… und %1 weitere fehlende Ziehungstage",
                                {std::to_string(missing - maxMissingDays)}));
    }
    return lines;
}

Status repairDrawFile(const DrawFile& file, DayNumber today, RepairResult& result) {
    result = {};
    // One read: the backup is exactly the bytes the repair worked from.
    std::string original;
    if (Status s = readTextFile(file.path(), original); !s) {
        return s;
    }
    // Whole records only; bytes after the last full record are dropped from the rewrite, and the
    // modulo test below still sees them.
    std::vector<DrawRecord> records(original.size() / kDrawRecordSize);
    for (size_t i = 0; i < records.size(); ++i) {
        records[i] =
            decodeRecord(reinterpret_cast<const uint8_t*>(original.data()) + i * kDrawRecordSize);
    }
    result.before = records.size();
    result.kept = records.size();
    // A file is left untouched, with no backup, only when the records are healthy and no partial
    // record trails them.
    if (checkDraws(records).healthy() && original.size() % kDrawRecordSize == 0) {
        return Status::Ok();
    }
    // The backup is written before the rewrite, so a failed rewrite still leaves the original
    // bytes saved beside the file.
    if (Status s = writeDatedBackup(file, original, today, result.backupPath); !s) {
        return s;
    }
    const std::vector<DrawRecord> repaired = repairedDraws(records);
    // The rewrite goes through path + "~", and result.changed stays false if it fails.
    if (Status s = file.rewrite(repaired, file.path() + "~"); !s) {
        return s;
    }
    result.changed = true;
    result.kept = repaired.size();
    return Status::Ok();
}

} // namespace tessaro
