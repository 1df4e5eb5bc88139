// Superzahl overdue digits and the distribution of the numbers on the tip sheet.
#include "StatsFixture.h"
#include "model/DateWindow.h"
#include "model/StatisticRun.h"
#include "model/TipSheet.h"
#include "model/View.h"

#include <gtest/gtest.h>

namespace tessaro::test {
namespace {

// Each case builds the same three-draw history, Superzahl 5, 3 and 7 in date order, adds its
// extras, and counts from the day after the window start. With the start moved up to the first of
// August, only the draws with 3 and 7 count. Digit 7 was drawn last and gets 1. Digit 3 and every
// digit never drawn get 2, the number of draws counted.
TEST_F(StatsTest, SuperzahlDigitsCountFromTheDayAfterFirstOfAugust1995) {
    const struct {
        const char* name;
        DayNumber start;
        std::vector<DrawRecord> extra; ///< draws after the two of the base history
        std::vector<int> bars;
    } cases[] = {
        // 1995-08-01 itself is never counted: digit 5 shows the draws counted like any other.
        {"early start", earliestPickerDate(), {}, {2, 2, 2, 2, 2, 2, 2, 1, 2, 2}},
        {"later start", ymd(1995, 8, 2), {}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        // A Superzahl of 12 makes the record damaged: the statistic leaves it out.
        {"digit out of range",
         earliestPickerDate(),
         {draw(ymd(1995, 8, 9), {1, 2, 3, 4, 5, 6}, 7, 12)},
         {2, 2, 2, 2, 2, 2, 2, 1, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DrawRecord> draws = {
            draw(ymd(1995, 8, 1), {1, 2, 3, 4, 5, 6}, 7, 5),
            draw(ymd(1995, 8, 2), {1, 2, 3, 4, 5, 6}, 7, 3),
            draw(ymd(1995, 8, 5), {1, 2, 3, 4, 5, 6}, 7, 7),
        };
        draws.insert(draws.end(), c.extra.begin(), c.extra.end());
        // The fixture keeps one state across the cases, so each pass sets the history and the
        // window afresh before the statistic runs.
        history(draws);
        window(c.start, ymd(1995, 12, 31));
        ASSERT_TRUE(showStatistic(state, StatisticKind::Superzahl).ok());
        EXPECT_EQ(bars(), c.bars);
        // An earlier start is moved up to 1995-08-01, while the later start of the second case
        // stays. That is why only the draw with 7 counts there and every bar is 1.
        EXPECT_EQ(state.window.windowStart, std::max(c.start, ymd(1995, 8, 1)));
    }
}

TEST_F(StatsTest, SuperzahlChartShowsTenBarsWithTheirRange) {
    history({draw(ymd(1996, 1, 3), {1, 2, 3, 4, 5, 6}, 7, 3),
             draw(ymd(1996, 1, 6), {1, 2, 3, 4, 5, 6}, 7, 7)});
    window(earliestPickerDate(), ymd(1996, 1, 6));
    // A nonsense stored end of 1 changes nothing: both draws still count, and the field keeps its
    // value afterwards.
    state.window.windowEnd = 1;
    ASSERT_TRUE(showStatistic(state, StatisticKind::Superzahl).ok());

    // Digit 7 was drawn last and scores 1. Digit 3 and the eight undrawn digits score 2, the
    // number of draws, so the fixed range runs from 1 to 2.
    EXPECT_EQ(bars(), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 1, 2, 2}));
    EXPECT_EQ(state.view.chart.points.front().x, 0);
    EXPECT_EQ(state.view.chart.points.back().x, 9);
    EXPECT_FALSE(state.view.chart.automatic);
    EXPECT_EQ(state.view.chart.minimum, 1);
    EXPECT_EQ(state.view.chart.maximum, 2);
    EXPECT_EQ(state.view.chart.caption, "Welche Superzahl wurde am längsten nicht gezogen?");
    EXPECT_EQ(state.view.visiblePage, Page::Chart);
    EXPECT_EQ(state.window.windowEnd, 1); // the end date is read, not stored

    // A window that holds no draw gives ten zero bars and a maximum of 0.
    window(ymd(1996, 2, 1), ymd(1996, 3, 1));
    ASSERT_TRUE(showStatistic(state, StatisticKind::Superzahl).ok());
    EXPECT_EQ(bars(), std::vector<int>(10, 0));
    EXPECT_EQ(state.view.chart.maximum, 0);
}

TEST_F(StatsTest, SuperzahlChartSaysSoWhenNoDrawHasOne) {
    const struct {
        const char* name;
        int secondDigit;
        std::string notice;
    } cases[] = {
        // A history brought in without the digit holds 0 everywhere.
        {"only zeros", 0, "Die gespeicherten Ziehungen enthalten keine Superzahl."},
        {"one other digit", 4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        history({draw(ymd(1996, 1, 3), {1, 2, 3, 4, 5, 6}, 7, 0),
                 draw(ymd(1996, 1, 6), {1, 2, 3, 4, 5, 6}, 7, c.secondDigit)});
        window(earliestPickerDate(), ymd(1996, 1, 6));
        ASSERT_TRUE(showStatistic(state, StatisticKind::Superzahl).ok());
        EXPECT_EQ(state.view.chart.notice, c.notice);
        // The bars stay as counted; only the chart shows the notice in their place.
        EXPECT_EQ(state.view.chart.points.size(), 10u);
        // With both digits 0, digit 0 is in the last draw and scores 1. When the last draw holds
        // 4, digit 0 was last seen one draw earlier and scores 2.
        EXPECT_EQ(bar(0), c.secondDigit == 0 ? 1 : 2);
    }
}

// Fixture for the chart of how often each number 1..49 stands on the tip sheet.
class DistributionTest : public StatsTest {
protected:
    // Writes the slots in reading order with numbers counting up from 1 and wrapping after 49, so
    // a sheet of 72 slots holds 1..49 and then 1..23 again.
    void fillSheet() {
        for (int r = 1; r <= kRows; ++r) {
            for (int p = 1; p <= kSlots; ++p) {
                state.sheet.setValue(r, p, ((r - 1) * kSlots + p - 1) % 49 + 1);
            }
        }
    }
    // The sum of all bars, that is, how many numbers the chart took from the sheet.
    int total() const {
        int sum = 0;
        for (int y : bars()) {
            sum += y;
        }
        return sum;
    }
};

TEST_F(DistributionTest, AFullSheetCountsAll72Numbers) {
    fillSheet();
    distributionChart(state);
    ASSERT_EQ(state.view.chart.points.size(), 49u);
    EXPECT_EQ(total(), 72);
    EXPECT_EQ(bar(1), 2); // numbers 1..23 occur twice (72 = 49 + 23)
    EXPECT_EQ(bar(24), 1);
    EXPECT_EQ(state.view.chart.points[1].colour, kRed);   // 2
    EXPECT_EQ(state.view.chart.points[3].colour, kGreen); // 4
    EXPECT_EQ(state.view.chart.minimum, 1);
    EXPECT_EQ(state.view.chart.maximum, 2);
    EXPECT_EQ(state.view.chart.caption, "Zahlenverteilung des Tippes");
    EXPECT_EQ(state.view.visiblePage, Page::Chart);
    // The host saw the busy state switched on and then off again, once each.
    EXPECT_EQ(host.busy, (std::vector<bool>{true, false}));
}

TEST_F(DistributionTest, TheFirstEmptySlotEndsTheCount) {
    fillSheet();
    // Emptying row 1 slot 3 stops the count there: only the two slots before it count, and no
    // later row is read.
    state.sheet.setText(1, 3, "");
    distributionChart(state);
    EXPECT_EQ(total(), 2);

    // With row 1 empty nothing is counted at all, every bar is 0 and the maximum falls to 0.
    state.sheet.row(1).slots.fill("");
    distributionChart(state);
    EXPECT_EQ(bars(), std::vector<int>(49, 0));
    EXPECT_EQ(state.view.chart.maximum, 0);
}

} // namespace
} // namespace tessaro::test
