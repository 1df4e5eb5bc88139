/*
 * Exercises the number-selection logic without a real window, in three groups. The weight rule is
 * driven by box releases and clicks and checked over parameterised cases. The random animation is
 * driven by onRandomButton and animationTick over 40 seeds. Editing a tip row runs through
 * onEditRow, where SelectionHost stands in for the dialog. The host copies the selection as it is
 * shown, applies a scripted edit to it and returns a chosen close result.
 */
#include "model/NumberSelection.h"

#include "TestSupport.h"
#include "model/CurrentDraw.h"
#include "model/TipSheet.h"

#include <gtest/gtest.h>

#include <vector>

#include <functional>
#include <set>

namespace tessaro {
namespace {

// ---- Weight rule --------------------------------------------------------------------------

struct WeightCase {
    const char* name;
    bool tickedBefore;
    const char* weightBefore;
    bool rightButton; // right: rule with lastReleaseRight, no toggle; left: toggle, then the rule
    bool tickedAfter;
    const char* weightAfter;
};

class WeightRule : public testing::TestWithParam<WeightCase> {};

TEST_P(WeightRule, ClickGivesTickAndWeight) {
    const WeightCase& c = GetParam();
    NumberSelection sel;
    sel.lastReleaseRight = !c.rightButton; // the previous release was the other button
    sel.ticked[17] = c.tickedBefore;
    sel.weight[17] = c.weightBefore;
    onWeightBoxReleased(sel, 17, c.rightButton);
    // On a left click the test flips the tick itself between release and click, as the check box
    // would, so onWeightBoxClicked sees the new state.
    if (!c.rightButton) {
        sel.ticked[17] = !sel.ticked[17];
        onWeightBoxClicked(sel, 17);
    }
    EXPECT_EQ(sel.ticked[17], c.tickedAfter);
    EXPECT_EQ(sel.weight[17], c.weightAfter);
    EXPECT_EQ(sel.statusText, std::string("Die Zahl 17 geht mit der Gewichtung ") + c.weightAfter +
                                  " in die Berechnung ein");
}

// Worked cases: ticking weight 2 gives 3, and ticking an empty weight gives 1. A weight that is
// not a whole non-negative number, such as "2,5" or "-5", becomes 0 and leaves the box unticked. A
// right click lowers 4 to 3, turns 1 into 0 and unticks it, and leaves an unticked box alone. The
// last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeightRule,
    testing::Values(WeightCase{"LeftTickRaises", false, "2", false, true, "3"},
                    WeightCase{"LeftTickOfEmptyWeightGivesOne", false, "", false, true, "1"},
                    WeightCase{"LeftUntickKeepsWeight", true, "3", false, false, "3"},
                    WeightCase{"LeftUntickOfEmptyWeightGivesZero", true, "", false, false, "0"},
                    WeightCase{"LeftTickOfTextWeightGivesZero", false, "2,5", false, false, "0"},
                    WeightCase{"LeftTickOfNegativeWeightGivesZero", false, "-5", false, false, "0"},
                    WeightCase{"RightLowers", true, "4", true, true, "3"},
                    WeightCase{"RightOnWeightOneUnticks", true, "1", true, false, "0"},
                    WeightCase{"RightOnUntickedChangesNothing", false, "2", true, false, "2"}),
    [](const testing::TestParamInfo<WeightCase>& p) { return p.param.name; });

// ---- Random animation ---------------------------------------------------------------------

std::set<int> tickedNumbers(const NumberSelection& sel) {
    // Collects the ticked numbers 1 to 49 and checks on the way that every ticked number is also
    // shown yellow.
    std::set<int> s;
    for (int n = 1; n <= 49; ++n) {
        if (sel.ticked[static_cast<size_t>(n)]) {
            EXPECT_TRUE(sel.yellow[static_cast<size_t>(n)]) << n;
            s.insert(n);
        }
    }
    return s;
}

TEST(RandomAnimation, OneClickStartsFiveFreezeOneStopsWithoutRepeats) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        RandomGenerator random(seed);
        NumberSelection sel;
        sel.numbersToPick = 6;
        // The first click only starts the timer: nothing is ticked yet.
        onRandomButton(sel);
        ASSERT_TRUE(sel.timerOn);
        EXPECT_TRUE(tickedNumbers(sel).empty());
        std::vector<int> frozen;
        // Clicks 2 to 6 each freeze one more position, and click 7 stops the timer. Five ticks run
        // between clicks, so the moving positions change while the frozen ones must not.
        for (int click = 2; click <= 7; ++click) {
            for (int tick = 0; tick < 5; ++tick) {
                animationTick(sel, random);
                EXPECT_EQ(sel.randomCaption, std::to_string(sel.firstMoving) + " Stopp");
                // Positions 1 to 6 hold the current pick. A set of size 6 proves that no number
                // repeats within it.
                const std::set<int> picked(sel.animationNumbers.begin() + 1,
                                           sel.animationNumbers.begin() + 7);
                ASSERT_EQ(picked.size(), 6u) << "repeat within a pick, seed " << seed;
                EXPECT_EQ(tickedNumbers(sel), picked);
                for (size_t i = 0; i < frozen.size(); ++i) {
                    EXPECT_EQ(sel.animationNumbers[i + 1], frozen[i]) << "frozen position moved";
                }
            }
            if (click < 7) {
                // The value at the next free position is recorded just before the click that
                // freezes it.
                frozen.push_back(sel.animationNumbers[frozen.size() + 1]);
            }
            onRandomButton(sel);
            EXPECT_EQ(sel.timerOn, click < 7) << "click " << click;
        }
        // After the stop, the caption and firstMoving are back to their start values and six
        // numbers stay ticked.
        EXPECT_EQ(sel.randomCaption, "Zufall");
        EXPECT_EQ(sel.firstMoving, 1);
        EXPECT_EQ(tickedNumbers(sel).size(), 6u);
    }
}

TEST(RandomAnimation, RestartClearsAndCloseStops) {
    RandomGenerator random(7);
    NumberSelection sel;
    onRandomButton(sel);
    animationTick(sel, random);
    onRandomButton(sel);
    // Closing the window during an animation stops the timer and resets the caption and first
    // moving position.
    onSelectionClosed(sel);
    EXPECT_FALSE(sel.timerOn);
    EXPECT_EQ(sel.firstMoving, 1);
    EXPECT_EQ(sel.randomCaption, "Zufall");
    // The next click after a close starts from scratch, not from the half-frozen pick.
    onRandomButton(sel); // starts afresh: nothing ticked, picks cleared
    EXPECT_TRUE(sel.timerOn);
    EXPECT_TRUE(tickedNumbers(sel).empty());
    EXPECT_EQ(sel.animationNumbers[1], 0);
}

// ---- Editing a row in the window (editRowInSelection)
// -----------------------------------------------

/// Records what the window showed and answers with a scripted edit and result.
class SelectionHost : public test::ScriptedHost {
public:
    // Runs on the live selection after it has been copied, standing in for the user's changes.
    std::function<void(NumberSelection&)> edit;
    ModalResult result = ModalResult::Ok;
    // Copy of the selection as the dialog received it, before the edit, so tests can check what
    // was shown.
    NumberSelection shown;
    int shows = 0;

    ModalResult showNumberSelection(NumberSelection& sel) override {
        shown = sel;
        ++shows;
        if (edit) {
            edit(sel);
        }
        return result;
    }
};

// Each test gets a fresh host and model, and a selection that onEditRow switches into tip-form
// mode and must restore afterwards.
class RowEditTest : public testing::Test {
protected:
    SelectionHost host;
    MainState state{host};
    NumberSelection sel;

    // Writes values into positions 1 to 6 of a sheet row.
    void fillRow(int row, std::array<int, 6> values) {
        for (int p = 1; p <= 6; ++p) {
            state.sheet.setValue(row, p, values[static_cast<size_t>(p - 1)]);
        }
    }
    std::array<int, 6> rowValues(int row) const {
        std::array<int, 6> v{};
        for (int p = 1; p <= 6; ++p) {
            v[static_cast<size_t>(p - 1)] = state.sheet.value(row, p);
        }
        return v;
    }
    void tickOnly(std::initializer_list<int> list) {
        // The list's elements die with the caller's expression: keep a copy for the dialog.
        host.edit = [numbers = std::vector<int>(list)](NumberSelection& s) {
            s.ticked.fill(false);
            for (int n : numbers) {
                s.ticked[static_cast<size_t>(n)] = true;
            }
        };
    }
};

// Position 3 of row 7 is 0, so only 5 and 17, before the gap, are marked. 30 to 32 after the gap
// are not, and the leftover yellow on 40 is cleared.
TEST_F(RowEditTest, MarksRowUpToFirstGapInTipFormMode) {
    fillRow(7, {5, 17, 0, 30, 31, 32});
    sel.yellow[40] = true; // left over from an earlier use
    onEditRow(state, sel, 7);
    ASSERT_EQ(host.shows, 1);
    EXPECT_EQ(host.shown.caption, "7. Tipp");
    EXPECT_EQ(host.shown.mode, NumberSelection::Mode::TipForm);
    EXPECT_FALSE(host.shown.calculateVisible);
    EXPECT_TRUE(host.shown.randomVisible);
    EXPECT_EQ(host.shown.numbersToPick, 6);
    for (int n = 1; n <= 49; ++n) {
        const bool marked = n == 5 || n == 17;
        EXPECT_EQ(host.shown.ticked[static_cast<size_t>(n)], marked) << n;
        EXPECT_EQ(host.shown.yellow[static_cast<size_t>(n)], marked) << n;
    }
}

TEST_F(RowEditTest, OkWritesTheSixSmallestTickedAndUndoesTheMode) {
    fillRow(3, {1, 2, 3, 4, 5, 6});
    // Of seven ticks the six smallest are written in order, 3 9 12 20 33 41, and 48 is dropped.
    tickOnly({48, 3, 41, 9, 33, 12, 20});
    onEditRow(state, sel, 3);
    EXPECT_EQ(rowValues(3), (std::array<int, 6>{3, 9, 12, 20, 33, 41}));
    EXPECT_EQ(state.sheet.row(3).slots[0], "3");
    EXPECT_EQ(sel.caption, "Zahlen für Berechnung wählen");
    EXPECT_EQ(sel.mode, NumberSelection::Mode::List);
    EXPECT_TRUE(sel.calculateVisible);
    EXPECT_FALSE(sel.randomVisible);
    for (int n = 1; n <= 49; ++n) {
        EXPECT_FALSE(sel.yellow[static_cast<size_t>(n)]) << n;
    }
}

// The draw is 5 10 15 20 25 30 with 44 in the bonus slot. The new row 2 3 4 5 10 44 has two hits
// plus the bonus, giving "2 + B", and a cross sum of 68. The bonus 44 at colours[5] is yellow, and
// the hit 5 at colours[3] is lime.
TEST_F(RowEditTest, OkChecksTheEditedRowAtOnce) {
    state.draw.sheetLive = true;
    state.draw.numbers = {0, 5, 10, 15, 20, 25, 30, 44, 0};
    fillRow(2, {5, 10, 15, 1, 2, 3});
    tickOnly({5, 10, 44, 2, 3, 4});
    onEditRow(state, sel, 2);
    const TipRow& row = state.sheet.row(2);
    EXPECT_EQ(row.hits, "2 + B");
    EXPECT_EQ(row.crossSum, "68");
    EXPECT_EQ(row.colours[5], SlotColour::Yellow);
    EXPECT_EQ(row.colours[3], SlotColour::Lime);
}

// Two ticks replace only positions 1 and 2; positions 3 to 6 keep their values.
TEST_F(RowEditTest, FewerThanSixTickedKeepTheRestOfTheRow) {
    fillRow(12, {1, 2, 3, 4, 5, 6});
    tickOnly({44, 45});
    onEditRow(state, sel, 12);
    EXPECT_EQ(rowValues(12), (std::array<int, 6>{44, 45, 3, 4, 5, 6}));
}

TEST_F(RowEditTest, AnyOtherCloseLeavesTheRowUnchanged) {
    // Each close other than Ok leaves the row as it was, but still restores the list mode.
    for (ModalResult r : {ModalResult::Cancel, ModalResult::Abort, ModalResult::Retry}) {
        fillRow(1, {7, 8, 9, 10, 11, 12});
        tickOnly({20, 21, 22, 23, 24, 25});
        host.result = r;
        onEditRow(state, sel, 1);
        EXPECT_EQ(rowValues(1), (std::array<int, 6>{7, 8, 9, 10, 11, 12}));
        EXPECT_EQ(sel.caption, "Zahlen für Berechnung wählen");
    }
    EXPECT_EQ(host.shows, 3);
}

} // namespace
} // namespace tessaro
