/*
 * Every slot write goes through validatedSlotText, so a slot holds "" or the decimal text of
 * 1..49; the tables map a 1-based row to its controls' numbers for the name functions.
 */
#include "model/TipSheet.h"

#include "base/Text.h"

namespace tessaro {

namespace {
constexpr std::array<int, kRows> kFirstEdit = {1, 7, 13, 19, 25, 31, 43, 49, 56, 62, 68, 74};
constexpr std::array<int, kRows> kRowLabel = {28, 30, 31, 32, 33, 34, 46, 48, 62, 61, 63, 64};
constexpr std::array<int, kRows> kHitsLabel = {22, 23, 24, 25, 26, 27, 45, 47, 65, 66, 69, 70};
constexpr std::array<int, kRows> kCrossLabel = {36, 37, 38, 39, 40, 41, 49, 50, 67, 68, 71, 72};

size_t idx(int row) {
    return static_cast<size_t>(row - 1);
}
} // namespace

// Out-of-range or unreadable text gives ""; readable text is rewritten by std::to_string, so texts
// read as the same value end alike.
std::string validatedSlotText(std::string_view text) {
    const auto v = toInt(text);
    if (!v || *v < 1 || *v > 49) {
        return {};
    }
    return std::to_string(*v);
}

int TipSheet::value(int r, int p) const {
    const auto v = toInt(row(r).slots[static_cast<size_t>(p - 1)]);
    return v ? *v : 0;
}

void TipSheet::setValue(int r, int p, int v) {
    setText(r, p, std::to_string(v));
}

void TipSheet::setText(int r, int p, std::string_view text) {
    row(r).slots[static_cast<size_t>(p - 1)] = validatedSlotText(text);
}

// Example: row 2, position 6 gives 7 + 6 - 1 = 12; row and position are 1-based.
int editNumber(int row, int position) {
    return kFirstEdit[idx(row)] + position - 1;
}
std::string rowLabelName(int row) {
    return "Label" + std::to_string(kRowLabel[idx(row)]);
}
std::string hitsLabelName(int row) {
    return "Label" + std::to_string(kHitsLabel[idx(row)]);
}
std::string crossSumLabelName(int row) {
    return "Label" + std::to_string(kCrossLabel[idx(row)]);
}

} // namespace tessaro
