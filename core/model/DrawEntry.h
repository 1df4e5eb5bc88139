// Manual changes of the draw file: the entry of a draw (a correction of a stored date, an
// insertion between stored draws or an append after the latest) through the entry window, and
// the deletion of the current draw's date. Both keep the file in date order, replace it
// atomically and end with the evaluation.
#pragma once

#include "model/MainState.h"

#include <array>
#include <cstddef>
#include <string>

namespace tessaro {

/// The fields of the entry window TForm3, pre-filled from the anchor draw.
struct DrawEntryForm {
    DayNumber DateTimePicker1 = 0;
    std::array<int32_t, 6> numbers{}; ///< Edit1..Edit6, 1..49
    int32_t Edit7 = 49;               ///< bonus, 1..49
    int32_t Edit8 = 9;                ///< Superzahl digit ("S:"), 0..9, hidden
    std::array<std::string, 7> S77{}; ///< Spiel 77 digits as text, hidden
    std::array<std::string, 6> SS{};  ///< Super 6 digits as text, hidden
};

/// What a manual entry did to the file.
enum class EntryChange { None, Appended, Inserted, Corrected };

struct EntryResult {
    EntryChange change = EntryChange::None;
    DrawRecord record;            ///< the record written
    size_t replaced = 0;          ///< stored records of its date it replaced
    size_t droppedWednesdays = 0; ///< Wednesday draws before 4 June 1986 the rewrite dropped
};

/// BitBtn8Click ("Eingeben"): the anchor is the first draw dated on the "Datenbank" date, else
/// the latest draw; the window is shown pre-filled with it, and on OK the entered draw (numbers
/// sorted) is appended after the latest draw or merged in, replacing every record of its date.
/// An empty or missing draw file, a value out of range or a failed write is returned as an
/// error with the file unchanged; the evaluation then shows the anchor's date.
Status BitBtn8Click(MainState& state, EntryResult* result = nullptr);

/// BitBtn4Click ("Löschen"): removes every record dated Datum1 and runs the evaluation.
/// removed (optional) receives how many records went.
Status BitBtn4Click(MainState& state, size_t* removed = nullptr);

/// The records with the entered one merged in: every record of its date replaced, Wednesday
/// draws before 4 June 1986 dropped (counted in dropped), the rest in order.
std::vector<DrawRecord> mergeEnteredDraw(std::span<const DrawRecord> stored,
                                         const DrawRecord& entered, size_t& replaced,
                                         size_t& dropped);

/// Status panel 1 after a rewrite that dropped old Wednesday draws.
std::string droppedWednesdaysNotice(size_t dropped);

} // namespace tessaro
