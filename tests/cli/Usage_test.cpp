// What tessaro-cli says when it is called wrongly.
#include "CliRunner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tessaro {
namespace {

using test::runCli;
using test::TempDir;

// The folder holds one draw and one tip file, so each command gets past loading and reaches the
// wrong argument.
TEST(UsageCli, MistakesAreNamedWithWhatWouldBeRight) {
    TempDir dir;
    test::writeDraws(dir.file("ZahlenGR.dat"),
                     {test::draw(test::ymd(2024, 1, 3), {1, 2, 3, 4, 5, 6}, 7)});
    std::ofstream(dir.file("tips.qtf")) << "1,2,3,4,5,6\r\n";
    struct Case {
        std::vector<std::string> args;
        const char* expected;
    };
    // Each expected text says what would be right: the list of commands, the list of settings, or
    // the order of the dates. 9999-12-32 has day 32, so it is no date.
    const std::vector<Case> cases = {
        {{"frobnicate"},
         "unknown command frobnicate; the commands are: draws, import, verify, repair, export, "},
        {{"generate", "--set", "NoSuchName=1"}, "the settings are "},
        {{"search", "--tips", dir.file("tips.qtf"), "--threshold", "3", "--from", "2024-02-01",
          "--to", "2024-01-01"},
         "--from 2024-02-01 is after --to 2024-01-01"},
        {{"stats", "frequency", "--from", "2024-02-01", "--to", "2024-01-01"}, "is after --to"},
        {{"stats", "frequency", "--to", "9999-12-32"}, "\"9999-12-32\" is not a date"},
    };
    // c is a copy, so --data can be put in front while cases stays const.
    for (Case c : cases) {
        c.args.insert(c.args.begin(), {"--data", dir.home()});
        const auto r = runCli(c.args);
        EXPECT_NE(r.exitCode, 0) << c.expected;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
    }
}

} // namespace
} // namespace tessaro
