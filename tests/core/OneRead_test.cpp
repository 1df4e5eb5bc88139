// Every user operation reads the draw file once and works on that one snapshot: the steps of a
// generation run (evaluation, navigator steps, statistics, history tests) must not read it
// again.
#include "GeneratorFixture.h"
#include "analysis/GenerationSettings.h"
#include "model/BackTest.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/DrawEntry.h"
#include "model/DrawFileHealth.h"
#include "model/Evaluation.h"
#include "model/Files.h"
#include "model/GenerationRun.h"
#include "model/Navigator.h"
#include "model/OnlineUpdate.h"
#include "model/Search.h"
#include "model/Similarity.h"
#include "model/StatisticRun.h"
#include "model/StoredOptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace tessaro {
namespace {

// The operations run one after another on the same state and folder, so each one sees the file and
// state the earlier ones left behind. DrawFile::reads() is a running total, and the difference
// taken around each operation must be exactly 1.
TEST(OneRead, EachOperationReadsTheDrawFileOnce) {
    test::TempDir dir;
    test::writeDraws(dir.file("ZahlenGR.dat"), test::fixtureHistory());
    test::ScriptedHost host;
    MainState state(host);
    state.files.dataFolder = dir.home();
    // With sheetLive on, evaluation and steps also check the tip sheet, so that work is covered by
    // the count too.
    state.draw.sheetLive = true;
    (void)state.window.chosenDatePicker.set(test::kFixtureFirst + 400);
    (void)state.window.chartStartPicker.set(test::kFixtureFirst);
    // Every statistic the pool can use, and the history tests.
    GenerationSettings& s = state.settings;
    // Every pool statistic and both history tests are switched on, so the generation run goes
    // through every statistic on the same snapshot.
    s.preferFrequentPairs = s.preferFrequentTriples = s.preferFrequentQuadruples =
        s.preferRarePairs = true;
    s.preferFrequentNumbers = s.preferOverdueNumbers = s.preferRareNumbers = true;
    s.secondRecentTest = s.avoidHistoryHits = true;
    s.maxRunsThousands = 1;

    // An update server that has no draw for any day.
    struct NoDraws : UpdateClient {
        // Every day is answered with 500 and no body, so the update appends nothing and requests
        // no other data.
        UpdateResult get(const std::string&) override { return {{500, "", ""}, {}}; }
        Status setProxy(const std::string&, int) override { return Status::Ok(); }
        void cancel() override {}
        void resetCancel() override {}
    } client;

    const std::pair<const char*, std::function<Status()>> operations[] = {
        {"evaluation", [&] { return evaluateChosenDraw(state); }},
        {"step back", [&] { return stepBack(state); }},
        {"step forward", [&] { return stepForward(state); }},
        {"generation run", [&] { return onCalculate(state); }},
        {"frequency", [&] { return showStatistic(state, StatisticKind::Frequency); }},
        {"pairs", [&] { return showStatistic(state, StatisticKind::Pairs); }},
        {"draw file check at start-up",
         [&] {
             (void)drawFileHealthNote(state);
             // drawFileHealthNote's result is not needed; only its read of the file is counted.
             return Status::Ok();
         }},
        {"draw file findings (repair declined)", [&] { return showDrawFileFindings(state); }},
        {"search",
         [&] {
             // The answer is queued just before the operation that prompts for it, so each prompt
             // takes its own answer.
             host.inputAnswers.push_back("3");
             return onSearchTips(state);
         }},
        {"back-test",
         [&] {
             host.inputAnswers.push_back("5");
             return parameterBackTest(state);
         }},
        {"similarity analysis",
         [&] {
             host.inputAnswers.push_back("7");
             return similarityAnalysis(state);
         }},
        {"update",
         [&] {
             // A server address must be set, or the update sends nothing; the requests go to the
             // scripted client instead.
             state.options.updateServer = "http://127.0.0.1:1";
             runOnlineUpdate(state, client);
             return Status::Ok();
         }},
        {"entry",
         [&] {
             // The scripted entry form sets bonus 1 and accepts, so a draw is entered.
             host.drawEntry = [](DrawEntryForm& f) {
                 f.bonus = 1;
                 return ModalResult::Ok;
             };
             return onEnterDraw(state);
         }},
        {"deletion", [&] { return deleteCurrentDraw(state); }},
    };
    for (const auto& [what, operation] : operations) {
        SCOPED_TRACE(what);
        const uint64_t before = DrawFile::reads();
        // ASSERT stops at the first failing operation, since every later one depends on the state
        // it leaves.
        ASSERT_TRUE(operation().ok());
        EXPECT_EQ(DrawFile::reads() - before, 1u);
    }
}

} // namespace
} // namespace tessaro
