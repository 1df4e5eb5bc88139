// The update, entry and deletion commands on a temporary data folder; the update end to end
// against tessaro-feed on 127.0.0.1: a history cut at the end of 2015 and brought up to date
// from the feed equals the whole history imported at once.
#include "ChildProcess.h"
#include "CliRunner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace tessaro {
namespace {

using test::runCli;
using test::TempDir;

test::CliResult runIn(const TempDir& dir, std::vector<std::string> args) {
    args.insert(args.begin(), {"--data", dir.home()});
    return runCli(args);
}

TEST(UpdateCli, CutHistoryUpdatedFromTheFeedEqualsTheFullImport) {
#ifndef TESSARO_FEED_PATH
    GTEST_SKIP() << "built without tessaro-feed";
#else
    TempDir full;
    TempDir cut;
    const std::string sample = test::fileBytes(TESSARO_SAMPLE_CSV);
    ASSERT_EQ(runIn(full, {"import", TESSARO_SAMPLE_CSV}).exitCode, 0);
    std::ofstream(cut.file("cut.csv")) << test::csvUpTo(sample, "2015-12-31");
    ASSERT_EQ(runIn(cut, {"import", cut.file("cut.csv")}).exitCode, 0);

    int port = 0;
    const auto feed = test::startFeed(TESSARO_FEED_PATH, TESSARO_SAMPLE_CSV, port);
    ASSERT_GT(port, 0);
    const std::string server = "http://127.0.0.1:" + std::to_string(port);
    // --today after the command name, like --data.
    const auto r = runIn(cut, {"update", "--server", server, "--json", "--today", "2025-11-20"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_TRUE(json["error"].is_null());
    EXPECT_EQ(json["requests"].front()["date"], "2015-12-31"); // the day after the last 2015 draw
    EXPECT_EQ(json["requests"].back()["date"], "2025-11-20");
    EXPECT_EQ(json["requests"].back()["status"], 500);
    const auto lines = [](const std::string& t) { return std::count(t.begin(), t.end(), '\n'); };
    EXPECT_EQ(json["appended"].get<long>(),
              lines(sample) - lines(test::csvUpTo(sample, "2015-12-31")));

    const auto a = runIn(full, {"export"});
    const auto b = runIn(cut, {"export"});
    ASSERT_EQ(a.exitCode, 0);
    EXPECT_EQ(a.out, b.out);

    // Up to date: a second update asks nothing.
    const auto again = runIn(cut, {"--today", "2025-11-19", "update", "--server", server});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_NE(again.out.find("0 days requested, 0 draws appended"), std::string::npos) << again.out;
#endif
}

TEST(UpdateCli, TransferErrorEndsWithNonZeroExitAndKeepsTheHistory) {
    TempDir dir;
    std::ofstream(dir.file("h.csv")) << "2026-12-01,1,2,3,4,5,6,7\n";
    ASSERT_EQ(runIn(dir, {"import", dir.file("h.csv")}).exitCode, 0);
    // A port nobody listens on (the kernel refuses the connection at once).
    const int port = test::freeLoopbackPort();
    const auto r = runIn(dir, {"--today", "2026-12-03", "update", "--server",
                               "http://127.0.0.1:" + std::to_string(port), "--json"});
    EXPECT_NE(r.exitCode, 0);
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["requests"].size(), 1u);
    EXPECT_EQ(json["requests"][0]["status"], 0);
    EXPECT_TRUE(json["error"].is_string());
    EXPECT_EQ(runIn(dir, {"export"}).out, "2026-12-01,1,2,3,4,5,6,7,0\n");
    // Without a server address there is nothing to ask.
    EXPECT_NE(runIn(dir, {"update"}).exitCode, 0);
}

TEST(UpdateCli, EnterAndDeleteChangeTheFileAndSayWhat) {
    TempDir dir;
    std::ofstream(dir.file("h.csv")) << "2026-12-01,1,2,3,4,5,6,7\n2026-12-05,8,9,10,11,12,13,14\n";
    ASSERT_EQ(runIn(dir, {"import", dir.file("h.csv")}).exitCode, 0);

    struct Step {
        std::vector<std::string> args;
        std::string says;
    };
    const Step steps[] = {
        {{"enter", "2026-12-03", "40", "3", "17", "9", "22", "1", "5"},
         "inserted: 2026-12-03,1,3,9,17,22,40,5,0"},
        {{"enter", "2026-12-05", "8", "9", "10", "11", "12", "13", "30"}, "corrected: "},
        {{"enter", "2026-12-08", "1", "2", "3", "4", "5", "6", "7"}, "appended: "},
        {{"delete", "2026-12-01"}, "deleted 1 record of 2026-12-01"},
    };
    for (const Step& s : steps) {
        const auto r = runIn(dir, s.args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find(s.says), std::string::npos) << r.out;
    }
    EXPECT_EQ(runIn(dir, {"export"}).out, "2026-12-03,1,3,9,17,22,40,5,0\n"
                                          "2026-12-05,8,9,10,11,12,13,30,0\n"
                                          "2026-12-08,1,2,3,4,5,6,7,0\n");
    EXPECT_NE(runIn(dir, {"enter", "2026-12-09", "1", "2", "3", "4", "5", "60", "7"}).exitCode, 0);
}

} // namespace
} // namespace tessaro
