// The candidate pool: base slots, removals, compaction, capacity, the list window hand-off, and
// the share and group thresholds read back from the statistics.
#include "TestSupport.h"
#include "analysis/GenerationSettings.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/NumberSelection.h"
#include "model/PoolBuilder.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using test::draw;
using test::ymd;

/// Settings with every preference and removal off.
GenerationSettings plainSettings() {
    GenerationSettings s;
    // Only these five flags are cleared; every other field keeps the value a default-constructed
    // GenerationSettings gives it.
    s.preferRareNumbers = s.preferOverdueNumbers = false;
    s.limitLastDraw = s.limitSecondLastDraw = s.limitThirdLastDraw = false;
    return s;
}

// Runs the three steps in the order base slots, removals, compaction, so removals leave holes that
// compaction then closes; recent defaults to an empty RecentDraws.
NumberPool poolAfterBase(const GenerationSettings& s, const RecentDraws& recent = {}) {
    NumberPool pool;
    appendBaseNumbers(pool, s.onlyPreferredNumbers);
    applyRemovals(pool, s, recent);
    compactPool(pool);
    return pool;
}

TEST(GeneratorPool, BaseSlotsGiveNumberOneTwoSlots) {
    NumberPool pool;
    appendBaseNumbers(pool, false);
    EXPECT_EQ(pool.slots[0], 0);
    EXPECT_EQ(pool.slots[1], 1);
    EXPECT_EQ(pool.slots[49], 49);
    EXPECT_EQ(pool.slots[50], 1);
    EXPECT_EQ(pool.last, 50);

    // Compaction moves the 1 from slot 50 into the hole at slot 0, so last drops to 49, number 1
    // holds slots 0 and 1, and every other number holds one slot.
    compactPool(pool);
    EXPECT_EQ(pool.last, 49);
    EXPECT_EQ(pool.count, 49);
    EXPECT_EQ(pool.weight(1), 2);
    for (int n = 2; n <= 49; ++n) {
        EXPECT_EQ(pool.weight(n), 1) << n;
    }
    EXPECT_EQ(std::count(pool.slots.begin(), pool.slots.begin() + 50, 0), 0);
}

TEST(GeneratorPool, CompactionMovesTheLastValueIntoEachHole) {
    NumberPool pool;
    for (int v : {0, 5, 0, 7, 9}) {
        pool.slots[static_cast<size_t>(pool.count++)] = static_cast<uint8_t>(v);
    }
    pool.last = 4;
    // Trace: the hole at slot 0 takes the 9 from slot 4 (last becomes 3), then the hole at slot 2
    // takes the 7 from slot 3 (last becomes 2), giving 9, 5, 7; count ends equal to last although
    // the loop left it at 5.
    compactPool(pool);
    EXPECT_EQ(pool.last, 2);
    EXPECT_EQ(pool.count, 2);
    EXPECT_EQ((std::array{pool.slots[0], pool.slots[1], pool.slots[2]}),
              (std::array<uint8_t, 3>{9, 5, 7}));

    NumberPool empty;
    empty.last = 3; // four empty slots
    compactPool(empty);
    EXPECT_EQ(empty.last, -1);
    EXPECT_EQ(empty.distinctNumbers(), 0);
}

TEST(GeneratorPool, Removals) {
    RecentDraws recent;
    recent.draws[0] = {3, 14, 22, 35, 41, 48, 9, 7}; // bonus 9, Superzahl digit 7
    recent.draws[1] = {1, 2, 20, 30, 40, 45, 46, 0};
    recent.draws[2] = {5, 6, 16, 26, 36, 47, 49, 0};
    struct RemovalCase {
        const char* what;
        void (*set)(GenerationSettings&);
        std::vector<int> gone;
        std::vector<int> kept;
    };
    // Each case sets flags on fresh plain settings, then lists numbers that must end with weight 0
    // and numbers that must keep a slot; in the first case 7 stays because the Superzahl digit is
    // not removed, and 1 and 5 stay because only the last draw is limited.
    const RemovalCase cases[] = {
        {"last draw at limit 0, bonus included, digit not",
         [](GenerationSettings& s) {
             s.limitLastDraw = true;
             s.lastDrawLimit = 0;
         },
         {3, 14, 22, 35, 41, 48, 9},
         {7, 1, 5}},
        {"a limit above 0 keeps the numbers for the row test",
         [](GenerationSettings& s) {
             s.limitLastDraw = true;
             s.lastDrawLimit = 1;
         },
         {},
         {3, 9}},
        {"the box off keeps them at limit 0",
         [](GenerationSettings& s) {
             s.limitLastDraw = false;
             s.lastDrawLimit = 0;
         },
         {},
         {3, 9}},
        {"second-last draw",
         [](GenerationSettings& s) {
             s.limitSecondLastDraw = true;
             s.secondLastDrawLimit = 0;
         },
         {1, 2, 20, 30, 40, 45, 46},
         {3, 5}},
        {"third-last draw",
         [](GenerationSettings& s) {
             s.limitThirdLastDraw = true;
             s.thirdLastDrawLimit = 0;
         },
         {5, 6, 16, 26, 36, 47, 49},
         {1, 3}},
        {"never 1..12",
         [](GenerationSettings& s) { s.avoidOneToTwelve = true; },
         {1, 2, 11, 12},
         {13, 49}},
    };
    for (const RemovalCase& c : cases) {
        SCOPED_TRACE(c.what);
        GenerationSettings s = plainSettings();
        c.set(s);
        const NumberPool pool = poolAfterBase(s, recent);
        for (int n : c.gone) {
            EXPECT_EQ(pool.weight(n), 0) << n;
        }
        for (int n : c.kept) {
            EXPECT_GT(pool.weight(n), 0) << n;
        }
    }
}

TEST(GeneratorPool, WeakeningOneToThirtyOneTakesOneSlotEach) {
    GenerationSettings s = plainSettings();
    s.weakenOneToThirtyOne = true;
    // Base slots give 1 two slots and 2 to 49 one each; weakening takes one slot from each of 1 to
    // 31, so 1 keeps one and 2 to 31 drop to none.
    const NumberPool pool = poolAfterBase(s);
    EXPECT_EQ(pool.weight(1), 1);
    for (int n = 2; n <= 31; ++n) {
        EXPECT_EQ(pool.weight(n), 0) << n;
    }
    for (int n = 32; n <= 49; ++n) {
        EXPECT_EQ(pool.weight(n), 1) << n;
    }
}

TEST(GeneratorPool, NeverWritesPastItsSlots) {
    NumberPool pool;
    for (int i = 0; i < 700; ++i) {
        pool.append(i % 49 + 1);
    }
    // Once count has reached kSlots, further appends, 0 and 50 included, leave count at kSlots.
    pool.append(0);
    pool.append(50);
    EXPECT_EQ(pool.count, NumberPool::kSlots);

    // Base numbers behind an almost full pool: only what fits below slot 500 stays.
    NumberPool almostFull;
    for (int i = 0; i < 480; ++i) {
        almostFull.append(49);
    }
    // The base run starts at slot 480 with its 0, so slot 480 + k holds k; slot 500 holds 20 and
    // the base numbers from 21 on are cut off.
    appendBaseNumbers(almostFull, false);
    EXPECT_EQ(almostFull.last, 500);
    EXPECT_EQ(almostFull.slots[480], 0);
    EXPECT_EQ(almostFull.slots[481], 1);
    EXPECT_EQ(almostFull.slots[500], 20);

    NumberPool full;
    for (int i = 0; i < 600; ++i) {
        full.append(7);
    }
    appendBaseNumbers(full, true);
    EXPECT_EQ(full.last, 500);
}

TEST(GeneratorPool, ListWindowShowsAndRebuildsThePool) {
    NumberPool pool;
    for (int v : {8, 3, 3, 17, 3, 8}) {
        pool.append(v);
    }
    // last is set by hand so that the selection covers all six appended slots, up to slot 5.
    pool.last = pool.count - 1;
    NumberSelection sel;
    // fillSelection counts slots 1 to last: 3 sits in slots 1, 2 and 4 and shows 3, 8 in slot 5
    // shows 1, and 4, absent from the pool, shows unticked with weight 0.
    fillSelection(pool, sel);
    EXPECT_TRUE(sel.ticked[3]);
    EXPECT_EQ(sel.weight[3], "3");
    EXPECT_EQ(sel.weight[8], "1"); // slot 0 does not count
    EXPECT_TRUE(sel.ticked[8]);
    EXPECT_FALSE(sel.ticked[4]);
    EXPECT_EQ(sel.weight[4], "0");

    // "&Rechnen": weight w gives w + 1 slots from slot 1 on, 0 counts as 1.
    NumberSelection edited;
    edited.ticked.fill(false);
    edited.ticked[2] = true, edited.weight[2] = "0";
    edited.ticked[5] = true, edited.weight[5] = "3";
    edited.ticked[6] = true, edited.weight[6] = "-2";
    edited.ticked[9] = true, edited.weight[9] = "abc";
    edited.weight[10] = "7"; // not ticked
    // Trace: slot 0 gets 0, then 2 gets two slots (0 read as 1), 5 four, 9 two since unreadable
    // text is read like 0, 6 none for a negative weight and 10 none since unticked; eight filled
    // slots after slot 0 put last at 8.
    rebuildFromSelection(pool, edited);
    EXPECT_EQ(pool.slots[0], 0);
    EXPECT_EQ(pool.last, 8);
    EXPECT_EQ(pool.weight(2), 2);
    EXPECT_EQ(pool.weight(5), 4);
    EXPECT_EQ(pool.weight(6), 0);
    EXPECT_EQ(pool.weight(9), 2);
    EXPECT_EQ(pool.weight(10), 0);

    NumberSelection heavy;
    heavy.weight.fill("2000000000");
    // The fill stops at slot 500, so number 1 alone takes slots 1 to 500 and no later number gets
    // a slot.
    rebuildFromSelection(pool, heavy);
    EXPECT_EQ(pool.last, 500);
    EXPECT_EQ(pool.weight(1), 500);
}

/// Builds the pool over a draw file with only the chosen preferences; onlyPreferredNumbers keeps
/// only the preferred numbers.
class GeneratorPoolBuild : public ::testing::Test {
protected:
    test::ScriptedHost host;
    test::TempDir dir;
    // state is built from host, and members are constructed in declaration order, so host must
    // stay declared above it.
    MainState state{host};
    NumberPool pool;

    void SetUp() override {
        state.files.dataFolder = dir.home();
        state.settings = plainSettings();
        state.settings.onlyPreferredNumbers = true;
        (void)state.window.chartStartPicker.set(ymd(2020, 1, 1));
        (void)state.window.chosenDatePicker.set(ymd(2021, 1, 1));
    }
    // Loads the history anew from whatever draw file the test has just written; an ASSERT failure
    // here returns from build alone, and the calling test goes on with its own checks.
    void build() {
        History history;
        ASSERT_TRUE(History::load(state.files.drawFile(), history).ok());
        ASSERT_EQ(buildNumberPool(state, history, {}, pool), PoolOutcome::Ready);
    }
};

TEST_F(GeneratorPoolBuild, FrequencyShareIncludesItsThreshold) {
    // Ten draws: 1 in all of them, 2 in eight, 3 in seven, 4 in five, 5 in four; 10..45 once.
    std::vector<DrawRecord> draws;
    int filler = 10;
    for (int i = 0; i < 10; ++i) {
        std::vector<int> nums = {1};
        for (auto [n, times] : {std::pair{2, 8}, {3, 7}, {4, 5}, {5, 4}}) {
            if (i < times) {
                nums.push_back(n);
            }
        }
        while (nums.size() < 7) {
            nums.push_back(filler++);
        }
        // The seventh collected number becomes the bonus; only the first six are copied into the
        // main numbers.
        DrawRecord r = draw(ymd(2020, 3, 4) + 7 * i, {}, nums[6]);
        std::copy(nums.begin(), nums.begin() + 6, r.numbers.begin());
        draws.push_back(r);
    }
    test::writeDraws(dir.file("ZahlenGR.dat"), draws);
    state.settings.preferFrequentNumbers = true;
    state.settings.frequentSharePercent = 50; // [5, 10] twice, [8, 10] once more (7.5 rounds to 8)
    build();
    // The bounds are inclusive: 4, drawn exactly 5 times, gets both slots of the [5, 10] window,
    // and 1 and 2 add the [8, 10] slot, so 3 + 3 + 2 + 2 slots fill slots 0 to 9.
    EXPECT_EQ(pool.weight(1), 3);
    EXPECT_EQ(pool.weight(2), 3);
    EXPECT_EQ(pool.weight(3), 2);
    EXPECT_EQ(pool.weight(4), 2);
    // 5, drawn 4 times, is below every lower bound; the filler numbers, drawn once, stay out as
    // well, since the ten slots are already taken by 1 to 4.
    EXPECT_EQ(pool.weight(5), 0);
    EXPECT_EQ(pool.last, 9);
    const auto& texts = host.status[1];
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Berechnung der  Zahlenverteilung"),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Min: 5  Max: 10  0"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Min: 8  Max: 10  8"), texts.end());
}

TEST_F(GeneratorPoolBuild, GroupThresholdExcludesItsBoundAndNeverDrawnGroups) {
    // Pair 10-11 in ten draws, 30-31 in eight, 20-21 in seven, 2-3 in two.
    std::vector<DrawRecord> draws;
    for (int i = 0; i < 10; ++i) {
        DrawRecord r = i < 7   ? draw(0, {10, 11, 20, 21, 30, 31}, 47)
                       : i < 8 ? draw(0, {10, 11, 30, 31, 40, 44}, 47)
                               : draw(0, {10, 11, 2, 3, 40, 44}, 47);
        r.date = ymd(2020, 3, 4) + 7 * i;
        draws.push_back(r);
    }
    test::writeDraws(dir.file("ZahlenGR.dat"), draws);

    state.settings.preferFrequentPairs = true; // (7, 10]: 7 is excluded
    build();
    // 30-31 with 8 draws and 10-11 with 10 lie inside (7, 10], each number taking one slot; 20-21,
    // at the excluded bound 7, and 2-3 stay out.
    for (int n : {10, 11, 30, 31}) {
        EXPECT_EQ(pool.weight(n), 1) << n;
    }
    EXPECT_EQ(pool.weight(20), 0);
    EXPECT_EQ(pool.weight(2), 0);
    EXPECT_EQ(host.status[1].back(), "Min: 7  Max: 10  0");

    state.settings.preferFrequentPairs = false;
    state.settings.preferRarePairs = true; // (0, 3]: never-drawn pairs stay out
    build();
    EXPECT_EQ(pool.weight(2), 1);
    EXPECT_EQ(pool.weight(3), 1);
    // Only 2 and 3 enter, so the pool holds two slots, 0 and 1; build starts this pool afresh
    // rather than adding to the first build's slots.
    EXPECT_EQ(pool.last, 1);
}

TEST_F(GeneratorPoolBuild, NeighboursOfTheLastDrawIncludeBonusAndDigit) {
    // With no draws in the history, only the recent draw passed below feeds the neighbour
    // preference.
    test::writeDraws(dir.file("ZahlenGR.dat"), {});
    state.settings.preferLastDrawNeighbours = true;
    RecentDraws recent;
    recent.draws[0] = {1, 10, 20, 30, 40, 49, 25, 0};
    History history;
    (void)History::load(state.files.drawFile(), history); // a missing file: no draws
    ASSERT_EQ(buildNumberPool(state, history, recent, pool), PoolOutcome::Ready);
    EXPECT_EQ(pool.weight(2), 4);  // only above 1
    EXPECT_EQ(pool.weight(48), 4); // only below 49
    EXPECT_EQ(pool.weight(24), 4); // the bonus takes part
    EXPECT_EQ(pool.weight(1), 4);  // from the digit 0
    EXPECT_EQ(pool.weight(11), 4);
    EXPECT_EQ(pool.weight(9), 4);
}

} // namespace
} // namespace tessaro
