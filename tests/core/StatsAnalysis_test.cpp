// The handlers only show what the analysis computes: over the draw file, and over a snapshot
// they are handed (which they must take instead of reading the file again).
#include "ReferenceStats.h"
#include "StatsFixture.h"
#include "model/StatisticRun.h"

#include <gtest/gtest.h>

#include <functional>

namespace tessaro::test {
namespace {

struct Statistic {
    const char* name;
    Status (*ownSnapshot)(MainState&);
    Status (*givenSnapshot)(MainState&, const History&);
    std::function<StatResult(std::span<const DrawRecord>, const HistoryWindow&,
                             const MessageTable&)>
        analysis;
};

const Statistic kStatistics[] = {
    {"frequency", frequencyChart, frequencyChart, numberFrequency},
    {"overdue", overdueChart, overdueChart, overdueNumbers},
    {"pairs", pairsChart, pairsChart,
     [](auto r, const auto& w, const auto& m) { return numberGroups(r, w, GroupSize::Pairs, m); }},
    {"triples", triplesChart, triplesChart,
     [](auto r, const auto& w, const auto& m) {
         return numberGroups(r, w, GroupSize::Triples, m);
     }},
    {"quadruples", quadruplesChart, quadruplesChart,
     [](auto r, const auto& w, const auto& m) {
         return numberGroups(r, w, GroupSize::Quadruples, m);
     }},
    {"cross sums", crossSumsChart, crossSumsChart, crossSums},
    {"primes", primesChart, primesChart,
     [](auto r, const auto& w, const auto& m) {
         return numbersPerDraw(r, w, PerDrawProperty::Prime, m);
     }},
    {"odd", oddChart, oddChart,
     [](auto r, const auto& w, const auto& m) {
         return numbersPerDraw(r, w, PerDrawProperty::Odd, m);
     }},
    {"even", evenChart, evenChart,
     [](auto r, const auto& w, const auto& m) {
         return numbersPerDraw(r, w, PerDrawProperty::Even, m);
     }},
    {"superzahl", superzahlChart, superzahlChart, superzahlOverdue},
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
    for (const Statistic& s : kStatistics) {
        SCOPED_TRACE(s.name);
        const HistoryWindow w = statisticsWindow(state);
        ASSERT_TRUE(s.ownSnapshot(state).ok());
        expectShows(s.analysis(onFile, w, state.wording.messages));

        const uint64_t loads = DrawFile::reads();
        ASSERT_TRUE(s.givenSnapshot(state, handed).ok());
        EXPECT_EQ(DrawFile::reads(), loads);
        const StatResult fromHanded = s.analysis(handed.records(), w, state.wording.messages);
        expectShows(fromHanded);
        EXPECT_NE(fromHanded.chart, s.analysis(onFile, w, state.wording.messages).chart);
    }
}

} // namespace
} // namespace tessaro::test
