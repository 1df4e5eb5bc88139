// tessaro-cli generate over a small history: the same rows as the core run for the same inputs,
// tip file and locks, the run limit, and the option errors.
#include "FixtureCli.h"
#include "analysis/GenerationSettings.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/GenerationRun.h"
#include "model/RunState.h"
#include "model/TipSheet.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace tessaro;
using namespace tessaro::test;
using nlohmann::json;

namespace {

class GenerateCli : public FixtureCliTest {};

TEST_F(GenerateCli, JsonMatchesTheCoreRunForTheSameInputs) {
    // The core run below gets the same inputs: random state 1, the same date and start pickers,
    // and secondRecentHits = 4 for --set UpDown17=4.
    const auto r = run({"generate", "--seed", "1", "--date", "2024-02-03", "--from", "2023-03-01",
                        "--set", "UpDown17=4", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json out = json::parse(r.out);

    ScriptedHost host;
    host.fixedToday = today;
    MainState state(host);
    state.files.dataFolder = dir.home();
    state.draw.sheetLive = true;
    state.run.random.setState(1);
    (void)state.window.chosenDatePicker.set(ymd(2024, 2, 3));
    (void)state.window.chartStartPicker.set(ymd(2023, 3, 1));
    state.settings.secondRecentHits = 4;
    ASSERT_TRUE(onCalculate(state).ok());
    json rows = json::array();
    // Rows and slots count from 1, and the values are collected into the CLI's JSON shape of
    // twelve arrays of six.
    for (int row = 1; row <= kRows; ++row) {
        rows.push_back(json::array());
        for (int p = 1; p <= kSlots; ++p) {
            rows.back().push_back(state.sheet.value(row, p));
        }
    }
    // The final random state and the attempt count must match too, so the CLI must draw exactly as
    // many random numbers as the core run.
    EXPECT_EQ(out, (json{{"rows", rows},
                         {"status", "Tipps wurden neu berechnet"},
                         {"random_state", state.run.random.state()},
                         {"attempts", state.run.runCounter}}));
    EXPECT_GT(state.run.runCounter, 0);
    // A non-zero last slot of row 12 shows that the run filled the sheet to its end.
    EXPECT_NE(rows[11][5], 0);
}

TEST_F(GenerateCli, LockedRowsComeFromTheTipFileAndTheTextShowsEmptySlots) {
    // Row 1 is full, row 5 holds only 5 and 9, the other rows are empty, and one more line follows
    // the twelve rows.
    std::ofstream(dir.file("t.qtf"), std::ios::binary)
        << "3,8,15,22,31,40\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\n5,9,,,,\r\n,,,,,\r\n"
           ",,,,,\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\n1234567\r\n";
    // --lock 1,5 keeps those two rows from the file, and both are printed with "locked".
    const auto r = run({"generate", "--seed", "7", "--tips", dir.file("t.qtf"), "--lock", "1,5",
                        "--set", "UpDown8=1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, 32), " 1.  3  8 15 22 31 40  locked\n 2");
    EXPECT_NE(r.out.find("\n 5.  5  9  -  -  -  -  locked\n"), std::string::npos) << r.out;
    // In the text form each empty slot is shown as "-" in a column two wide.
    EXPECT_NE(r.out.find("\n 2.  -  -  -  -  -  -\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nstatus: Tipps wurden neu berechnet\nrandom state: "),
              std::string::npos);
}

TEST_F(GenerateCli, RunLimitEndsWithTheParameterMessage) {
    // The run stops at 1000 attempts, the limit that UpDown7=1 sets. The status message starts
    // with the count of 12 tips, and row 1 stays all zeros.
    const auto r =
        run({"generate", "--seed", "3", "--set", "UpDown7=1", "--set", "UpDown1=279", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json out = json::parse(r.out);
    EXPECT_EQ(out["status"].get<std::string>().rfind("Ändern Sie die Parameter um 12 Tipps "
                                                     "zuberechnen – die Quersummen-Grenzen "
                                                     "verwarfen ",
                                                     0),
              0u)
        << out["status"];
    EXPECT_EQ(out["attempts"], 1000);
    EXPECT_EQ(out["rows"][0], json::parse("[0,0,0,0,0,0]"));
}

TEST_F(GenerateCli, OptionErrors) {
    // Each case must exit non-zero with a message on stderr and nothing on stdout.
    const std::vector<std::vector<std::string>> cases = {
        {"generate", "--set", "Chekcbox20=1"}, {"generate", "--lock", "13"},
        {"generate", "--set", "UpDown7=0"},    {"generate", "--date", "1990-01-01"},
        {"generate", "--date", "tomorrow"},    {"generate", "--tips", "missing.qtf"},
        {"generate", "--seed", "-1"},
    };
    for (const auto& args : cases) {
        const auto r = run(args);
        EXPECT_NE(r.exitCode, 0) << args.back();
        EXPECT_FALSE(r.err.empty()) << args.back();
        EXPECT_TRUE(r.out.empty()) << args.back();
    }
    // Without a draw file, generate exits with 1 and does not create the file.
    std::filesystem::remove(dir.file("ZahlenGR.dat"));
    const auto r = run({"generate", "--seed", "1"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("no draw file"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("ZahlenGR.dat")));
}

} // namespace
