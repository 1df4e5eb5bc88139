// Runs the parameter back-test and the similarity analysis beside the plain window's forms of
// them, which share no code with the program (a whole plain generation run per pass, a scan of
// the whole draw file per draw), over random settings, seeds, chosen dates, lock patterns and
// answers on a small history, and demands the same report, rows, random state, hitCounts and
// left-behind fields.
#include "GeneratorFixture.h"
#include "PlainAnalyses.h"
#include "ReadBack.h"
#include "TestSupport.h"
#include "analysis/GenerationSettings.h"
#include "model/BackTest.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/RunState.h"
#include "model/Similarity.h"
#include "model/TipSheet.h"

#include <gtest/gtest.h>

#include <random>

namespace tessaro {
namespace {

struct AnalysisCase {
    uint32_t random = 0; ///< random state before the click
    std::optional<std::string> answer;
    GenerationSettings settings;
    DayNumber end = 0;   ///< the chosen date
    DayNumber start = 0; ///< the chart start date
    std::array<bool, kRows> locked{};
    std::array<std::array<std::string, 6>, kRows> slots{};
    std::vector<bool> yesNo;
};

class CasePicker {
public:
    explicit CasePicker(uint32_t seed) : m_rng(seed) {}
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    /// The parts every case varies: random state, chart start, locks and sheet texts.
    AnalysisCase common(const std::vector<DrawRecord>& draws) {
        AnalysisCase k;
        k.random = static_cast<uint32_t>(m_rng());
        k.start = draws[static_cast<size_t>(pick(0, 40))].date;
        k.settings.saturdayDraws = chance(80);
        k.settings.wednesdayDraws = chance(80);
        for (size_t r = 0; r < kRows; ++r) {
            k.locked[r] = chance(15);
            for (auto& slot : k.slots[r]) {
                slot = chance(8) ? "" : std::to_string(pick(1, 49));
            }
        }
        return k;
    }

    /// A chosen date: mostly near a draw of the later part of the history, sometimes after the
    /// newest draw.
    DayNumber chosen(const std::vector<DrawRecord>& draws, int from) {
        const auto last = static_cast<int>(draws.size()) - 1;
        return chance(10) ? draws.back().date + pick(1, 20)
                          : draws[static_cast<size_t>(pick(from, last))].date + pick(-3, 3);
    }

private:
    std::mt19937 m_rng;
};

/// The production click's outcome in the plain reference's terms.
plain::PlainReport outcomeOf(const test::ScriptedModel& m, const Status& st) {
    plain::PlainReport o;
    const MainState& s = m.state;
    o.error = st ? "" : st.message();
    o.window = test::windowOutcome(s);
    for (size_t k = 0; k < s.draw.hitCounts.size(); ++k) {
        o.window.Statistik[k] = {s.draw.hitCounts[k][0], s.draw.hitCounts[k][1]};
    }
    return o;
}

/// Sets the case up in a model over `draws`, and the same as plain input reading its file.
plain::PlainInput prepare(const AnalysisCase& k, const std::vector<DrawRecord>& draws,
                          test::ScriptedModel& m) {
    test::writeDraws(m.dir.file("ZahlenGR.dat"), draws);
    MainState& s = m.state;
    s.window.chosenDatePicker.minDate = earliestPickerDate();
    s.window.chartStartPicker.minDate = earliestPickerDate();
    s.settings = k.settings;
    s.run.random.setState(k.random);
    (void)s.window.chosenDatePicker.set(k.end);
    (void)s.window.chartStartPicker.set(k.start);
    for (int r = 1; r <= kRows; ++r) {
        s.sheet.row(r).locked = k.locked[static_cast<size_t>(r - 1)];
        for (int p = 1; p <= kSlots; ++p) {
            s.sheet.setText(r, p, k.slots[static_cast<size_t>(r - 1)][static_cast<size_t>(p - 1)]);
        }
    }
    m.host.inputAnswers.push_back(k.answer);
    m.host.yesNoAnswers.assign(k.yesNo.begin(), k.yesNo.end());

    plain::PlainInput in;
    in.drawPath = m.dir.file("ZahlenGR.dat");
    in.values = test::storedValues(k.settings);
    in.seed = k.random;
    in.end = k.end;
    in.start = k.start;
    in.today = m.host.fixedToday;
    in.locked = k.locked;
    in.slots = k.slots;
    in.answer = k.answer;
    in.yesNo = k.yesNo;
    return in;
}

void expectSame(const plain::PlainReport& fast, const plain::PlainReport& ref) {
    EXPECT_EQ(fast.error, ref.error);
    EXPECT_EQ(fast.reported, ref.reported);
    EXPECT_EQ(fast.text, ref.text);
    EXPECT_EQ(fast.lines, ref.lines);
    EXPECT_EQ(fast.questions, ref.questions);
    EXPECT_EQ(fast.passes, ref.passes);
    const plain::PlainOutput& a = fast.window;
    const plain::PlainOutput& b = ref.window;
    EXPECT_EQ(a.slots, b.slots);
    EXPECT_EQ(a.crossSums, b.crossSums);
    EXPECT_EQ(a.hits, b.hits);
    EXPECT_EQ(a.randomState, b.randomState);
    EXPECT_EQ(a.Statistik, b.Statistik);
    EXPECT_EQ(a.Zahl, b.Zahl);
    EXPECT_EQ(a.Datum1, b.Datum1);
    EXPECT_EQ(a.dfb, b.dfb);
    EXPECT_EQ(a.aktDatum, b.aktDatum);
    EXPECT_EQ(a.endPicker, b.endPicker);
    EXPECT_EQ(a.Position, b.Position);
    EXPECT_EQ(a.Treffer, b.Treffer);
    EXPECT_EQ(a.Gewinn, b.Gewinn);
    EXPECT_EQ(a.Zusatz, b.Zusatz);
    EXPECT_EQ(a.values, b.values);
}

TEST(AnalysesDifferential, BackTestMatchesThePlainWindow) {
    // Awkward records included: a Thursday draw, repeated main numbers, a bonus among the
    // main numbers.
    const auto draws = test::fixtureHistory(90);
    CasePicker c(4711);
    int reports = 0;
    for (int n = 0; n < 30; ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        AnalysisCase k = c.common(draws);
        const int answer = c.pick(1, 20);
        k.answer = answer <= 2   ? std::nullopt
                   : answer == 3 ? std::optional<std::string>("12a")
                   : answer == 4 ? std::to_string(-c.pick(1, 99999999))
                                 : std::to_string(c.pick(0, 99999999));
        GenerationSettings& s = k.settings;
        s.maxRunsThousands = 1;
        s.tipCount = c.pick(1, 12);
        s.regenerateAfterThreeOnly = c.chance(40);
        s.editPoolFirst = c.chance(30);
        s.secondRecentTest = c.chance(60);
        s.avoidHistoryHits = c.chance(60);
        s.bonusCountsAsHit = c.chance(30);
        s.maxOverlap = c.pick(2, 5);
        k.end = c.chance(8) ? test::ScriptedHost{}.fixedToday : c.chosen(draws, 55);

        test::ScriptedModel m;
        const plain::PlainInput in = prepare(k, draws, m);
        BackTestResult result;
        const Status st = parameterBackTest(m.state, result);
        plain::PlainReport fast = outcomeOf(m, st);
        fast.reported = !result.report.empty();
        fast.text = test::fileBytes(m.dir.file("Test.txt"));
        fast.passes = result.totals.passes;
        const plain::PlainReport ref = plain::plainBackTest(in);
        expectSame(fast, ref);
        if (::testing::Test::HasFailure()) {
            break; // one case's differences are enough to read
        }
        reports += ref.passes > 1 ? 1 : 0;
    }
    EXPECT_GT(reports, 15);
}

struct SimilarityEndings {
    int noes = 0;    ///< ended by a "No"
    int reports = 0; ///< reported after more than one pass
};

SimilarityEndings compareSimilarity(const std::vector<DrawRecord>& draws, int cases,
                                    uint32_t seed) {
    CasePicker c(seed);
    SimilarityEndings endings;
    for (int n = 0; n < cases; ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        AnalysisCase k = c.common(draws);
        // A cancelled question proposes 6; 7 never asks; 0 asks at every earlier draw.
        const int kind = c.pick(1, 20);
        const int threshold = kind <= 3 ? 6 : kind <= 5 ? 0 : kind <= 12 ? c.pick(2, 4) : 7;
        k.answer = kind <= 3 ? std::nullopt : std::optional(std::to_string(threshold));
        const int noAt = threshold <= 4 && c.chance(60) ? c.pick(1, 40) : 0;
        for (int q = 1; q <= 10000; ++q) {
            k.yesNo.push_back(q != noAt);
        }
        k.end = c.chosen(draws, 0);

        test::ScriptedModel m;
        const plain::PlainInput in = prepare(k, draws, m);
        SimilarityResult result;
        const Status st = similarityAnalysis(m.state, result);
        plain::PlainReport fast = outcomeOf(m, st);
        fast.reported = result.reported;
        fast.lines = result.lines;
        fast.questions = m.host.questions;
        fast.passes = static_cast<int>(m.host.status[0].size());
        const plain::PlainReport ref = plain::plainSimilarity(in);
        expectSame(fast, ref);
        if (::testing::Test::HasFailure()) {
            break;
        }
        endings.noes += ref.reported ? 0 : 1;
        endings.reports += ref.reported && ref.passes > 1 ? 1 : 0;
    }
    return endings;
}

TEST(AnalysesDifferential, SimilarityMatchesThePlainWindow) {
    // An odd count: the newest draw is a Wednesday, which a cleared "Mittwoch Ziehungen" box
    // makes unreachable for the forward step.
    const SimilarityEndings endings = compareSimilarity(test::fixtureHistory(121), 40, 1994);
    // Both endings, not only one.
    EXPECT_GT(endings.noes, 3);
    EXPECT_GT(endings.reports, 15);
}

// A file whose dates do not ascend everywhere: the scan cannot take a run of records.
TEST(AnalysesDifferential, SimilarityMatchesThePlainWindowOnAnUnorderedFile) {
    auto draws = test::fixtureHistory(121);
    std::swap(draws[30], draws[70]);
    std::swap(draws[95], draws[96]);
    (void)compareSimilarity(draws, 12, 2026);
}

} // namespace
} // namespace tessaro
