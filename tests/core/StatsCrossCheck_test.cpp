// Every statistic against the plain reference loops on a generated history, for each variant
// of the weekday boxes: the bars and the check state left behind must be the same.
#include "ReferenceStats.h"
#include "StatsFixture.h"
#include "analysis/GenerationSettings.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/StatisticRun.h"
#include "model/View.h"

#include <gtest/gtest.h>

namespace tessaro::test {
namespace {

// One variant of the weekday boxes: which draw days count, with a name that labels the test
// instance.
struct Weekdays {
    const char* name;
    bool saturday;
    bool wednesday;
};

// gtest finds this overload through argument lookup, so failure messages show the variant's name
// instead of raw bytes.
void PrintTo(const Weekdays& c, std::ostream* os) {
    *os << c.name;
}

// Runs every test once per weekday variant. Each run compares the shown bars with the plain
// reference loops over the same generated history.
class CrossCheckTest : public StatsTest, public ::testing::WithParamInterface<Weekdays> {
protected:
    // 400 generated draws give enough records on both weekdays that each variant keeps a
    // non-trivial set inside the window.
    void SetUp() override {
        draws = reference::generatedHistory(400, ymd(1995, 6, 3), 7);
        history(draws);
        // Start and end on draws, so both boundaries are exercised.
        window(draws[60].date, draws[350].date);
        // The boxes come from the parameter, so the handler and the reference loops filter by the
        // same draw days.
        state.settings.saturdayDraws = GetParam().saturday;
        state.settings.wednesdayDraws = GetParam().wednesday;
    }
    // Builds the reference loops' window from the fixture's current state. Inclusive counts a draw
    // on the start date; exclusive skips it.
    reference::Window from(DayNumber start, bool inclusive) const {
        return reference::windowOf(state, start, inclusive);
    }
    /// Reference counters first..first+count-1, as the bars should show them.
    static std::vector<int> slice(const std::vector<int>& counters, size_t first, size_t count) {
        // The signed cast is for the iterator offset. The slice needs first + count to be no
        // larger than the counters' size.
        return {counters.begin() + static_cast<long>(first),
                counters.begin() + static_cast<long>(first + count)};
    }

    std::vector<DrawRecord> draws;
};

// Frequency takes the start date inclusively and overdue exclusively. Counter 0 is unused, so the
// 49 bars are counters 1..49.
TEST_P(CrossCheckTest, FrequencyAndOverdue) {
    const DayNumber start = state.window.chartStartPicker.date;
    ASSERT_TRUE(showStatistic(state, StatisticKind::Frequency).ok());
    EXPECT_EQ(bars(), slice(reference::frequency(draws, from(start, true)), 1, 49));
    ASSERT_TRUE(showStatistic(state, StatisticKind::Overdue).ok());
    EXPECT_EQ(bars(), slice(reference::overdue(draws, from(start, false)), 1, 49));
}

// Pairs, triples and quadruples are checked against the reference, together with the check results
// each run leaves in state.draw.
TEST_P(CrossCheckTest, RunsAndTheCheckStateTheyLeave) {
    // size is the run length and lastStart is the last starting number given to the reference.
    // bars is how many bars the chart shows: pairs start at 1..48, giving 48 bars, while
    // quadruples show 49 bars although runs start no later than 47.
    const struct {
        StatisticKind kind;
        int size;
        int lastStart;
        size_t bars;
    } kinds[] = {{StatisticKind::Pairs, 2, 48, 48},
                 {StatisticKind::Triples, 3, 47, 47},
                 {StatisticKind::Quadruples, 4, 47, 49}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.size);
        // A separate state and host let the reference loops leave their own check results. These
        // are then compared field by field with what showStatistic left.
        ScriptedHost refHost;
        MainState ref(refHost);
        const auto counters = reference::groups(
            ref, draws, from(state.window.chartStartPicker.date, false), k.size, k.lastStart);
        ASSERT_TRUE(showStatistic(state, k.kind).ok());
        EXPECT_EQ(bars(), slice(counters, 1, k.bars));
        EXPECT_EQ(state.draw.numbers, ref.draw.numbers);
        EXPECT_EQ(state.draw.positionHits, ref.draw.positionHits);
        EXPECT_EQ(state.draw.mainHits, ref.draw.mainHits);
        EXPECT_EQ(state.draw.bonusHit, ref.draw.bonusHit);
    }
}

// The cross-sum chart starts at the smallest sum seen, so the reference counters are sliced from
// the first point's x. Nonzero counts at both ends show that the span is no wider than the sums
// seen.
TEST_P(CrossCheckTest, CrossSumsAndCountsPerDraw) {
    const auto window = from(state.window.chartStartPicker.date, false);
    ASSERT_TRUE(showStatistic(state, StatisticKind::CrossSums).ok());
    const auto sums = reference::crossSums(draws, window);
    ASSERT_FALSE(state.view.chart.points.empty());
    const auto first = static_cast<size_t>(state.view.chart.points.front().x);
    EXPECT_EQ(bars(), slice(sums, first, state.view.chart.points.size()));
    EXPECT_NE(sums[first], 0);
    EXPECT_NE(sums[first + state.view.chart.points.size() - 1], 0);

    const struct {
        StatisticKind kind;
        // Capture-free lambdas convert to this plain function pointer, so the reference primes
        // test and the parity tests share one field.
        bool (*property)(int);
    } kinds[] = {{StatisticKind::Primes, reference::isPrime},
                 {StatisticKind::Odd, [](int n) { return n % 2 == 1; }},
                 {StatisticKind::Even, [](int n) { return n % 2 == 0; }}};
    for (const auto& k : kinds) {
        ASSERT_TRUE(showStatistic(state, k.kind).ok());
        // The per-draw charts have exactly one bar per possible count, so the reference vector is
        // compared whole, without slicing.
        EXPECT_EQ(bars(), reference::perDraw(draws, window, k.property));
    }
}

TEST_P(CrossCheckTest, SuperzahlDigits) {
    ASSERT_TRUE(showStatistic(state, StatisticKind::Superzahl).ok());
    EXPECT_EQ(bars(), reference::superzahl(draws, from(state.window.chartStartPicker.date, false)));
}

// Three variants: both days, Saturdays only and Wednesdays only. The generator turns each name
// into the instance's test name.
INSTANTIATE_TEST_SUITE_P(Weekdays, CrossCheckTest,
                         ::testing::Values(Weekdays{"both", true, true},
                                           Weekdays{"saturday", true, false},
                                           Weekdays{"wednesday", false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace tessaro::test
