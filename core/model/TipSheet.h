// The tip sheet: twelve rows of six slots as the edit boxes hold them (texts), with the lock
// flag, the hit colours and the two result labels of each row.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tessaro {

/// Repeated: the slot repeats a number of the row and scores nothing (a warning colour).
enum class SlotColour { Normal, Lime, Yellow, Repeated };

struct TipRow {
    std::array<std::string, 6> slots; ///< "" or the canonical text of 1..49
    std::array<SlotColour, 6> colours{};
    bool locked = false;  ///< red row label: kept by the generator
    std::string hits;     ///< hits label text
    bool hitsRed = false; ///< hits label font red (three or more hits)
    std::string crossSum; ///< cross-sum label text
    std::string hint;     ///< why a slot has a warning colour; "" when none has
};

inline constexpr int kRows = 12;
inline constexpr int kSlots = 6;

struct TipSheet {
    std::array<TipRow, kRows> rows;

    /// Row 1..12, position 1..6.
    TipRow& row(int r) { return rows[static_cast<size_t>(r - 1)]; }
    const TipRow& row(int r) const { return rows[static_cast<size_t>(r - 1)]; }
    /// Slot value 0..49 (empty text = 0, unreadable text = 0).
    int value(int r, int p) const;
    /// Writes a value through the slot validation: 0 and out-of-range values leave it empty.
    void setValue(int r, int p, int v);
    /// Writes a text through the slot validation (typed input, loaded files).
    void setText(int r, int p, std::string_view text);
};

/// The slot validation of typed input (validatedSlotText): the text a slot ends up with.
std::string validatedSlotText(std::string_view text);

/// Edit box number of row 1..12, position 1..6 (row 7 slot 1 is 43).
int editNumber(int row, int position);
/// Component names of a row's controls.
std::string rowLabelName(int row);      ///< "Label28" .. "Label64"
std::string hitsLabelName(int row);     ///< "Label22" .. "Label70"
std::string crossSumLabelName(int row); ///< "Label36" .. "Label72"

} // namespace tessaro
