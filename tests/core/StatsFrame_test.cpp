// What every statistic shares: a missing draw file stops it without touching the chart, a
// partial trailing record is ignored, and roundings go half to even.
#include "StatsFixture.h"
#include "analysis/StatBars.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/StatisticRun.h"
#include "model/View.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tessaro::test {
namespace {

// No draw file is written, so every registered statistic must fail. The caption and windowStart
// are set to markers first, so that any write to the chart or window would show.
TEST_F(StatsTest, AMissingDrawFileStopsEveryStatisticWithAnErrorAndLeavesTheChart) {
    for (const StatisticEntry& entry : statistics()) {
        SCOPED_TRACE(entry.name);
        state.view.chart.caption = "before";
        state.window.windowStart = 1;
        // Clearing the busy log lets each statistic's own on/off pair be checked.
        host.busy.clear();
        const Status s = showStatistic(state, entry.kind);
        EXPECT_FALSE(s.ok());
        EXPECT_NE(s.message().find(state.files.drawFileName), std::string::npos) << s.message();
        EXPECT_EQ(state.view.chart.caption, "before");
        EXPECT_EQ(state.window.windowStart, 1);
        // The busy flag is turned on and then off again, even when the statistic fails.
        EXPECT_EQ(host.busy, (std::vector<bool>{true, false}));
    }
    EXPECT_TRUE(host.pages.empty());
}

// The single stray byte leaves the file length off any whole number of records. Reading must drop
// it and still count both draws, so bar 1 stays at 2.
TEST_F(StatsTest, ATrailingPartialRecordIsIgnored) {
    history({draw(ymd(2024, 1, 6), {1, 2, 3, 4, 5, 6}, 7),
             draw(ymd(2024, 1, 10), {1, 2, 3, 4, 5, 6}, 7)});
    std::FILE* f = std::fopen(dir.file(state.files.drawFileName).c_str(), "ab");
    ASSERT_NE(f, nullptr);
    std::fputc(0x42, f); // 65 bytes in all
    std::fclose(f);
    window(ymd(2024, 1, 1), ymd(2024, 1, 31));
    ASSERT_TRUE(showStatistic(state, StatisticKind::Frequency).ok());
    EXPECT_EQ(bar(1), 2);
}

// 58.33 and 41.67 are 7/12 and 5/12 as percentages; they round to the 58% and 42% seen in the
// per-draw captions.
TEST(StatsRounding, HalvesGoToTheEvenNeighbour) {
    const struct {
        double value;
        int64_t rounded;
    } cases[] = {{0.5, 0},    {1.5, 2},  {2.5, 2},   {12.5, 12},  {2.4999, 2},
                 {2.5001, 3}, {-0.5, 0}, {-1.5, -2}, {58.33, 58}, {41.67, 42}};
    for (const auto& c : cases) {
        EXPECT_EQ(stats::roundHalfEven(c.value), c.rounded) << c.value;
    }
    // A zero denominator gives "-" rather than a number.
    EXPECT_EQ(stats::roundedRatioText(7, 0), "-");
}

} // namespace
} // namespace tessaro::test
