// The health check of the draw file: which records are damaged (values no writer of the
// program stores), where the date order breaks or a date repeats, and which draw days of the
// weekday schedule have no record. The readers keep their arithmetic; this check only reports,
// and repairedDraws() gives what a repair writes back.
#pragma once

#include "base/Date.h"
#include "base/Status.h"
#include "history/DrawFile.h"
#include "history/DrawRecord.h"

#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace tessaro {

/// A draw date as the file may hold it: finite, whole, within 1899-12-31 .. 9999-12-31.
bool isSoundDrawDate(DayNumber date);

/// What is wrong with one record's values ("" for a sound record), in German, e.g.
/// "Zahl 3 ist 50 (erlaubt 1..49); Zahl 12 doppelt".
std::string recordDamage(const DrawRecord& record);

/// recordDamage(record).empty(), without building the text. This is the one rule of a valid
/// draw that every writer applies before it stores a record: a whole date within the calendar
/// above, six different numbers 1..49, a bonus 1..49 that is none of them, a Superzahl 0..9
/// and Spiel 77 / Super 6 digits 0..9.
bool isSoundRecord(const DrawRecord& record);

/// Which value of a draw a fault lies in.
enum class DrawField { Date, Number, Bonus, SuperDigit, Spiel77, Super6 };

struct DrawFault {
    DrawField field = DrawField::Date;
    size_t position = 0; ///< for a number: its place 0..5 in Numbers (the repeat, not the first)
    std::string what;    ///< in German, as recordDamage says it
};

/// The faults of recordDamage one by one, with the value each lies in; empty for a sound record.
std::vector<DrawFault> drawFaults(const DrawRecord& record);

struct RecordFinding {
    size_t index = 0; ///< record number in the file, from 0
    DayNumber date{}; ///< the date as stored (may be NaN or out of range)
    std::string what; ///< what is wrong
};

/// The draw days without a record, in date order, kept as runs of days between the records: one
/// far-off date spans hundreds of thousands of them, and counting them or showing the first few
/// must not walk them all.
class MissingDrawDays {
public:
    /// Days from..to (both included) hold no record; their Saturdays are draw days, and their
    /// Wednesdays too when wednesdays is set.
    struct Run {
        DayNumber from = 0;
        DayNumber to = 0;
        bool wednesdays = false;
    };

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = DayNumber;
        using difference_type = std::ptrdiff_t;
        using pointer = const DayNumber*;
        using reference = DayNumber;

        Iterator() = default;
        DayNumber operator*() const { return m_day; }
        Iterator& operator++();
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const {
            return m_run == other.m_run && (m_run == m_end || m_day == other.m_day);
        }

    private:
        friend class MissingDrawDays;
        Iterator(const Run* run, const Run* end);
        const Run* m_run = nullptr;
        const Run* m_end = nullptr;
        DayNumber m_day = 0;
    };

    /// Adds the draw days of from..to; runs come in date order. An empty range adds nothing.
    void addRun(DayNumber from, DayNumber to, bool wednesdays);

    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    Iterator begin() const { return {m_runs.data(), m_runs.data() + m_runs.size()}; }
    Iterator end() const { return {m_runs.data() + m_runs.size(), m_runs.data() + m_runs.size()}; }

private:
    std::vector<Run> m_runs; ///< only runs with at least one draw day
    size_t m_count = 0;
};

struct DrawFileHealth {
    std::vector<RecordFinding> damaged;    ///< records a repair drops
    std::vector<RecordFinding> outOfOrder; ///< sound records dated before their predecessor
    std::vector<RecordFinding> copies;     ///< exact copies of an earlier record
    std::vector<RecordFinding> doubled;    ///< other records of a date stored before
    MissingDrawDays missingDrawDays;       ///< Wednesdays and Saturdays without a record
    size_t trailingBytes = 0;              ///< a partial record at the end of the file
    /// Nothing a repair would change. Two different records of one date may stand in the file
    /// (an update stores a draw and its correction) and missing days cannot be repaired: both
    /// are reported only.
    bool healthy() const {
        return damaged.empty() && outOfOrder.empty() && copies.empty() && trailingBytes == 0;
    }
};

/// Checks every record. Draw days are the Saturdays from the first sound record on and the
/// Wednesdays from the first Wednesday record on, up to the last sound record; a Sunday record
/// stands for the Saturday before it.
DrawFileHealth checkDraws(std::span<const DrawRecord> records);

/// Reads the draw file and checks it: checkDraws over its records, and a partial record at its
/// end.
Status checkDrawFile(const DrawFile& file, std::vector<DrawRecord>& records,
                     DrawFileHealth& health);

/// The records a repair writes: the damaged ones and exact copies of an earlier record
/// dropped, the rest in date order (records of one date keep their order).
std::vector<DrawRecord> repairedDraws(std::span<const DrawRecord> records);

struct RepairResult {
    bool changed = false;   ///< false: the file was sound and is left as it was
    size_t before = 0;      ///< records before the repair
    size_t kept = 0;        ///< records written
    std::string backupPath; ///< the copy of the old file
};

/// Rewrites the draw file with repairedDraws (atomically), after keeping the old file byte for
/// byte beside it as NAME.YYYY-MM-DD.bak (.2.bak, ... when that exists). A sound file is left
/// alone; a partial record at the end is dropped. The caller holds the data folder's lock.
Status repairDrawFile(const DrawFile& file, DayNumber today, RepairResult& result);

/// The findings as text lines, one per finding, for the CLI and the window.
std::vector<std::string> describeHealth(const DrawFileHealth& health, size_t maxMissingDays = 50,
                                        const WeekdayNames& names = WeekdayNames::german());

} // namespace tessaro
