// tessaro-cli under --language: the files it writes keep every letter, every line it prints is
// in the language chosen, and the languages are named in their own.
#include "FixtureCli.h"
#include "base/TextFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace tessaro;
using namespace tessaro::test;

namespace {

// Each test writes its input files through dir.file and runs the program through run; SetUp below
// first calls the base SetUp and then adds three input files.
class LanguageCli : public FixtureCliTest {
protected:
    /// A tip file of one row and a CSV of one good draw and one bad line.
    void SetUp() override {
        // The base SetUp runs first, so whatever it prepares exists before the three files are
        // written.
        FixtureCliTest::SetUp();
        // Binary mode keeps the CRLF of the tip row as written, while the two CSV files end their
        // lines with LF alone. bad.csv holds a line with 77 among its numbers and a line with only
        // two numbers after the date, so import meets rejected lines.
        std::ofstream(dir.file("t.qtf"), std::ios::binary) << "7,3,12,25,33,49\r\n";
        std::ofstream(dir.file("good.csv"), std::ios::binary) << "2024-06-01,1,2,3,4,5,6,7,8\n";
        std::ofstream(dir.file("bad.csv"), std::ios::binary)
            << "2024-06-05,1,2,3,4,5,77,7\n2024-06-08,1,2\n";
    }
};

TEST_F(LanguageCli, WrittenFilesKeepEveryLetter) {
    // Each case names a language, a command that writes a file in the data folder, that file's
    // name, and a line the written file must contain.
    const struct {
        const char* language;
        std::vector<std::string> command;
        const char* file;
        const char* expected; // a line with letters Windows-1252 lacks
    } cases[] = {
        {"ru",
         {"printout", "--tips", dir.file("t.qtf"), "--date", "2023-01-04"},
         "Tipp.txt",
         "Brandels Tessaro: комбинации — суббота 07.01.23\r\n"},
        {"pl",
         {"backtest", "--seed", "42", "--date", "2024-01-03", "--set", "UpDown7=1"},
         "Test.txt",
         "Wyniki bieżących ustawień dla soboty i środy\r\n"},
    };
    // Each command prints the file it writes, so stdout must equal the file byte for byte,
    // byte-order mark included, before the decoded text is searched.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // --language comes before the command name, and the case's own arguments follow it.
        std::vector<std::string> args = {"--language", c.language};
        args.insert(args.end(), c.command.begin(), c.command.end());
        const auto r = run(args);
        // An ASSERT inside the loop ends the whole test, so a failure in the first case also skips
        // the second.
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::string bytes = fileBytes(dir.file(c.file));
        EXPECT_EQ(r.out, bytes) << "prints what the file holds";
        EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF")) << "UTF-8 with a byte-order mark";
        const std::string text = decodeText(bytes);
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        // No '?' may appear anywhere in the decoded text, not only in the expected line.
        EXPECT_EQ(text.find('?'), std::string::npos) << text;
    }
}

// Every command runs in all nine languages, 135 runs in all. The exit code is not checked, so
// commands that end in an error, such as stats nonsense or a date without dashes, must word their
// messages in the chosen language too.
TEST_F(LanguageCli, EveryPrintedLineIsInTheChosenLanguage) {
    const std::vector<std::vector<std::string>> commands = {
        {"import", dir.file("good.csv")},
        {"import", dir.file("bad.csv")},
        {"verify"},
        {"repair"},
        {"generate", "--seed", "7", "--lock", "1"},
        {"check", "--tips", dir.file("t.qtf")},
        {"search", "--tips", dir.file("t.qtf"), "--threshold", "2", "--from", "2024-01-01"},
        {"printout", "--tips", dir.file("t.qtf"), "--date", "2023-01-04"},
        {"backtest", "--seed", "42", "--date", "2024-01-03", "--set", "UpDown7=1"},
        {"stats", "primes"},
        {"odds", "--tips", dir.file("t.qtf")},
        {"wheel", "--numbers", "1,2,3,4,5,6,7,8", "--guarantee", "3", "--if", "4", "--seconds",
         "0.1"},
        {"languages"},
        {"stats", "nonsense"},
        {"generate", "--date", "20240101"},
    };
    // Words of the plain wording and of German that no other language's line holds.
    const std::vector<std::string> english = {
        "imported",  "added",  "replaced", "damaged",    "missing",   "random state",
        "attempts",  "locked", "No draw",  "Saturday",   "Wednesday", "bad line",
        "is not a",  " hits",  "Best:",    "Lot number", "Draw:",     "Outcomes",
        "Guarantee", "Rows:",  "Sheets",   "is sound",   "unknown",   "Language files"};
    // Matching is by substring, so the German list can hold fragments: Eintr matches any word that
    // begins with it.
    const std::vector<std::string> german = {
        "Ziehung",    "Samstag",  "Mittwoch",       "Eintr",     "eingelesen",
        "beschädigt", "Versuche", "Zufallszustand", "gesperrt",  "Tipp für",
        "keine",      "Keine",    "Zusatzzahl",     "Treffer",   "fehlerhaft",
        "Reihen",     "Ausgänge", "Sprachdateien",  "unbekannt", "Ordnung"};
    for (const char* language : {"de", "en", "fr", "sp", "tr", "ru", "pl", "cz", "nl"}) {
        const std::string code = language;
        std::vector<std::string> forbidden;
        // English runs forbid only the German list, and German runs only the English list. The
        // seven other languages forbid both lists.
        if (code != "en") {
            forbidden.insert(forbidden.end(), english.begin(), english.end());
        }
        if (code != "de") {
            forbidden.insert(forbidden.end(), german.begin(), german.end());
        }
        for (const auto& command : commands) {
            std::vector<std::string> args = {"--language", language};
            args.insert(args.end(), command.begin(), command.end());
            const auto r = run(args);
            // stdout and stderr are searched together, so error messages count as much as results.
            const std::string printed = r.out + r.err;
            for (const std::string& word : forbidden) {
                EXPECT_EQ(printed.find(word), std::string::npos)
                    << language << " " << command.front() << ": \"" << word << "\" in\n"
                    << printed;
            }
        }
    }
}

// Three interface languages must give the same nine names: each language appears under its own
// name for itself, whatever language the program speaks.
TEST_F(LanguageCli, LanguagesAreNamedInTheirOwn) {
    for (const char* language : {"de", "tr", "ru"}) {
        const auto r = run({"--language", language, "languages", "--json"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto listed = nlohmann::json::parse(r.out);
        std::vector<std::string> names;
        // Exact vector equality below also fixes the count at nine and the menu order.
        for (const auto& l : listed["languages"]) {
            names.push_back(l["name"].get<std::string>());
        }
        EXPECT_EQ(names,
                  (std::vector<std::string>{"Deutsch", "English", "Français", "Español", "Türkçe",
                                            "Русский", "Polski", "Čeština", "Nederlands"}));
    }
}

} // namespace
