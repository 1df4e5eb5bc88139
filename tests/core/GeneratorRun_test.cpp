// The generation run as a whole: determinism, N, locked rows, the relaxation points, the stop
// from inside the message pump, the list window's answers, tiny pools and errors.
#include "GeneratorFixture.h"
#include "TestSupport.h"
#include "analysis/GenerationSettings.h"
#include "base/Text.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/GenerationRun.h"
#include "model/LuckyNumber.h"
#include "model/NumberSelection.h"
#include "model/RunState.h"
#include "model/TipSheet.h"
#include "model/View.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>

namespace tessaro {
namespace {

// Extends the scripted host with hooks: onPump runs after every message pump, editList changes the
// list window's selection before listAnswer is returned, listShown counts how often that window
// opened, and onRepaint sees the sheet at every repaint.
class RunHost : public test::ScriptedHost {
public:
    std::function<void(int pump)> onPump;
    ModalResult listAnswer = ModalResult::Ok;
    std::function<void(NumberSelection&)> editList;
    int listShown = 0;
    std::function<void()> onRepaint;

    void processEvents() override {
        // The base pump runs first, so onPump sees pumps as the base has just left it.
        ScriptedHost::processEvents();
        if (onPump) {
            onPump(pumps);
        }
    }
    void repaint() override {
        if (onRepaint) {
            onRepaint();
        }
    }
    ModalResult showNumberSelection(NumberSelection& sel) override {
        ++listShown;
        if (editList) {
            editList(sel);
        }
        return listAnswer;
    }
};

class GeneratorRun : public ::testing::Test {
protected:
    RunHost host;
    test::TempDir dir;
    // state takes host at construction, and members are constructed in declaration order, so host
    // stays declared above it.
    MainState state{host};

    void SetUp() override {
        test::writeDraws(dir.file("ZahlenGR.dat"), test::fixtureHistory());
        state.files.dataFolder = dir.home();
        state.draw.sheetLive = true;
        (void)state.window.chosenDatePicker.set(test::kFixtureFirst + 400);
        (void)state.window.chartStartPicker.set(test::kFixtureFirst);
        // A fixed random state makes each run repeatable; tests that need a second identical run
        // set it back to 4711.
        state.run.random.setState(4711);
    }

    std::vector<std::array<int, 6>> rows() const {
        std::vector<std::array<int, 6>> result;
        for (int r = 1; r <= kRows; ++r) {
            std::array<int, 6> row{};
            for (int p = 1; p <= kSlots; ++p) {
                row[static_cast<size_t>(p - 1)] = state.sheet.value(r, p);
            }
            result.push_back(row);
        }
        return result;
    }
    bool rowEmpty(int r) const {
        const auto& slots = state.sheet.row(r).slots;
        return std::all_of(slots.begin(), slots.end(), [](const auto& s) { return s.empty(); });
    }
    // Checks what every run must leave, whatever its ending: caption restored, no run active and
    // the sheet still live.
    void expectIdleAfterRun() const {
        EXPECT_EQ(state.view.calcCaption, "Tipps &berechnen");
        EXPECT_FALSE(state.run.runActive);
        EXPECT_TRUE(state.draw.sheetLive);
    }
};

TEST_F(GeneratorRun, SameLuckyNumberGivesTheSameTwelveRows) {
    std::vector<std::vector<std::array<int, 6>>> sheets;
    for (int i = 0; i < 2; ++i) {
        // Each pass queues 4711 as the answer to the lucky number prompt, so both runs start from
        // the same random state.
        host.inputAnswers.push_back("4711");
        onLuckyNumber(state);
        ASSERT_TRUE(onCalculate(state).ok());
        sheets.push_back(rows());
        EXPECT_EQ(state.view.status[1], "Tipps wurden neu berechnet");
        expectIdleAfterRun();
    }
    EXPECT_EQ(sheets[0], sheets[1]);
    for (const auto& row : sheets[0]) {
        // The row is sorted, so adjacent_find finds any repeated number, and row[0] >= 1 bounds
        // every value from below.
        EXPECT_TRUE(std::is_sorted(row.begin(), row.end()));
        EXPECT_EQ(std::adjacent_find(row.begin(), row.end()), row.end());
        EXPECT_GE(row[0], 1);
    }
}

TEST_F(GeneratorRun, AttemptStatusTextsFollowTheRowLayout) {
    ASSERT_TRUE(onCalculate(state).ok());
    // The three patterns differ only in the spaces before QS: two after row 1's last number, three
    // after row 2's, four after row 3's.
    const std::regex row1(R"(1\.Tipp:  \d+ \d+  \d+  \d+  \d+  \d+  QS: \d+)");
    const std::regex row2(R"(2\.Tipp:  \d+ \d+  \d+  \d+  \d+  \d+   QS: \d+)");
    const std::regex row3(R"(3\.Tipp:  \d+ \d+  \d+  \d+  \d+  \d+    QS: \d+)");
    std::array<bool, 3> seen{};
    for (const std::string& text : host.status[1]) {
        seen[0] = seen[0] || std::regex_match(text, row1);
        seen[1] = seen[1] || std::regex_match(text, row2);
        seen[2] = seen[2] || std::regex_match(text, row3);
    }
    EXPECT_EQ(seen, (std::array{true, true, true}));
    // One run writes its start text exactly once.
    EXPECT_EQ(std::count(host.status[1].begin(), host.status[1].end(), "Beginn der Tippberechnung"),
              1);
}

TEST_F(GeneratorRun, OnlyTheFirstNRowsAreComputed) {
    state.settings.tipCount = 1;
    // The labels as the run wrote them; the final check of the sheet empties the labels of
    // incomplete rows again.
    std::vector<std::string> crossSums;
    host.onRepaint = [&] {
        if (state.run.runActive) {
            crossSums.clear();
            for (const TipRow& row : state.sheet.rows) {
                crossSums.push_back(row.crossSum);
            }
        }
    };
    ASSERT_TRUE(onCalculate(state).ok());
    EXPECT_FALSE(rowEmpty(1));
    // The last repaint during the run saw one label per sheet row; rows 2 to 12 were never
    // computed and kept label 0.
    ASSERT_EQ(crossSums.size(), 12u);
    for (int r = 2; r <= kRows; ++r) {
        EXPECT_TRUE(rowEmpty(r)) << r;
        EXPECT_EQ(crossSums[static_cast<size_t>(r - 1)], "0") << r;
    }
}

TEST_F(GeneratorRun, LockedRowKeepsItsSlotsAndLimitsTheOthers) {
    // Row 3 is locked with gaps; every other pair of rows may share nothing.
    state.settings.overlapEveryPair = true;
    state.settings.maxOverlap = 0;
    // Rows 1, 2, 4 and 5 are filled below, so the locked row 3 counts among the five rows.
    state.settings.tipCount = 5;
    state.sheet.row(3).locked = true;
    const std::array<std::string, 6> locked = {"30", "5", "", "12", "", ""};
    for (int p = 1; p <= kSlots; ++p) {
        state.sheet.setText(3, p, locked[static_cast<size_t>(p - 1)]);
    }
    ASSERT_TRUE(onCalculate(state).ok());
    EXPECT_EQ(state.sheet.row(3).slots, locked);
    EXPECT_TRUE(state.sheet.row(3).locked);
    // The set starts with the locked numbers and insert fails on any repeat, so no filled row
    // shares a number with row 3, with another filled row or within itself.
    std::set<int> used = {30, 5, 12};
    for (int r : {1, 2, 4, 5}) {
        ASSERT_FALSE(rowEmpty(r)) << r;
        for (int p = 1; p <= kSlots; ++p) {
            EXPECT_TRUE(used.insert(state.sheet.value(r, p)).second) << r;
        }
    }
}

/// The four relaxed controls as the message pump saw them at a given attempt.
struct Seen {
    bool demandConsecutivePair;
    int lastDrawLimit, secondLastDrawLimit, historyHits;
    // The defaulted equality lets the maps of expected and seen values be compared whole.
    bool operator==(const Seen&) const = default;
};

TEST_F(GeneratorRun, RelaxationsHappenAtTheirAttemptsInRowsThreeOnAndAreUndone) {
    struct Case {
        const char* what;
        int maxRunsThousands;
        int lockedRows; ///< empty locked rows before the first row that can never pass
        std::map<int, Seen> atPump;
        const char* reason; ///< the start of the test named in the status
    };
    // The values each run starts with; a case's map lists, per pump, whether these still hold or
    // how far they have been relaxed.
    const Seen initial{true, 3, 3, 4};
    // In the second case row 3 is the first row drawn: at pump 1001 the history hits go from 4 to
    // 6, at 10501 the pair demand goes off, at 11001 the two limits drop to 1 and 2, at 16001 they
    // stand at 2 and 3.
    const Case cases[] = {
        {"LaufMax 1000 switches only the forced pair off",
         1,
         0,
         {{500, initial}, {501, {false, 3, 3, 4}}, {1000, {false, 3, 3, 4}}},
         "die Quersummen-Grenzen verwarfen "},
        {"LaufMax 21000 from row 3 on",
         21,
         2,
         {{1000, initial},
          {1001, {true, 3, 3, 6}},
          {10501, {false, 3, 3, 6}},
          {11001, {false, 1, 2, 6}},
          {16001, {false, 2, 3, 6}}},
         "die Grenzen für Übereinstimmungen mit anderen Tipps verwarfen 100 % der Versuche"},
        {"nothing but the pair while row 2 is drawn",
         21,
         1,
         {{1001, initial}, {11001, {false, 3, 3, 4}}, {16001, {false, 3, 3, 4}}},
         "die Grenzen für Übereinstimmungen mit anderen Tipps verwarfen 100 % der Versuche"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GenerationSettings& s = state.settings;
        s = GenerationSettings{};
        s.maxRunsThousands = c.maxRunsThousands;
        s.demandConsecutivePair = true;
        s.lastDrawLimit = s.secondLastDrawLimit = 3;
        s.historyHits = 4;
        for (int r = 1; r <= kRows; ++r) {
            state.sheet.row(r).locked = r <= c.lockedRows;
            // Clearing every row keeps slots from the previous case out of this one.
            state.sheet.row(r).slots = {};
        }
        // Without locked rows, the crossed cross-sum bounds stop row 1; with locked rows,
        // demanding one shared number with every other row fails against the empty locked rows, so
        // the first unlocked row never passes.
        if (c.lockedRows == 0) {
            s.crossSumMin = 200, s.crossSumMax = 100; // no row can pass
        } else {
            s.overlapEveryPair = true, s.minOverlap = 1; // no overlap with the empty locked rows
        }
        std::map<int, Seen> seen;
        // Resetting the count makes the pump numbers of a case count from this run's start.
        host.pumps = 0;
        host.onPump = [&](int pump) {
            // Only the pumps named in the case are recorded, so the map comparison checks exactly
            // those points.
            if (c.atPump.count(pump) != 0) {
                seen[pump] = {s.demandConsecutivePair, s.lastDrawLimit, s.secondLastDrawLimit,
                              s.historyHits};
            }
        };
        ASSERT_TRUE(onCalculate(state).ok());
        EXPECT_EQ(seen, c.atPump);
        // Every case runs to its limit, 1,000 or 21,000 attempts.
        EXPECT_EQ(state.run.runCounter, c.maxRunsThousands * 1000);
        // rfind at position 0 checks that the status starts with the sentence and the case's
        // reason.
        EXPECT_EQ(state.view.status[1].rfind(std::string("Ändern Sie die Parameter um 12 Tipps "
                                                         "zuberechnen – ") +
                                                 c.reason,
                                             0),
                  0u)
            << state.view.status[1];
        // After the run all four relaxed controls are back at their initial values.
        EXPECT_EQ(
            (Seen{s.demandConsecutivePair, s.lastDrawLimit, s.secondLastDrawLimit, s.historyHits}),
            initial);
        EXPECT_TRUE(rowEmpty(c.lockedRows + 1));
        expectIdleAfterRun();
    }
}

TEST_F(GeneratorRun, StopDuringRowFiveLeavesTheLaterRowsEmpty) {
    int clicks = 0;
    // Fires once, at the first pump after row 4 is filled, while row 5 is being drawn.
    host.onPump = [&](int) {
        if (!rowEmpty(4) && clicks == 0) {
            // The second click meets an empty caption and must not start a run of its own.
            for (clicks = 1; clicks <= 2; ++clicks) {
                // Both nested clicks return while the outer onCalculate is still on the stack
                // below this pump, so the run is still marked active.
                ASSERT_TRUE(onCalculate(state).ok());
                EXPECT_EQ(state.view.calcCaption, "");
                EXPECT_TRUE(state.run.runActive);
            }
        }
    };
    ASSERT_TRUE(onCalculate(state).ok());
    // The loop leaves clicks at 3 after its two passes.
    EXPECT_EQ(clicks, 3);
    for (int r = 1; r <= 4; ++r) {
        EXPECT_FALSE(rowEmpty(r)) << r;
    }
    for (int r = 6; r <= kRows; ++r) {
        EXPECT_TRUE(rowEmpty(r)) << r;
    }
    // Not "Tipps wurden neu berechnet" over the rows the stop left empty.
    EXPECT_EQ(state.view.status[1], "Tippberechnung abgebrochen nach " +
                                        withThousands(state.run.runCounter) + " Versuchen");
    // A single start text shows that neither nested click began a run of its own.
    EXPECT_EQ(std::count(host.status[1].begin(), host.status[1].end(), "Beginn der Tippberechnung"),
              1);
    expectIdleAfterRun();
}

TEST_F(GeneratorRun, GivingUpNamesTheTestThatRejectedMost) {
    struct Case {
        const char* what;
        std::function<void(GenerationSettings&)> set;
        const char* test; ///< the status after message 25 and the dash, up to the share
        int atLeast;      ///< the share in percent is at least this
    };
    // Each case makes one test reject most attempts within a 1,000-attempt run; the status must
    // name that test and give its share of rejected attempts between atLeast and 100 percent.
    const Case cases[] = {
        {"lowest cross sum above the highest",
         [](GenerationSettings& s) { s.crossSumMin = 200, s.crossSumMax = 100; },
         "die Quersummen-Grenzen verwarfen ", 50},
        {"six even numbers", [](GenerationSettings& s) { s.demandEven = true, s.minEven = 6; },
         "die Mindestzahl gerader Zahlen verwarf ", 50},
        {"no two hits in the last 500 draws",
         [](GenerationSettings& s) { s.secondRecentHits = 2, s.secondRecentDraws = 500; },
         "„keine 2 Richtigen in den letzten 500 Ziehungen“ verwarf ", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.settings = GenerationSettings{};
        state.settings.maxRunsThousands = 1;
        c.set(state.settings);
        ASSERT_TRUE(onCalculate(state).ok());
        std::smatch m;
        // The lazy first group takes the test's text up to the share, the second group the share
        // in percent.
        const std::regex sentence("Ändern Sie die Parameter um 12 Tipps zuberechnen – (.*?)"
                                  "(\\d+) % der Versuche");
        ASSERT_TRUE(std::regex_match(state.view.status[1], m, sentence)) << state.view.status[1];
        EXPECT_EQ(m[1].str(), c.test);
        EXPECT_GE(std::stoi(m[2].str()), c.atLeast);
        EXPECT_LE(std::stoi(m[2].str()), 100);
    }
}

TEST_F(GeneratorRun, AttemptsShowInTheFirstPanelWhileItRuns) {
    ASSERT_TRUE(onCalculate(state).ok());
    ASSERT_GE(host.status[0].size(), 2u);
    // The first attempt of a run at the default limit shows 50.000, and the last text shows the
    // final run counter.
    EXPECT_EQ(host.status[0].front(), "Versuch 1 von 50.000");
    EXPECT_EQ(host.status[0].back(),
              "Versuch " + withThousands(state.run.runCounter) + " von 50.000");
    // A long run shows its count as it grows.
    host.status[0].clear();
    state.settings.maxRunsThousands = 1;
    state.settings.crossSumMin = 200, state.settings.crossSumMax = 100;
    ASSERT_TRUE(onCalculate(state).ok());
    // 1000 / 64 is 15 in integer division, so at least 15 counts are shown during the 1,000
    // attempts, the last one 1.000 of 1.000.
    EXPECT_GE(host.status[0].size(), 1000u / 64);
    EXPECT_EQ(host.status[0].back(), "Versuch 1.000 von 1.000");
}

TEST_F(GeneratorRun, PoolWithFewerThanSixNumbersEndsAsAtTheLimit) {
    struct Case {
        const char* what;
        std::function<void(GenerationSettings&)> set;
        std::function<void(NumberSelection&)> edit;
    };
    const Case cases[] = {
        {"no number at all",
         [](GenerationSettings& s) {
             // Only preferred numbers may enter and both of these preferences are off, so no
             // number reaches the pool.
             s.onlyPreferredNumbers = true, s.preferRareNumbers = s.preferOverdueNumbers = false;
         },
         nullptr},
        {"five numbers left in the list", [](GenerationSettings& s) { s.editPoolFirst = true; },
         [](NumberSelection& sel) {
             // Unticking 6 to 49 leaves at most the five numbers 1 to 5.
             for (size_t n = 6; n <= 49; ++n) {
                 sel.ticked[n] = false;
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.settings = GenerationSettings{};
        c.set(state.settings);
        host.listAnswer = ModalResult::Retry;
        host.editList = c.edit;
        // The stale counter of 99 must come back as 0; with the random state still at 4711, this
        // shows no attempt was made.
        state.run.runCounter = 99;
        ASSERT_TRUE(onCalculate(state).ok());
        EXPECT_EQ(state.run.runCounter, 0);
        EXPECT_EQ(state.run.random.state(), 4711u);
        EXPECT_EQ(state.view.status[1], "Ändern Sie die Parameter um 12 Tipps zuberechnen – der "
                                        "Zahlenvorrat hat weniger als sechs verschiedene Zahlen");
        for (int r = 1; r <= kRows; ++r) {
            EXPECT_TRUE(rowEmpty(r)) << r;
        }
        expectIdleAfterRun();
    }
}

TEST_F(GeneratorRun, ListWindowAnswers) {
    // OK keeps the pool: the same rows as without the window.
    ASSERT_TRUE(onCalculate(state).ok());
    const auto withoutList = rows();
    // The same random state as the first run, so matching rows show that OK in the window leaves
    // the pool and the random sequence as they were.
    state.run.random.setState(4711);
    state.settings.editPoolFirst = true;
    ASSERT_TRUE(onCalculate(state).ok());
    EXPECT_EQ(host.listShown, 1);
    EXPECT_EQ(rows(), withoutList);

    // "&Rechnen" draws only from the ticked numbers.
    host.listAnswer = ModalResult::Retry;
    host.editList = [](NumberSelection& sel) {
        for (size_t n = 1; n <= 49; ++n) {
            // Fifteen numbers stay ticked, the multiples of 3 from 3 to 45.
            sel.ticked[n] = n % 3 == 0 && n <= 45;
        }
    };
    state.settings.tipCount = 2;
    ASSERT_TRUE(onCalculate(state).ok());
    ASSERT_FALSE(rowEmpty(2));
    for (int p = 1; p <= kSlots; ++p) {
        for (int r = 1; r <= 2; ++r) {
            EXPECT_EQ(state.sheet.value(r, p) % 3, 0);
        }
    }

    // Any other answer abandons the run with the unlocked rows cleared.
    host.listAnswer = ModalResult::Cancel;
    state.sheet.row(1).locked = true;
    // The random state is not reset here; the checks below compare against the state after the
    // previous run.
    const uint32_t before = state.run.random.state();
    const auto row1 = state.sheet.row(1).slots;
    ASSERT_TRUE(onCalculate(state).ok());
    EXPECT_EQ(state.run.random.state(), before);
    EXPECT_EQ(state.sheet.row(1).slots, row1);
    EXPECT_TRUE(rowEmpty(2));
    expectIdleAfterRun();
}

TEST_F(GeneratorRun, UnreadableDrawFileEndsTheRunWithAnError) {
    std::filesystem::remove(dir.file("ZahlenGR.dat"));
    // A directory in place of the draw file makes it unreadable; onCalculate must report the
    // failure and still leave the window idle.
    std::filesystem::create_directory(dir.file("ZahlenGR.dat"));
    EXPECT_FALSE(onCalculate(state).ok());
    expectIdleAfterRun();
}

} // namespace
} // namespace tessaro
