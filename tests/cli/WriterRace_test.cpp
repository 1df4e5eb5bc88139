// Two writers of one data folder at once: every pair of the writing commands (enter, delete,
// import, update, repair, each also beside a second one of its kind) is started side by side
// again and again, and the draw file must end holding exactly what both did, whichever came
// first. A writer that reads the file outside the folder's lock loses the other one's draws.
#include "CliRunner.h"
#include "ScriptedServer.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>

namespace tessaro {
namespace {

using test::draw;
using test::ymd;

/// Trials per pair: a writer without the lock loses draws in about a third of them.
constexpr int kTrials = 6;
constexpr const char* kToday = "2024-07-03";

/// Starts tessaro-cli with the arguments, its standard error into errPath.
pid_t startCli(const std::vector<std::string>& args, const std::string& errPath) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> all = {TESSARO_CLI_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int exitCodeOf(pid_t pid) {
    int status = 0;
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using Records = std::vector<DrawRecord>;

/// The order of a multiset: by date, then by the stored bytes.
bool before(const DrawRecord& a, const DrawRecord& b) {
    if (a.date != b.date) {
        return a.date < b.date;
    }
    return std::memcmp(&a, &b, sizeof a) < 0;
}

/// One writing command and what it does to the records.
struct Writer {
    std::vector<std::string> args;
    std::function<void(Records&)> effect;
};

void putDraws(Records& records, const Records& draws) {
    for (const DrawRecord& d : draws) {
        std::erase_if(records, [&d](const DrawRecord& r) { return r.date == d.date; });
        records.push_back(d);
    }
}

class WriterRace : public ::testing::Test {
protected:
    test::TempDir dir;
    Records base;
    DrawRecord damaged = draw(ymd(2024, 3, 20), {1, 2, 3, 4, 5, 50}, 7);
    DrawRecord fetched = draw(ymd(2024, 7, 3), {7, 8, 9, 10, 11, 12}, 13);
    test::ScriptedServer server{[this](const std::string& target) {
        if (target.ends_with("Datum=" + formatCompact(fetched.date))) {
            return test::ScriptedServer::reply(200, "x,7,8,9,10,11,12,13;0000000;000000;\r\n");
        }
        return test::ScriptedServer::reply(500, "");
    }};

    void SetUp() override {
        // The Saturdays of the first half of 2024, and one damaged record among them.
        for (DayNumber d = ymd(2024, 1, 6); d <= ymd(2024, 6, 29); d += 7) {
            const int k = static_cast<int>(base.size() % 40);
            base.push_back(draw(d, {1 + k, 2 + k, 3 + k, 4 + k, 5 + k, 6 + k}, 49));
        }
        base.insert(base.begin() + 11, damaged);
    }

    /// The writers of a kind: the first and a second that touches other draws.
    Writer writer(const std::string& kind, int variant) {
        const std::string data = dir.file("data");
        if (kind == "enter") {
            const std::string date = variant == 0 ? "2024-03-13" : "2024-04-10";
            DrawRecord entered = draw(*parseDate(date), {1, 3, 9, 17, 22, 40}, 5);
            return {{"--data", data, "enter", date, "40", "3", "17", "9", "22", "1", "5"},
                    [entered](Records& r) { putDraws(r, {entered}); }};
        }
        if (kind == "delete") {
            const std::string date = variant == 0 ? "2024-02-03" : "2024-05-04";
            return {{"--data", data, "delete", date}, [date](Records& r) {
                        std::erase_if(
                            r, [&date](const DrawRecord& d) { return d.date == *parseDate(date); });
                    }};
        }
        if (kind == "import") {
            Records draws;
            std::string csv;
            for (DayNumber d = ymd(2022 + variant, 1, 1); draws.size() < 20; d += 7) {
                const int k = static_cast<int>(draws.size());
                draws.push_back(draw(d, {10 + k, 11 + k, 12 + k, 13 + k, 14 + k, 15 + k}, 1));
                csv += drawCsvText(draws.back());
            }
            const std::string path = dir.file("in" + std::to_string(variant) + ".csv");
            std::ofstream(path) << csv;
            return {{"--data", data, "import", path}, [draws](Records& r) { putDraws(r, draws); }};
        }
        if (kind == "update") {
            return {{"--data", data, "--today", kToday, "update", "--server", server.address()},
                    [this](Records& r) { putDraws(r, {fetched}); }};
        }
        return {{"--data", data, "--today", kToday, "repair"}, [this](Records& r) {
                    std::erase_if(r, [this](const DrawRecord& d) { return d == damaged; });
                }};
    }

    static std::string drawCsvText(const DrawRecord& r) {
        std::string line = formatIso(r.date);
        for (const uint8_t n : r.numbers) {
            line += "," + std::to_string(n);
        }
        return line + "," + std::to_string(r.bonus) + "\n";
    }
};

TEST_F(WriterRace, EveryPairOfWritersAtOnceLosesNoDraw) {
    const std::vector<std::string> kinds = {"enter", "delete", "import", "update", "repair"};
    int lostDraws = 0;
    int strayDraws = 0;
    for (size_t i = 0; i < kinds.size(); ++i) {
        for (size_t j = i; j < kinds.size(); ++j) {
            SCOPED_TRACE(kinds[i] + " beside " + kinds[j]);
            for (int trial = 0; trial < kTrials; ++trial) {
                std::filesystem::remove_all(dir.file("data"));
                std::filesystem::create_directories(dir.file("data"));
                test::writeDraws(dir.file("data/ZahlenGR.dat"), base);
                const Writer a = writer(kinds[i], 0);
                const Writer b = writer(kinds[j], i == j ? 1 : 0);
                const pid_t pa = startCli(a.args, dir.file("a.err"));
                const pid_t pb = startCli(b.args, dir.file("b.err"));
                const int ea = exitCodeOf(pa);
                const int eb = exitCodeOf(pb);
                EXPECT_EQ(ea, 0) << test::fileBytes(dir.file("a.err"));
                EXPECT_EQ(eb, 0) << test::fileBytes(dir.file("b.err"));

                Records expected = base;
                a.effect(expected);
                b.effect(expected);
                Records got = test::readDraws(dir.file("data/ZahlenGR.dat"));
                std::sort(expected.begin(), expected.end(), before);
                std::sort(got.begin(), got.end(), before);
                Records lost;
                Records stray;
                std::set_difference(expected.begin(), expected.end(), got.begin(), got.end(),
                                    std::back_inserter(lost), before);
                std::set_difference(got.begin(), got.end(), expected.begin(), expected.end(),
                                    std::back_inserter(stray), before);
                EXPECT_TRUE(lost.empty() && stray.empty())
                    << "trial " << trial << ": " << lost.size() << " draws lost, " << stray.size()
                    << " draws that should not be there";
                lostDraws += static_cast<int>(lost.size());
                strayDraws += static_cast<int>(stray.size());
            }
        }
    }
    EXPECT_EQ(lostDraws, 0);
    EXPECT_EQ(strayDraws, 0);
}

} // namespace
} // namespace tessaro
