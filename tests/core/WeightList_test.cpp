/*
 * These tests cover the weight list, a text of 49 CRLF lines where line n holds number n's weight
 * if n is ticked and is empty otherwise. Saving writes "1" into ticked numbers whose weight is
 * empty. Loading unticks numbers whose line is empty or missing, keeps each weight text as it
 * stands and counts the lines that are no whole number. The selection window's save and load
 * buttons take the path from the host's scripted file answers, and their failures and that count
 * reach the caller or the view's status.
 */
#include "model/WeightList.h"

#include "TestSupport.h"
#include "base/Text.h"
#include "base/TextFile.h"
#include "model/View.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace tessaro {
namespace {

// A failed read counts as a test failure, but the text is still returned so the caller's checks go
// on running.
std::string fileText(const std::string& path) {
    std::string text;
    EXPECT_TRUE(readTextFile(path, text).ok());
    return text;
}

TEST(WeightList, SavesOneCrLfLinePerNumberAndHoldsEmptyWeightsAsOne) {
    NumberSelection sel; // all ticked, empty weights
    sel.weight[5] = "3";
    sel.ticked[6] = false;
    sel.weight[6] = "4"; // an unticked number's weight is not written
    sel.weight[49] = "12";
    // weightListText takes the selection by reference and changes it: each ticked number with an
    // empty weight gets "1" written into it.
    const std::string text = weightListText(sel);

    const std::vector<std::string> lines = splitLines(text);
    // There are exactly 49 lines, one for each number from 1 to 49, and the CRLF after the last
    // line adds no empty 50th line.
    ASSERT_EQ(lines.size(), 49u);
    EXPECT_EQ(text.substr(text.size() - 4), "12\r\n");
    // Equal counts of 49 CR and 49 LF mean every line ends in a CR LF pair, including the last,
    // and no bare LF appears.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 49);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 49);
    // The lines are zero-based: lines[4] is number 5, and lines[5] is number 6, which is unticked,
    // so its line is empty even though its weight is "4".
    EXPECT_EQ(lines[4], "3");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[48], "12");
    EXPECT_EQ(sel.weight[1], "1") << "the empty weight is held as 1 from now on";
    // An unticked number keeps its weight text in the selection; only the saved line leaves it
    // out.
    EXPECT_EQ(sel.weight[6], "4");
}

// Multiples of 3 are unticked and the weights are n % 7, so "0" occurs. For example, number 3 is
// unticked and comes back with weight "1" because its line was empty, while number 7 is ticked and
// keeps "0".
TEST(WeightList, RoundTripThroughAFile) {
    test::TempDir dir;
    NumberSelection saved;
    for (size_t n = 1; n <= 49; ++n) {
        saved.ticked[n] = n % 3 != 0;
        saved.weight[n] = std::to_string(n % 7);
    }
    const std::string path = dir.file("liste.qnl");
    ASSERT_TRUE(saveWeightList(saved, path).ok());

    NumberSelection loaded;
    ASSERT_TRUE(loadWeightList(loaded, path).ok());
    for (size_t n = 1; n <= 49; ++n) {
        EXPECT_EQ(loaded.ticked[n], saved.ticked[n]) << n;
        EXPECT_EQ(loaded.weight[n], saved.ticked[n] ? saved.weight[n] : "1") << n;
    }
}

// Only ten lines are given. Empty lines and missing lines both untick their number and leave
// weight "1". The return value counts lines that are not whole numbers, and here only "2,5" is
// counted, so " 7" with its space is accepted and kept verbatim.
TEST(WeightList, ShortFileUnticksTheMissingNumbersAndKeepsWeightTextsUnchanged) {
    NumberSelection sel;
    sel.weight[30] = "9";
    // "2,5" is no whole number: taken as it is, and counted.
    EXPECT_EQ(applyWeightList(sel, "2\r\n\r\n0\r\n 7\r\n2,5\r\n1\r\n\r\n3\r\n4\r\n5\r\n"), 1);
    const char* expected[] = {"2", "1", "0", " 7", "2,5", "1", "1", "3", "4", "5"};
    for (size_t n = 1; n <= 10; ++n) {
        const bool empty = n == 2 || n == 7;
        EXPECT_EQ(sel.ticked[n], !empty) << n;
        EXPECT_EQ(sel.weight[n], expected[n - 1]) << n;
    }
    // Numbers 11 to 49 have no line at all. Number 30's earlier "9" is replaced by "1" like the
    // rest.
    for (size_t n = 11; n <= 49; ++n) {
        EXPECT_FALSE(sel.ticked[n]) << n;
        EXPECT_EQ(sel.weight[n], "1") << n;
    }
}

TEST(WeightList, ButtonsAskForTheFileAndReportErrors) {
    test::TempDir dir;
    test::ScriptedHost host;
    MainState state(host);
    // The proposed file name is built from the host's fixed day and ends in ".qnl".
    EXPECT_EQ(proposedWeightListName(host.fixedToday), "20261213.qnl");

    NumberSelection sel;
    sel.weight[2] = "5";
    // Each file answer is used up by one dialog. With none left, the next load counts as cancelled
    // and returns ok without touching the selection.
    host.fileAnswers = {dir.file("a.qnl")};
    ASSERT_TRUE(selectionWindow::onSaveList(state, sel).ok());
    // Line index 1 is number 2.
    EXPECT_EQ(splitLines(fileText(dir.file("a.qnl")))[1], "5");

    NumberSelection other;
    other.ticked[2] = false;
    ASSERT_TRUE(selectionWindow::onLoadList(state, other).ok()) << "cancelled: nothing to do";
    EXPECT_FALSE(other.ticked[2]);
    host.fileAnswers = {dir.file("a.qnl")};
    ASSERT_TRUE(selectionWindow::onLoadList(state, other).ok());
    EXPECT_TRUE(other.ticked[2]);
    EXPECT_EQ(other.weight[2], "5");

    // A path that does not exist makes the load fail before the selection is changed.
    host.fileAnswers = {dir.file("missing.qnl")};
    other.weight[2] = "8";
    EXPECT_FALSE(selectionWindow::onLoadList(state, other).ok());
    EXPECT_EQ(other.weight[2], "8") << "a failed load changes nothing";
    host.fileAnswers = {dir.file("no/such/folder/b.qnl")};
    EXPECT_FALSE(selectionWindow::onSaveList(state, sel).ok());
}

TEST(WeightList, BinaryFilesAreRefusedAndOddWeightsSaid) {
    test::TempDir dir;
    test::ScriptedHost host;
    MainState state(host);
    NumberSelection sel;
    sel.weight[1] = "3";
    const std::string binary = dir.file("binary.qnl");
    // These ten bytes, written in binary mode, are not text. The load must refuse them and keep
    // weight 1 as "3".
    std::ofstream(binary, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0", 10);
    host.fileAnswers = {binary};
    const Status refused = selectionWindow::onLoadList(state, sel);
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.message().find("keine Textdatei"), std::string::npos);
    EXPECT_EQ(sel.weight[1], "3");

    const std::string odd = dir.file("odd.qnl");
    // Of the three lines, "abc" and "-1" are not weights, so the count is 2. The load still
    // succeeds and puts the count into the view's status field 1.
    std::ofstream(odd, std::ios::binary) << "abc\r\n2\r\n-1\r\n";
    host.fileAnswers = {odd};
    ASSERT_TRUE(selectionWindow::onLoadList(state, sel).ok());
    EXPECT_EQ(state.view.status[1], "2 Zeilen der Werteliste sind kein Gewicht (ganze Zahl ab 0)");
}

} // namespace
} // namespace tessaro
