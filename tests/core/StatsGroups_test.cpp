// Pairs, triples and quadruples: which runs count, the bars and ranges, the captions and the
// check results the statistics leave behind.
#include "StatsFixture.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/StatisticRun.h"
#include "model/View.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tessaro::test {
namespace {

struct GroupCase {
    const char* name;
    StatisticKind kind;
    size_t bars;
    std::vector<int> runsFrom; ///< starting numbers counted once
    bool automatic;
    bool storesEnd;
    const char* caption;
    std::array<uint8_t, 9> treffer; ///< left by the check of the last run against 01-10
};

void PrintTo(const GroupCase& c, std::ostream* os) {
    *os << c.name;
}

const GroupCase kGroups[] = {
    {"pairs",
     StatisticKind::Pairs,
     48,
     {3, 4, 5},
     false,
     false,
     "Ziehungen: 2     Paare gefunden : 3",
     // row 48 49 0 0 0 0: 48 is drawn, 49 is the bonus
     {0, 1, 2, 0, 0, 0, 0, 0, 0}},
    {"triples",
     StatisticKind::Triples,
     47,
     {3, 4},
     false,
     true,
     "Ziehungen: 2     Dreier gefunden : 2",
     // row 47 48 49 0 0 0
     {0, 0, 1, 2, 0, 0, 0, 0, 0}},
    {"quadruples",
     StatisticKind::Quadruples,
     49,
     {3},
     true,
     true,
     "Ziehungen: 2     Vierer gefunden : 1",
     // row 47 48 49 50 0 0
     {0, 0, 1, 2, 0, 0, 0, 0, 0}},
};

class GroupsTest : public StatsTest, public ::testing::WithParamInterface<GroupCase> {
protected:
    void SetUp() override {
        history({
            draw(ymd(2024, 1, 3), {1, 2, 3, 4, 30, 40}, 5),          // on the start date
            draw(ymd(2024, 1, 6), {40, 3, 20, 5, 6, 4}, 11),         // runs from 3, in drawn order
            draw(ymd(2024, 1, 10), {10, 22, 24, 26, 30, 48}, 49, 7), // 48-49 only by the bonus
            draw(ymd(2024, 1, 13), {7, 8, 9, 10, 11, 12}, 13),       // after the end date
        });
        window(ymd(2024, 1, 3), ymd(2024, 1, 10));
        state.window.windowEnd = 1;
    }
};

TEST_P(GroupsTest, CountsRunsOfMainNumbersInTheWindow) {
    const GroupCase& c = GetParam();
    ASSERT_TRUE(showStatistic(state, c.kind).ok());

    ASSERT_EQ(state.view.chart.points.size(), c.bars);
    for (size_t i = 0; i < c.bars; ++i) {
        const int n = static_cast<int>(i) + 1;
        EXPECT_EQ(state.view.chart.points[i].x, n);
        const bool run = std::find(c.runsFrom.begin(), c.runsFrom.end(), n) != c.runsFrom.end();
        EXPECT_EQ(state.view.chart.points[i].y, run ? 1 : 0) << "run from " << n;
        EXPECT_EQ(state.view.chart.points[i].colour, std::nullopt);
    }
    EXPECT_EQ(state.view.chart.automatic, c.automatic);
    EXPECT_EQ(state.view.chart.axisMin(), 0);
    EXPECT_EQ(state.view.chart.axisMax(), 1);
    EXPECT_EQ(state.view.chart.caption, c.caption);
    EXPECT_EQ(state.view.visiblePage, Page::Chart);
    EXPECT_EQ(state.window.windowStart, ymd(2024, 1, 3));
    EXPECT_EQ(state.window.windowEnd, c.storesEnd ? ymd(2024, 1, 10) : 1);
}

TEST_P(GroupsTest, LeavesTheLastCountedDrawAndItsLastCheck) {
    const GroupCase& c = GetParam();
    ASSERT_TRUE(showStatistic(state, c.kind).ok());
    EXPECT_EQ(state.draw.numbers, (std::array<int32_t, 9>{0, 10, 22, 24, 26, 30, 48, 49, 7}));
    EXPECT_EQ(state.draw.positionHits, c.treffer);
    EXPECT_EQ(state.draw.mainHits, 1);
    EXPECT_TRUE(state.draw.bonusHit);
}

TEST_P(GroupsTest, AnEmptyWindowGivesZeroBarsAndKeepsTheCheckState) {
    const GroupCase& c = GetParam();
    window(ymd(2025, 1, 1), ymd(2025, 2, 1));
    state.draw.numbers = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    state.draw.mainHits = 6;
    ASSERT_TRUE(showStatistic(state, c.kind).ok());
    EXPECT_EQ(bars(), std::vector<int>(c.bars, 0));
    EXPECT_EQ(state.view.chart.axisMin(), 0);
    EXPECT_EQ(state.view.chart.axisMax(), 0);
    EXPECT_NE(state.view.chart.caption.find("Ziehungen: 0     "), std::string::npos);
    EXPECT_EQ(state.view.chart.caption.substr(state.view.chart.caption.size() - 4), " : 0");
    EXPECT_EQ(state.draw.numbers, (std::array<int32_t, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(state.draw.mainHits, 6);
}

INSTANTIATE_TEST_SUITE_P(Runs, GroupsTest, ::testing::ValuesIn(kGroups),
                         [](const auto& p) { return std::string(p.param.name); });

// A damaged record repeating a number must not pass for a run: comparing the row 4 5 0 0 0 0
// position by position would find "4" twice and take it for the pair 4-5.
TEST_F(StatsTest, ARepeatedNumberDoesNotCompleteARun) {
    history({draw(ymd(2024, 1, 6), {4, 4, 9, 20, 30, 40}, 5)});
    window(ymd(2024, 1, 1), ymd(2024, 1, 31));
    ASSERT_TRUE(showStatistic(state, StatisticKind::Pairs).ok());
    EXPECT_EQ(bars(), std::vector<int>(48, 0));
}

} // namespace
} // namespace tessaro::test
