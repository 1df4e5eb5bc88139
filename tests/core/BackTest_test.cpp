// The parameter back-test: the pass schedule, the regenerate rule, the report and its file, the
// loop guard, and the back-test over one snapshot against the step-by-step form that runs the
// generator and the evaluation on the draw file each pass.
#include "GeneratorFixture.h"
#include "LiteralAnalyses.h"
#include "analysis/GenerationSettings.h"
#include "model/BackTest.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Evaluation.h"
#include "model/GenerationRun.h"
#include "model/RunState.h"
#include "model/TipSheet.h"
#include "model/View.h"
#include "model/Wording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace tessaro {
namespace {

using test::ymd;

// The state a back-test leaves behind, compared field by field through the defaulted ==. Gewinn
// carries the draw's mainHits and listBox carries editPoolFirst, so a run that fails to restore
// that setting shows up here.
struct BackTestLeftover {
    std::array<std::array<std::string, 6>, kRows> rows;
    std::array<std::array<int32_t, 2>, 7> Statistik;
    uint32_t random;
    DayNumber chosen, Datum1;
    int Gewinn;
    bool listBox;
    bool operator==(const BackTestLeftover&) const = default;
};

// Aggregate initialisation is positional, so the values must stay in the struct's field order. The
// rows start empty and are copied from the sheet afterwards.
BackTestLeftover backTestLeftoverOf(const MainState& s) {
    BackTestLeftover o{
        {},          s.draw.hitCounts, s.run.random.state(),    s.window.chosenDatePicker.date,
        s.draw.date, s.draw.mainHits,  s.settings.editPoolFirst};
    for (size_t r = 0; r < kRows; ++r) {
        o.rows[r] = s.sheet.rows[r].slots;
    }
    return o;
}

// Writes the history as the draw file and lowers both pickers' minimum date to earliestPickerDate
// before any test sets a date on them.
struct BackTestModel : test::ScriptedModel {
    explicit BackTestModel(const std::vector<DrawRecord>& draws) {
        test::writeDraws(dir.file("ZahlenGR.dat"), draws);
        state.window.chosenDatePicker.minDate = earliestPickerDate();
        state.window.chartStartPicker.minDate = earliestPickerDate();
    }
};

// Thirty random cases, each run twice: once through parameterBackTest and once through
// test::literalBackTest, which regenerates and evaluates on the draw file every pass. Totals,
// report text and leftover state must all match.
TEST(BackTest, MatchesTheStepByStepFormOverRandomCases) {
    const auto draws = test::fixtureHistory(120);
    std::mt19937 rng(2026);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int n = 0; n < 30; ++n) {
        SCOPED_TRACE(n);
        // The seed reaches the fast run as the scripted answer to the prompt, and reaches the
        // literal run as a direct argument.
        const int32_t seed = pick(0, 99999999);
        GenerationSettings settings;
        settings.maxRunsThousands = 1;
        settings.tipCount = pick(1, 12);
        settings.regenerateAfterThreeOnly = pick(0, 1) == 1;
        // pick(0, 3) > 0 sets each weekday box in three cases out of four, so some cases run with
        // only one draw day.
        settings.saturdayDraws = pick(0, 3) > 0;
        settings.wednesdayDraws = pick(0, 3) > 0;
        settings.editPoolFirst = pick(0, 1) == 1;
        settings.secondRecentTest = pick(0, 1) == 1;
        settings.avoidHistoryHits = pick(0, 1) == 1;
        // The chosen date lies within a few days of one of the later draws, so it often falls
        // between two draws rather than on one.
        const DayNumber start = draws[static_cast<size_t>(pick(60, 119))].date + pick(-3, 2);
        std::array<bool, kRows> locked{};
        for (bool& l : locked) {
            l = pick(0, 5) == 0;
        }
        // prepare draws the random state from rng, so both models must call it with rng in the
        // same state.
        auto prepare = [&](MainState& s) {
            s.settings = settings;
            s.run.random.setState(static_cast<uint32_t>(pick(0, 1000)));
            (void)s.window.chosenDatePicker.set(start);
            (void)s.window.chartStartPicker.set(draws[40].date);
            for (int r = 1; r <= kRows; ++r) {
                s.sheet.row(r).locked = locked[static_cast<size_t>(r - 1)];
                for (int p = 1; p <= kSlots; ++p) {
                    // Fixed slot values r * 3 + p; for example row 2, slot 4 holds 10.
                    s.sheet.setValue(r, p, r * 3 + p);
                }
            }
        };
        // Restoring the saved generator before the second prepare gives both models the same
        // random state.
        const auto state0 = rng;
        BackTestModel fast(draws), literal(draws);
        prepare(fast.state);
        rng = state0;
        prepare(literal.state);
        fast.host.inputAnswers.push_back(std::to_string(seed));
        BackTestResult result;
        ASSERT_TRUE(parameterBackTest(fast.state, result).ok());
        const BackTestTotals expected = test::literalBackTest(literal.state, seed);
        EXPECT_EQ(result.totals, expected);
        // The literal side's report is built from the literal totals and joined with CR LF, so
        // this also checks the report text the fast run produced.
        EXPECT_EQ(result.report,
                  joinCrLf(backTestReport(literal.state.wording.messages, expected)));
        EXPECT_EQ(backTestLeftoverOf(fast.state), backTestLeftoverOf(literal.state));
    }
}

// Draws every Wednesday and Saturday from 2025-01-01; draws 3 and 7 share 1, 2, 3 with the
// locked row 1 {1..6}, all others share nothing with it.
std::vector<DrawRecord> backTestDraws() {
    std::vector<DrawRecord> draws;
    DayNumber d = ymd(2025, 1, 1);
    for (int i = 0; i < 10; ++i) {
        draws.push_back(i == 3 || i == 7 ? test::draw(d, {1, 2, 3, 40, 41, 42}, 43)
                                         : test::draw(d, {10, 20, 30, 40, 41, 42}, 43));
        // Steps alternate between 3 and 4 days from Wednesday 1 January: 4 Jan is a Saturday and 8
        // Jan a Wednesday. Even indices are Wednesdays and odd ones Saturdays, so draws 3 and 7
        // fall on Saturdays.
        d += i % 2 == 0 ? 3 : 4;
    }
    return draws;
}

// One back-test result plus the number of generator runs it started.
struct ScheduleRun {
    BackTestResult result;
    int generations = 0;
};

// One locked row {1..6}, one tip, seed 77; bothDays sets the Wednesday box.
ScheduleRun runSchedule(bool onlyAfterThree, bool bothDays, DayNumber start) {
    BackTestModel m(backTestDraws());
    m.state.settings.regenerateAfterThreeOnly = onlyAfterThree;
    m.state.settings.wednesdayDraws = bothDays;
    m.state.settings.tipCount = 1;
    m.state.sheet.row(1).locked = true;
    for (int p = 1; p <= kSlots; ++p) {
        m.state.sheet.setValue(1, p, p);
    }
    (void)m.state.window.chosenDatePicker.set(start);
    m.host.inputAnswers.push_back("77");
    ScheduleRun run;
    EXPECT_TRUE(parameterBackTest(m.state, run.result).ok());
    run.generations = static_cast<int>(std::count(m.host.status[1].begin(), m.host.status[1].end(),
                                                  m.state.wording.messages[Msg::RunStarted]));
    return run;
}

TEST(BackTest, RegeneratesOnlyAfterAThreeWhenAsked) {
    // Passes land on draws 1..9 and once more on draw 9. The generator runs in the first pass
    // and after the passes that landed on draws 3 and 7.
    const ScheduleRun every = runSchedule(false, true, ymd(2025, 1, 1));
    // Ten passes: draws 1 to 9, then draw 9 once more.
    EXPECT_EQ(every.result.totals.passes, 10);
    EXPECT_EQ(every.generations, 10);
    const ScheduleRun rule = runSchedule(true, true, ymd(2025, 1, 1));
    EXPECT_EQ(rule.result.totals.passes, 10);
    // With the rule on, there are three generations: the first pass, then one after each pass that
    // scored a three.
    EXPECT_EQ(rule.generations, 3);
    // Draw 3 is a Saturday and draw 7 a Saturday: one three each, bonus not hit.
    EXPECT_EQ(rule.result.totals.counts[3][BackTestTotals::Saturday], 2);
}

TEST(BackTest, OneWeekdayBoxStepsSixDays) {
    // From Saturday 2025-01-04 on, six days land on the next Saturday's draw each time: the
    // Saturday draws 3, 5, 7, 9 and the last once more.
    const ScheduleRun run = runSchedule(false, false, ymd(2025, 1, 4));
    // Saturday draws 3, 5, 7 and 9, then draw 9 again, give five passes.
    EXPECT_EQ(run.result.totals.passes, 5);
    int32_t wednesday = 0;
    for (const auto& c : run.result.totals.counts) {
        wednesday += c[BackTestTotals::Wednesday] + c[BackTestTotals::WednesdayBonus];
    }
    // With the Wednesday box cleared, no Wednesday column receives a row.
    EXPECT_EQ(wednesday, 0);
    EXPECT_EQ(run.result.totals.counts[3][BackTestTotals::Saturday], 2);
}

// A chosen date equal to today gives no pass, yet the zero report is still written and shown, and
// editPoolFirst is still set afterwards.
TEST(BackTest, ChosenDateTodayRunsNoPassAndWritesTheZeroReport) {
    BackTestModel m(backTestDraws());
    m.state.settings.editPoolFirst = true;
    m.host.fixedToday = ymd(2025, 1, 1);
    (void)m.state.window.chosenDatePicker.set(ymd(2025, 1, 1));
    m.host.inputAnswers.push_back("5");
    ASSERT_TRUE(parameterBackTest(m.state).ok());
    const std::string text = test::fileBytes(m.dir.file("Test.txt"));
    // rfind at position 0 checks that the file starts with this text. The file holds the umlaut as
    // a single byte, unlike the window report's text at 429.
    EXPECT_EQ(text.rfind("Aktuelle Einstellung brachten f\xfcr Sa. bzw. Mi.\r\n0x\t=>\t0\t=>\t0\r\n"
                         "0x + Bonus\t=>\t0\t=>\t0\r\n1x\t=>\t0",
                         0),
              0u);
    EXPECT_TRUE(text.ends_with("6x\t=>\t0\t=>\t0\r\n\r\n0 Ziehungen")) << text;
    // The report shows in the window instead of the desktop's viewer.
    EXPECT_TRUE(m.host.opened.empty());
    ASSERT_EQ(m.host.reports.size(), 1u);
    EXPECT_EQ(m.host.reports[0].verdict, "Zu wenig verglichen für ein Urteil über den Zufall.");
    EXPECT_EQ(m.host.prompts, std::vector<std::string>{"Ihre Glückszahl (1-99999999)?"});
    EXPECT_TRUE(m.state.settings.editPoolFirst);
}

TEST(BackTest, ShowsItsReportBesideRandomRowsOnTheSameDraws) {
    const ScheduleRun run = runSchedule(false, true, ymd(2025, 1, 1));
    const BackTestResult& r = run.result;
    // The random rows come from randomBaseline over the same schedule and the same seed 77.
    EXPECT_EQ(r.random, randomBaseline(History(backTestDraws()), r.schedule, 77));
    // As many random rows as rows checked, on the same weekday's draws.
    auto rows = [](const BackTestTotals& t, size_t column) {
        int32_t n = 0;
        for (const auto& c : t.counts) {
            n += c[column] + c[column + 1];
        }
        return n;
    };
    EXPECT_EQ(r.random.passes, r.totals.passes);
    for (const size_t column : {BackTestTotals::Saturday, BackTestTotals::Wednesday}) {
        EXPECT_EQ(rows(r.random, column), rows(r.totals, column));
    }

    const AnalysisReport report = backTestAnalysisReport(MessageTable{}, r, "/d/Test.txt");
    EXPECT_EQ(report.heading, "Aktuelle Einstellung brachten für Sa. bzw. Mi.");
    // There are 13 rows, 0x through 6x with a bonus row after each of 0x to 5x, so row 6 is 3x.
    ASSERT_EQ(report.table.rows.size(), 13u);
    EXPECT_EQ(report.table.columns.size(), 7u);
    const auto& three = report.table.rows[6];
    EXPECT_EQ(three[0], "3x");
    EXPECT_EQ(three[1], std::to_string(r.totals.counts[3][BackTestTotals::Saturday]));
    EXPECT_EQ(three[4], std::to_string(r.random.counts[3][BackTestTotals::Wednesday]));
    EXPECT_EQ(report.notes.front(), "10 Ziehungen, 10 Tipps geprüft");
    EXPECT_EQ(report.notes.back(), "Bericht gespeichert unter /d/Test.txt");
}

// Hand-made totals (Saturday rows without bonus hit) against chance.
TEST(BackTest, BaselineVerdictNamesTheClassFarthestFromChance) {
    // Puts the k-th value into counts[k][Saturday]; for example totals({80, 20}) means 80 rows
    // with no hit and 20 with one hit.
    auto totals = [](std::initializer_list<int32_t> byHits) {
        BackTestTotals t;
        size_t k = 0;
        for (const int32_t n : byHits) {
            t.counts[k++][BackTestTotals::Saturday] = n;
        }
        return t;
    };
    const struct {
        const char* name;
        BackTestTotals settings, random;
        std::string verdict;
        std::string zeroHitsDifference;
    } cases[] = {
        {"as chance", totals({50, 50}), totals({50, 50}),
         "Kein Unterschied zum Zufall: keine der 13 Trefferklassen weicht um mehr als zwei "
         "Standardfehler ab.",
         "+0,000 %"},
        // 0x: 80 % against 50 %, standard error sqrt(.8 * .2 / 100 + .5 * .5 / 100) = 6.403 %.
        {"two classes off", totals({80, 20}), totals({50, 50}),
         "Auffällig: 2 von 13 Trefferklassen weichen um mehr als zwei Standardfehler vom Zufall "
         "ab, am deutlichsten 0x (+30,000 %, Standardfehler 6,403 %); bei 13 Klassen kommt das "
         "auch durch reinen Zufall oft vor.",
         "+30,000 % *"},
        // 1x is 1.5 standard errors off, 2x (10 % against none) 3.3.
        {"one class off", totals({60, 30, 10}), totals({60, 40, 0}),
         "Auffällig: 1 von 13 Trefferklassen weicht um mehr als zwei Standardfehler vom Zufall "
         "ab, 2x (+10,000 %, Standardfehler 3,000 %); bei 13 Klassen kommt das auch durch "
         "reinen Zufall oft vor.",
         "+0,000 %"},
        {"nothing checked", BackTestTotals{}, BackTestTotals{},
         "Zu wenig verglichen für ein Urteil über den Zufall.", "+0,000 %"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BackTestResult result;
        result.totals = c.settings;
        result.random = c.random;
        const AnalysisReport report = backTestAnalysisReport(MessageTable{}, result, "");
        EXPECT_EQ(report.verdict, c.verdict);
        EXPECT_EQ(report.table.rows[0][5], c.zeroHitsDifference);
        // The command line's comparison shows the same figures, with decimal points.
        std::string figures = report.table.rows[0][5].substr(0, 9) + "\t" + report.table.rows[0][6];
        std::replace(figures.begin(), figures.end(), ',', '.');
        const auto lines = baselineComparison(c.settings, c.random);
        // lines[2] of baselineComparison is the 0x line.
        EXPECT_TRUE(lines[2].starts_with("0x\t") && lines[2].ends_with(figures)) << lines[2];
    }
}

// A seed that is not a number ends with the seed error, writes no report and leaves editPoolFirst
// set.
TEST(BackTest, BadSeedShowsTheSeedErrorAndRestoresTheListBox) {
    BackTestModel m(backTestDraws());
    m.state.settings.editPoolFirst = true;
    m.host.inputAnswers.push_back("zwölf");
    const Status st = parameterBackTest(m.state);
    EXPECT_EQ(st.message(), "Fehler bei Eingabe der Zufallszahl");
    EXPECT_TRUE(m.state.settings.editPoolFirst);
    EXPECT_TRUE(test::fileBytes(m.dir.file("Test.txt")).empty());
}

// Both histories, one empty and one whose draws all lie before the chosen date, end after exactly
// one pass, still with an ok status.
TEST(BackTest, EndsWhenTheEvaluationCannotReachADraw) {
    const std::vector<std::vector<DrawRecord>> histories = {
        {},
        {test::draw(ymd(1990, 1, 3), {1, 2, 3, 4, 5, 6}, 7),
         test::draw(ymd(1990, 1, 6), {7, 8, 9, 10, 11, 12}, 13)},
    };
    for (const auto& draws : histories) {
        BackTestModel m(draws);
        (void)m.state.window.chosenDatePicker.set(ymd(2000, 1, 1));
        m.state.settings.maxRunsThousands = 1;
        m.host.inputAnswers.push_back("3");
        BackTestResult result;
        ASSERT_TRUE(parameterBackTest(m.state, result).ok());
        EXPECT_EQ(result.totals.passes, 1);
    }
}

TEST(BackTest, StopEndsBetweenPassesWithoutAReport) {
    BackTestModel m(backTestDraws());
    (void)m.state.window.chosenDatePicker.set(ymd(2025, 1, 1));
    m.state.settings.maxRunsThousands = 1;
    m.host.inputAnswers.push_back("3");
    // "Stoppen" arrives in the message pump after the first pass.
    m.host.pumpHook = [&] {
        if (!m.host.status[1].empty() && m.host.status[1].back() == "1 Ziehung") {
            requestAnalysisStop(m.state);
        }
    };
    BackTestResult result;
    ASSERT_TRUE(parameterBackTest(m.state, result).ok());
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.totals.passes, 1);
    EXPECT_TRUE(test::fileBytes(m.dir.file("Test.txt")).empty());
    EXPECT_EQ(m.state.view.status[1], "Analyse abgebrochen nach 1 Ziehung");
    // A stop clears analysisActive and writes no report file.
    EXPECT_FALSE(m.state.run.analysisActive);
}

// Its generator may run long (here: cross sums no row can meet); every stop ends that run at
// once and the analysis with it, and no pass switches the page away from its stop button.
TEST(BackTest, StopDuringAPassEndsItsGeneratorAndTheAnalysisOnItsPage) {
    struct Case {
        const char* name;
        void (*stop)(MainState&);
    } cases[] = {
        {"Stoppen or Escape", requestAnalysisStop},
        {"the generator's own stop", [](MainState& s) { (void)onCalculate(s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BackTestModel m(backTestDraws());
        (void)m.state.window.chosenDatePicker.set(ymd(2025, 1, 1));
        // A minimum cross sum above the maximum means no row is ever accepted, so the generator
        // keeps running until it is stopped.
        m.state.settings.crossSumMin = 60;
        m.state.settings.crossSumMax = 25;
        m.state.settings.maxRunsThousands = 30000;
        m.host.inputAnswers.push_back("3");
        m.host.pumpHook = [&] {
            // The stop comes at run 50; the check at 587 that the counter stays below 100 shows
            // the generator ended promptly.
            if (m.state.run.runActive && m.state.run.runCounter == 50) {
                c.stop(m.state);
            }
        };
        BackTestResult result;
        ASSERT_TRUE(parameterBackTest(m.state, result).ok());
        EXPECT_TRUE(result.stopped);
        EXPECT_LT(m.state.run.runCounter, 100);
        EXPECT_TRUE(test::fileBytes(m.dir.file("Test.txt")).empty());
        EXPECT_EQ(m.state.view.status[1], "Analyse abgebrochen nach 1 Ziehung");
        // No pass opened a page, so the stop button stayed in view.
        EXPECT_TRUE(m.host.pages.empty());
    }
}

} // namespace
} // namespace tessaro
