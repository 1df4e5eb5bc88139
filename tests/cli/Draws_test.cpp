/*
 * Runs the draw-file commands of tessaro-cli (help, import, draws and export) as separate
 * processes on a temporary data folder. Imports come from CSV fixtures under TESSARO_FIXTURES or
 * from files the test writes. Results are read back through draws and export, in text and in JSON.
 * The tests cover the round trip, replacement by date, the listing of every bad line while the
 * stored file stays as it was, and the cap on listed errors.
 */
#include "CliRunner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace tessaro {
namespace {

using test::runCli;
using test::TempDir;

const std::string kFixtures = std::string(TESSARO_FIXTURES) + "/csv/";

/// The text after its first line.
std::string withoutHeader(const std::string& text) {
    // With no '\n', find gives npos, and npos + 1 wraps to 0, so the whole text comes back.
    return text.substr(text.find('\n') + 1);
}

class DrawsCli : public ::testing::Test {
protected:
    TempDir dir;
    test::CliResult run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data", dir.home()});
        return runCli(args);
    }
};

TEST_F(DrawsCli, EveryCommandHasHelp) {
    for (const char* command : {"draws", "import", "export"}) {
        // Each --help exits with 0 and names its command in stdout.
        const auto r = run({command, "--help"});
        EXPECT_EQ(r.exitCode, 0) << command;
        EXPECT_NE(r.out.find(command), std::string::npos) << r.out;
    }
}

TEST_F(DrawsCli, MissingDrawFileIsAnErrorForReaders) {
    for (const char* command : {"draws", "export"}) {
        // Before any import, the readers fail with empty stdout.
        const auto r = run({command});
        EXPECT_NE(r.exitCode, 0) << command;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("no draw file"), std::string::npos) << r.err;
    }
}

TEST_F(DrawsCli, ImportThenListAndExportRoundTrip) {
    const std::string csv = test::fileBytes(kFixtures + "draws.csv");
    auto r = run({"import", kFixtures + "draws.csv"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "imported 6 draws: 6 added, 0 replaced\n");

    // The fixture has no superzahl column, so an export with --no-superzahl equals the fixture
    // without its header line. With --header and a path, it equals the whole fixture.
    EXPECT_EQ(run({"export", "--no-superzahl"}).out, withoutHeader(csv));
    const std::string outFile = dir.file("out.csv");
    ASSERT_EQ(run({"export", "--no-superzahl", "--header", outFile}).exitCode, 0);
    EXPECT_EQ(test::fileBytes(outFile), csv);
    // The default export adds the superzahl column and writes 0 where none was stored.
    EXPECT_TRUE(run({"export", "--header"})
                    .out.starts_with("date,n1,n2,n3,n4,n5,n6,bonus,superzahl\n"
                                     "2024-01-03,12,3,45,7,28,19,33,0\n"));

    r = run({"draws"});
    EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1),
              "2024-01-03  12  3 45  7 28 19  bonus 33  superzahl 0\n");
    const auto json = nlohmann::json::parse(run({"draws", "--json"}).out);
    ASSERT_EQ(json.size(), 6u);
    EXPECT_EQ(json[5], nlohmann::json::parse(R"({"date":"2024-01-20","numbers":[8,9,10,11,12,13],
                                                 "bonus":14,"superzahl":0})"));
}

TEST_F(DrawsCli, ReimportReplacesDrawsOfTheSameDate) {
    ASSERT_EQ(run({"import", kFixtures + "draws.csv"}).exitCode, 0);
    const std::string fix = dir.file("fix.csv");
    // The first line gives 06.01.2024, a date the fixture already has, so it is replaced. The
    // second line has no superzahl and a new date, so it is added. That makes seven draws, with
    // the replaced one at index 1.
    std::ofstream(fix) << "06.01.2024,1,2,3,4,5,7,49,8\n2024-01-24,1,2,3,4,5,6,7\n";
    const auto r = run({"import", fix});
    EXPECT_EQ(r.out, "imported 2 draws: 1 added, 1 replaced\n");
    const auto json = nlohmann::json::parse(run({"draws", "--json"}).out);
    ASSERT_EQ(json.size(), 7u);
    EXPECT_EQ(json[1]["numbers"][5], 7);
    EXPECT_EQ(json[1]["superzahl"], 8);
    EXPECT_EQ(json[6]["date"], "2024-01-24");
}

TEST_F(DrawsCli, BadImportListsEveryBadLineAndLeavesTheFile) {
    ASSERT_EQ(run({"import", kFixtures + "draws.csv"}).exitCode, 0);
    const std::string before = test::fileBytes(dir.file("ZahlenGR.dat"));
    const std::string bad = kFixtures + "bad.csv";
    // Each bad line is listed as path:line and a reason, then a summary follows. Nothing at all is
    // imported.
    const auto r = run({"import", bad});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, bad + ":3: n6 \"50\" is not a number from 1 to 49\n" + bad +
                         ":4: date 2024-01-06 is already on line 3\n" + bad +
                         ":5: bonus 6 is one of the six numbers\n" + bad +
                         ":6: superzahl \"10\" is not a digit from 0 to 9\n" + bad +
                         ":7: date \"January 17, 2024\" is not a date YYYY-MM-DD or dd.mm.yyyy\n"
                         "tessaro-cli: 5 bad lines, nothing was imported\n");
    EXPECT_EQ(test::fileBytes(dir.file("ZahlenGR.dat")), before);
    // Only the exact name "ZahlenGR.dat~" is checked here.
    EXPECT_FALSE(std::filesystem::exists(dir.file("ZahlenGR.dat~")));
}

TEST_F(DrawsCli, AFileOfManyBadLinesListsAHundredAndCountsTheRest) {
    std::string text;
    // There are 100000 bad lines. Stderr holds 100 listed lines, one "... and 99900 more" line and
    // the summary, which makes 102 newlines.
    for (int i = 0; i < 100000; ++i) {
        text += "x\n";
    }
    std::ofstream(dir.file("junk.csv")) << text;
    const auto r = run({"import", dir.file("junk.csv")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 102);
    EXPECT_NE(r.err.find("junk.csv: ... and 99900 more bad lines\n"), std::string::npos);
    EXPECT_NE(r.err.find("100000 bad lines, nothing was imported"), std::string::npos);
}

TEST_F(DrawsCli, UnreadableImportFileIsAnError) {
    // An import file that cannot be read is named in the error, and no draw file is created.
    const auto r = run({"import", dir.file("nope.csv")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("nope.csv"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("ZahlenGR.dat")));
}

} // namespace
} // namespace tessaro
