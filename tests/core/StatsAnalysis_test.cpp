// The handlers only show what the analysis computes: over the draw file, and over a snapshot
// they are handed (which they must take instead of reading the file again).
#include "ReferenceStats.h"
#include "StatsFixture.h"
#include "analysis/GenerationSettings.h"
#include "model/DateWindow.h"
#include "model/StatisticRun.h"
#include "model/View.h"
#include "model/Wording.h"

#include <gtest/gtest.h>

#include <functional>

namespace tessaro::test {
namespace {

struct Statistic {
    StatisticKind kind;
    std::function<StatResult(std::span<const DrawRecord>, const HistoryWindow&,
                             const MessageTable&)>
        analysis;
};

const Statistic kStatistics[] = {
    {StatisticKind::Frequency, numberFrequency},
    {StatisticKind::Overdue, overdueNumbers},
    {StatisticKind::Pairs,
     [](auto r, const auto& w, const auto& m) { return numberGroups(r, w, GroupSize::Pairs, m); }},
    {StatisticKind::Triples,
     [](auto r, const auto& w, const auto& m) {
         return numberGroups(r, w, GroupSize::Triples, m);
     }},
    {StatisticKind::Quadruples,
     [](auto r, const auto& w, const auto& m) {
         return numberGroups(r, w, GroupSize::Quadruples, m);
     }},
    {StatisticKind::CrossSums, crossSums},
    {StatisticKind::Primes,
     [](auto r, const auto& w, const auto& m) {
         return numbersPerDraw(r, w, PerDrawProperty::Prime, m);
     }},
    {StatisticKind::Odd,
     [](auto r, const auto& w, const auto& m) {
         return numbersPerDraw(r, w, PerDrawProperty::Odd, m);
     }},
    {StatisticKind::Even,
     [](auto r, const auto& w, const auto& m) {
         return numbersPerDraw(r, w, PerDrawProperty::Even, m);
     }},
    {StatisticKind::Superzahl, superzahlOverdue},
};

class AnalysisTest : public StatsTest {
protected:
    void SetUp() override {
        onFile = reference::generatedHistory(300, ymd(1995, 6, 3), 7);
        history(onFile);
        window(onFile[20].date, onFile[280].date);
        state.settings.wednesdayDraws = false; // Saturdays only
    }
    /// What the handler left must be what the analysis returns for these records.
    void expectShows(const StatResult& expected) const {
        EXPECT_EQ(state.view.chart, expected.chart);
        EXPECT_EQ(state.window.windowStart, expected.start);
    }

    std::vector<DrawRecord> onFile;
};

TEST_F(AnalysisTest, HandlersShowTheAnalysisOfTheFileOrOfTheSnapshotTheyAreHanded) {
    // A snapshot that differs from the file: a handler that read the file would show the file.
    const History handed(std::vector<DrawRecord>(onFile.begin(), onFile.begin() + 200));
    ASSERT_EQ(std::size(kStatistics), statistics().size());
    for (const Statistic& s : kStatistics) {
        SCOPED_TRACE(statistic(s.kind).name);
        ASSERT_EQ(statisticNamed(statistic(s.kind).name), &statistic(s.kind));
        const HistoryWindow w = statisticsWindow(state);
        ASSERT_TRUE(showStatistic(state, s.kind).ok());
        expectShows(s.analysis(onFile, w, state.wording.messages));

        // The chart handed back (the pool builder's) is the one shown.
        const uint64_t loads = DrawFile::reads();
        const StatChart returned = showStatistic(state, s.kind, handed);
        EXPECT_EQ(DrawFile::reads(), loads);
        const StatResult fromHanded = s.analysis(handed.records(), w, state.wording.messages);
        expectShows(fromHanded);
        EXPECT_EQ(returned, fromHanded.chart);
        EXPECT_NE(fromHanded.chart, s.analysis(onFile, w, state.wording.messages).chart);
    }
}

} // namespace
} // namespace tessaro::test
