// Clearing the sheet (with and without the question), the lock toggle and leaving a slot.
#include "model/SheetOperations.h"

#include "TestSupport.h"
#include "model/CurrentDraw.h"
#include "model/TipSheet.h"
#include "model/View.h"

#include <gtest/gtest.h>

using namespace tessaro;
using tessaro::test::ScriptedHost;

namespace {

// Each test starts from a sheet whose slots all hold r + p × 7, so row 1 reads 8, 15, 22, 29, 36,
// 43 and row 2 starts with 9. The host is scripted, so questions are answered from its queued
// answers.
class SheetOperations : public ::testing::Test {
protected:
    ScriptedHost host;
    MainState state{host};

    void SetUp() override {
        // The tests below expect the row 1..6 to score six hits against these numbers, and the row
        // 3, 2, 1, 40, 41, 42 to score three.
        state.draw.numbers = {0, 1, 2, 3, 4, 5, 6, 7, 0};
        // Stale labels that clearing must empty.
        const std::string hits = "1";
        const std::string crossSum = "99";
        for (int r = 1; r <= kRows; ++r) {
            for (int p = 1; p <= kSlots; ++p) {
                state.sheet.setValue(r, p, r + p * 7);
            }
            state.sheet.row(r).hits = hits;
            state.sheet.row(r).crossSum = crossSum;
        }
    }
};

// Row 4 is locked and then given its numbers in reverse order. Clearing must leave it alone apart
// from checking it: it comes back sorted with six hits, and it adds one to hitCounts[6][0]. That
// check happens once even though sheetLive is false, and sheetLive stays false afterwards.
TEST_F(SheetOperations, ClearingKeepsLockedRowsAndChecksTheSheetOnce) {
    toggleRowLock(state, 4);
    state.sheet.row(4).slots = {"6", "5", "4", "3", "2", "1"};
    state.draw.sheetLive = false;
    clearUnlockedRows(state);

    for (int r = 1; r <= kRows; ++r) {
        if (r == 4) {
            continue;
        }
        const TipRow& row = state.sheet.row(r);
        EXPECT_EQ(row.slots, (std::array<std::string, 6>{})) << "row " << r;
        EXPECT_EQ(row.hits, "");
        EXPECT_EQ(row.crossSum, "");
    }
    // The locked row was checked against the draw although the sheet was not live.
    const TipRow& kept = state.sheet.row(4);
    EXPECT_TRUE(kept.locked);
    EXPECT_EQ(kept.slots, (std::array<std::string, 6>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(kept.hits, "6");
    EXPECT_EQ(state.draw.hitCounts[6][0], 1);
    EXPECT_FALSE(state.draw.sheetLive);
}

// The two queued answers drive two calls. The first "No" changes neither the slots nor the status
// line. The second "Yes" clears row 2 but keeps locked row 1 (still "8"). The same question is
// asked both times.
TEST_F(SheetOperations, ClearingAfterTheQuestionOnlyOnYes) {
    toggleRowLock(state, 1);
    host.yesNoAnswers = {false, true};
    state.setStatus(1, "Tipps wurden neu berechnet");
    onClearTips(state);
    EXPECT_EQ(state.sheet.row(2).slots[0], "9");
    EXPECT_EQ(state.view.status[1], "Tipps wurden neu berechnet");
    onClearTips(state);
    EXPECT_EQ(state.sheet.row(2).slots[0], "");
    // The message line no longer speaks of the tips just removed, and says how to get them back.
    EXPECT_EQ(state.view.status[1],
              "Tipps gelöscht; „Rückgängig“ im Menü „Bearbeiten“ holt sie zurück");
    EXPECT_EQ(state.sheet.row(1).slots[0], "8");
    EXPECT_EQ(host.questions, (std::vector<std::string>(2, "Sollen alle Tipps gelöscht werden??")));
}

// Toggling twice gives back the starting state, so the lock is a plain flip.
TEST_F(SheetOperations, LockToggles) {
    toggleRowLock(state, 12);
    EXPECT_TRUE(state.sheet.row(12).locked);
    toggleRowLock(state, 12);
    EXPECT_FALSE(state.sheet.row(12).locked);
}

// The same unsorted row is left twice. Only the second time, with sheetLive set, is it checked: it
// is sorted so that "1" comes first, and its hits are set.
TEST_F(SheetOperations, LeavingASlotChecksOnlyWhileTheSheetIsLive) {
    state.sheet.row(1).slots = {"3", "2", "1", "40", "41", "42"};
    state.draw.sheetLive = false;
    onSlotLeft(state);
    EXPECT_EQ(state.sheet.row(1).slots[0], "3");
    state.draw.sheetLive = true;
    onSlotLeft(state);
    EXPECT_EQ(state.sheet.row(1).slots[0], "1");
    EXPECT_EQ(state.sheet.row(1).hits, "3");
}

} // namespace
