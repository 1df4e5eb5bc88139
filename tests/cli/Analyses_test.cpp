// tessaro-cli backtest, similarity and printout: each prints what its file holds, the
// back-test's output is the core run's report for the same seed, and a plain RTF reader opens
// the similarity report with its umlauts.
#include "FixtureCli.h"
#include "analysis/GenerationSettings.h"
#include "base/Cp1252.h"
#include "model/BackTest.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

using namespace tessaro;
using namespace tessaro::test;

namespace {

class AnalysesCli : public FixtureCliTest {};

TEST_F(AnalysesCli, BackTestPrintsTheReportItWrote) {
    // The CLI run here and the core run below get the same seed, date and setting, so their two
    // reports must agree byte for byte.
    const auto r = run({"backtest", "--seed", "42", "--date", "2024-01-03", "--set", "UpDown7=1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The printed bytes equal Test.txt as written, with CP1252 text and CRLF line ends. The last
    // line has no line end, so the output ends without "\n".
    EXPECT_EQ(r.out, fileBytes(dir.file("Test.txt")));
    EXPECT_EQ(r.out.rfind(toCp1252("Aktuelle Einstellung brachten für Sa. bzw. Mi.\r\n"), 0), 0u);
    EXPECT_FALSE(r.out.ends_with("\n"));

    // Builds the core state by hand. ScriptedHost answers the seed prompt with "42" through
    // inputAnswers, the answer the CLI's --seed gives, and maxRunsThousands = 1 mirrors --set
    // UpDown7=1.
    ScriptedHost host;
    host.fixedToday = today;
    MainState state(host);
    state.files.dataFolder = dir.home();
    state.draw.sheetLive = true;
    state.settings.maxRunsThousands = 1;
    (void)state.window.chosenDatePicker.set(ymd(2024, 1, 3));
    host.inputAnswers.push_back("42");
    BackTestResult result;
    // result.report is plain text, so it goes through toCp1252 before the comparison, because the
    // CLI prints bytes that are already encoded.
    ASSERT_TRUE(parameterBackTest(state, result).ok());
    EXPECT_EQ(r.out, toCp1252(result.report));

    // A seed that is not a number fails and gives the core's message for a bad random-number
    // entry.
    const auto bad = run({"backtest", "--seed", "x"});
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.err.find("Fehler bei Eingabe der Zufallszahl"), std::string::npos);
}

TEST_F(AnalysesCli, SimilarityPrintsTheReportLinesAndANoEndsIt) {
    const auto r = run({"similarity", "--threshold", "7", "--date", "2024-01-03"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("Treffer von Ziehungen in der Datenbank\n0x    =>", 0), 0u);
    // The RTF file holds the non-ASCII letters as RTF hex escapes such as \'fc, not as raw bytes.
    EXPECT_NE(fileBytes(dir.file("Test.rtf")).find("\\'fc"), std::string::npos);

    // With threshold 0 the command asks a question, and the answer "n" ends it with a non-zero
    // exit.
    const auto no = run({"similarity", "--threshold", "0", "--answers", "n"});
    EXPECT_NE(no.exitCode, 0);
}

constexpr const char* kUnrtf = "/usr/bin/unrtf";

/// The text unrtf reads from an RTF file (Latin-1, one paragraph a line), without its header.
std::string unrtfText(const std::string& path) {
    std::string out;
    // The command goes through a shell, and shellQuote keeps a path that has blanks or quotes as
    // one argument.
    FILE* p = ::popen((std::string(kUnrtf) + " --text " + shellQuote(path)).c_str(), "r");
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) {
        out.append(buf, n);
    }
    // A non-zero status from unrtf fails the test, but the text read so far is still returned.
    EXPECT_EQ(::pclose(p), 0);
    const std::string separator = "-----------------\n";
    // Where no dash line is found, the whole output is returned as it is.
    const size_t body = out.find(separator);
    return body == std::string::npos ? out : out.substr(body + separator.size());
}

TEST_F(AnalysesCli, SimilarityReportOpensInAPlainRtfReader) {
    // The test is skipped, not failed, where no executable unrtf is at that path.
    if (::access(kUnrtf, X_OK) != 0) {
        GTEST_SKIP() << "unrtf is not installed (scripts/install-deps.sh installs it)";
    }
    const auto r = run({"similarity", "--threshold", "7", "--date", "2024-01-03"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string text = unrtfText(dir.file("Test.rtf"));
    // The literal is split after each hex escape because a C hex escape takes in every hex digit
    // that follows it. For example, "\xfcber" would read "fcbe" as the escape.
    EXPECT_NE(text.find("Wie oft gab es bei der \xfc"
                        "ber\xfc"
                        "bern\xe4"
                        "chsten Ziehung \xe4"
                        "hnliche Zahlen\n"),
              std::string::npos)
        << text;
    // Every printed line comes out as a paragraph; the reader shows a run of blanks as one.
    EXPECT_EQ(text, std::regex_replace(toCp1252(r.out), std::regex(" +"), " "));
}

TEST_F(AnalysesCli, PrintoutPrintsTippTxt) {
    {
        // Binary mode keeps the \r\n line ends exactly as written.
        std::ofstream tips(dir.file("t.qtf"), std::ios::binary);
        // The first row is not in order, and the printout lists it sorted: 3 7 12 25 33 49. The
        // eleven empty rows that follow make twelve rows, and none of them is printed.
        tips << "7,3,12,25,33,49\r\n";
        for (int k = 0; k < 11; ++k) {
            tips << ",,,,,\r\n";
        }
        tips << "\r\n";
    }
    // 2023-01-04 is a Wednesday, and the heading names Saturday 07.01.23, the Saturday after it.
    const auto r = run({"printout", "--date", "2023-01-04", "--tips", dir.file("t.qtf")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, fileBytes(dir.file("Tipp.txt")));
    // The heading is followed by a line of 46 tildes and one empty line, and each line ends with
    // CRLF.
    EXPECT_EQ(r.out, "Brandels Tessaro Tipp f\xfcr Samstag 07.01.23\r\n" + std::string(46, '~') +
                         "\r\n\r\n 1. Tipp:  3    7   12   25   33   49\r\n");
}

} // namespace
