// Frequency and overdue charts: window boundaries, the bonus, colours, captions, empty windows.
#include "StatsFixture.h"
#include "analysis/GenerationSettings.h"
#include "model/DateWindow.h"
#include "model/StatisticRun.h"
#include "model/TipSheet.h"
#include "model/View.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tessaro::test {
namespace {

class FrequencyTest : public StatsTest {
protected:
    // 2024-01-03 and -10 are Wednesdays, -06 a Saturday, -07 a Sunday.
    void SetUp() override {
        history({
            draw(ymd(2024, 1, 3), {1, 2, 3, 4, 5, 6}, 7),         // on the start date, sum 21
            draw(ymd(2024, 1, 6), {7, 2, 3, 4, 5, 1}, 40),        // 40 only ever as bonus, sum 22
            draw(ymd(2024, 1, 7), {1, 2, 3, 4, 5, 8}, 9),         // sum 23
            draw(ymd(2024, 1, 10), {1, 2, 3, 4, 5, 9}, 10),       // on the end date, sum 24
            draw(ymd(2024, 1, 13), {44, 45, 46, 47, 48, 49}, 43), // after the end date
        });
        window(ymd(2024, 1, 3), ymd(2024, 1, 10));
    }
};

TEST_F(FrequencyTest, CountsStartAndEndDateAndBonusAndAveragesMainNumbersHalfToEven) {
    ASSERT_TRUE(showStatistic(state, StatisticKind::Frequency).ok());

    ASSERT_EQ(state.view.chart.points.size(), 49u);
    EXPECT_EQ(bar(1), 4); // the draw on the start date counts
    EXPECT_EQ(bar(6), 1);
    EXPECT_EQ(bar(7), 2);  // bonus of one draw, main number of another
    EXPECT_EQ(bar(9), 2);  // the draw on the end date counts
    EXPECT_EQ(bar(40), 1); // a bonus counts
    EXPECT_EQ(bar(49), 0); // after the end date
    EXPECT_FALSE(state.view.chart.automatic);
    EXPECT_EQ(state.view.chart.minimum, 0);
    EXPECT_EQ(state.view.chart.maximum, 4);
    // (21 + 22 + 23 + 24) / 4 = 22.5 goes to the even 22; a bonus in the sum would move it.
    EXPECT_EQ(state.view.chart.caption, "Zahlenverteilung     Ziehungen: 4    Quersumme: 22");

    EXPECT_EQ(state.window.windowStart, ymd(2024, 1, 3));
    EXPECT_EQ(state.window.windowEnd, ymd(2024, 1, 10));
    EXPECT_FALSE(state.view.valueMarks);
    EXPECT_TRUE(state.view.statisticSeriesActive);
    EXPECT_FALSE(state.view.otherSeriesActive);
    EXPECT_EQ(state.view.visiblePage, Page::TipSheet);
    EXPECT_TRUE(host.pages.empty());
    EXPECT_EQ(host.busy, (std::vector<bool>{true, false}));
}

TEST_F(FrequencyTest, BarsAreRedExactlyForThePrimes) {
    ASSERT_TRUE(showStatistic(state, StatisticKind::Frequency).ok());
    const std::vector<int> primes = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
    for (const ChartPoint& p : state.view.chart.points) {
        const bool prime = std::find(primes.begin(), primes.end(), p.x) != primes.end();
        EXPECT_EQ(p.colour, prime ? kRed : kGreen) << "number " << p.x;
    }
}

TEST_F(FrequencyTest, TheTwoColourChartsNameTheirColours) {
    const std::vector<LegendEntry> primes = {{kRed, "Primzahl"}, {kGreen, "keine Primzahl"}};
    const struct {
        const char* name;
        void (*run)(MainState&);
        std::vector<LegendEntry> legend;
    } cases[] = {
        {"frequency", [](MainState& s) { (void)showStatistic(s, StatisticKind::Frequency); },
         primes},
        {"overdue", [](MainState& s) { (void)showStatistic(s, StatisticKind::Overdue); }, primes},
        {"tip distribution", distributionChart, primes},
        {"pairs, one colour",
         [](MainState& s) { (void)showStatistic(s, StatisticKind::Pairs); },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.run(state);
        EXPECT_EQ(state.view.chart.legend, c.legend);
        EXPECT_TRUE(state.view.chart.notice.empty());
    }
}

TEST_F(FrequencyTest, OverdueSkipsTheStartDateAndCountsFromTheLastDrawIncludingBonus) {
    ASSERT_TRUE(showStatistic(state, StatisticKind::Overdue).ok());

    // Counted: 01-06, 01-07, 01-10.
    ASSERT_EQ(state.view.chart.points.size(), 49u);
    EXPECT_EQ(bar(1), 1);  // in the last counted draw
    EXPECT_EQ(bar(8), 2);  // last drawn one draw earlier
    EXPECT_EQ(bar(40), 3); // the bonus two draws earlier
    EXPECT_EQ(bar(10), 1); // the bonus of the last draw
    EXPECT_EQ(bar(6), 4);  // only on the start date: not drawn in the window, draws + 1
    EXPECT_EQ(bar(49), 4);
    EXPECT_EQ(state.view.chart.minimum, 1);
    EXPECT_EQ(state.view.chart.maximum, 4);
    EXPECT_EQ(state.view.chart.points[1].colour, kRed);
    EXPECT_EQ(state.view.chart.caption,
              "Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?");
    EXPECT_EQ(state.view.visiblePage, Page::Chart);
    EXPECT_EQ(host.pages, std::vector<Page>{Page::Chart});
}

TEST_F(FrequencyTest, ReadsTheWeekdayBoxes) {
    state.settings.saturdayDraws = false; // Wednesdays only
    ASSERT_TRUE(showStatistic(state, StatisticKind::Frequency).ok());
    EXPECT_EQ(bar(1), 2);
    EXPECT_EQ(state.view.chart.caption, "Zahlenverteilung     Ziehungen: 2    Quersumme: 22");
}

TEST_F(FrequencyTest, AnEmptyWindowGivesFlatBarsAndNoAverage) {
    window(ymd(2025, 1, 1), ymd(2025, 12, 31));
    ASSERT_TRUE(showStatistic(state, StatisticKind::Frequency).ok());
    EXPECT_EQ(bars(), std::vector<int>(49, 0));
    EXPECT_EQ(state.view.chart.minimum, 0);
    EXPECT_EQ(state.view.chart.maximum, 0);
    EXPECT_EQ(state.view.chart.caption, "Zahlenverteilung     Ziehungen: 0    Quersumme: -");

    ASSERT_TRUE(showStatistic(state, StatisticKind::Overdue).ok());
    EXPECT_EQ(bars(), std::vector<int>(49, 1));
    EXPECT_EQ(state.view.chart.minimum, 1);
    EXPECT_EQ(state.view.chart.maximum, 1);
}

} // namespace
} // namespace tessaro::test
