/*
 * Checks how draw history moves between CSV text and the draw file. parseDrawCsv turns text into
 * draws, the line number of each draw taken, and the problems it found, listing only the first
 * kMaxListedCsvProblems and counting the rest. exportDrawCsv writes records back in the order
 * given. mergeDraws folds imported records into stored ones by date. importDrawCsv parses, merges
 * and rewrites a DrawFile through a temporary path, and writes nothing when any line is bad. The
 * fixtures use a TempDir so every file test starts from an empty directory.
 */
#include "formats/Csv.h"

#include "TestSupport.h"
#include "history/DrawCheck.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tessaro {
namespace {

using test::draw;
using test::TempDir;
using test::ymd;

struct BadLine {
    const char* line;
    const char* reason; // a part of the expected reason
};

const BadLine kBadLines[] = {
    {"2024-01-06,1,2,3,4,5,7", "expected 8 or 9 fields"},
    {"2024-01-06,1,2,3,4,5,6,7,8,9", "found 10"},
    {"2024-01-06,1,2,3,4,5,6,7,", "superzahl \"\" is not a digit"},
    {"06/01/2024,1,2,3,4,5,6,7", "date \"06/01/2024\" is not a date"},
    {"2023-02-29,1,2,3,4,5,6,7", "date \"2023-02-29\""},
    {"9999-12-32,1,2,3,4,5,6,7", "date \"9999-12-32\""},
    {"99.12.9999,1,2,3,4,5,6,7", "date \"99.12.9999\""},
    {"\"January 6, 2024\",1,2,3,4,5,6,7", "date \"January 6, 2024\""},
    {"2024-01-06,0,2,3,4,5,6,7", "n1 \"0\" is not a number from 1 to 49"},
    {"2024-01-06,1,2,3,4,5,50,7", "n6 \"50\""},
    {"2024-01-06,1,2,x,4,5,6,7", "n3 \"x\""},
    {"2024-01-06,1,2,3.5,4,5,6,7", "n3 \"3.5\""},
    {"2024-01-06,1,2,,4,5,6,7", "n3 \"\""},
    {"2024-01-06,1,2,3,4,5,5,7", "number 5 appears more than once"},
    {"2024-01-06,1,2,3,4,5,6,6", "bonus 6 is one of the six numbers"},
    {"2024-01-06,1,2,3,4,5,6,0", "bonus \"0\" is not a number from 1 to 49"},
    {"2024-01-06,1,2,3,4,5,6,99999999999", "bonus \"99999999999\""},
    {"2024-01-06,1,2,3,4,5,6,7,10", "superzahl \"10\" is not a digit from 0 to 9"},
    {"2024-01-06,1,2,3,4,5,6,7,-1", "superzahl \"-1\""},
    {"\"2024-01-06,1,2,3,4,5,6,7", "no closing quote"},
    {"date,n1,n2,n3,n4,n5,n6,bonus", "date \"date\""}, // a header only counts as the first line
    // Dates the draw file's calendar does not hold: the health check would call them damaged.
    {"0001-01-01,1,2,3,4,5,6,7", "date \"0001-01-01\" lies outside the calendar"},
    {"1899-12-29,1,2,3,4,5,6,7", "date \"1899-12-29\" lies outside the calendar"},
    {"30.12.1899,1,2,3,4,5,6,7", "date \"30.12.1899\" lies outside the calendar"},
};

TEST(CsvParse, EachBadLineIsReportedWithItsNumberAndReason) {
    for (const BadLine& c : kBadLines) {
        SCOPED_TRACE(c.line);
        const std::string text = std::string("2024-01-03,1,2,3,4,5,6,7\n") + c.line + "\n";
        const CsvDraws parsed = parseDrawCsv(text);
        ASSERT_EQ(parsed.problems.size(), 1u);
        EXPECT_EQ(parsed.problems[0].line, 2);
        EXPECT_NE(parsed.problems[0].reason.find(c.reason), std::string::npos)
            << parsed.problems[0].reason;
        EXPECT_EQ(parsed.draws.size(), 1u);
    }
}

// An overlong field is quoted as 80 characters plus an ellipsis. A line longer than 256 characters
// is refused whole, with a short reason that does not quote it.
TEST(CsvParse, HugeInputIsQuotedShortAndLongLinesAreRefusedWhole) {
    const std::string field(200, 'x');
    CsvDraws parsed = parseDrawCsv("2024-01-03," + field + ",2,3,4,5,6,7\n");
    ASSERT_EQ(parsed.problems.size(), 1u);
    EXPECT_NE(parsed.problems[0].reason.find("n1 \"" + std::string(80, 'x') + "…\""),
              std::string::npos)
        << parsed.problems[0].reason;

    parsed =
        parseDrawCsv("2024-01-03,1,2,3,4,5,6,7\n2024-01-06," + std::string(1 << 20, '9') + "\n");
    ASSERT_EQ(parsed.problems.size(), 1u);
    EXPECT_EQ(parsed.problems[0].line, 2);
    EXPECT_NE(parsed.problems[0].reason.find("longer than 256"), std::string::npos);
    EXPECT_LT(parsed.problems[0].reason.size(), 200u);
}

TEST(CsvParse, EveryReasonOfALineAndEveryBadLineAreListed) {
    const CsvDraws parsed = parseDrawCsv("2024-13-01,1,1,50,4,5,6,4,12\n"
                                         "2024-01-06,1,2,3,4,5,6,7\n"
                                         "\n"
                                         "06.01.2024,8,9,10,11,12,13,14\n");
    ASSERT_EQ(parsed.problems.size(), 2u);
    EXPECT_EQ(parsed.problems[0],
              (CsvProblem{1, "date \"2024-13-01\" is not a date YYYY-MM-DD or dd.mm.yyyy; "
                             "number 1 appears more than once; "
                             "n3 \"50\" is not a number from 1 to 49; "
                             "bonus 4 is one of the six numbers; "
                             "superzahl \"12\" is not a digit from 0 to 9"}));
    // The same date in the other form, after a blank line: both line numbers are named.
    EXPECT_EQ(parsed.problems[1], (CsvProblem{4, "date 2024-01-06 is already on line 2"}));
}

TEST(CsvParse, EveryDrawItTakesIsSoundByTheHealthChecksRule) {
    // The calendar's bounds and superzahl 0 and 9 are all accepted, and every draw taken passes
    // isSoundRecord.
    const CsvDraws parsed = parseDrawCsv("1899-12-31,1,2,3,4,5,6,7,0\n"
                                         "9999-12-31,49,48,47,46,45,44,43,9\n");
    EXPECT_TRUE(parsed.problems.empty());
    ASSERT_EQ(parsed.draws.size(), 2u);
    for (const DrawRecord& r : parsed.draws) {
        EXPECT_TRUE(isSoundRecord(r)) << recordDamage(r);
    }
}

TEST(CsvParse, TheFirstHundredBadLinesAreListedAndTheRestCounted) {
    std::string text;
    for (int i = 0; i < 5000; ++i) {
        // 5000 bad lines alternate between a short bad line and a 300-character one, so both kinds
        // of refusal count.
        text += i % 2 == 0 ? "x\n" : std::string(300, 'y') + "\n";
    }
    const CsvDraws parsed = parseDrawCsv(text + "2024-01-06,1,2,3,4,5,6,7\n");
    EXPECT_EQ(parsed.problems.size(), kMaxListedCsvProblems);
    EXPECT_EQ(parsed.unlistedProblems, 5000 - kMaxListedCsvProblems);
    EXPECT_EQ(parsed.problemCount(), 5000u);
    // The listed problems are the first 100 lines in order; the other 4900 only raise
    // unlistedProblems.
    EXPECT_EQ(parsed.problems.back().line, 100);
    EXPECT_EQ(parsed.draws.size(), 1u);

    TempDir dir;
    ImportReport report;
    // The import refuses the whole text and reports the same list and total.
    const Status s =
        importDrawCsv(DrawFile(dir.file("ZahlenGR.dat")), text, dir.file("ZahlenGR.dat~"), report);
    EXPECT_EQ(s.message(), "5000 bad lines, nothing was imported");
    EXPECT_EQ(report.problems.size(), kMaxListedCsvProblems);
    EXPECT_EQ(report.problemCount(), 5000u);
}

TEST(CsvParse, RepeatedDatesAreFoundInAnyOrder) {
    // Rising dates, a date before them, then each of both kinds again.
    const CsvDraws parsed = parseDrawCsv("2024-01-06,1,2,3,4,5,6,7\n"
                                         "2024-01-10,1,2,3,4,5,6,7\n"
                                         "2024-01-03,1,2,3,4,5,6,7\n"
                                         "10.01.2024,1,2,3,4,5,6,7\n"
                                         "2024-01-03,1,2,3,4,5,6,8\n"
                                         "2024-01-06,1,2,3,4,5,6,9\n"
                                         "2024-01-13,1,2,3,4,5,6,7\n");
    // Each repeat names the line that first held its date, whatever the order and whichever date
    // form is used. Later lines are refused even when their numbers differ.
    EXPECT_EQ(parsed.problems, (std::vector<CsvProblem>{
                                   {4, "date 2024-01-10 is already on line 2"},
                                   {5, "date 2024-01-03 is already on line 3"},
                                   {6, "date 2024-01-06 is already on line 1"},
                               }));
    EXPECT_EQ(parsed.lines, (std::vector<int>{1, 2, 3, 7}));
}

TEST(CsvParse, AcceptsHeaderBomCrLfQuotesBothDateFormsAndSuperzahl) {
    // A BOM, a header, CR LF endings, a space before 49, a quoted 8, a blank line and a last line
    // with no newline are all accepted. A missing superzahl becomes 0.
    const CsvDraws parsed = parseDrawCsv("\xEF\xBB\xBF"
                                         "Date,Num1,Num2,Num3,Num4,Num5,Num6,Bonus\r\n"
                                         "2024-01-06, 49,3,17,\"8\",22,31,1\r\n"
                                         "\r\n"
                                         "10.01.2024,1,2,3,4,5,6,7,9");
    EXPECT_TRUE(parsed.problems.empty());
    const std::vector<DrawRecord> expected = {draw(ymd(2024, 1, 6), {49, 3, 17, 8, 22, 31}, 1, 0),
                                              draw(ymd(2024, 1, 10), {1, 2, 3, 4, 5, 6}, 7, 9)};
    EXPECT_EQ(parsed.draws, expected);
    EXPECT_EQ(parsed.lines, (std::vector<int>{2, 4}));
}

TEST(CsvExport, WritesLinesInFileOrderAndRoundTrips) {
    const std::vector<DrawRecord> records = {draw(ymd(2024, 1, 10), {9, 2, 30, 4, 5, 6}, 7, 3),
                                             draw(ymd(2024, 1, 6), {1, 2, 3, 4, 5, 6}, 49, 0)};
    // Records keep their given order, not date order. The default options write no header and do
    // write the superzahl.
    EXPECT_EQ(exportDrawCsv(records, {}), "2024-01-10,9,2,30,4,5,6,7,3\n"
                                          "2024-01-06,1,2,3,4,5,6,49,0\n");
    EXPECT_EQ(exportDrawCsv(records, {.header = true, .superzahl = false}),
              "date,n1,n2,n3,n4,n5,n6,bonus\n"
              "2024-01-10,9,2,30,4,5,6,7\n"
              "2024-01-06,1,2,3,4,5,6,49\n");
    for (bool header : {false, true}) {
        // The braces fill the options positionally as {header, superzahl}.
        const CsvDraws back = parseDrawCsv(exportDrawCsv(records, {header, true}));
        EXPECT_TRUE(back.problems.empty());
        EXPECT_EQ(back.draws, records);
    }
}

// The imported 10 January record replaces both stored records of that date, counted as one
// replacement, and keeps the stored spiel77Digits. The result is in date order: 30 Dec, 3, 10, 13
// and 17 Jan.
TEST(CsvMerge, ReplacesSameDatesKeepsOrderAndCounts) {
    DrawRecord oldThird = draw(ymd(2024, 1, 10), {1, 2, 3, 4, 5, 6}, 7);
    oldThird.spiel77Digits = {1, 2, 3, 4, 5, 6, 7};
    const std::vector<DrawRecord> stored = {
        draw(ymd(2024, 1, 3), {1, 2, 3, 4, 5, 6}, 7), oldThird,
        draw(ymd(2024, 1, 10), {8, 9, 10, 11, 12, 13}, 14), // a second record of that date
        draw(ymd(2024, 1, 17), {1, 2, 3, 4, 5, 6}, 7)};
    const DrawRecord newThird = draw(ymd(2024, 1, 10), {20, 21, 22, 23, 24, 25}, 26, 5);
    const std::vector<DrawRecord> imported = {
        draw(ymd(2024, 1, 13), {30, 31, 32, 33, 34, 35}, 36), newThird,
        draw(ymd(2023, 12, 30), {40, 41, 42, 43, 44, 45}, 46)};
    MergeCounts counts;
    const std::vector<DrawRecord> merged = mergeDraws(stored, imported, counts);
    EXPECT_EQ(counts.added, 2u);
    EXPECT_EQ(counts.replaced, 1u);
    DrawRecord keptDigits = newThird;
    keptDigits.spiel77Digits = oldThird.spiel77Digits;
    const std::vector<DrawRecord> expected = {imported[2], stored[0], keptDigits, imported[0],
                                              stored[3]};
    EXPECT_EQ(merged, expected);
}

class CsvImport : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.file("ZahlenGR.dat");
    // The temporary path that a rewrite goes through; tests check that it is gone afterwards.
    std::string temp = dir.file("ZahlenGR.dat~");
    DrawFile file{path};
};

TEST_F(CsvImport, BadLinesWriteNothing) {
    test::writeDraws(path, {draw(ymd(2024, 1, 3), {1, 2, 3, 4, 5, 6}, 7)});
    const std::string before = test::fileBytes(path);
    ImportReport report;
    const Status s =
        importDrawCsv(file, "2024-01-06,1,2,3,4,5,6,7\n2024-01-10,1,2,3,4,5,6,6\n", temp, report);
    // One bad line among good ones imports nothing and leaves the file's bytes unchanged.
    EXPECT_EQ(s.message(), "1 bad line, nothing was imported");
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0].line, 2);
    EXPECT_EQ(test::fileBytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(temp));
}

TEST_F(CsvImport, MergesIntoTheFileOrCreatesIt) {
    ImportReport report;
    ASSERT_TRUE(importDrawCsv(file, "2024-01-10,1,2,3,4,5,6,7\n", temp, report).ok());
    EXPECT_EQ(report.counts.added, 1u);
    ASSERT_TRUE(importDrawCsv(file, "2024-01-06,1,2,3,4,5,6,7\n10.01.2024,8,9,10,11,12,13,14,2\n",
                              temp, report)
                    .ok());
    // The counts belong to the second call alone: 6 January is added and 10 January replaced.
    EXPECT_EQ(report.counts.added, 1u);
    EXPECT_EQ(report.counts.replaced, 1u);
    std::vector<DrawRecord> records;
    ASSERT_TRUE(file.readAll(records).ok());
    // The first import had no superzahl, so its record exports with 0.
    EXPECT_EQ(exportDrawCsv(records, {}), "2024-01-06,1,2,3,4,5,6,7,0\n"
                                          "2024-01-10,8,9,10,11,12,13,14,2\n");
    EXPECT_FALSE(std::filesystem::exists(temp));
}

TEST_F(CsvImport, AFailedRewriteReportsNoCounts) {
    test::writeDraws(path, {draw(ymd(2024, 1, 3), {1, 2, 3, 4, 5, 6}, 7)});
    // The injected fault fails the Rename step of the rewrite. The import then reports zero
    // counts, and the file still holds its one original record.
    file.setFaultInjector([](RewriteStep step) { return step == RewriteStep::Rename; });
    ImportReport report;
    EXPECT_FALSE(importDrawCsv(file, "2024-01-06,1,2,3,4,5,6,7\n", temp, report).ok());
    EXPECT_EQ(report.counts.added, 0u);
    std::vector<DrawRecord> records;
    ASSERT_TRUE(file.readAll(records).ok());
    EXPECT_EQ(records.size(), 1u);
}

} // namespace
} // namespace tessaro
