// Every user operation reads the draw file once and works on that one snapshot: the steps of a
// generation run (evaluation, navigator steps, statistics, history tests) must not read it
// again.
#include "GeneratorFixture.h"
#include "model/BackTest.h"
#include "model/DrawFileHealth.h"
#include "model/DrawEntry.h"
#include "model/Evaluation.h"
#include "model/GenerationRun.h"
#include "model/Navigator.h"
#include "model/OnlineUpdate.h"
#include "model/Search.h"
#include "model/Statistics.h"

#include <gtest/gtest.h>

#include <functional>

namespace tessaro {
namespace {

TEST(OneRead, EachOperationReadsTheDrawFileOnce) {
    test::TempDir dir;
    test::writeDraws(dir.file("ZahlenGR.dat"), test::fixtureHistory());
    test::ScriptedHost host;
    MainState state(host);
    state.Home = dir.home();
    state.sortieren = true;
    (void)state.DateTimePicker1.set(test::kFixtureFirst + 400);
    (void)state.DateTimePicker2.set(test::kFixtureFirst);
    // Every statistic the pool can use, and the history tests.
    GenerationSettings& s = state.settings;
    s.CheckBox1 = s.CheckBox6 = s.CheckBox7 = s.CheckBox11 = true;
    s.CheckBox2 = s.CheckBox10 = s.CheckBox14 = true;
    s.CheckBox28 = s.CheckBox9 = true;
    s.UpDown7 = 1;

    // An update server that has no draw for any day.
    struct NoDraws : UpdateClient {
        UpdateResult get(const std::string&) override { return {{500, "", ""}, {}}; }
        Status setProxy(const std::string&, int) override { return Status::Ok(); }
        void cancel() override {}
        void resetCancel() override {}
    } client;

    const std::pair<const char*, std::function<Status()>> operations[] = {
        {"evaluation", [&] { return SpeedButton5Click(state); }},
        {"step back", [&] { return SpeedButton6Click(state); }},
        {"step forward", [&] { return SpeedButton7Click(state); }},
        {"generation run", [&] { return Label28Click(state); }},
        {"frequency", [&] { return SpeedButton2Click(state); }},
        {"pairs", [&] { return Button2Click(state); }},
        {"draw file check at start-up",
         [&] {
             (void)drawFileHealthNote(state);
             return Status::Ok();
         }},
        {"draw file findings (repair declined)", [&] { return showDrawFileFindings(state); }},
        {"search",
         [&] {
             host.inputAnswers.push_back("3");
             return SpeedButton4Click(state);
         }},
        {"back-test",
         [&] {
             host.inputAnswers.push_back("5");
             return BitBtn9Click(state);
         }},
        {"similarity analysis",
         [&] {
             host.inputAnswers.push_back("7");
             return BitBtn19Click(state);
         }},
        {"update",
         [&] {
             state.URLEdit = "http://127.0.0.1:1";
             TessaroClick(state, client);
             return Status::Ok();
         }},
        {"entry",
         [&] {
             host.drawEntry = [](DrawEntryForm& f) {
                 f.Edit7 = 1;
                 return ModalResult::Ok;
             };
             return BitBtn8Click(state);
         }},
        {"deletion", [&] { return BitBtn4Click(state); }},
    };
    for (const auto& [what, operation] : operations) {
        SCOPED_TRACE(what);
        const uint64_t before = DrawFile::reads();
        ASSERT_TRUE(operation().ok());
        EXPECT_EQ(DrawFile::reads() - before, 1u);
    }
}

} // namespace
} // namespace tessaro
