// Bringing a CSV history in: into an empty history the import also builds the chart start-up
// would have shown; into a filled one the chart the user looks at stays.
#include "TestSupport.h"
#include "model/CurrentDraw.h"
#include "model/Evaluation.h"
#include "model/HistoryTransfer.h"
#include "model/StatisticRun.h"
#include "model/View.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(HistoryTransfer, ImportIntoAnEmptyHistoryDrawsTheFrequencyChart) {
    const struct {
        const char* name;
        std::vector<DrawRecord> before;
        bool chartRebuilt;
    } cases[] = {
        {"empty before", {}, true},
        {"draws before", {test::draw(test::ymd(2020, 1, 4), {1, 2, 3, 4, 5, 6}, 7)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedModel m;
        test::writeDraws(m.dir.file("ZahlenGR.dat"), c.before);
        // What start-up leaves: the evaluation and the frequency chart; with draws, the user
        // has opened the pairs chart since.
        ASSERT_TRUE(evaluateChosenDraw(m.state).ok());
        ASSERT_TRUE((c.before.empty() ? showStatistic(m.state, StatisticKind::Frequency)
                                      : showStatistic(m.state, StatisticKind::Pairs))
                        .ok());
        const StatChart shown = m.state.view.chart;
        test::writeFile(m.dir.file("draws.csv"), "date,n1,n2,n3,n4,n5,n6,bonus\n"
                                                 "2024-01-06,1,2,3,4,5,6,7\n"
                                                 "2024-01-10,3,4,5,6,7,20,9\n");

        ASSERT_TRUE(importCsvFile(m.state, m.dir.file("draws.csv")).ok());

        EXPECT_FALSE(m.state.draw.historyEmpty);
        if (c.chartRebuilt) {
            // (21 + 45) / 2 = 33
            EXPECT_EQ(m.state.view.chart.caption,
                      "Zahlenverteilung     Ziehungen: 2    Quersumme: 33");
            EXPECT_EQ(m.state.view.chart.points[2].y, 2); // number 3 in both draws
        } else {
            EXPECT_EQ(m.state.view.chart, shown);
        }
    }
}

} // namespace
} // namespace tessaro
