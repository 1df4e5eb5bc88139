// The similarity analysis: passes from the chosen draw to the newest, the forward tables, the
// "No" that ends without a report, the loop guard, and the analysis over one snapshot against
// the step-by-step form that reads the draw file for every scan and every navigator step.
#include "GeneratorFixture.h"
#include "LiteralAnalyses.h"
#include "analysis/GenerationSettings.h"
#include "model/BackTest.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Evaluation.h"
#include "model/Navigator.h"
#include "model/SheetOperations.h"
#include "model/Similarity.h"
#include "model/TicketCheck.h"
#include "model/TipSheet.h"

#include <gtest/gtest.h>

#include <random>

namespace tessaro {
namespace {

using test::ymd;

struct SimilarityModel : test::ScriptedModel {
    explicit SimilarityModel(const std::vector<DrawRecord>& draws) {
        test::writeDraws(dir.file("ZahlenGR.dat"), draws);
    }
};

struct SimilarityLeftover {
    std::array<std::array<std::string, 6>, kRows> rows;
    DayNumber chosen, Datum1, aktDatum, dfb;
    int Gewinn;
    DrawNumbers Zahl;
    bool operator==(const SimilarityLeftover&) const = default;
};

SimilarityLeftover similarityLeftoverOf(const MainState& s) {
    SimilarityLeftover o{{},
                         s.window.chosenDatePicker.date,
                         s.draw.date,
                         s.window.windowStart,
                         s.window.windowEnd,
                         s.draw.mainHits,
                         s.draw.numbers};
    for (size_t r = 0; r < kRows; ++r) {
        o.rows[r] = s.sheet.rows[r].slots;
    }
    return o;
}

TEST(Similarity, MatchesTheStepByStepFormOverRandomCases) {
    const auto draws = test::fixtureHistory(160);
    std::mt19937 rng(49);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int n = 0; n < 40; ++n) {
        SCOPED_TRACE(n);
        const int threshold = pick(0, 2) == 0 ? pick(3, 4) : 7;
        const DayNumber start = draws[static_cast<size_t>(pick(0, 159))].date + pick(-3, 3);
        const DayNumber chartStart = draws[static_cast<size_t>(pick(0, 100))].date;
        const bool saturday = pick(0, 4) > 0;
        const bool wednesday = pick(0, 4) > 0;
        std::array<bool, kRows> locked{};
        for (bool& l : locked) {
            l = pick(0, 6) == 0;
        }
        const int noAt = pick(0, 1) == 0 ? pick(1, 30) : 0;
        auto prepare = [&](SimilarityModel& m) {
            m.state.settings.saturdayDraws = saturday;
            m.state.settings.wednesdayDraws = wednesday;
            (void)m.state.window.chosenDatePicker.set(start);
            (void)m.state.window.chartStartPicker.set(chartStart);
            for (int r = 1; r <= kRows; ++r) {
                m.state.sheet.row(r).locked = locked[static_cast<size_t>(r - 1)];
                for (int p = 1; p <= kSlots; ++p) {
                    m.state.sheet.setValue(r, p, (r * 7 + p * 5) % 49 + 1);
                }
            }
            for (int k = 1; k < 200; ++k) {
                m.host.yesNoAnswers.push_back(k != noAt);
            }
        };
        SimilarityModel fast(draws), literal(draws);
        prepare(fast);
        prepare(literal);
        fast.host.inputAnswers.push_back(std::to_string(threshold));
        SimilarityResult result;
        ASSERT_TRUE(similarityAnalysis(fast.state, result).ok());
        const auto expected = test::literalSimilarity(literal.state, threshold);
        EXPECT_EQ(result.reported, expected.has_value());
        if (expected) {
            EXPECT_EQ(result.tables, *expected);
        }
        EXPECT_EQ(fast.host.questions, literal.host.questions);
        EXPECT_EQ(similarityLeftoverOf(fast.state), similarityLeftoverOf(literal.state));
    }
}

// Ten draws, Wednesdays and Saturdays from 2025-01-01.
std::vector<DrawRecord> similarityDraws() {
    std::vector<DrawRecord> draws;
    DayNumber d = ymd(2025, 1, 1);
    for (int i = 0; i < 10; ++i) {
        draws.push_back(test::draw(d, {i + 1, i + 2, i + 3, 30, 31, 32 + i}, 49));
        d += i % 2 == 0 ? 3 : 4;
    }
    return draws;
}

SimilarityResult runSimilarity(SimilarityModel& m, DayNumber chosen, const char* threshold = "7") {
    (void)m.state.window.chosenDatePicker.set(chosen);
    m.host.inputAnswers.push_back(threshold);
    SimilarityResult result;
    EXPECT_TRUE(similarityAnalysis(m.state, result).ok());
    return result;
}

TEST(Similarity, NewestDrawGivesOnePassAndZeroTables) {
    const auto draws = similarityDraws();
    SimilarityModel m(draws);
    const SimilarityResult r = runSimilarity(m, draws.back().date);
    EXPECT_TRUE(r.reported);
    EXPECT_EQ(r.tables, SimilarityTables{});
    EXPECT_EQ(m.host.status[0].size(), 1u);
    EXPECT_EQ(r.lines.size(), 4u * 8u + 3u);
    EXPECT_EQ(r.lines[1], "0x    =>0");
    EXPECT_EQ(r.lines[8], " ");
    EXPECT_EQ(r.lines[9], "Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen");
    // The report shows in the window instead of the desktop's viewer.
    EXPECT_TRUE(m.host.opened.empty());
    ASSERT_EQ(m.host.reports.size(), 1u);
    EXPECT_EQ(m.host.reports[0].verdict, "Zu wenig verglichen für ein Urteil über den Zufall.");
    EXPECT_EQ(m.host.reports[0].notes.back(),
              "Bericht gespeichert unter " + m.dir.file("Test.rtf"));
}

TEST(Similarity, ThirdNewestCountsOnlyStepsThatReachALaterDraw) {
    const auto draws = similarityDraws();
    SimilarityModel m(draws);
    const SimilarityResult r = runSimilarity(m, draws[7].date);
    int32_t next = 0, afterNext = 0, third = 0, earlier = 0;
    for (size_t k = 0; k < 7; ++k) {
        next += r.tables.next[k];
        afterNext += r.tables.afterNext[k];
        third += r.tables.thirdAhead[k];
        earlier += r.tables.earlier[k];
    }
    // Passes on draws 7 and 8; the newest draw ends the loop before a pass of its own. The
    // first pass scans nothing, the second the eight draws before draw 8.
    EXPECT_EQ(next, 2);
    EXPECT_EQ(afterNext, 1);
    EXPECT_EQ(third, 0);
    EXPECT_EQ(earlier, 8);
    // Each draw shares four numbers with the next one.
    EXPECT_EQ(r.tables.next[4], 2);
    ASSERT_EQ(m.host.reports.size(), 1u);
    EXPECT_EQ(m.host.reports[0], similarityAnalysisReport(r.tables, m.dir.file("Test.rtf")));
    const auto& fourHits = m.host.reports[0].table.rows[4];
    EXPECT_EQ(fourHits[0], "4x");
    EXPECT_EQ(fourHits[3], "2"); // next draw: two draws, too rare a class to be judged
}

TEST(Similarity, ChanceSharesAreTheHypergeometricOnes) {
    // Ways for six random numbers to share k numbers with six given ones, of 13983816.
    const double ways[] = {6096454, 5775588, 1851150, 246820, 13545, 258, 1};
    for (int k = 0; k <= 6; ++k) {
        EXPECT_NEAR(chanceOfHits(k), ways[k] / 13983816, 1e-15) << k;
    }
    EXPECT_EQ(chanceOfHits(7), 0);
}

TEST(Similarity, ReportJudgesTheClassesChanceFillsOftenEnough) {
    const struct {
        const char* name;
        SimilarityTables tables;
        std::string verdict;
        std::string zeroHitsNext; ///< the "nächste" cell of 0x
    } cases[] = {
        // About the chance shares; only 0x..3x expect five or more of 1000 comparisons.
        {"as chance",
         {{436, 413, 132, 18, 1, 0, 0}, {}, {}, {}},
         "Kein Unterschied zum Zufall: keine der 4 Trefferklassen weicht um mehr als zwei "
         "Standardfehler ab.",
         "0"},
        // The next draw always repeats the draw: 0x..2x expect 43.6, 41.3 and 13.2 of 100
        // and found none; 6x is far too rare to judge.
        {"repeated draws",
         {{436, 413, 132, 18, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 100}, {}, {}},
         "Auffällig: 3 von 7 Trefferklassen weichen um mehr als zwei Standardfehler vom Zufall "
         "ab, am deutlichsten nächste 0x (-43,596 %, Standardfehler 4,959 %); bei 7 Klassen "
         "kommt das auch durch reinen Zufall oft vor.",
         "0 *"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AnalysisReport report = similarityAnalysisReport(c.tables, "/d/Test.rtf");
        EXPECT_EQ(report.verdict, c.verdict);
        ASSERT_EQ(report.table.columns.size(), 9u);
        ASSERT_EQ(report.table.rows.size(), 7u);
        EXPECT_EQ(report.table.rows[0][1], "436");
        EXPECT_EQ(report.table.rows[0][2], "436,0"); // 1000 times the chance share
        EXPECT_EQ(report.table.rows[0][3], c.zeroHitsNext);
        EXPECT_EQ(report.table.rows[6][3], c.tables.next[6] == 100 ? "100" : "0");
    }
}

TEST(Similarity, ThresholdZeroAndNoEndsWithoutAReport) {
    const auto draws = similarityDraws();
    SimilarityModel m(draws);
    m.host.yesNoAnswers = {false};
    // The first pass scans nothing; the second asks at the first earlier draw.
    const SimilarityResult r = runSimilarity(m, draws[5].date, "0");
    EXPECT_FALSE(r.reported);
    EXPECT_EQ(m.host.questions.size(), 1u);
    EXPECT_EQ(m.host.questions[0], "Ein Treffer gefunden am :01.01.2025  Weiter?");
    EXPECT_TRUE(m.host.reports.empty());
    EXPECT_TRUE(test::fileBytes(m.dir.file("Test.rtf")).empty());
}

TEST(Similarity, EndsWhenTheNewestDrawsWeekdayIsSwitchedOff) {
    auto draws = similarityDraws();
    draws.push_back(test::draw(ymd(2025, 2, 5), {1, 2, 3, 4, 5, 6}, 7)); // a Wednesday
    SimilarityModel m(draws);
    m.state.settings.wednesdayDraws = false;
    const SimilarityResult r = runSimilarity(m, ymd(2025, 2, 1));
    EXPECT_TRUE(r.reported);
    EXPECT_EQ(m.host.status[0].size(), 1u);
}

} // namespace
} // namespace tessaro
