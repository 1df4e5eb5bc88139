// tessaro-cli check and search over a small draw history and tip file.
#include "CliRunner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace tessaro;
using namespace tessaro::test;
using nlohmann::json;

namespace {

class CheckCli : public ::testing::Test {
protected:
    TempDir dir;
    // TESSARO_TODAY pins today's date, so the default draw and the default windows do not depend
    // on the clock.
    const std::vector<std::string> env = {"TESSARO_TODAY=2013-11-01"};

    void SetUp() override {
        // There are four draws. 9 and 10 Oct carry the same numbers, Saturday 12 Oct is matched in
        // full by tip row 1, and 16 Oct shares three numbers with rows 2 and 3. The third argument
        // is the bonus, and the fourth, where one is given, is the superzahl.
        writeDraws(dir.file("ZahlenGR.dat"),
                   {draw(ymd(2013, 10, 9), {1, 2, 3, 4, 5, 6}, 7, 2),
                    draw(ymd(2013, 10, 10), {1, 2, 3, 4, 5, 6}, 7),
                    draw(ymd(2013, 10, 12), {3, 11, 19, 27, 35, 44}, 8, 5),
                    draw(ymd(2013, 10, 16), {10, 20, 30, 40, 41, 42}, 1)});
        // Row 1 is the 12 Oct numbers in reverse order. Row 3 carries a ":Notiz" suffix after its
        // numbers, and row 4 is the short line "07,1".
        std::ofstream(dir.file("tips.qtf"), std::ios::binary)
            << "44,35,27,19,11,3\r\n1,2,3,10,20,30\r\n1,2,3,40,41,42:Notiz\r\n07,1\r\n";
    }

    CliResult run(std::vector<std::string> args) const {
        // Every command gets --data first, so it reads the temporary folder.
        args.insert(args.begin(), {"--data", dir.home()});
        return runCli(args, env);
    }
};

TEST_F(CheckCli, CheckJsonShowsTheDrawEveryRowAndTheStatistics) {
    // 11 Oct has no draw, and the check reports the 12 Oct draw.
    const auto r = run({"check", "--tips", dir.file("tips.qtf"), "--date", "2013-10-11", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json out = json::parse(r.out);
    EXPECT_EQ(out["draw"], json::parse(R"({"date":"2013-10-12","numbers":[3,11,19,27,35,44],
        "bonus":8,"superzahl":5,"caption":"Sa 12.10.13     3  11  19  27  35  44","position":2})"));
    // Four tip lines still give twelve rows, and the rows past the file's lines come out empty.
    ASSERT_EQ(out["rows"].size(), 12u);
    // Cross sum of row 1: 3+11+19+27+35+44 = 139. All six slots hit, so every colour is lime and
    // hits_red is true.
    EXPECT_EQ(out["rows"][0], json::parse(R"({"slots":["3","11","19","27","35","44"],
        "colours":["lime","lime","lime","lime","lime","lime"],"hits":"6","hits_red":true,
        "crosssum":"139"})"));
    // Against 12 Oct, row 2 (1,2,3,10,20,30) hits only 3, so its first slot stays normal.
    EXPECT_EQ(out["rows"][1]["colours"][0], "normal");
    EXPECT_EQ(out["rows"][1]["hits"], "1");
    EXPECT_FALSE(out["rows"][1]["hits_red"]);
    // "07,1" loads as 7 and 1 in boxes 1 and 6, so the row has empty boxes and is not checked.
    EXPECT_EQ(out["rows"][3]["slots"], json::parse(R"(["7","","","","","1"])"));
    EXPECT_EQ(out["rows"][3]["hits"], "");
    // statistik[k] counts the rows with k hits, without and with the bonus. Rows 2 and 3 have one
    // hit each, which gives [1] = [2,0], and row 1 has six, which gives [6] = [1,0]. best is the
    // highest k that occurs.
    EXPECT_EQ(out["statistik"], json::parse("[[0,0],[2,0],[0,0],[0,0],[0,0],[0,0],[1,0]]"));
    EXPECT_EQ(out["best"], 6);
}

TEST_F(CheckCli, CheckDefaultsToTheLatestDrawAndPrintsReadableLines) {
    // With no --date the latest draw, 16 Oct, is used. Row 2 hits 10, 20 and 30 (marked *), 1 is
    // the bonus (marked +), and QS 66 = 1+2+3+10+20+30.
    const auto r = run({"check", "--tips", dir.file("tips.qtf"), "--lock", "4,12"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Mi 16.10.13     10  20  30  40  41  42"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" 2. Tipp    1+   2    3   10*  20*  30*   hits 3 + B !   QS 66\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Best: 3"), std::string::npos);
}

TEST_F(CheckCli, SearchJsonListsEveryFindInTheWindow) {
    // Finds are listed by date and then by row. No find is listed for 10 Oct, although its numbers
    // equal those of 9 Oct.
    const auto all = run({"search", "--tips", dir.file("tips.qtf"), "--threshold", "3", "--from",
                          "2013-10-09", "--json"});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    EXPECT_EQ(json::parse(all.out), json::parse(R"({"finds":[
        {"date":"2013-10-09","row":2,"hits":3},{"date":"2013-10-09","row":3,"hits":3},
        {"date":"2013-10-12","row":1,"hits":6},
        {"date":"2013-10-16","row":2,"hits":3},{"date":"2013-10-16","row":3,"hits":3}]})"));

    // With Chekcbox17=0 and the window 10 to 16 Oct, only the 12 Oct find remains; the 16 Oct
    // finds inside the window drop out too.
    const auto narrow =
        run({"search", "--tips", dir.file("tips.qtf"), "--threshold", "3", "--from", "2013-10-10",
             "--to", "2013-10-16", "--set", "Chekcbox17=0", "--json"});
    ASSERT_EQ(narrow.exitCode, 0) << narrow.err;
    EXPECT_EQ(json::parse(narrow.out),
              json::parse(R"({"finds":[{"date":"2013-10-12","row":1,"hits":6}]})"));
}

// A second sheet (a wheel's second file) is checked against the same draw and searched in the
// same history; its rows are numbered on from 13.
TEST_F(CheckCli, CheckAndSearchTakeEverySheetGiven) {
    // The single row of the second sheet equals the 16 Oct numbers.
    std::ofstream(dir.file("second.qtf"), std::ios::binary) << "10,20,30,40,41,42\r\n";
    const auto check = run({"check", "--tips", dir.file("tips.qtf"), "--tips",
                            dir.file("second.qtf"), "--date", "2013-10-16", "--json"});
    ASSERT_EQ(check.exitCode, 0) << check.err;
    const json out = json::parse(check.out);
    // Two sheets give 24 rows. Index 12 is the second sheet's first row, and index 13 its empty
    // second row.
    ASSERT_EQ(out["rows"].size(), 24u);
    EXPECT_EQ(out["rows"][12]["hits"], "6");
    EXPECT_EQ(out["rows"][13]["slots"], json::parse(R"(["","","","","",""])"));
    // Rows 2 and 3 of the first sheet have three hits and the bonus, row 1 of the second six.
    EXPECT_EQ(out["statistik"][3][1], 2);
    EXPECT_EQ(out["statistik"][6][0], 1);
    EXPECT_EQ(out["best"], 6);

    // The order of the sheets sets the numbering. second.qtf comes first, so its row is 1, and
    // tips.qtf row 1 becomes 13. Threshold 6 keeps only full matches.
    const auto search = run({"search", "--tips", dir.file("second.qtf"), "--tips",
                             dir.file("tips.qtf"), "--threshold", "6", "--json"});
    ASSERT_EQ(search.exitCode, 0) << search.err;
    EXPECT_EQ(json::parse(search.out), json::parse(R"({"finds":[
        {"date":"2013-10-12","row":13,"hits":6},{"date":"2013-10-16","row":1,"hits":6}]})"));
}

TEST_F(CheckCli, BadInputEndsWithAMessage) {
    // Each case must exit with 1 and name the bad value in stderr. The cases are an unknown name,
    // a value of 2, lock row 13 past the twelve rows, a date before the history, and a tip file
    // that is not there.
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::string tips = dir.file("tips.qtf");
    const std::vector<Case> cases = {
        {{"check", "--tips", tips, "--set", "Chekcbox99=1"}, "Chekcbox99"},
        {{"search", "--tips", tips, "--threshold", "3", "--set", "Chekcbox17=2"}, "Chekcbox17"},
        {{"check", "--tips", tips, "--lock", "1,13"}, "13"},
        {{"check", "--tips", tips, "--date", "1990-01-01"}, "--date"},
        {{"check", "--tips", dir.file("missing.qtf")}, "missing.qtf"},
    };
    for (const auto& c : cases) {
        const auto r = run(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST_F(CheckCli, MissingDrawFileIsAnError) {
    std::filesystem::remove(dir.file("ZahlenGR.dat"));
    // A search needs the draw file and names it when it is absent.
    const auto s = run({"search", "--tips", dir.file("tips.qtf"), "--threshold", "3"});
    EXPECT_EQ(s.exitCode, 1);
    EXPECT_NE(s.err.find("ZahlenGR.dat"), std::string::npos) << s.err;
    // The check only reads: it reports that no draw is there and creates no file.
    const auto r = run({"check", "--tips", dir.file("tips.qtf")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("no draws stored"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("ZahlenGR.dat")));
}

} // namespace
