// The navigator steps over a small draw file with Wednesday, Thursday and Saturday draws.
#include "model/Navigator.h"

#include "TestSupport.h"
#include "analysis/GenerationSettings.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/TipSheet.h"
#include "model/View.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tessaro;
using namespace tessaro::test;

namespace {

// Each test starts from the five records below, which SetUp writes to the draw file. A test that
// changes a record or wants another file rewrites the file in its own body, after SetUp has run.
class Navigator : public ::testing::Test, protected ScriptedModel {
protected:
    // 0 Wed, 1 Thu, 2 Sat, 3 Wed, 4 Sat
    std::vector<DrawRecord> draws = {
        draw(ymd(2013, 10, 9), {1, 2, 3, 4, 5, 6}, 7),
        draw(ymd(2013, 10, 10), {7, 8, 9, 10, 11, 12}, 13),
        draw(ymd(2013, 10, 12), {3, 11, 19, 27, 35, 44}, 8, 4),
        draw(ymd(2013, 10, 16), {13, 14, 15, 16, 17, 18}, 19),
        draw(ymd(2013, 10, 19), {19, 20, 21, 22, 23, 24}, 25),
    };

    void SetUp() override { writeDraws(state.files.drawFile().path(), draws); }
};

TEST_F(Navigator, StepShowsTheRecordWithTwoBlankCaptionsAndChecksTheSheet) {
    // Record 2 gets Spiel 77 and Super 6 digits and is written again, so the step back from index
    // 3 reads them from the file.
    DrawRecord& shown = draws[2];
    shown.spiel77Digits = {1, 2, 3, 4, 5, 6, 7};
    shown.super6Digits = {6, 5, 4, 3, 2, 1};
    writeDraws(state.files.drawFile().path(), draws);
    // Row 1 shares 3, 11 and 44 with record 2, which gives 3 hits. The check also puts the row in
    // ascending order, so slot 0 becomes "1".
    state.sheet.row(1).slots = {"44", "3", "11", "1", "2", "4"};
    state.draw.index = 3;

    ASSERT_TRUE(stepBack(state).ok());

    EXPECT_EQ(state.draw.index, 2);
    EXPECT_EQ(state.draw.date, ymd(2013, 10, 12));
    // Slot 0 stays 0, slots 1 to 6 hold the six numbers, and the last two hold the record's 8 and
    // 4.
    EXPECT_EQ(state.draw.numbers, (std::array<int32_t, 9>{0, 3, 11, 19, 27, 35, 44, 8, 4}));
    EXPECT_EQ(state.view.currentDrawCaption, "Sa 12.10.13    3  11  19  27  35  44");
    EXPECT_EQ(state.view.navigatorCaption, state.view.currentDrawCaption);
    // The cross sum is 3+11+19+27+35+44 = 139.
    EXPECT_EQ(state.view.currentCrossSumCaption, "QS: 139");
    EXPECT_EQ(state.view.bonusCaption, "ZZ: 8");
    EXPECT_EQ(state.draw.spiel77Number, "1234567");
    EXPECT_EQ(state.view.spiel77Caption, "Sa 12.10.13    1  2  3  4  5  6  7");
    EXPECT_EQ(state.draw.super6Number, "654321");
    EXPECT_EQ(state.view.super6Caption, "Sa 12.10.13    6  5  4  3  2  1");
    EXPECT_EQ(state.window.chosenDatePicker.date, ymd(2013, 10, 12));
    EXPECT_EQ(state.sheet.row(1).hits, "3");
    EXPECT_EQ(state.sheet.row(1).slots[0], "1");
}

struct StepCase {
    const char* name;
    int32_t from;
    int direction; ///< -1 back, +1 forward
    bool saturday;
    bool wednesday;
    int32_t to;
};

// The two flags say whether Saturday and Wednesday records are admitted; Thursday records are
// always admitted. Worked case: forward from 3 with both off rejects Saturday 4, turns round,
// rejects Saturday 2 and lands on Thursday 1.
TEST_F(Navigator, StepsClampAtBothEndsAndFollowTheSkipRule) {
    const std::vector<StepCase> cases = {
        {"back from the second record", 1, -1, true, true, 0},
        {"back at the first record", 0, -1, true, true, 0},
        {"forward at the last record", 4, +1, true, true, 4},
        {"forward to the last record", 3, +1, true, true, 4},
        {"Thursday is never skipped", 0, +1, true, true, 1},
        {"back over a Wednesday", 4, -1, true, false, 2},
        {"back onto a Thursday with both boxes off", 2, -1, false, false, 1},
        {"forward over a Wednesday", 1, +1, true, false, 2},
        // Only rejected records lie ahead: the step turns round to the nearest admitted one.
        {"back into Wednesdays at the start", 1, -1, true, false, 1},
        {"forward into Saturdays at the end", 3, +1, false, true, 3},
        {"forward with both boxes off", 3, +1, false, false, 1},
        {"a position past the end is clamped", 9, -1, true, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state.settings.saturdayDraws = c.saturday;
        state.settings.wednesdayDraws = c.wednesday;
        state.draw.index = c.from;
        // A step must never fail while the file exists, whatever the flags.
        ASSERT_TRUE((c.direction < 0 ? stepBack(state) : stepForward(state)).ok());
        EXPECT_EQ(state.draw.index, c.to);
        EXPECT_EQ(state.draw.date, draws[static_cast<size_t>(c.to)].date);
        // After every step the date picker follows the shown draw.
        EXPECT_EQ(state.window.chosenDatePicker.date, state.draw.date);
    }
}

// The file holds only the Saturday record, with Saturdays switched off. Both steps still stay on
// index 0 and show it; the caption is cleared first to prove the step wrote it.
TEST_F(Navigator, OneRecordFileKeepsShowingItEvenWhenItIsSkipped) {
    writeDraws(state.files.drawFile().path(), {draws[2]});
    state.settings.saturdayDraws = false;
    using Step = Status (*)(MainState&);
    for (Step stepper : {Step{&stepBack}, Step{&stepForward}}) {
        state.draw.index = 0;
        state.view.navigatorCaption.clear();
        ASSERT_TRUE(stepper(state).ok());
        EXPECT_EQ(state.draw.index, 0);
        EXPECT_EQ(state.view.navigatorCaption, "Sa 12.10.13    3  11  19  27  35  44");
    }
}

// With no records the index and the caption stay as they were. The sheet check still runs against
// the held numbers 1 to 6, so row 1, holding 1 to 6, gets 6 hits.
TEST_F(Navigator, EmptyFileKeepsTheDrawAndStillChecks) {
    writeDraws(state.files.drawFile().path(), {});
    state.draw.numbers = {0, 1, 2, 3, 4, 5, 6, 7, 0};
    state.draw.index = 3;
    state.view.navigatorCaption = "before";
    state.sheet.row(1).slots = {"1", "2", "3", "4", "5", "6"};
    ASSERT_TRUE(stepForward(state).ok());
    EXPECT_EQ(state.draw.index, 3);
    EXPECT_EQ(state.view.navigatorCaption, "before");
    EXPECT_EQ(state.sheet.row(1).hits, "6");
}

TEST_F(Navigator, MissingFileIsAnError) {
    std::filesystem::remove(state.files.drawFile().path());
    // Without a draw file the step returns a non-ok status.
    EXPECT_FALSE(stepBack(state).ok());
}

} // namespace
