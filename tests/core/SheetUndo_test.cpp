// The sheet's undo and redo: every action that overwrites the sheet can be taken back and done
// again with the locks as they are, typing in one slot is one step, the history is ten steps
// deep, nothing is taken back while a run goes on, and an interrupted analysis is not what
// closing keeps.
#include "GeneratorFixture.h"
#include "TestSupport.h"
#include "analysis/GenerationSettings.h"
#include "model/BackTest.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/GenerationRun.h"
#include "model/NumberSelection.h"
#include "model/RunState.h"
#include "model/Settings.h"
#include "model/SheetHistory.h"
#include "model/SheetOperations.h"
#include "model/Similarity.h"
#include "model/TipFile.h"
#include "model/TipSheet.h"
#include "model/View.h"

#include <gtest/gtest.h>

#include <functional>

namespace tessaro {
namespace {

/// The number selection window: its user ticks `ticks` and answers OK.
class UndoHost : public test::ScriptedHost {
public:
    // Numbers to tick. Each is used directly as an index into selection.ticked.
    std::vector<int> ticks;
    // Adds ticks without clearing any that were already set, and always answers OK.
    ModalResult showNumberSelection(NumberSelection& selection) override {
        for (const int n : ticks) {
            selection.ticked[static_cast<size_t>(n)] = true;
        }
        return ModalResult::Ok;
    }
};

// Writes the fixture draw history into a temporary data folder and makes the sheet live. It
// empties the undo history, fixes the random state and resets the settings. Only row 3 is locked,
// and every slot holds r + p × 7. The loops below call SetUp again, so every case starts from this
// same state.
class SheetUndo : public ::testing::Test {
protected:
    test::TempDir dir;
    UndoHost host;
    MainState state{host};

    void SetUp() override {
        test::writeDraws(dir.file("ZahlenGR.dat"), test::fixtureHistory());
        state.files.dataFolder = dir.home();
        state.draw.sheetLive = true;
        // With an empty history, the second undo in each case must report that there is nothing to
        // undo.
        state.sheetHistory = {};
        (void)state.window.chosenDatePicker.set(test::kFixtureFirst + 400);
        (void)state.window.chartStartPicker.set(test::kFixtureFirst);
        // A fixed random state makes a generation produce the same rows every time this test runs.
        state.run.random.setState(4711);
        state.settings = GenerationSettings{};
        for (int r = 1; r <= kRows; ++r) {
            state.sheet.row(r).locked = r == 3;
            for (int p = 1; p <= kSlots; ++p) {
                state.sheet.setValue(r, p, r + p * 7);
            }
        }
    }
    // A copy of every slot string, used to compare the sheet before and after each step.
    SheetSlots slots() const { return sheetSlots(state.sheet); }
};

// For each action: the action must change the sheet but not locked row 3. The locks are then
// moved. Undo must restore the slots, name the action in the status line and leave the moved locks
// where they are. Redo must bring back the state after the action. A second undo past the start
// must report that there is nothing to undo.
TEST_F(SheetUndo, EveryOverwritingActionCanBeTakenBackAndDoneAgain) {
    struct Case {
        const char* what;
        const char* name; ///< as the status names the action
        std::function<void()> act;
    };
    const Case cases[] = {
        {"generation", "Tipps berechnen", [this] { (void)onCalculate(state); }},
        {"generation that gives up leaving rows empty", "Tipps berechnen",
         [this] {
             // Only a thousand runs combined with a very high cross-sum minimum makes this
             // generation give up and leave rows empty, the case this entry is named for.
             state.settings.maxRunsThousands = 1;
             state.settings.crossSumMin = 279;
             (void)onCalculate(state);
         }},
        {"parameter back-test", "Historische Analyse der Parameter",
         [this] {
             state.settings.maxRunsThousands = 1;
             (void)state.window.chosenDatePicker.set(test::kFixtureFirst + 530);
             // The answer the back-test reads from its input prompt.
             host.inputAnswers.push_back("3");
             (void)parameterBackTest(state);
         }},
        {"similarity analysis leaving one row", "Historische Analyse der Ziehungen",
         [this] {
             (void)state.window.chosenDatePicker.set(test::kFixtureFirst + 530);
             // The threshold the similarity analysis reads from its input prompt.
             host.inputAnswers.push_back("7");
             (void)similarityAnalysis(state);
         }},
        {"loading a tip file", "Tipps laden",
         [this] {
             // A tip file with a single row, so loading it overwrites the sheet.
             test::writeFile(dir.file("t.qtf"), "1,2,3,4,5,6\r\n");
             host.fileAnswers.push_back(dir.file("t.qtf"));
             (void)onLoadTips(state);
         }},
        {"clearing", "Tipps löschen",
         [this] {
             host.yesNoAnswers.push_back(true);
             onClearTips(state);
         }},
        {"row edited in the tip form", "Tippformular",
         [this] {
             NumberSelection selection;
             host.ticks = {1}; // row 5 is 12 19 26 33 40 47: 1 comes first, 47 drops out
             onEditRow(state, selection, 5);
             host.ticks.clear();
         }},
        {"typing into a slot", "Eingabe",
         [this] {
             // Two edits of the same slot, followed by leaving it, must form a single undo step.
             slotEdited(state, 7, 2, "4");
             slotEdited(state, 7, 2, "44");
             onSlotLeft(state);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const SheetSlots before = slots();
        c.act();
        const SheetSlots after = slots();
        ASSERT_NE(after, before);
        // Index 2 is row 3, the only locked row.
        EXPECT_EQ(after[2], before[2]); // the locked row

        // Locks are not part of what is taken back.
        state.sheet.row(3).locked = false;
        state.sheet.row(9).locked = true;
        undoSheet(state);
        EXPECT_EQ(slots(), before);
        EXPECT_EQ(state.view.status[1],
                  std::string("Rückgängig: die Tipps sind wieder wie vor „") + c.name + "“");
        EXPECT_FALSE(state.sheet.row(3).locked);
        EXPECT_TRUE(state.sheet.row(9).locked);
        // Row 1 was not locked, so its non-empty hits show that the restored sheet was checked
        // again.
        EXPECT_FALSE(state.sheet.row(1).hits.empty()); // checked against the draw again

        redoSheet(state);
        EXPECT_EQ(slots(), after);
        EXPECT_EQ(state.view.status[1],
                  std::string("Wiederholt: die Tipps sind wieder wie nach „") + c.name + "“");
        undoSheet(state);
        undoSheet(state);
        EXPECT_EQ(slots(), before);
        EXPECT_EQ(state.view.status[1], "Nichts rückgängig zu machen");
    }
}

// Twelve single-slot edits give thirteen snapshots (sheets[0] to sheets[12]). Ten undos walk back
// to sheets[2]. An eleventh undo stays there, because the history holds only ten steps and the two
// oldest are gone.
TEST_F(SheetUndo, StepsAreTenDeepAndANewActionForgetsTheRedo) {
    std::vector<SheetSlots> sheets{slots()};
    for (int n = 1; n <= 12; ++n) {
        slotEdited(state, 1, 1, std::to_string(n));
        onSlotLeft(state);
        sheets.push_back(slots());
    }
    for (size_t back = 1; back <= SheetHistory::kDepth; ++back) {
        undoSheet(state);
        EXPECT_EQ(slots(), sheets[sheets.size() - 1 - back]) << back;
    }
    undoSheet(state);
    EXPECT_EQ(slots(), sheets[2]);
    EXPECT_EQ(state.view.status[1], "Nichts rückgängig zu machen");

    // A new edit after the undos drops the redo steps. Redo then reports that there is nothing to
    // redo and leaves the new "1" in place.
    slotEdited(state, 2, 1, "1");
    redoSheet(state);
    EXPECT_EQ(state.view.status[1], "Nichts zu wiederholen");
    EXPECT_EQ(state.sheet.row(2).slots[0], "1");
}

// Row 1 starts as 8, 15, 22, 29, 36, 43. Typing "45" over the 8 is one step, and typing "3" in
// slot 2 is a second step. In row 4, slot 4 is typed over but ends as "32", its starting value, so
// no step is added.
TEST_F(SheetUndo, TypingIsOneStepPerSlotVisitAndNoStepWhenTypedBack) {
    const SheetSlots start = slots();
    slotEdited(state, 1, 1, "4");
    slotEdited(state, 1, 1, "45");
    slotEdited(state, 1, 2, "3"); // another slot, same visit of the sheet: a step of its own
    onSlotLeft(state);
    const SheetSlots typed = slots();
    // Typed and put back by hand before leaving the slot.
    slotEdited(state, 4, 4, "1");
    slotEdited(state, 4, 4, "32");
    onSlotLeft(state);
    EXPECT_EQ(slots(), typed);

    // Each step is checked again, which sorts the row.
    undoSheet(state);
    EXPECT_EQ(state.sheet.row(1).slots,
              (std::array<std::string, 6>{"15", "22", "29", "36", "43", "45"}));
    undoSheet(state);
    EXPECT_EQ(slots(), start);
}

// With no answer queued, the question is answered "No" and no step is recorded. During the run,
// the third pump tries an undo and types in row 12. The undo is refused with exactly one message,
// and the typing becomes part of the run's step.
TEST_F(SheetUndo, NothingIsTakenBackWhileARunOwnsTheSheet) {
    onClearTips(state); // "No": nothing changes, nothing to undo
    slotEdited(state, 1, 1, "2");
    onSlotLeft(state);
    const SheetSlots typed = slots();
    host.pumpHook = [&] {
        if (host.pumps == 3) {
            undoSheet(state);
            slotEdited(state, 12, 1, "9"); // typing during the run belongs to the run
        }
    };
    ASSERT_TRUE(onCalculate(state).ok());
    EXPECT_EQ(std::count(host.status[1].begin(), host.status[1].end(),
                         "Rückgängig und Wiederholen gehen erst nach dem Ende der Berechnung "
                         "oder Analyse"),
              1);
    // The first undo takes back the whole run, including the typing into row 12, and brings back
    // the typed row 1. The second undo takes back that typing and restores the original "8".
    undoSheet(state);
    EXPECT_EQ(slots(), typed);
    undoSheet(state);
    EXPECT_EQ(state.sheet.row(1).slots[0], "8");
}

// An analysis that is stopped, or answered "No", leaves the sheet changed. Even so, storing the
// settings writes the slots from before the analysis. The keys Edit1 and Edit79 are compared with
// row 1 slot 1 and row 12 slot 6 of that earlier sheet.
TEST_F(SheetUndo, ClosingAfterAnInterruptedAnalysisKeepsTheSheetFromBeforeIt) {
    struct Case {
        const char* what;
        std::function<void()> interrupt; ///< set up how the analysis ends half way
        std::function<void()> analysis;
    };
    const Case cases[] = {
        {"back-test stopped",
         [&] {
             host.inputAnswers.push_back("3");
             host.pumpHook = [&] {
                 // Stops the back-test once the status line last shows "2 Ziehungen", so it ends
                 // partway through.
                 if (!host.status[1].empty() && host.status[1].back() == "2 Ziehungen") {
                     requestAnalysisStop(state);
                 }
             };
         },
         [&] { (void)parameterBackTest(state); }},
        {"similarity stopped",
         [&] {
             host.inputAnswers.push_back("7");
             // Requests a stop at the very first pump.
             host.pumpHook = [&] { requestAnalysisStop(state); };
         },
         [&] { (void)similarityAnalysis(state); }},
        {"similarity answered No",
         [&] {
             // A threshold of 0 together with a "No" to the first question ends the analysis
             // without a report.
             host.inputAnswers.push_back("0");
             host.yesNoAnswers.push_back(false);
         },
         [&] { (void)similarityAnalysis(state); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        state.settings.maxRunsThousands = 1;
        (void)state.window.chosenDatePicker.set(test::kFixtureFirst + 500);
        // Clears the hook left by the previous case before this case installs its own.
        host.pumpHook = nullptr;
        const SheetSlots before = slots();
        c.interrupt();
        c.analysis();
        host.pumpHook = nullptr;
        ASSERT_NE(slots(), before);

        MemorySettingsStore store;
        ASSERT_TRUE(storeSettings(state, store, {}).ok());
        EXPECT_EQ(std::get<std::string>(store.values.at("Edit1")), before[0][0]);
        EXPECT_EQ(std::get<std::string>(store.values.at("Edit79")), before[11][5]);

        // Once the sheet changes again, what it shows is what is kept.
        slotEdited(state, 12, 6, "49");
        ASSERT_TRUE(storeSettings(state, store, {}).ok());
        EXPECT_EQ(std::get<std::string>(store.values.at("Edit1")), state.sheet.row(1).slots[0]);
    }

    // A completed analysis is kept as it ends.
    SetUp();
    (void)state.window.chosenDatePicker.set(test::kFixtureFirst + 530);
    host.inputAnswers.push_back("7");
    ASSERT_TRUE(similarityAnalysis(state).ok());
    MemorySettingsStore store;
    ASSERT_TRUE(storeSettings(state, store, {}).ok());
    EXPECT_EQ(std::get<std::string>(store.values.at("Edit1")), state.sheet.row(1).slots[0]);
    EXPECT_EQ(std::get<std::string>(store.values.at("Edit7")), "");
}

} // namespace
} // namespace tessaro
