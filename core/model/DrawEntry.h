// Manual changes of the draw file: the entry of a draw (a correction of a stored date, an
// insertion between stored draws or an append after the latest) through the entry window, and
// the deletion of the current draw's date. Both keep the file in date order, replace it
// atomically and end with the evaluation.
#pragma once

#include "history/DrawCheck.h"
#include "model/MainState.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace tessaro {

/// The fields of the entry window DrawEntryDialog, pre-filled from the anchor draw.
struct DrawEntryForm {
    DayNumber date = 0;
    std::array<int32_t, 6> numbers{};           ///< Edit1..Edit6, 1..49
    int32_t bonus = 49;                         ///< bonus, 1..49
    int32_t superDigit = 9;                     ///< Superzahl digit ("S:"), 0..9, hidden
    std::array<std::string, 7> spiel77Digits{}; ///< Spiel 77 digits as text, hidden
    std::array<std::string, 6> super6Digits{};  ///< Super 6 digits as text, hidden
};

/// A value of the entry window that cannot be stored: which field, and why.
struct EntryProblem {
    DrawField field = DrawField::Date;
    size_t position = 0; ///< for a number: its field 0..5 (Edit1..Edit6); for digits: 0..6
    std::string message; ///< names the field, e.g. "3. Zahl: Zahl 5 doppelt"
};

/// Checks the entry window's values by the rule of a valid draw (the one the health check and
/// every writer apply); nullopt when they may be stored. The first problem in field order.
std::optional<EntryProblem> checkDrawEntry(const DrawEntryForm& form);

/// What a manual entry did to the file.
enum class EntryChange { None, Appended, Inserted, Corrected };

struct EntryResult {
    EntryChange change = EntryChange::None;
    DrawRecord record;            ///< the record written
    size_t replaced = 0;          ///< stored records of its date it replaced
    size_t droppedWednesdays = 0; ///< Wednesday draws before 4 June 1986 the rewrite dropped
    std::string backupPath;       ///< the copy kept before a rewrite that dropped records
};

/// onEnterDraw ("Eingeben"): the anchor is the first sound draw dated on the "Datenbank" date,
/// else the latest sound draw; the window is shown pre-filled with it, and on OK the entered
/// draw (numbers sorted) is appended after the latest draw or merged in, replacing every record
/// of its date. A merge that would drop old Wednesday draws asks first, naming how many, and
/// keeps a dated copy of the file. The evaluation then shows the entered draw (the anchor when
/// nothing was stored). An empty or missing draw file, values that are no valid draw
/// (checkDrawEntry) or a failed write are returned as an error with the file unchanged.
Status onEnterDraw(MainState& state, EntryResult* result = nullptr);

/// deleteCurrentDraw ("Löschen"): asks whether to delete the current draw (naming it), keeps a
/// dated copy of the file, removes every record dated currentDate and runs the evaluation. removed
/// (optional) receives how many records went, backupPath where the copy is.
Status deleteCurrentDraw(MainState& state, size_t* removed = nullptr,
                         std::string* backupPath = nullptr);

/// The records with the entered one merged in: every record of its date replaced, Wednesday
/// draws before 4 June 1986 dropped (counted in dropped), the rest in order.
std::vector<DrawRecord> mergeEnteredDraw(std::span<const DrawRecord> stored,
                                         const DrawRecord& entered, size_t& replaced,
                                         size_t& dropped);

/// Status panel 1 after a rewrite that dropped old Wednesday draws.
std::string droppedWednesdaysNotice(size_t dropped);

/// "Sa 15.11.25  1 2 3 4 5 6, Zusatzzahl 7": a draw as the questions name it.
std::string drawForQuestion(const DrawRecord& record, const WeekdayNames& names);

} // namespace tessaro
