// The slot validation and the mapping of rows to the window's component names.
#include "model/TipSheet.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tessaro;

namespace {

// Leading zeros and a plus sign are dropped. Anything else that is not a whole number 1..49, an
// overflowing one included, becomes empty.
TEST(TipSheet, SlotValidationKeepsOnlyCanonicalNumbersFrom1To49) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"", ""},    {"4", "4"},  {"49", "49"}, {"5", "5"},  {"50", ""},
        {"0", ""},   {"07", "7"}, {"007", "7"}, {"-", ""},   {"-3", ""},
        {"+8", "8"}, {"1x", ""},  {"abc", ""},  {"490", ""}, {"99999999999", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(validatedSlotText(c.typed), c.shown) << '"' << c.typed << '"';
    }
}

TEST(TipSheet, ValuesGoThroughTheValidation) {
    TipSheet sheet;
    // setValue goes through the same validation, so 0 becomes an empty slot, and value reads an
    // empty or invalid slot as 0.
    sheet.setValue(3, 2, 0);
    EXPECT_EQ(sheet.row(3).slots[1], "");
    sheet.setValue(3, 2, 17);
    EXPECT_EQ(sheet.row(3).slots[1], "17");
    EXPECT_EQ(sheet.value(3, 2), 17);
    sheet.setText(3, 3, "023");
    EXPECT_EQ(sheet.value(3, 3), 23);
    sheet.row(3).slots[3] = "junk"; // only a direct write can get past the validation
    EXPECT_EQ(sheet.value(3, 4), 0);
    EXPECT_EQ(sheet.value(3, 5), 0);
}

// Edit numbers are not a plain six-per-row grid: rows 1..6 give 1..36, row 7 starts at 43 and row
// 9 at 56. Each expected pair pins one end of a block.
TEST(TipSheet, RowsMapToTheirEditsAndLabels) {
    EXPECT_EQ(editNumber(1, 1), 1);
    EXPECT_EQ(editNumber(6, 6), 36);
    EXPECT_EQ(editNumber(7, 1), 43);
    EXPECT_EQ(editNumber(8, 6), 54);
    EXPECT_EQ(editNumber(9, 1), 56);
    EXPECT_EQ(editNumber(12, 6), 79);
    EXPECT_EQ(rowLabelName(2), "Label30");
    EXPECT_EQ(rowLabelName(10), "Label61");
    EXPECT_EQ(hitsLabelName(7), "Label45");
    EXPECT_EQ(hitsLabelName(9), "Label65");
    EXPECT_EQ(crossSumLabelName(8), "Label50");
    EXPECT_EQ(crossSumLabelName(12), "Label72");
}

} // namespace
