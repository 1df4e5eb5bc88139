// Input no honest source gives: an update server that floods, repeats, sends control bytes or
// redirects in circles; a draw file with a damaged record that the analyses must not count; a
// writer asked to store a draw the health check would call damaged.
#include "CliRunner.h"
#include "ScriptedServer.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace tessaro {
namespace {

using test::draw;
using test::runCli;
using test::ScriptedServer;
using test::ymd;

class HostileCli : public ::testing::Test {
protected:
    test::TempDir dir;
    std::string drawFile = dir.file("ZahlenGR.dat");

    test::CliResult run(std::vector<std::string> args) const {
        // --today is fixed, so the update asks for the days after the stored draw from the same
        // date each time.
        args.insert(args.begin(), {"--data", dir.home(), "--today", "2025-11-22"});
        return runCli(args);
    }
    std::string update(const ScriptedServer& server) const {
        return "http://127.0.0.1:" + std::to_string(server.port());
    }
};

TEST_F(HostileCli, AFloodingServerAddsADrawOnceAndIsRefusedWithAMessage) {
    // One draw is stored, on 19 Nov. The server answers only the request whose target ends in
    // 20251120, with 25000 copies of one line, and answers 500 to every other request.
    test::writeDraws(drawFile, {draw(ymd(2025, 11, 19), {1, 2, 3, 4, 5, 6}, 7)});
    std::string flood;
    for (int i = 0; i < 25000; ++i) {
        flood += "x,3,11,19,27,35,44,8;0000000;000000;\r\n";
    }
    ScriptedServer server([&flood](const std::string& target) {
        return target.ends_with("20251120") ? ScriptedServer::reply(200, flood)
                                            : ScriptedServer::reply(500, "");
    });
    const auto r = run({"update", "--server", update(server)});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("25000 Zeilen"), std::string::npos) << r.err;
    const std::vector<DrawRecord> stored = test::readDraws(drawFile);
    // The 20 Nov draw is stored once, although the command fails and names the 25000 lines. verify
    // then finds the file sound.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1], draw(ymd(2025, 11, 20), {3, 11, 19, 27, 35, 44}, 8));
    EXPECT_EQ(run({"verify"}).exitCode, 0);
}

TEST_F(HostileCli, ServerBytesNeverReachTheTerminalRaw) {
    test::writeDraws(drawFile, {draw(ymd(2025, 11, 21), {1, 2, 3, 4, 5, 6}, 7)});
    ScriptedServer server([](const std::string&) {
        // The reply puts control bytes inside one field of an otherwise well-formed line.
        return ScriptedServer::reply(200, "x,1,2,3,4,5,\x1b]0;owned\x07\x1b[2J,9;\r\n");
    });
    const auto r = run({"update", "--server", update(server)});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("Unlesbare Zeile"), std::string::npos) << r.err;
    // Neither stderr nor stdout may hold the escape or bell byte.
    EXPECT_EQ(r.err.find_first_of("\x1b\x07"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find_first_of("\x1b\x07"), std::string::npos) << r.out;
}

TEST_F(HostileCli, RedirectsInACircleOrAwayFromHttpAreNamed) {
    test::writeDraws(drawFile, {draw(ymd(2025, 11, 21), {1, 2, 3, 4, 5, 6}, 7)});
    struct Case {
        const char* location;
        const char* says;
    };
    // The first Location points back to the server, so the redirects never end. The second leaves
    // HTTP and must be named in the message.
    for (const Case c : {Case{"/zahlen/lotto_neu.asp?again", "leitet immer weiter"},
                         Case{"file:///etc/passwd", "file:///etc/passwd"}}) {
        SCOPED_TRACE(c.location);
        ScriptedServer server([&c](const std::string&) {
            return "HTTP/1.1 302 Found\r\nLocation: " + std::string(c.location) +
                   "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        });
        const auto r = run({"update", "--server", update(server)});
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST_F(HostileCli, AnalysesLeaveADamagedRecordOutAndSaySo) {
    // The latest record has a number twice: read as a draw it would score the tips against
    // "5 5 17 ...", and put 5 into the frequency twice.
    test::writeDraws(drawFile, {draw(ymd(2025, 11, 19), {1, 2, 3, 4, 6, 7}, 8),
                                draw(ymd(2025, 11, 22), {5, 5, 17, 20, 30, 40}, 9)});
    std::ofstream(dir.file("tips.qtf")) << "5,17,20,30,40,41\r\n";
    const auto check = run({"check", "--tips", dir.file("tips.qtf"), "--json"});
    ASSERT_EQ(check.exitCode, 0) << check.err;
    const auto json = nlohmann::json::parse(check.out);
    // The check falls back to 19 Nov, the latest intact draw. The tip shares none of 1,2,3,4,6,7
    // with it, so best is 0.
    EXPECT_EQ(json["draw"]["date"], "2025-11-19");
    EXPECT_EQ(json["best"], 0);

    const auto search = run({"search", "--tips", dir.file("tips.qtf"), "--threshold", "1", "--from",
                             "2025-11-01", "--json"});
    ASSERT_EQ(search.exitCode, 0) << search.err;
    // With threshold 1 there is no find, because the only intact draw in the window gives 0 hits.
    EXPECT_TRUE(nlohmann::json::parse(search.out)["finds"].empty()) << search.out;

    const auto stats = run({"stats", "frequency", "--from", "2025-11-01", "--json"});
    ASSERT_EQ(stats.exitCode, 0) << stats.err;
    const auto chart = nlohmann::json::parse(stats.out);
    // Only one intact draw lies in the window, so each number occurs at most once. A count of 2
    // would mean the double 5 had been counted.
    for (const auto& point : chart["points"]) {
        EXPECT_LE(point["y"].get<int>(), 1) << point;
    }
    for (const test::CliResult& r : {check, search, stats}) {
        EXPECT_NE(r.err.find("1 damaged record was left out"), std::string::npos) << r.err;
    }
}

TEST_F(HostileCli, WritersRefuseWhatTheHealthCheckWouldCallDamaged) {
    test::writeDraws(drawFile, {draw(ymd(2025, 11, 19), {1, 2, 3, 4, 5, 6}, 7)});
    const std::string before = test::fileBytes(drawFile);
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Both dates are outside the calendar range the writers accept.
    std::ofstream(dir.file("old.csv")) << "0001-01-01,1,2,3,4,5,6,7\n1899-12-30,1,2,3,4,5,6,7\n";
    // The cases are a duplicate number, a bonus that equals one of the six, a superzahl of 10, and
    // dates outside the calendar. Each one must leave the file byte for byte as it was.
    const Case cases[] = {
        {{"enter", "2025-11-22", "1", "1", "3", "4", "5", "6", "7"}, "Zahl 1 doppelt"},
        {{"enter", "2025-11-22", "1", "2", "3", "4", "5", "6", "6"}, "Zusatzzahl 6 ist auch"},
        {{"enter", "2025-11-22", "1", "2", "3", "4", "5", "6", "7", "10"}, "Superzahl"},
        {{"import", dir.file("old.csv")}, "outside the calendar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const auto r = run(c.args);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(test::fileBytes(drawFile), before);
    }
    // With a Superzahl as eighth value the draw is stored with it.
    const auto r = run({"enter", "2025-11-22", "9", "2", "3", "4", "5", "6", "7", "4"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(test::readDraws(drawFile).back(), draw(ymd(2025, 11, 22), {2, 3, 4, 5, 6, 9}, 7, 4));
}

} // namespace
} // namespace tessaro
