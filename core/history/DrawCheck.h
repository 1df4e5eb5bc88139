// The health check of the draw file: which records are damaged (values no writer of the
// program stores), where the date order breaks or a date repeats, and which draw days of the
// weekday schedule have no record. The readers keep their arithmetic; this check only reports,
// and repairedDraws() gives what a repair writes back.
#pragma once

#include "base/Date.h"
#include "base/Status.h"
#include "history/DrawFile.h"
#include "history/DrawRecord.h"

#include <span>
#include <string>
#include <vector>

namespace tessaro {

/// A draw date as the file may hold it: finite, whole, within 1899-12-31 .. 9999-12-31.
bool isSoundDrawDate(DayNumber date);

/// What is wrong with one record's values ("" for a sound record), in German, e.g.
/// "Zahl 3 ist 50 (erlaubt 1..49); Zahl 12 doppelt".
std::string recordDamage(const DrawRecord& record);

/// recordDamage(record).empty(), without building the text.
bool isSoundRecord(const DrawRecord& record);

struct RecordFinding {
    size_t index = 0; ///< record number in the file, from 0
    DayNumber date{}; ///< the date as stored (may be NaN or out of range)
    std::string what; ///< what is wrong
};

struct DrawFileHealth {
    std::vector<RecordFinding> damaged;     ///< records a repair drops
    std::vector<RecordFinding> outOfOrder;  ///< sound records dated before their predecessor
    std::vector<RecordFinding> copies;      ///< exact copies of an earlier record
    std::vector<RecordFinding> doubled;     ///< other records of a date stored before
    std::vector<DayNumber> missingDrawDays; ///< Wednesdays and Saturdays without a record
    /// Nothing a repair would change. Two different records of one date may stand in the file
    /// (an update stores every line of a day's answer) and missing days cannot be repaired:
    /// both are reported only.
    bool healthy() const { return damaged.empty() && outOfOrder.empty() && copies.empty(); }
};

/// Checks every record. Draw days are the Saturdays from the first sound record on and the
/// Wednesdays from the first Wednesday record on, up to the last sound record; a Sunday record
/// stands for the Saturday before it.
DrawFileHealth checkDraws(std::span<const DrawRecord> records);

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
/// alone. The caller holds the data folder's lock.
Status repairDrawFile(const DrawFile& file, DayNumber today, RepairResult& result);

/// The findings as text lines, one per finding, for the CLI and the window.
std::vector<std::string> describeHealth(const DrawFileHealth& health, size_t maxMissingDays = 50,
                                        const WeekdayNames& names = WeekdayNames::german());

} // namespace tessaro
