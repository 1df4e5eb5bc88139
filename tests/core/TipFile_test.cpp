// Tip files: the written text, the lenient line splitting, loading over locked rows, the
// proposed name and the two buttons.
#include "model/TipFile.h"

#include "TestSupport.h"
#include "model/CurrentDraw.h"
#include "model/Files.h"
#include "model/StoredOptions.h"
#include "model/TipSheet.h"
#include "model/View.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

using namespace tessaro;
using namespace tessaro::test;

namespace {

using Slots = std::array<std::string, 6>;

// Binary mode writes the bytes as given, so the CRLF and LF endings the tests use reach the file
// unchanged.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The tests use state, host and dir, whose file() gives a path for a test file, from
// ScriptedModel.
class TipFile : public ::testing::Test, protected ScriptedModel {};

// Every one of the twelve rows is written, an empty one as five commas, followed by the lot
// number, and each line ends in CRLF.
TEST_F(TipFile, WritesTwelveRowsAndTheLotNumberWithCrLf) {
    state.sheet.row(1).slots = {"3", "11", "19", "27", "38", "45"};
    state.options.lotNumber = "1234567";
    std::string expected = "3,11,19,27,38,45\r\n";
    for (int r = 2; r <= 12; ++r) {
        expected += ",,,,,\r\n";
    }
    expected += "1234567\r\n";
    EXPECT_EQ(tipFileText(state), expected);
}

TEST(TipFileLine, SplitsAtCommasAndEndsTheSixthBoxAtAColon) {
    struct Case {
        const char* line;
        Slots boxes;
    };
    // The last field always lands in the sixth box and the fields before it fill boxes from the
    // first. So "1,2,3" leaves boxes 3..5 empty, and a seventh field stays in the sixth box
    // together with its comma.
    const std::vector<Case> cases = {
        {"3,11,19,27,38,45", {"3", "11", "19", "27", "38", "45"}},
        {"3,11,19,27,38,45:Wochenende", {"3", "11", "19", "27", "38", "45"}},
        {"1,2,3", {"1", "2", "", "", "", "3"}},
        {",,,,,", {"", "", "", "", "", ""}},
        {"", {"", "", "", "", "", ""}},
        {"1,2,3,4,5,6,7", {"1", "2", "3", "4", "5", "6,7"}},
        // The colon only ends the sixth box.
        {"1:x,2", {"1:x", "", "", "", "", "2"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitTipLine(c.line), c.boxes) << c.line;
    }
}

TEST_F(TipFile, LoadingAShortFileClearsUnlockedRowsAndKeepsTheLotNumber) {
    for (int r = 1; r <= kRows; ++r) {
        state.sheet.row(r).slots = {"40", "41", "42", "43", "44", "45"};
    }
    state.sheet.row(2).locked = true; // a line of the file replaces it anyway
    state.sheet.row(7).locked = true; // past the end of the file: kept
    state.options.lotNumber = "7654321";
    const std::string path = dir.file("short.qtf");
    // Row 1 loses the text after the colon, and row 2 takes 1 2 3 despite its lock. Row 3 keeps
    // only 07, as 7, and 49. Row 4 comes from an empty line, and row 5 gets 9 in its sixth box.
    // Rows 6..12 have no line, so the unlocked ones are cleared while locked row 7 stays. With no
    // thirteenth line the lot number stays too.
    writeFile(path, "3,11,19,27,38,45:Wort\r\n1,2,3\n07,50,x,-4,49,0\r\n\r\n,,,,,9");

    ASSERT_TRUE(loadTips(state, path).ok());

    EXPECT_EQ(state.sheet.row(1).slots, (Slots{"3", "11", "19", "27", "38", "45"}));
    EXPECT_EQ(state.sheet.row(2).slots, (Slots{"1", "2", "", "", "", "3"}));
    EXPECT_EQ(state.sheet.row(3).slots, (Slots{"7", "", "", "", "49", ""}));
    EXPECT_EQ(state.sheet.row(4).slots, Slots{});
    EXPECT_EQ(state.sheet.row(5).slots, (Slots{"", "", "", "", "", "9"}));
    EXPECT_EQ(state.sheet.row(6).slots, Slots{});
    EXPECT_EQ(state.sheet.row(7).slots, (Slots{"40", "41", "42", "43", "44", "45"}));
    EXPECT_EQ(state.sheet.row(12).slots, Slots{});
    EXPECT_TRUE(state.sheet.row(2).locked);
    EXPECT_EQ(state.options.lotNumber, "7654321");
}

TEST_F(TipFile, LineThirteenIsTheLotNumber) {
    std::string text;
    for (int r = 1; r <= 12; ++r) {
        text += std::to_string(r) + ",,,,,\r\n";
    }
    text += "1234567\r\n\r\n";
    const std::string path = dir.file("full.qtf");
    writeFile(path, text);
    ASSERT_TRUE(loadTips(state, path).ok());
    EXPECT_EQ(state.sheet.row(12).slots[0], "12");
    EXPECT_EQ(state.options.lotNumber, "1234567");

    // Cutting the file before the lot number leaves an empty thirteenth line. That empty line
    // clears the lot number, unlike a file that simply ends after row 12.
    writeFile(path, text.substr(0, text.find("1234567")) + "\r\n");
    ASSERT_TRUE(loadTips(state, path).ok());
    EXPECT_EQ(state.options.lotNumber, "");
}

TEST_F(TipFile, AFileThatIsNoTipFileIsRefusedBeforeTheSheetIsCleared) {
    struct Case {
        const char* name;
        std::string bytes; // "" with missing: no file at all
        const char* reason;
    };
    // Each reason is a part of the refusal message. Finding row 1 unchanged afterwards shows the
    // sheet is cleared only once a file has passed these checks.
    const std::vector<Case> cases = {
        {"missing", "", "geöffnet"},
        {"empty", "", "keine lesbare Tippreihe"},
        {"binary",
         std::string("\x7f"
                     "ELF\0\1\2",
                     7),
         "keine Textdatei"},
        {"UTF-16",
         std::string("\xff\xfe"
                     "1\0,\0"
                     "2\0",
                     8),
         "keine Textdatei"},
        {"8-bit text",
         "1,2,3,4,5,6 Gr\xfc\xdf"
         "e\r\n",
         "keine Textdatei"},
        {"out of range", "50,51,52,53,54,55\r\n0,-1,-2,99,100,1000\r\n", "keine lesbare"},
        {"semicolons", "1;2;3;4;5;6\r\n7;8;9;10;11;12\r\n", "keine lesbare"},
        {"too large", std::string(kMaxTipFileBytes + 1, '1'), "zu groß"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.sheet.row(1).slots = {"1", "2", "3", "4", "5", "6"};
        const std::string path = dir.file(std::string(c.name) + ".qtf");
        // The missing case writes nothing, so its path does not exist.
        if (std::string(c.name) != "missing") {
            writeFile(path, c.bytes);
        }
        const Status s = loadTips(state, path);
        EXPECT_FALSE(s.ok());
        EXPECT_NE(s.message().find(c.reason), std::string::npos) << s.message();
        EXPECT_EQ(state.sheet.row(1).slots, (Slots{"1", "2", "3", "4", "5", "6"}));
    }
}

TEST_F(TipFile, LeftOutEntriesAreCountedAndSaid) {
    std::string text = "1,2,3,4,5,6\r\n7,x,9,50,-1,12\r\n";
    for (int r = 3; r <= 12; ++r) {
        text += "\r\n";
    }
    text += std::string(5'000'000 / 1000, '9') + "\r\nline 14\r\nline 15\r\n";
    const std::string path = dir.file("dropped.qtf");
    writeFile(path, text);
    TipLoadReport report;
    ASSERT_TRUE(loadTips(state, path, &report).ok());
    EXPECT_EQ(report.droppedEntries, 6); // x, 50, -1, the lot number, two extra lines
    // In row 2 the slots of x, 50 and -1 are left empty, while 7, 9 and 12 keep their places.
    EXPECT_EQ(state.sheet.row(2).slots, (Slots{"7", "", "9", "", "", "12"}));
    EXPECT_EQ(state.options.lotNumber, "");
    EXPECT_EQ(state.view.status[1], "6 Einträge der Tippdatei wurden nicht übernommen (keine Zahl "
                                    "1..49 oder überzählig)");
}

TEST(TipFileName, ProposesTheNextDrawDayAfterTheChosenDate) {
    // A fixed today makes the fallback name predictable.
    const DayNumber today = ymd(2026, 12, 13);
    struct Case {
        DayNumber chosen;
        const char* name;
    };
    const std::vector<Case> cases = {
        {ymd(2013, 10, 12), "20131016.qtf"}, // Saturday -> Wednesday
        {ymd(2013, 10, 13), "20131016.qtf"}, // Sunday -> Wednesday
        {ymd(2013, 10, 16), "20131019.qtf"}, // Wednesday -> Saturday
        {ymd(2013, 10, 17), "20261213.qtf"}, // Thursday -> today
        {ymd(2013, 10, 14), "20261213.qtf"}, // Monday -> today
    };
    for (const auto& c : cases) {
        EXPECT_EQ(proposedTipFileName(c.chosen, today), c.name) << formatDate(c.chosen);
    }
}

// The draw file holds one draw, so loading a tip file can evaluate the sheet against it.
TEST_F(TipFile, SaveAndLoadButtonsRoundTripAndLoadingEvaluates) {
    writeDraws(state.files.drawFile().path(),
               {draw(ymd(2013, 10, 12), {3, 11, 19, 27, 35, 44}, 8)});
    state.sheet.row(1).slots = {"3", "11", "19", "27", "38", "45"};
    state.sheet.row(9).slots = {"1", "2", "44", "4", "5", "6"};
    state.options.lotNumber = "1234567";
    const std::string path = dir.file("20131016.qtf");

    ASSERT_TRUE(onSaveTips(state).ok()); // cancelled: nothing written
    EXPECT_FALSE(std::filesystem::exists(path));
    // host.fileAnswers gives the path the next file dialog returns.
    host.fileAnswers = {path};
    ASSERT_TRUE(onSaveTips(state).ok());
    EXPECT_EQ(fileBytes(path), tipFileText(state));

    // A fresh state that shares only the data folder loads the file back, so nothing of the saved
    // sheet survives in memory.
    MainState loaded{host};
    loaded.files.dataFolder = state.files.dataFolder;
    loaded.draw.sheetLive = true;
    host.fileAnswers = {path};
    ASSERT_TRUE(onLoadTips(loaded).ok());
    EXPECT_EQ(loaded.options.lotNumber, "1234567");
    EXPECT_EQ(loaded.sheet.row(1).slots, state.sheet.row(1).slots);
    // Row 1 holds 3, 11, 19 and 27 of the drawn 3 11 19 27 35 44, hence 4. Row 9 comes back sorted
    // because loading evaluates the sheet.
    EXPECT_EQ(loaded.sheet.row(1).hits, "4");
    EXPECT_EQ(loaded.sheet.row(9).slots, (Slots{"1", "2", "4", "5", "6", "44"}));
    EXPECT_EQ(loaded.view.navigatorCaption, "Sa 12.10.13     3  11  19  27  35  44");

    // Cancelling the open dialog still evaluates.
    MainState cancelled{host};
    cancelled.files.dataFolder = state.files.dataFolder;
    cancelled.draw.sheetLive = true;
    ASSERT_TRUE(onLoadTips(cancelled).ok());
    EXPECT_EQ(cancelled.draw.date, ymd(2013, 10, 12));
}

} // namespace
