// The generation settings: the spinner couplings the window runs on mouse events, the cross-sum
// bounds that never cross, and setting a field by its settings-store name.
#include "analysis/GenerationSettings.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

// Both couplings run before the checks, so the test only pins down the end state. Each minimum's
// upper bound leaves room for the other minimum within six.
TEST(GeneratorSettings, SpinnerCouplings) {
    GenerationSettings s;
    s.minEven = 4;
    s.minOdd = 1;
    coupleMinEven(s);
    coupleMinOdd(s);
    EXPECT_EQ(s.minEvenMax, 5); // 6 - odd minimum
    EXPECT_EQ(s.minOddMax, 2);  // 6 - even minimum

    // The minimum's upper bound follows the current maximum (3), and the maximum's lower bound
    // follows the current minimum (1). Raising the minimum to 2 and coupling again moves only the
    // maximum's lower bound; the minimum's cap stays at 3.
    s.maxOverlap = 3;
    s.minOverlap = 1;
    coupleMaxOverlap(s);
    EXPECT_EQ(s.minOverlapMax, 3);
    EXPECT_EQ(s.maxOverlapMin, 1);
    s.minOverlap = 2;
    coupleMinOverlap(s);
    EXPECT_EQ(s.maxOverlapMin, 2);
    EXPECT_EQ(s.minOverlapMax, 3);
}

// Each case starts from fresh settings, whose bounds the expectations take to be 50 and 250. A
// refused value leaves the bound at that default and returns a Status whose message names both
// values.
TEST(GeneratorSettings, CrossSumBoundsNeverCross) {
    struct Case {
        bool lowest;
        int value;
        bool taken;
        const char* refusal;
    };
    const Case cases[] = {
        {true, 250, true, ""}, // equal bounds leave one cross sum
        {true, 251, false, "Die kleinste Quersumme (251) darf nicht über der größten (250) liegen"},
        {false, 50, true, ""},
        {false, 49, false, "Die größte Quersumme (49) darf nicht unter der kleinsten (50) liegen"},
    };
    for (const Case& c : cases) {
        GenerationSettings s;
        const Status st = setCrossSumBound(s, c.lowest, c.value);
        EXPECT_EQ(st.ok(), c.taken) << c.value;
        EXPECT_EQ(st.ok() ? "" : st.message(), c.refusal);
        // Picks the bound that was set and expects either the new value or the untouched default
        // of that same bound.
        EXPECT_EQ(c.lowest ? s.crossSumMin : s.crossSumMax,
                  c.taken ? c.value : (c.lowest ? 50 : 250));
    }
}

// applySetting takes either a settings-store name or a field name, matched exactly. A correctly
// spelled "CheckBox15", an unknown "Chekcbox21" and a capitalised field name are refused. A value
// is refused when it is not a number, is outside the field's range (UpDown7 takes 30000 but not
// 30001), or is 2 for a checkbox.
TEST(GeneratorSettings, SetByStoreNameOrDomainName) {
    struct Case {
        const char* name;
        const char* value;
        bool ok;
    };
    const Case cases[] = {
        {"Chekcbox15", "1", true},
        {"UpDown7", "30000", true},
        {"UpDown7", "30001", false},
        {"UpDown6", "3", false},
        {"UpDown7", "x", false},
        {"Chekcbox21", "1", false},
        {"CheckBox15", "1", false},
        {"Chekcbox20", "2", false},
        // The code's names reach the same fields, with the same ranges.
        {"maxRunsThousands", "30000", true},
        {"maxRunsThousands", "30001", false},
        {"onlyPreferredNumbers", "1", true},
        {"OnlyPreferredNumbers", "1", false},
    };
    for (const Case& c : cases) {
        GenerationSettings s;
        EXPECT_EQ(applySetting(s, c.name, c.value).ok(), c.ok) << c.name << "=" << c.value;
    }
    // One settings object receives a store-name write and then a field-name write. UpDown18 and
    // secondRecentDraws change the same field: 42, then 43.
    GenerationSettings s;
    ASSERT_TRUE(applySetting(s, "Chekcbox15", "1").ok());
    ASSERT_TRUE(applySetting(s, "UpDown18", "42").ok());
    EXPECT_TRUE(s.onlyPreferredNumbers);
    EXPECT_EQ(s.secondRecentDraws, 42);
    ASSERT_TRUE(applySetting(s, "secondRecentDraws", "43").ok());
    EXPECT_EQ(s.secondRecentDraws, 43);
}

} // namespace
} // namespace tessaro
