// Cross sums and the counts of primes, odd and even numbers per draw.
#include "StatsFixture.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/StatisticRun.h"
#include "model/TipSheet.h"
#include "model/View.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tessaro::test {
namespace {

// Case 1: sums 21 and 279 span 279 - 21 + 1 = 259 points, and the caption average is (21 + 279) /
// 2 = 150. The bonuses 49 and 1 are left out of every sum. Case 2: sums 100 and 140 give 41 points
// and an average of 120.
TEST_F(StatsTest, CrossSumsSpanFromTheSmallestToTheLargestSumSeen) {
    const struct {
        std::vector<DrawRecord> draws;
        int first;
        size_t points;
        const char* caption;
    } cases[] = {
        {{draw(ymd(2024, 1, 6), {1, 2, 3, 4, 5, 6}, 49),
          draw(ymd(2024, 1, 10), {44, 45, 46, 47, 48, 49}, 1)},
         21,
         259,
         "Quersummenverteilung     Ziehungen: 2    Quersumme: 150"},
        {{draw(ymd(2024, 1, 6), {10, 15, 20, 25, 14, 16}, 49),   // 100
          draw(ymd(2024, 1, 10), {10, 20, 30, 40, 19, 21}, 48)}, // 140
         100,
         41,
         "Quersummenverteilung     Ziehungen: 2    Quersumme: 120"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // The draw on the (exclusive) start date would widen the span if it counted.
        std::vector<DrawRecord> draws = {draw(ymd(2024, 1, 3), {7, 8, 9, 10, 11, 12}, 13)};
        // The start-date draw sums to 57. In case 2 it would pull the first point down from 100.
        // In case 1 it would add a third nonzero bar.
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        history(draws);
        window(ymd(2024, 1, 3), ymd(2024, 1, 10));
        ASSERT_TRUE(showStatistic(state, StatisticKind::CrossSums).ok());

        ASSERT_EQ(state.view.chart.points.size(), c.points);
        EXPECT_EQ(state.view.chart.points.front().x, c.first);
        EXPECT_EQ(state.view.chart.points.back().x, c.first + static_cast<int>(c.points) - 1);
        EXPECT_EQ(state.view.chart.points.front().y, 1);
        EXPECT_EQ(state.view.chart.points.back().y, 1);
        const std::vector<int> ys = bars();
        // Only the two end bars are nonzero; every sum in between has a count of 0.
        EXPECT_EQ(std::count(ys.begin(), ys.end(), 0), static_cast<long>(c.points - 2));
        EXPECT_EQ(state.view.chart.points.front().colour, std::nullopt);
        EXPECT_TRUE(state.view.chart.automatic);
        EXPECT_EQ(state.view.chart.axisMax(), 1);
        EXPECT_EQ(state.view.chart.caption, c.caption);
    }
    // These checks see the state left by the last case.
    EXPECT_EQ(state.window.windowEnd, ymd(2024, 1, 10));
    // Cross sums leave the tip sheet as the visible page, unlike the per-draw charts.
    EXPECT_EQ(state.view.visiblePage, Page::TipSheet);
}

// The window starts on the only draw's date, and that date is exclusive, so no draw counts. The
// result is no points at all and "-" in place of the average.
TEST_F(StatsTest, CrossSumsOfAnEmptyWindowPlotNothing) {
    history({draw(ymd(2024, 1, 6), {1, 2, 3, 4, 5, 6}, 7)});
    window(ymd(2024, 1, 6), ymd(2024, 1, 31));
    ASSERT_TRUE(showStatistic(state, StatisticKind::CrossSums).ok());
    EXPECT_TRUE(state.view.chart.points.empty());
    EXPECT_EQ(state.view.chart.caption, "Quersummenverteilung     Ziehungen: 0    Quersumme: -");
}

// bars holds, for each count 0..6, how many draws had that many main numbers with the property.
struct PerDrawCase {
    const char* name;
    StatisticKind kind;
    std::vector<int> bars;
    const char* caption;
};

// Prints only the case's name in gtest failure messages.
void PrintTo(const PerDrawCase& c, std::ostream* os) {
    *os << c.name;
}

// Counted: 2 3 5 7 11 13 (6 primes, 5 odd) and 1 4 6 8 9 10 (no prime, 2 odd).
const PerDrawCase kPerDraw[] = {
    {"primes",
     StatisticKind::Primes,
     {1, 0, 0, 0, 0, 0, 1},
     "Anzahl der Primzahlen pro Tipp bei 2 Ziehungen. 50% waren Primzahlen."},
    {"odd",
     StatisticKind::Odd,
     {0, 0, 1, 0, 0, 1, 0},
     "Anzahl der ungeraden Zahlen pro Tipp bei 2 Ziehungen.  58% waren Ungerade."},
    {"even",
     StatisticKind::Even,
     {0, 1, 0, 0, 1, 0, 0},
     "Anzahl der geraden Zahlen pro Tipp bei 2 Ziehungen.  42% waren Gerade."},
};

class PerDrawTest : public StatsTest, public ::testing::WithParamInterface<PerDrawCase> {};

// Only 01-06 (6 primes, 5 odd) and 01-10 (0 primes, 2 odd) are counted. Primes are 6 of 12
// numbers, 50%; odd numbers are 7 of 12, which rounds to 58%.
TEST_P(PerDrawTest, CountsMainNumbersOfEachDrawAndLeavesTheLastDrawInZahl) {
    const PerDrawCase& c = GetParam();
    history({
        draw(ymd(2024, 1, 3), {2, 3, 5, 7, 11, 13}, 17), // on the start date
        draw(ymd(2024, 1, 6), {2, 3, 5, 7, 11, 13}, 4),  // the bonus changes nothing
        draw(ymd(2024, 1, 10), {1, 4, 6, 8, 9, 10}, 2, 3),
    });
    window(ymd(2024, 1, 3), ymd(2024, 1, 10));
    ASSERT_TRUE(showStatistic(state, c.kind).ok());

    EXPECT_EQ(bars(), c.bars);
    EXPECT_EQ(state.view.chart.points.front().x, 0);
    EXPECT_EQ(state.view.chart.points.front().colour, std::nullopt);
    EXPECT_FALSE(state.view.chart.automatic);
    EXPECT_EQ(state.view.chart.minimum, 0);
    EXPECT_EQ(state.view.chart.maximum, 1);
    EXPECT_EQ(state.view.chart.caption, c.caption);
    // The last counted draw is left in state.draw.numbers. Its layout is a leading 0, the six main
    // numbers in drawn order, the bonus, then the record's last value.
    EXPECT_EQ(state.draw.numbers, (std::array<int32_t, 9>{0, 1, 4, 6, 8, 9, 10, 2, 3}));
    EXPECT_EQ(state.view.visiblePage, Page::Chart);
}

// With no records at all, every one of the seven bars is 0 and the percentage shows as "-".
TEST_P(PerDrawTest, AnEmptyWindowGivesSevenZeroBars) {
    const PerDrawCase& c = GetParam();
    history({});
    ASSERT_TRUE(showStatistic(state, c.kind).ok());
    EXPECT_EQ(bars(), std::vector<int>(7, 0));
    EXPECT_EQ(state.view.chart.maximum, 0);
    EXPECT_NE(state.view.chart.caption.find(" 0 Ziehungen."), std::string::npos);
    EXPECT_NE(state.view.chart.caption.find(" -% "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PerDrawTest, ::testing::ValuesIn(kPerDraw),
                         [](const auto& p) { return std::string(p.param.name); });

// Odd: 6 draws with 2 odd numbers and 4 with none, so 12 of 60 numbers, 20%. Even: 6 draws with 4
// even numbers and 4 with 6, so 48 of 60, 80%. A draw with k odd numbers has 6 - k even ones, so
// the bars are mirror images.
TEST_F(StatsTest, OddAndEvenMirrorEachOther) {
    // Ten draws with 12 odd numbers in all: six with two odd numbers, four with none.
    std::vector<DrawRecord> draws;
    for (int i = 0; i < 10; ++i) {
        // Consecutive Saturdays, seven days apart, all inside the year-long window.
        draws.push_back(i < 6 ? draw(ymd(2024, 1, 6) + 7 * i, {1, 3, 4, 6, 8, 10}, 5)
                              : draw(ymd(2024, 1, 6) + 7 * i, {2, 4, 6, 8, 10, 12}, 5));
    }
    history(draws);
    window(ymd(2024, 1, 1), ymd(2024, 12, 31));

    ASSERT_TRUE(showStatistic(state, StatisticKind::Odd).ok());
    const std::vector<int> odd = bars();
    EXPECT_EQ(state.view.chart.caption,
              "Anzahl der ungeraden Zahlen pro Tipp bei 10 Ziehungen.  20% waren Ungerade.");
    ASSERT_TRUE(showStatistic(state, StatisticKind::Even).ok());
    const std::vector<int> even = bars();
    EXPECT_EQ(state.view.chart.caption,
              "Anzahl der geraden Zahlen pro Tipp bei 10 Ziehungen.  80% waren Gerade.");
    EXPECT_EQ(odd, std::vector<int>(even.rbegin(), even.rend()));
}

TEST(Primes, PrimzahlenCountsThePrimesUpTo49) {
    // Counts the entries that are prime. 0, 1 and 48 do not count, so the third row gives 3 (47,
    // 43 and 41).
    EXPECT_EQ(countPrimes({2, 3, 5, 7, 11, 13}), 6);
    EXPECT_EQ(countPrimes({1, 4, 6, 8, 9, 49}), 0);
    EXPECT_EQ(countPrimes({47, 43, 41, 0, 1, 48}), 3);
}

} // namespace
} // namespace tessaro::test
