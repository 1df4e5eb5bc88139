// The generation settings: the spinner couplings the window runs on mouse events, the cross-sum
// bounds that never cross, and setting a field by its settings-store name.
#include "analysis/GenerationSettings.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(GeneratorSettings, SpinnerCouplings) {
    GenerationSettings s;
    s.UpDown15 = 4;
    s.UpDown16 = 1;
    UpDown15MouseUpDown(s);
    UpDown16MouseUpDown(s);
    EXPECT_EQ(s.UpDown15Max, 5); // 6 - odd minimum
    EXPECT_EQ(s.UpDown16Max, 2); // 6 - even minimum

    s.UpDown3 = 3;
    s.UpDown9 = 1;
    UpDown3MouseDown(s);
    EXPECT_EQ(s.UpDown9Max, 3);
    EXPECT_EQ(s.UpDown3Min, 1);
    s.UpDown9 = 2;
    UpDown9MouseUp(s);
    EXPECT_EQ(s.UpDown3Min, 2);
    EXPECT_EQ(s.UpDown9Max, 3);
}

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
        EXPECT_EQ(c.lowest ? s.UpDown1 : s.UpDown2, c.taken ? c.value : (c.lowest ? 50 : 250));
    }
}

TEST(GeneratorSettings, SetByStoreName) {
    struct Case {
        const char* name;
        const char* value;
        bool ok;
    };
    const Case cases[] = {
        {"Chekcbox15", "1", true},  {"UpDown7", "30000", true}, {"UpDown7", "30001", false},
        {"UpDown6", "3", false},    {"UpDown7", "x", false},    {"Chekcbox21", "1", false},
        {"CheckBox15", "1", false}, {"Chekcbox20", "2", false},
    };
    for (const Case& c : cases) {
        GenerationSettings s;
        EXPECT_EQ(applySetting(s, c.name, c.value).ok(), c.ok) << c.name << "=" << c.value;
    }
    GenerationSettings s;
    ASSERT_TRUE(applySetting(s, "Chekcbox15", "1").ok());
    ASSERT_TRUE(applySetting(s, "UpDown18", "42").ok());
    EXPECT_TRUE(s.CheckBox15);
    EXPECT_EQ(s.UpDown18, 42);
}

} // namespace
} // namespace tessaro
