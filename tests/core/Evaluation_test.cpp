// The evaluation picks the draw of the chosen date and checks the sheet against it.
#include "model/Evaluation.h"

#include "TestSupport.h"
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

// Three draws in date order; the 12 Oct draw has Superzahl digit 4. ScriptedModel supplies the
// state and the host that collects messages.
class Evaluation : public ::testing::Test, protected ScriptedModel {
protected:
    std::vector<DrawRecord> draws = {
        draw(ymd(2013, 10, 9), {1, 2, 3, 4, 5, 6}, 7),
        draw(ymd(2013, 10, 12), {3, 11, 19, 27, 35, 44}, 8, 4),
        draw(ymd(2013, 10, 16), {13, 14, 15, 16, 17, 18}, 19),
    };

    void SetUp() override {
        // Row 1 is filled in unsorted order; the evaluation sorts it before counting hits.
        state.sheet.row(1).slots = {"44", "35", "3", "1", "2", "4"};
        writeDraws(state.files.drawFile().path(), draws);
    }
};

TEST_F(Evaluation, ChosenDatePicksTheFirstDrawOnOrAfterIt) {
    struct Case {
        const char* name;
        DayNumber chosen;
        int32_t position;
    };
    // Each case gives a chosen date and the index of the draw expected in draws. A date past the
    // latest draw falls back to the latest (index 2), and one before the first picks index 0.
    const std::vector<Case> cases = {
        {"equal to a draw", ymd(2013, 10, 12), 1},
        {"between two draws", ymd(2013, 10, 10), 1},
        {"before the first draw", ymd(2000, 1, 1), 0},
        {"equal to the latest draw", ymd(2013, 10, 16), 2},
        {"after the latest draw", ymd(2020, 5, 5), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state.window.chosenDatePicker.date = c.chosen;
        ASSERT_TRUE(evaluateChosenDraw(state).ok());
        const DrawRecord& expected = draws[static_cast<size_t>(c.position)];
        EXPECT_EQ(state.draw.index, c.position);
        EXPECT_EQ(state.draw.date, expected.date);
        // The draw's numbers are stored from index 1 on, so numbers[1] holds the first main
        // number.
        EXPECT_EQ(state.draw.numbers[1], expected.numbers[0]);
        // The picker moves to the date of the draw that was picked, so a second press finds the
        // same draw.
        EXPECT_EQ(state.window.chosenDatePicker.date, expected.date);
        // Pressing again keeps the same draw.
        ASSERT_TRUE(evaluateChosenDraw(state).ok());
        EXPECT_EQ(state.draw.index, c.position);
    }
}

TEST_F(Evaluation, ShowsThreeBlankCaptionsAndChecksTheSheet) {
    DrawRecord& shown = draws[1];
    shown.spiel77Digits = {1, 2, 3, 4, 5, 6, 7};
    shown.super6Digits = {6, 5, 4, 3, 2, 1};
    writeDraws(state.files.drawFile().path(), draws);
    state.window.chosenDatePicker.date = ymd(2013, 10, 12);

    ASSERT_TRUE(evaluateChosenDraw(state).ok());

    EXPECT_EQ(state.view.currentDrawCaption, "Sa 12.10.13     3  11  19  27  35  44");
    EXPECT_EQ(state.view.navigatorCaption, state.view.currentDrawCaption);
    // Cross sum of the shown draw: 3+11+19+27+35+44 = 139.
    EXPECT_EQ(state.view.currentCrossSumCaption, "QS: 139");
    EXPECT_EQ(state.view.bonusCaption, "ZZ: 8");
    EXPECT_EQ(state.view.spiel77Caption, "Sa 12.10.13   1 2 3 4 5 6 7 ");
    EXPECT_EQ(state.view.super6Caption, "Sa 12.10.13   6 5 4 3 2 1 ");
    // Index 8 of the current draw holds the Superzahl digit given to draw() as the fourth
    // argument.
    EXPECT_EQ(state.draw.numbers[8], 4);
    EXPECT_EQ(state.window.windowStart, ymd(2013, 10, 12));
    EXPECT_EQ(state.sheet.row(1).slots,
              (std::array<std::string, 6>{"1", "2", "3", "4", "35", "44"}));
    // The sorted row 1 2 3 4 35 44 shares 3, 35 and 44 with the draw, which gives 3 hits.
    EXPECT_EQ(state.sheet.row(1).hits, "3");
}

TEST_F(Evaluation, MissingFileIsCreatedEmptyAndNothingIsChecked) {
    std::filesystem::remove(state.files.drawFile().path());
    ASSERT_TRUE(evaluateChosenDraw(state).ok());
    // With no draw file, the user is told to load the draws first, an empty file is created, and
    // the sheet is left unchecked.
    EXPECT_EQ(host.messages,
              (std::vector<std::string>{"Lesen Sie zuerst die Daten der Ziehungen ein"}));
    EXPECT_TRUE(state.files.drawFile().exists());
    EXPECT_EQ(std::filesystem::file_size(state.files.drawFile().path()), 0u);
    EXPECT_EQ(state.sheet.row(1).hits, "");
}

TEST_F(Evaluation, EmptyFileKeepsTheDrawAndStillChecks) {
    writeDraws(state.files.drawFile().path(), {});
    state.draw.numbers = {0, 1, 2, 3, 4, 5, 6, 7, 0};
    state.draw.index = 7;
    // The empty file resets the index to 0 but keeps the numbers already shown.
    ASSERT_TRUE(evaluateChosenDraw(state).ok());
    EXPECT_EQ(state.draw.index, 0);
    EXPECT_EQ(state.draw.numbers[1], 1);
    // The sheet 44 35 3 1 2 4 is still checked against main numbers 1 to 6, giving 4 hits (1, 2,
    // 3, 4), with no message.
    EXPECT_EQ(state.sheet.row(1).hits, "4");
    EXPECT_TRUE(host.messages.empty());
}

} // namespace
