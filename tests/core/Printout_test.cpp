// The tip printout: the next draw's date in the header, the row lines and their labels, the
// file's code page and line ends, and a bad row that must not leave a file behind.
#include "TestSupport.h"
#include "analysis/GenerationSettings.h"
#include "model/CurrentDraw.h"
#include "model/Printout.h"
#include "model/TipSheet.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tessaro {
namespace {

using test::ymd;

// Builds the exact bytes expected at the start of the printout: the title line with the draw text,
// a rule of 46 tildes and an empty line, each ended by CR LF, so every comparison also checks the
// line ends and the single-byte code page.
std::string printoutHeader(const std::string& dateText) {
    return "Brandels Tessaro Tipp f\xfcr " + dateText + "\r\n" + std::string(46, '~') + "\r\n\r\n";
}

// Slots are numbered from 1, so slot p takes numbers[p - 1]; kSlots bounds the loop and must not
// exceed the six numbers given.
void fillPrintedRow(MainState& state, int r, std::array<int, 6> numbers) {
    for (int p = 1; p <= kSlots; ++p) {
        state.sheet.setValue(r, p, numbers[static_cast<size_t>(p - 1)]);
    }
}

// Each case sets the current draw's day and which weekdays draw, and the header must name the next
// draw after it. With both weekdays on, a Saturday leads to the next Wednesday and a Wednesday to
// the next Saturday; with Wednesday off, a Saturday leads to the Saturday a week later.
TEST(Printout, HeaderNamesTheNextDraw) {
    struct HeaderCase {
        DayNumber current;
        bool saturday, wednesday;
        const char* expected;
    } cases[] = {
        {ymd(2015, 10, 10), true, true, "Mittwoch 14.10.15"},
        {ymd(2015, 10, 7), true, true, "Samstag 10.10.15"},
        {ymd(2015, 10, 11), true, true, "Donnerstag 15.10.15"}, // a Sunday draw: 4 days
        {ymd(2015, 10, 10), true, false, "Samstag 17.10.15"},
        {ymd(2015, 10, 7), false, true, "Mittwoch 14.10.15"},
    };
    for (const HeaderCase& c : cases) {
        // A fresh model per case gives each run its own directory and an empty list of opened
        // files.
        test::ScriptedModel m;
        m.state.draw.date = c.current;
        m.state.settings.saturdayDraws = c.saturday;
        m.state.settings.wednesdayDraws = c.wednesday;
        // No row is filled, so the file holds nothing but the header.
        ASSERT_TRUE(onPrintTips(m.state).ok());
        EXPECT_EQ(test::fileBytes(m.dir.file("Tipp.txt")), printoutHeader(c.expected))
            << c.expected;
        // The host must be asked to open the written printout exactly once.
        EXPECT_EQ(m.host.opened, std::vector<std::string>{m.dir.file("Tipp.txt")});
    }
}

// Only filled rows are printed, in sheet order; the empty rows between them leave no line. The row
// number is padded to two places, the first number follows one space and each later one three
// spaces, and every number is right-aligned to two places.
TEST(Printout, RowsInSheetOrderWithLabelsAndGaps) {
    test::ScriptedModel m;
    // The date only feeds the header here.
    m.state.draw.date = ymd(2015, 10, 10);
    fillPrintedRow(m.state, 1, {7, 3, 12, 25, 33, 49});
    fillPrintedRow(m.state, 3, {1, 2, 3, 4, 5, 6});
    fillPrintedRow(m.state, 10, {10, 20, 30, 40, 41, 42});
    ASSERT_TRUE(onPrintTips(m.state).ok());
    EXPECT_EQ(test::fileBytes(m.dir.file("Tipp.txt")),
              printoutHeader("Mittwoch 14.10.15") + " 1. Tipp:  7    3   12   25   33   49\r\n"
                                                    " 3. Tipp:  1    2    3    4    5    6\r\n"
                                                    "10. Tipp: 10   20   30   40   41   42\r\n");
}

// A row whose fourth box is cleared while the others hold numbers is rejected before the printout
// is replaced or opened.
TEST(Printout, RowWithAnEmptyLaterBoxWritesNothing) {
    test::ScriptedModel m;
    const std::string path = m.dir.file("Tipp.txt");
    // Copying this source file only gives the target some known earlier content to compare
    // against.
    std::filesystem::copy_file(__FILE__, path); // an earlier printout stays as it was
    const std::string before = test::fileBytes(path);
    fillPrintedRow(m.state, 2, {1, 2, 3, 4, 5, 6});
    m.state.sheet.setText(2, 4, "");
    const Status st = onPrintTips(m.state);
    EXPECT_FALSE(st.ok());
    // The error message names the rejected row, so the user can find it.
    EXPECT_NE(st.message().find("Tipp 2"), std::string::npos) << st.message();
    EXPECT_EQ(test::fileBytes(path), before);
    EXPECT_TRUE(m.host.opened.empty());
    // A count of one is the earlier printout itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m.dir.home()),
                            std::filesystem::directory_iterator()),
              1); // no temporary file left behind
}

} // namespace
} // namespace tessaro
