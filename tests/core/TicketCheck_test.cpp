// checkTipTexts and checkSheet against the draw 1 2 3 4 5 6, bonus 7.
#include "model/TicketCheck.h"

#include "TestSupport.h"
#include "model/CurrentDraw.h"
#include "model/StoredOptions.h"
#include "model/TipSheet.h"
#include "model/View.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tessaro;
using tessaro::test::ScriptedHost;

namespace {

// One-letter aliases keep the expected colour rows short. In the cases L marks a main hit, Y the
// bonus and R a repeated number.
constexpr SlotColour N = SlotColour::Normal;
constexpr SlotColour L = SlotColour::Lime;
constexpr SlotColour Y = SlotColour::Yellow;
constexpr SlotColour R = SlotColour::Repeated;

class TicketCheck : public ::testing::Test {
protected:
    ScriptedHost host;
    MainState state{host};

    // Entries 1..6 hold the main numbers 1..6 and entry 7 the bonus 7. checkSheet evaluates
    // nothing unless sheetLive is set.
    void SetUp() override {
        state.draw.numbers = {0, 1, 2, 3, 4, 5, 6, 7, 3};
        state.draw.sheetLive = true;
    }
    // Writes the texts straight into the row, past the slot validation, so checkSheet meets them
    // as typed, leading zeros and blanks included.
    void setRow(int r, const std::array<std::string, 6>& texts) {
        state.sheet.row(r).slots = texts;
    }
};

// Expected result of checkTipTexts for six slot texts: gewinn is mainHits, treffer the values of
// positionHits[1..6] and zusatz bonusHit.
struct ZettelCase {
    const char* name;
    std::array<std::string, 6> tips;
    int gewinn;
    std::array<uint8_t, 6> treffer;
    bool zusatz;
};

// The cases show positionHits holding 1 for a tip that hits a main number and 2 for one that hits
// the bonus. The comparison runs main number by main number over the tips, so an unreadable text
// ends it for every later tip: with "x" third, the main number 4 is never compared and stays 0.
TEST_F(TicketCheck, ZettelcheckCountsHitsAndStopsAtAnUnreadableText) {
    const std::vector<ZettelCase> cases = {
        {"six", {"6", "5", "4", "3", "2", "1"}, 6, {1, 1, 1, 1, 1, 1}, false},
        {"same number twice counts once", {"5", "5", "0", "0", "0", "0"}, 1, {1, 0, 0}, false},
        {"bonus hit", {"1", "7", "40", "41", "42", "43"}, 1, {1, 2}, true},
        {"leading zero and blank convert", {"07", " 2", "9", "10", "11", "12"}, 1, {2, 1}, true},
        // Only main number 1 is compared, with tips 1 and 2; the text "x" stops before tip 3.
        {"unreadable third text", {"4", "1", "x", "2", "3", "7"}, 1, {0, 1}, false},
        {"unreadable first text", {"", "1", "2", "3", "4", "5"}, 0, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stale values in every field show that checkTipTexts resets all of them, entries 7 and 8
        // included, even when an unreadable text ends the check early.
        state.draw.positionHits.fill(9);
        state.draw.mainHits = 99;
        state.draw.bonusHit = true;
        checkTipTexts(state, c.tips);
        EXPECT_EQ(state.draw.mainHits, c.gewinn);
        EXPECT_EQ(state.draw.bonusHit, c.zusatz);
        for (size_t k = 0; k < 6; ++k) {
            EXPECT_EQ(state.draw.positionHits[k + 1], c.treffer[k]) << "position " << k + 1;
        }
        EXPECT_EQ(state.draw.positionHits[7], 0);
        EXPECT_EQ(state.draw.positionHits[8], 0);
    }
}

// Expected row after checkSheet: the typed texts, the validated and sorted texts shown, the
// colours, the hits label, its red flag, the cross sum and the hitCounts cell gewinn/zusatz.
struct RowCase {
    const char* name;
    std::array<std::string, 6> typed;
    std::array<std::string, 6> shown;
    std::array<SlotColour, 6> colours;
    std::string hits;
    bool red;
    std::string crossSum;
    int gewinn; ///< -1: the row is not counted
    int zusatz;
};

// In these cases the label reads "n" or "n + B" and turns red from 3 hits on. The cross sum adds
// the shown numbers, for example 1+2+3+7+40+41 = 94. An empty slot leaves the row's colours and
// labels blank and the row uncounted.
TEST_F(TicketCheck, KomplettcheckSortsColoursLabelsAndCountsEachRow) {
    const std::vector<RowCase> cases = {
        {"all six",
         {"6", "5", "4", "3", "2", "1"},
         {"1", "2", "3", "4", "5", "6"},
         {L, L, L, L, L, L},
         "6",
         true,
         "21",
         6,
         0},
        {"three and bonus",
         {"1", "2", "3", "40", "41", "7"},
         {"1", "2", "3", "7", "40", "41"},
         {L, L, L, Y, N, N},
         "3 + B",
         true,
         "94",
         3,
         1},
        {"two hits stay black",
         {"49", "2", "01", "30", "20", "10"},
         {"1", "2", "10", "20", "30", "49"},
         {L, L, N, N, N, N},
         "2",
         false,
         "112",
         2,
         0},
        {"no hit, bonus only",
         {"7", "8", "9", "10", "11", "12"},
         {"7", "8", "9", "10", "11", "12"},
         {Y, N, N, N, N, N},
         "0 + B",
         false,
         "57",
         0,
         1},
        {"one empty slot",
         {"1", "2", "", "4", "5", "6"},
         {"1", "2", "", "4", "5", "6"},
         {N, N, N, N, N, N},
         "",
         false,
         "",
         -1,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.sounds.clear();
        setRow(1, c.typed);
        // Stale results that a failing row must wipe.
        state.sheet.row(1).colours.fill(L);
        state.sheet.row(1).hits = "stale";
        state.sheet.row(1).crossSum = "stale";
        // checkSheet returns the highest main hit count among the counted rows, so an uncounted
        // row gives 0.
        const int best = checkSheet(state);
        const TipRow& row = state.sheet.row(1);
        EXPECT_EQ(row.slots, c.shown);
        EXPECT_EQ(row.colours, c.colours);
        EXPECT_EQ(row.hits, c.hits);
        EXPECT_EQ(row.hitsRed, c.red);
        EXPECT_EQ(row.crossSum, c.crossSum);
        EXPECT_EQ(best, std::max(c.gewinn, 0));
        int counted = 0;
        // hitCounts is indexed by main hits 0..6 and bonus 0 or 1. The state persists across the
        // cases, so finding exactly one cell at 1 also shows the table is cleared on each call.
        for (size_t h = 0; h < 7; ++h) {
            for (size_t z = 0; z < 2; ++z) {
                const bool expected =
                    static_cast<int>(h) == c.gewinn && static_cast<int>(z) == c.zusatz;
                EXPECT_EQ(state.draw.hitCounts[h][z], expected ? 1 : 0) << h << "/" << z;
                counted += state.draw.hitCounts[h][z];
            }
        }
        EXPECT_EQ(counted, c.gewinn >= 0 ? 1 : 0);
        // One sound plays for each row with 3 or more main hits.
        EXPECT_EQ(host.sounds.size(), c.gewinn >= 3 ? 1u : 0u);
    }
}

// Rows 2, 5, 9 and 12 hit 3, 4, 1 and 0 main numbers. The best is 4, and the rows with 3 and 4
// hits each play the sound.
TEST_F(TicketCheck, KomplettcheckOverTheWholeSheet) {
    setRow(2, {"1", "2", "3", "10", "11", "12"});
    setRow(5, {"1", "2", "3", "4", "11", "12"});
    setRow(9, {"1", "20", "21", "22", "23", "24"});
    setRow(12, {"40", "41", "42", "43", "44", "45"});
    EXPECT_EQ(checkSheet(state), 4);
    EXPECT_EQ(host.sounds, (std::vector<std::string>{"yippee.wav", "yippee.wav"}));
    EXPECT_EQ(state.draw.hitCounts[3][0], 1);
    EXPECT_EQ(state.draw.hitCounts[4][0], 1);
    EXPECT_EQ(state.draw.hitCounts[1][0], 1);
    EXPECT_EQ(state.draw.hitCounts[0][0], 1);
    // checkTipTexts's fields hold the last checked row's result.
    EXPECT_EQ(state.draw.mainHits, 0);
    EXPECT_EQ(state.sheet.row(1).hits, "");
}

TEST_F(TicketCheck, KomplettcheckOnAnEmptySheetOrWhileNotLiveCountsNothing) {
    EXPECT_EQ(checkSheet(state), 0);
    for (const auto& counters : state.draw.hitCounts) {
        EXPECT_EQ(counters[0] + counters[1], 0);
    }

    setRow(1, {"6", "5", "4", "3", "2", "1"});
    state.draw.hitCounts[6][0] = 42;
    // With sheetLive off the counters are still cleared, but the row is neither sorted nor
    // labelled and no sound plays.
    state.draw.sheetLive = false;
    EXPECT_EQ(checkSheet(state), 0);
    EXPECT_EQ(state.draw.hitCounts[6][0], 0);
    EXPECT_EQ(state.sheet.row(1).slots[0], "6");
    EXPECT_EQ(state.sheet.row(1).hits, "");
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(TicketCheck, ARepeatedNumberInTheDrawCountsAsSixHitsAtMost) {
    // A damaged record: the same main number six times. Every tip 5 then hits six times; a
    // second 5 in the row scores nothing.
    state.draw.numbers = {0, 5, 5, 5, 5, 5, 5, 7, 0};
    setRow(1, {"5", "6", "8", "9", "10", "11"});
    setRow(2, {"5", "5", "8", "9", "10", "11"});
    // Row 1 scores 6 from its single 5. Row 2 also scores 6, its second 5 adding nothing, so both
    // rows land in hitCounts[6][0].
    EXPECT_EQ(checkSheet(state), 6);
    EXPECT_EQ(state.draw.hitCounts[6][0], 2);
    EXPECT_EQ(state.sheet.row(2).hits, "6");
}

TEST_F(TicketCheck, ARepeatedNumberInTheRowCountsOnce) {
    // A row holding 7 six times hits once; its repeats are marked and explained.
    state.draw.numbers = {0, 1, 2, 3, 4, 5, 6, 7, 3};
    setRow(1, {"1", "1", "1", "1", "1", "1"});
    // Sorted, row 2 reads 2 3 4 5 7 7: four main hits, the first 7 is the bonus in yellow and the
    // second 7 is marked as a repeat.
    setRow(2, {"7", "7", "2", "3", "4", "5"});
    EXPECT_EQ(checkSheet(state), 4);
    EXPECT_EQ(state.sheet.row(1).hits, "1");
    EXPECT_EQ(state.sheet.row(1).colours, (std::array<SlotColour, 6>{L, R, R, R, R, R}));
    EXPECT_NE(state.sheet.row(1).hint.find("zählt nur einmal"), std::string::npos);
    EXPECT_EQ(state.sheet.row(2).hits, "4 + B");
    EXPECT_EQ(state.sheet.row(2).colours, (std::array<SlotColour, 6>{L, L, L, L, Y, R}));
    EXPECT_EQ(state.draw.hitCounts[1][0], 1);
    EXPECT_EQ(state.draw.hitCounts[4][1], 1);
}

struct LotCase {
    const char* name;
    std::string losNr;
    int spiel77;
    int super6;
    std::string label;
    bool red;
};

// In these cases a dash replaces each lot digit that differs at its position. For example, Super 6
// compares lot digits 2..7, here 234567, with 654327 and shows --4--7. Super 6 takes the label
// when both games are played. A last digit that differs from the Spiel 77 number, an unplayed game
// or a six-digit lot number leaves the plain lot number in black.
TEST_F(TicketCheck, LotNumberGames) {
    const std::vector<LotCase> cases = {
        {"Spiel 77, first digit differs", "9234567", 1, 0, "Spiel77: -234567", true},
        {"Spiel 77, last digit differs", "1234560", 1, 0, "Schein Nr : 1234560", false},
        {"Spiel 77 not played", "1234567", 0, 0, "Schein Nr : 1234567", false},
        {"Super 6 reads digits 2..7", "0994327", 0, 1, "Super6: --4327", true},
        {"Super 6 wins over Spiel 77", "1234567", 1, 1, "Super6: --4--7", true},
        {"short lot number never wins", "123456", 1, 1, "Schein Nr : 123456", false},
    };
    state.draw.spiel77Number = "1234567";
    state.draw.super6Number = "654327";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state.options.lotNumber = c.losNr;
        state.options.playsSpiel77 = c.spiel77;
        state.options.playsSuper6 = c.super6;
        (void)checkSheet(state);
        EXPECT_EQ(state.view.lotLabel, c.label);
        EXPECT_EQ(state.view.lotLabelRed, c.red);
    }

    // An empty lot number leaves the label as it was.
    state.view.lotLabel = "kept";
    state.options.lotNumber.clear();
    (void)checkSheet(state);
    EXPECT_EQ(state.view.lotLabel, "kept");
}

} // namespace
