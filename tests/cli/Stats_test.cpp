// tessaro-cli stats over a small draw history: JSON and plain output, the date options, the
// tip distribution and the errors.
#include "CliRunner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "model/Language.h"

#include <algorithm>
#include <fstream>

using namespace tessaro;
using namespace tessaro::test;
using nlohmann::json;

namespace {

// Each test runs over four draws in a fresh folder, with today fixed to 2015-10-15 through the
// environment, so the 2015-10-17 draw lies after today.
class StatsCli : public ::testing::Test {
protected:
    TempDir dir;

    void SetUp() override {
        // writeDraws writes the records to ZahlenGR.dat, the file the commands read from the
        // --data folder.
        writeDraws(dir.file("ZahlenGR.dat"),
                   {draw(ymd(2015, 10, 7), {1, 2, 3, 4, 5, 6}, 7), // the default start
                    draw(ymd(2015, 10, 10), {3, 4, 5, 6, 20, 40}, 11),
                    draw(ymd(2015, 10, 14), {2, 3, 5, 7, 11, 13}, 49, 4),   // 2015-10-14: Wed
                    draw(ymd(2015, 10, 17), {10, 20, 30, 40, 41, 42}, 1)}); // after "today"
    }

    // args is taken by value, so putting --data in front leaves the caller's vector as it was.
    CliResult run(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--data", dir.home()});
        return runCli(args, {"TESSARO_TODAY=2015-10-15"});
    }
};

// In the default window, number 1 occurs only in the first draw and number 3 in all three. The
// caption's 47 matches the mean of the three draws' sums 21, 78 and 41, which is 140 / 3 rounded.
TEST_F(StatsCli, FrequencyJsonCarriesColoursRangeAndCaptionForTheDefaultWindow) {
    const auto r = run({"stats", "frequency", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json out = json::parse(r.out);
    ASSERT_EQ(out["points"].size(), 49u);
    EXPECT_EQ(out["points"][0], json::parse(R"({"x":1,"y":1,"color":"#008000"})"));
    EXPECT_EQ(out["points"][2], json::parse(R"({"x":3,"y":3,"color":"#ff0000"})"));
    EXPECT_EQ(out["range"], json::parse(R"({"automatic":false,"min":0,"max":3})"));
    // Start 2015-10-07 inclusive, end today 2015-10-15: three draws.
    EXPECT_EQ(out["caption"], "Zahlenverteilung     Ziehungen: 3    Quersumme: 47");
}

// 3, 4, 5 and 6 occur together in the first and the second draw, the one quadruple the caption
// reports. Number 3 counts once, so the automatic range ends at 1.
TEST_F(StatsCli, AnAutomaticRangeReportsTheDerivedBoundsAndDefaultColours) {
    const auto r = run({"stats", "quadruples", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json out = json::parse(r.out);
    ASSERT_EQ(out["points"].size(), 49u);
    EXPECT_EQ(out["points"][2], json::parse(R"({"x":3,"y":1,"color":"default"})"));
    EXPECT_EQ(out["range"], json::parse(R"({"automatic":true,"min":0,"max":1})"));
    EXPECT_EQ(out["caption"], "Ziehungen: 2     Vierer gefunden : 1");
}

// The counts fit the 2015-10-14 and 2015-10-17 draws: one has six primes and the other only 41.
// Seven primes among their 12 numbers is 58%. Plain output is the caption line, then one line of x
// and y for 0 to 6 primes.
TEST_F(StatsCli, PlainOutputIsTheCaptionThenOneLinePerBar) {
    const auto r = run({"stats", "primes", "--from", "2015-10-10", "--to", "2015-10-17"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Anzahl der Primzahlen pro Tipp bei 2 Ziehungen. 58% waren Primzahlen.\n"
                     "0 0\n1 1\n2 0\n3 0\n4 0\n5 0\n6 1\n");
}

// Chekcbox16=0 leaves one draw, the one whose numbers sum to 41 (2+3+5+7+11+13), the Wednesday
// draw of 2015-10-14.
TEST_F(StatsCli, SetsReachTheWeekdayBoxes) {
    const auto r = run({"stats", "crosssums", "--set", "Chekcbox16=0"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Quersummenverteilung     Ziehungen: 1    Quersumme: 41\n41 1\n");
}

// Both tip rows hold 1 and only the second holds 7, so point 0 (number 1) has 2 and point 6
// (number 7) has 1.
TEST_F(StatsCli, DistributionCountsTheTipFile) {
    std::ofstream(dir.file("tips.qtf"), std::ios::binary) << "1,2,3,4,5,6\r\n1,2,3,4,5,7\r\n";
    const auto r = run({"stats", "distribution", "--tips", dir.file("tips.qtf"), "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json out = json::parse(r.out);
    EXPECT_EQ(out["points"][0]["y"], 2);
    EXPECT_EQ(out["points"][6]["y"], 1);
    EXPECT_EQ(out["caption"], "Zahlenverteilung des Tippes");
}

// The cases are an unknown statistic, month 13, a --to before the date the error names, an unknown
// setting name, distribution without --tips, --tips on a statistic that takes none, and a tip file
// that cannot be read.
TEST_F(StatsCli, ErrorsGoToStderrWithANonZeroExit) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"stats", "medians"}, "unknown statistic"},
        {{"stats", "pairs", "--from", "2015-13-01"}, "--from"},
        {{"stats", "pairs", "--to", "1990-01-01"}, "1994-11-19"},
        {{"stats", "pairs", "--set", "Chekcbox99=1"}, "Chekcbox99"},
        {{"stats", "distribution"}, "--tips"},
        {{"stats", "pairs", "--tips", "x.qtf"}, "--tips"},
        {{"stats", "distribution", "--tips", "/nonexistent/x.qtf"}, "x.qtf"},
    };
    for (const auto& c : cases) {
        const auto r = run(c.args);
        EXPECT_NE(r.exitCode, 0) << c.args[1];
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// Without the draw file, stats exits 1 and the message names the file.
TEST_F(StatsCli, AMissingDrawFileIsAnError) {
    std::remove(dir.file("ZahlenGR.dat").c_str());
    const auto r = run({"stats", "overdue"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("ZahlenGR.dat"), std::string::npos) << r.err;
}


// The expected English caption is built from messages 0 and 1 of meldungen.txt.en, so wording
// changes in that file do not break the test. --language works before or after the command.
TEST_F(StatsCli, LanguageOptionSpeaksTheLanguagesMessagesOnEitherSideOfTheCommand) {
    std::vector<std::string> messages;
    ASSERT_TRUE(readLanguageFile(std::string(TESSARO_LAND) + "/meldungen.txt.en", messages));
    for (const auto& args : {std::vector<std::string>{"--language", "en", "stats", "frequency"},
                             std::vector<std::string>{"stats", "frequency", "--language", "en"}}) {
        const auto r = run(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(r.out.starts_with(messages.at(0) + "     " + messages.at(1) + ": 3")) << r.out;
    }
    // es is refused, and the message lists the known codes, among them sp.
    const auto bad = run({"--language", "es", "stats", "frequency"});
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.err.find("unknown language"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("sp"), std::string::npos) << "names the codes: " << bad.err;
}

// The codes come in menu order. Index 6, pl, stores the number 8, and English lists both of its
// language files.
TEST_F(StatsCli, LanguagesListsTheNineInMenuOrderWithTheirFiles) {
    const auto r = run({"languages", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json out = json::parse(r.out);
    std::string codes;
    for (const json& l : out["languages"]) {
        codes += l["code"].get<std::string>() + " ";
    }
    EXPECT_EQ(codes, "de en fr sp tr ru pl cz nl ");
    EXPECT_EQ(out["languages"][6]["sprache"], 8) << "Polnisch is stored as 8";
    const json& files = out["languages"][1]["files"];
    EXPECT_NE(std::find(files.begin(), files.end(), "bezeich.txt.en"), files.end()) << files;
    EXPECT_NE(std::find(files.begin(), files.end(), "meldungen.txt.en"), files.end()) << files;
}

} // namespace
