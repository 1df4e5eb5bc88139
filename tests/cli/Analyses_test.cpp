// tessaro-cli backtest, similarity and printout: each prints what its file holds, and the
// back-test's output is the core run's report for the same seed.
#include "FixtureCli.h"
#include "base/Cp1252.h"
#include "model/BackTest.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace tessaro;
using namespace tessaro::test;

namespace {

class AnalysesCli : public FixtureCliTest {};

TEST_F(AnalysesCli, BackTestPrintsTheReportItWrote) {
    const auto r = run({"backtest", "--seed", "42", "--date", "2024-01-03", "--set", "UpDown7=1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, fileBytes(dir.file("Test.txt")));
    EXPECT_EQ(r.out.rfind(toCp1252("Aktuelle Einstellung brachten für Sa. bzw. Mi.\r\n"), 0), 0u);
    EXPECT_FALSE(r.out.ends_with("\n"));

    ScriptedHost host;
    host.fixedToday = today;
    MainState state(host);
    state.Home = dir.home();
    state.sortieren = true;
    state.settings.UpDown7 = 1;
    (void)state.DateTimePicker1.set(ymd(2024, 1, 3));
    host.inputAnswers.push_back("42");
    BackTestResult result;
    ASSERT_TRUE(BitBtn9Click(state, result).ok());
    EXPECT_EQ(r.out, toCp1252(result.report));

    const auto bad = run({"backtest", "--seed", "x"});
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.err.find("Fehler bei Eingabe der Zufallszahl"), std::string::npos);
}

TEST_F(AnalysesCli, SimilarityPrintsTheReportLinesAndANoEndsIt) {
    const auto r = run({"similarity", "--threshold", "7", "--date", "2024-01-03"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("Treffer von Ziehungen in der Datenbank\n0x    =>", 0), 0u);
    EXPECT_NE(fileBytes(dir.file("Test.rtf")).find("\\'fc"), std::string::npos);

    const auto no = run({"similarity", "--threshold", "0", "--answers", "n"});
    EXPECT_NE(no.exitCode, 0);
}

TEST_F(AnalysesCli, PrintoutPrintsTippTxt) {
    {
        std::ofstream tips(dir.file("t.qtf"), std::ios::binary);
        tips << "7,3,12,25,33,49\r\n";
        for (int k = 0; k < 11; ++k) {
            tips << ",,,,,\r\n";
        }
        tips << "\r\n";
    }
    const auto r = run({"printout", "--date", "2023-01-04", "--tips", dir.file("t.qtf")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, fileBytes(dir.file("Tipp.txt")));
    EXPECT_EQ(r.out, "Brandels Tessaro Tipp f\xfcr Samstag 07.01.23\r\n" + std::string(46, '~') +
                         "\r\n\r\n 1. Tipp:  3    7   12   25   33   49\r\n");
}

} // namespace
