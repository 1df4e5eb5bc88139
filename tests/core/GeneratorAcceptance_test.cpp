// The row acceptance check: each test at its boundary, the gate of secondRecentTest, and the two
// history tests with their windows, hit counting and the fields they leave behind.
#include "TestSupport.h"
#include "analysis/GenerationSettings.h"
#include "analysis/RowAcceptance.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/GenerationRun.h"
#include "model/StatisticRun.h"
#include "model/View.h"

#include <gtest/gtest.h>

#include <functional>

namespace tessaro {
namespace {

using test::draw;
using test::ymd;

/// Every optional test off, the cross-sum window wide open.
GenerationSettings allOff() {
    GenerationSettings s;
    s.limitOverlap = s.demandOverlap = s.overlapEveryPair = false;
    s.limitLastDraw = s.limitSecondLastDraw = s.limitThirdLastDraw = false;
    s.demandConsecutivePair = s.forbidConsecutiveTriple = false;
    s.secondRecentTest = s.firstRecentTest = s.avoidHistoryHits = false;
    s.bonusCountsAsHit = false;
    // 21 = 1+2+3+4+5+6 and 279 = 44+45+46+47+48+49, so every row of six different numbers from 1
    // to 49 passes the cross-sum test.
    s.crossSumMin = 21;
    s.crossSumMax = 279;
    return s;
}

// Wraps a candidate as an earlier accepted row, which the overlap tests compare against.
StoredRow stored(Candidate c) {
    StoredRow row;
    row.set(c);
    return row;
}

class GeneratorAcceptance : public ::testing::Test {
protected:
    test::ScriptedHost host;
    MainState state{host};
    HistoryIndex history;
    RecentDraws recent;

    // Builds a fresh RowAcceptance on each call, so changed settings take effect at once. It
    // passes the row's cross sum, computed here from its six numbers, then copies the check's
    // trail into state through applyTrail.
    bool accept(const Candidate& c, const std::vector<StoredRow>& earlier = {}) {
        RowAcceptance check(recent, history, state.window.chosenDatePicker.date,
                            state.window.chartStartPicker.date);
        const bool accepted =
            check.accept(state.settings, c, c[0] + c[1] + c[2] + c[3] + c[4] + c[5], earlier);
        applyTrail(state, history, check.trail());
        return accepted;
    }
};

TEST_F(GeneratorAcceptance, EachTestAtItsBoundary) {
    // Each recent draw holds six main numbers, then the bonus, then 0. draws[0] is the last draw,
    // [1] the second-last and [2] the third-last.
    recent.draws[0] = {1, 2, 3, 4, 5, 6, 7, 0};
    recent.draws[1] = {10, 11, 12, 13, 14, 15, 16, 0};
    recent.draws[2] = {20, 21, 22, 23, 24, 25, 26, 0};
    // Both rows share 1, 2, 3 with the candidates below. In oneFar, the second row shares nothing.
    const std::vector<StoredRow> rows = {stored({1, 2, 3, 40, 41, 42}),
                                         stored({1, 2, 3, 43, 44, 45})};
    const std::vector<StoredRow> oneFar = {stored({1, 2, 3, 40, 41, 42}),
                                           stored({30, 31, 32, 33, 34, 35})};
    struct Case {
        const char* what;
        std::function<void(GenerationSettings&)> set;
        Candidate c;
        std::vector<StoredRow> earlier;
        bool accepted;
    };
    // The cases show that limitOverlap rejects only when every earlier row shares more than
    // maxOverlap, while overlapEveryPair rejects when any one row does. demandOverlap needs at
    // least one row sharing minOverlap. The cross-sum bounds are inclusive: 1+2+3+4+10+30 = 50
    // passes at min 50, and 30+40+42+45+46+48 = 251 fails at max 250. The bonus 7 adds a third hit
    // against the last draw only when bonusCountsAsHit is set. The prime demand is tested only
    // with secondRecentTest on: 2 3 5 7 11 15 has five primes, not six.
    const std::vector<Case> cases = {
        {"nothing on", [](auto&) {}, {1, 2, 3, 4, 5, 6}, {}, true},
        {"the first row has no earlier row",
         [](auto& s) { s.demandOverlap = true, s.minOverlap = 5; },
         {1, 8, 17, 26, 35, 44},
         {},
         true},
        {"three shared with every row, max 2",
         [](auto& s) { s.limitOverlap = true, s.maxOverlap = 2; },
         {1, 2, 3, 9, 19, 29},
         rows,
         false},
        {"three shared with one row, none with another",
         [](auto& s) { s.limitOverlap = true, s.maxOverlap = 2; },
         {1, 2, 3, 9, 19, 29},
         oneFar,
         true},
        {"every pair: three shared with one row",
         [](auto& s) { s.overlapEveryPair = true, s.maxOverlap = 2; },
         {1, 2, 3, 9, 19, 29},
         oneFar,
         false},
        {"every pair: at most two shared",
         [](auto& s) { s.overlapEveryPair = true, s.maxOverlap = 2; },
         {1, 2, 9, 19, 29, 39},
         oneFar,
         true},
        {"minimum overlap met by one row",
         [](auto& s) { s.demandOverlap = true, s.minOverlap = 3; },
         {1, 2, 3, 9, 19, 29},
         oneFar,
         true},
        {"minimum overlap met by no row",
         [](auto& s) { s.demandOverlap = true, s.minOverlap = 4; },
         {1, 2, 3, 9, 19, 29},
         oneFar,
         false},
        {"pair forced, none there",
         [](auto& s) { s.demandConsecutivePair = true; },
         {2, 4, 6, 8, 10, 12},
         {},
         false},
        {"pair forced, 1-2 there",
         [](auto& s) { s.demandConsecutivePair = true; },
         {1, 2, 4, 6, 8, 10},
         {},
         true},
        {"no run of three: a pair passes",
         [](auto& s) { s.forbidConsecutiveTriple = true; },
         {1, 2, 4, 6, 8, 10},
         {},
         true},
        {"no run of three: 1-2-3 fails",
         [](auto& s) { s.forbidConsecutiveTriple = true; },
         {1, 2, 3, 7, 9, 11},
         {},
         false},
        {"cross sum exactly 50",
         [](auto& s) { s.crossSumMin = 50; },
         {1, 2, 3, 4, 10, 30},
         {},
         true},
        {"cross sum 49", [](auto& s) { s.crossSumMin = 50; }, {1, 2, 3, 4, 10, 29}, {}, false},
        {"cross sum exactly 250",
         [](auto& s) { s.crossSumMax = 250; },
         {30, 40, 42, 45, 46, 47},
         {},
         true},
        {"cross sum 251",
         [](auto& s) { s.crossSumMax = 250; },
         {30, 40, 42, 45, 46, 48},
         {},
         false},
        {"last draw: two numbers at limit 2",
         [](auto& s) { s.limitLastDraw = true, s.lastDrawLimit = 2; },
         {1, 2, 30, 31, 40, 41},
         {},
         true},
        {"last draw: the bonus counts with CheckBox35",
         [](auto& s) { s.limitLastDraw = true, s.lastDrawLimit = 2, s.bonusCountsAsHit = true; },
         {1, 2, 7, 31, 40, 41},
         {},
         false},
        {"last draw: the bonus does not count without it",
         [](auto& s) { s.limitLastDraw = true, s.lastDrawLimit = 2; },
         {1, 2, 7, 31, 40, 41},
         {},
         true},
        {"last draw: limit 0 is not tested here",
         [](auto& s) { s.limitLastDraw = true, s.lastDrawLimit = 0; },
         {1, 2, 3, 4, 5, 6},
         {},
         true},
        {"second-last draw over its limit",
         [](auto& s) { s.limitSecondLastDraw = true, s.secondLastDrawLimit = 1; },
         {10, 11, 30, 33, 40, 44},
         {},
         false},
        {"third-last draw over its limit",
         [](auto& s) { s.limitThirdLastDraw = true, s.thirdLastDrawLimit = 2; },
         {20, 21, 22, 33, 40, 44},
         {},
         false},
        {"third-last draw at its limit",
         [](auto& s) { s.limitThirdLastDraw = true, s.thirdLastDrawLimit = 2; },
         {20, 21, 30, 33, 40, 44},
         {},
         true},
        {"two even, three wanted",
         [](auto& s) { s.demandEven = true, s.minEven = 3; },
         {2, 4, 5, 7, 9, 11},
         {},
         false},
        {"three even",
         [](auto& s) { s.demandEven = true, s.minEven = 3; },
         {2, 4, 6, 7, 9, 11},
         {},
         true},
        {"two odd, three wanted",
         [](auto& s) { s.demandOdd = true, s.minOdd = 3; },
         {2, 4, 6, 8, 9, 11},
         {},
         false},
        {"primes not tested without CheckBox28",
         [](auto& s) { s.demandPrimes = true, s.minPrimes = 6; },
         {1, 4, 6, 8, 9, 10},
         {},
         true},
        {"primes tested with CheckBox28",
         [](auto& s) { s.secondRecentTest = true, s.demandPrimes = true, s.minPrimes = 6; },
         {2, 3, 5, 7, 11, 17},
         {},
         true},
        {"five primes of six wanted",
         [](auto& s) { s.secondRecentTest = true, s.demandPrimes = true, s.minPrimes = 6; },
         {2, 3, 5, 7, 11, 15},
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from allOff, so a setting from an earlier case cannot leak into the
        // next.
        state.settings = allOff();
        c.set(state.settings);
        EXPECT_EQ(accept(c.c, c.earlier), c.accepted);
    }
}

TEST(GeneratorPrimes, MaskCountAgreesWithPrimzahlen) {
    const std::pair<Candidate, int> cases[] = {
        {{2, 3, 5, 7, 11, 13}, 6}, {{1, 4, 6, 8, 9, 10}, 0}, {{41, 43, 45, 47, 48, 49}, 3}};
    for (const auto& [row, primes] : cases) {
        EXPECT_EQ(primeCount(rowMask(row)), primes);
        const std::array<int, 6> ints = {row[0], row[1], row[2], row[3], row[4], row[5]};
        EXPECT_EQ(countPrimes(ints), primes);
    }
}

/// A history around the end date 2024-06-29 (a Saturday).
class GeneratorHistoryTests : public GeneratorAcceptance {
protected:
    const DayNumber end = ymd(2024, 6, 29);
    void SetUp() override {
        state.settings = allOff();
        state.settings.secondRecentTest = true;
        (void)state.window.chosenDatePicker.set(end);
        (void)state.window.chartStartPicker.set(ymd(2024, 1, 1));
        // A chart point is added so a test can show that the recent-window test clears the chart.
        state.view.chart.points.push_back({1, 1, std::nullopt});
    }
    void use(std::vector<DrawRecord> draws) { history.assign(std::move(draws)); }
};

// The window spans M × 3.5 days before the end date and excludes its far edge; draws after the end
// date are ignored. The test returns true when no draw in the window reaches the hit count. Here
// the draw 35 days back shares 1 2 3 but falls outside, so the row passes.
TEST_F(GeneratorHistoryTests, RecentWindowReachesBackHalfTheDrawCountInWeeks) {
    // M = 10: 35 days; the draw exactly 35 days before the end date is outside.
    const Candidate c = {1, 2, 3, 40, 41, 42};
    use({draw(end - 35, {1, 2, 3, 10, 11, 12}, 20), draw(end - 10, {30, 31, 32, 33, 34, 35}, 9),
         draw(end + 4, {1, 2, 3, 4, 5, 6}, 9)});
    EXPECT_TRUE(recentWindowTest(state, history, c, 3, 10));
    use({draw(end - 34, {1, 2, 3, 10, 11, 12}, 20), draw(end - 10, {30, 31, 32, 33, 34, 35}, 9)});
    EXPECT_FALSE(recentWindowTest(state, history, c, 3, 10));
    // M = 5 gives 17.5 days: the draw 17 days back is inside.
    use({draw(end - 17, {1, 2, 3, 10, 11, 12}, 20)});
    EXPECT_FALSE(recentWindowTest(state, history, c, 3, 5));
    // With M = 4 the window is 14 days, so the draw 17 days back drops out and the row passes.
    EXPECT_TRUE(recentWindowTest(state, history, c, 3, 4));
}

TEST_F(GeneratorHistoryTests, HitsCountTheBonusOnceAndRepeatedNumbersTwice) {
    const Candidate c = {1, 2, 3, 40, 41, 42};
    struct Case {
        const char* what;
        DrawRecord record;
        bool bonusCounts;
        int hits;
    };
    // A row fails at exactly the given hit count and passes at one more. A draw with 1 twice
    // counts 1+1+1 (for 3) = 3 hits. A bonus equal to the main number 1 adds one more, giving 2.
    const Case cases[] = {
        {"three main numbers", draw(end, {1, 2, 3, 10, 11, 12}, 20), false, 3},
        {"bonus ignored", draw(end, {1, 2, 3, 10, 11, 12}, 40), false, 3},
        {"bonus counts one", draw(end, {1, 2, 3, 10, 11, 12}, 40), true, 4},
        {"a repeated number counts twice", draw(end, {1, 1, 3, 10, 11, 12}, 20), false, 3},
        {"bonus equal to a main number", draw(end, {1, 5, 6, 10, 11, 12}, 1), true, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        state.settings.bonusCountsAsHit = k.bonusCounts;
        use({k.record});
        EXPECT_FALSE(recentWindowTest(state, history, c, k.hits, 10));
        EXPECT_TRUE(recentWindowTest(state, history, c, k.hits + 1, 10));
    }
}

TEST_F(GeneratorHistoryTests, DateWindowExcludesItsStartAndTheWeekdaysSwitchedOff) {
    const Candidate c = {5, 6, 7, 8, 9, 10};
    const DayNumber start = state.window.chartStartPicker.date;
    state.window.windowEnd = end;
    state.settings.historyHits = 5;
    // A draw on the start date and one the day after the end date both fall outside the window, so
    // neither counts.
    use({draw(start, {5, 6, 7, 8, 9, 30}, 1), draw(end + 1, {5, 6, 7, 8, 9, 30}, 1)});
    EXPECT_TRUE(dateWindowTest(state, history, c));
    use({draw(start + 1, {5, 6, 7, 8, 9, 30}, 1)});
    // The draw one day after the start shares 5 6 7 8 9 and reaches historyHits 5, so the row
    // fails; windowStart stays at the start date.
    EXPECT_FALSE(dateWindowTest(state, history, c));
    EXPECT_EQ(state.window.windowStart, start);

    const DayNumber wednesday = end - 3;
    use({draw(wednesday, {5, 6, 7, 8, 9, 30}, 1)});
    state.settings.wednesdayDraws = false; // only Saturday draws
    // With Wednesday draws switched off, the draw 3 days before Saturday is skipped.
    EXPECT_TRUE(dateWindowTest(state, history, c));
    state.settings.wednesdayDraws = true;
    state.settings.historyHits = 6;
    // With the Wednesday draw back in, its 5 hits stay below historyHits 6, so the row passes.
    EXPECT_TRUE(dateWindowTest(state, history, c));
}

TEST_F(GeneratorHistoryTests, LeaveTheLastComparedDrawBehind) {
    const Candidate c = {1, 2, 3, 40, 41, 42};
    // The draw 14 days back shares 1 2 3 40 (4 hits), and its bonus 41 is in the row. The draw 7
    // days back shares 1 2 3, and the draw 3 days back shares nothing.
    use({draw(end - 14, {1, 2, 3, 40, 11, 12}, 41, 4), draw(end - 7, {1, 2, 3, 10, 11, 12}, 9, 5),
         draw(end - 3, {20, 21, 22, 23, 24, 25}, 26, 6)});
    EXPECT_FALSE(recentWindowTest(state, history, c, 4, 10));
    EXPECT_EQ(state.window.windowEnd, end);
    EXPECT_TRUE(state.view.chart.points.empty());
    EXPECT_EQ(state.draw.date, end - 14); // the first draw reaching four hits
    EXPECT_EQ(state.draw.mainHits, 4);
    EXPECT_TRUE(state.draw.bonusHit);
    EXPECT_EQ(state.draw.positionHits, (std::array<uint8_t, 9>{0, 1, 1, 1, 1, 2, 0, 0, 0}));
    // The current draw takes the failing draw's record: index 0 unused, 1 to 6 the main numbers, 7
    // the bonus, 8 the Superzahl digit.
    EXPECT_EQ(state.draw.numbers, (std::array<int32_t, 9>{0, 1, 2, 3, 40, 11, 12, 41, 4}));

    EXPECT_TRUE(recentWindowTest(state, history, c, 5, 10));
    // When no draw reaches the count, the fields hold the last draw compared, the one 3 days back,
    // which has no main hits and Superzahl digit 6.
    EXPECT_EQ(state.draw.date, end - 3); // no draw reached five: the last one compared
    EXPECT_EQ(state.draw.mainHits, 0);
    EXPECT_EQ(state.draw.numbers[8], 6);
}

TEST_F(GeneratorHistoryTests, GateTheTestsThatFollowInTheirOrder) {
    // A draw with four hits fails test 11 at limit 4 and is never reached with secondRecentTest
    // off.
    use({draw(end - 7, {1, 2, 3, 4, 11, 12}, 9)});
    // The draw 7 days back shares 1 2 3 4 with this row: 4 hits.
    const Candidate c = {1, 2, 3, 4, 30, 40};
    state.settings.secondRecentHits = 4;
    state.settings.secondRecentDraws = 10;
    EXPECT_FALSE(accept(c));
    state.settings.secondRecentTest = false;
    // With secondRecentTest off, the same row passes, since the tests behind that gate are not
    // run.
    EXPECT_TRUE(accept(c));

    // Test 12 with its own window, then the date window with historyHits.
    state.settings.secondRecentTest = true;
    state.settings.secondRecentHits = 5;
    state.settings.firstRecentTest = true;
    state.settings.firstRecentHits = 4;
    state.settings.firstRecentDraws = 4; // 14 days: the draw 7 days back is inside
    // The first recent test has its own window of 4 × 3.5 = 14 days. The draw 7 days back is
    // inside and reaches 4 hits, so the row fails even though the second recent test now passes at
    // 5.
    EXPECT_FALSE(accept(c));
    state.settings.firstRecentHits = 5;
    state.settings.avoidHistoryHits = true;
    state.settings.historyHits = 4;
    // The date window from the chart start to the end date holds the same draw, and its 4 hits
    // reach historyHits 4, so the row fails. At 5 it passes.
    EXPECT_FALSE(accept(c));
    state.settings.historyHits = 5;
    EXPECT_TRUE(accept(c));
}

} // namespace
} // namespace tessaro
