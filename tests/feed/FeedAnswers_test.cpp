/*
 * These tests cover the feed side of updates. handleFeedRequest answers a path and query from
 * FeedDays with a status and body. loadFeedDraws reads draws from the draw file or a CSV and
 * refuses a history containing a bad draw, naming its position and reason. FeedSource picks up
 * changes to its file when current() is asked and keeps the last good reading. exportFeed writes
 * one file per day plus an nginx block. Expected bodies are built with formatUpdateLine, so they
 * match the CRLF line format the client parses.
 */
#include "FeedAnswers.h"
#include "FeedExport.h"
#include "FeedSource.h"

#include "TestSupport.h"
#include "base/TextFile.h"
#include "formats/Csv.h"
#include "formats/UpdateAnswer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tessaro {
namespace {

using test::draw;
using test::TempDir;
using test::ymd;

// There are four draws on three days. The second and third share a day, so that day's answer holds
// two lines in the order given here.
const std::vector<DrawRecord> kHistory = {
    draw(ymd(2026, 3, 11), {5, 9, 23, 31, 40, 48}, 2),
    draw(ymd(2026, 3, 14), {44, 3, 19, 11, 35, 27}, 8),
    draw(ymd(2026, 3, 14), {1, 2, 3, 4, 5, 6}, 7), // a corrected second draw of the same day
    draw(ymd(2026, 3, 18), {7, 14, 21, 28, 35, 42}, 49),
};

// Builds a 200 body: each record's update line followed by CRLF.
std::string lines(std::initializer_list<DrawRecord> records) {
    std::string text;
    for (const DrawRecord& r : records) {
        text += formatUpdateLine(r) + "\r\n";
    }
    return text;
}

struct RequestCase {
    const char* path;
    const char* query;
    int status;
    std::string body; // the whole body for 200, a part of it otherwise
};

// Parameter names match regardless of case and order, and other parameters are ignored. A valid
// day without a draw gets 500 naming the day in dd.mm.yyyy form. A missing Datum, an empty one,
// one that is not eight digits or one that is not a real date gets 400 quoting the value, as does
// a Datum given twice. Any path other than kUpdatePath, including the same path in upper case,
// gets 404.
TEST(FeedAnswers, RequestsAreAnsweredByDayOrRefused) {
    const FeedDays days(kHistory);
    const std::string path(kUpdatePath);
    const RequestCase cases[] = {
        {path.c_str(), "Programm=Quintar&Datum=20260318", 200, lines({kHistory[3]})},
        {path.c_str(), "Programm=Quintar&Datum=20260314", 200, lines({kHistory[1], kHistory[2]})},
        {path.c_str(), "datum=20260311&programm=x", 200, lines({kHistory[0]})},
        {path.c_str(), "Programm=Quintar&Datum=20260315", 500, "No draw on 15.03.2026"},
        {path.c_str(), "Programm=Quintar&Datum=19941119", 500, "19.11.1994"},
        {path.c_str(), "Programm=Quintar", 400, "no Datum"},
        {path.c_str(), "", 400, "no Datum"},
        {path.c_str(), "Datum", 400, "Datum \"\""},
        {path.c_str(), "Datum=", 400, "Datum \"\""},
        {path.c_str(), "Datum=2026031", 400, "\"2026031\""},
        {path.c_str(), "Datum=2026-3-14", 400, "\"2026-3-14\""},
        {path.c_str(), "Datum=+2026031", 400, "\"+2026031\""},
        {path.c_str(), "Datum=20260230", 400, "\"20260230\""},
        {path.c_str(), "Datum=20261301", 400, "\"20261301\""},
        {path.c_str(), "Datum=00000101", 400, "\"00000101\""},
        {path.c_str(), "Datum=20260318&Datum=20260314", 400, "more than once"},
        {"/zahlen/lotto_neu.aspx", "Datum=20260318", 404, "Not found"},
        {"/ZAHLEN/LOTTO_NEU.ASP", "Datum=20260318", 404, "Not found"},
        {"/", "", 404, "Not found"},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(std::string(c.path) + "?" + c.query);
        const FeedReply reply = handleFeedRequest(days, c.path, c.query);
        EXPECT_EQ(reply.status, c.status);
        if (c.status == 200) {
            EXPECT_EQ(reply.body, c.body);
        } else {
            EXPECT_NE(reply.body.find(c.body), std::string::npos) << reply.body;
        }
    }
}

TEST(FeedAnswers, DrawFileAndCsvServeTheSameAnswers) {
    TempDir dir;
    const std::vector<DrawRecord> history = {kHistory[0], kHistory[1], kHistory[3]};
    test::writeDraws(dir.file("ZahlenGR.dat"), history);
    // The CSV is written with a header row, and its file ends in upper-case ".CSV"; both must load
    // to the same three draws as the draw file.
    ASSERT_TRUE(writeTextFile(dir.file("draws.CSV"), exportDrawCsv(history, {.header = true})));

    std::vector<DrawRecord> fromFile;
    std::vector<DrawRecord> fromCsv;
    ASSERT_TRUE(loadFeedDraws(dir.file("ZahlenGR.dat"), fromFile));
    const Status csv = loadFeedDraws(dir.file("draws.CSV"), fromCsv);
    ASSERT_TRUE(csv) << csv.message();
    EXPECT_EQ(FeedDays(fromFile).all(), FeedDays(fromCsv).all());
    EXPECT_EQ(FeedDays(fromFile).all().size(), 3u);
}

TEST(FeedAnswers, HistoriesWithDrawsAClientWouldRefuseAreNotServed) {
    TempDir dir;
    DrawRecord badDigit = kHistory[0];
    // Index 6 of spiel77Digits is set to 10, which is not a single digit.
    badDigit.spiel77Digits[6] = 10;
    DrawRecord halfDay = kHistory[0];
    // The date is fractional, so adding 0.5 leaves it halfway through a day.
    halfDay.date += 0.5;
    struct Case {
        DrawRecord bad;
        const char* reason;
    };
    const Case cases[] = {
        {draw(ymd(2026, 3, 21), {1, 2, 3, 4, 5, 50}, 7), "main number 6 50 is outside 1..49"},
        {draw(ymd(2026, 3, 21), {1, 2, 3, 4, 5, 6}, 0), "bonus number 0"},
        {draw(ymd(2026, 3, 21), {1, 2, 3, 4, 5, 5}, 7), "number 5 appears twice"},
        {badDigit, "not a digit"},
        {halfDay, "not a whole day"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Each bad draw comes second after a good one, so the message must name "draw 2: " and its
        // reason.
        test::writeDraws(dir.file("ZahlenGR.dat"), {kHistory[0], c.bad});
        std::vector<DrawRecord> draws;
        const Status status = loadFeedDraws(dir.file("ZahlenGR.dat"), draws);
        ASSERT_FALSE(status);
        EXPECT_NE(status.message().find("draw 2: "), std::string::npos) << status.message();
        EXPECT_NE(status.message().find(c.reason), std::string::npos) << status.message();
    }

    ASSERT_TRUE(writeTextFile(dir.file("h.csv"), "2026-03-11,1,2,3,4,5,6,7\n2026-03-14,1,2\n"));
    std::vector<DrawRecord> draws;
    const Status csv = loadFeedDraws(dir.file("h.csv"), draws);
    ASSERT_FALSE(csv);
    EXPECT_NE(csv.message().find("line 2"), std::string::npos) << csv.message();
    EXPECT_FALSE(loadFeedDraws(dir.file("missing.dat"), draws));
}

TEST(FeedAnswers, SourceFollowsTheFileAndKeepsTheLastGoodReading) {
    TempDir dir;
    const std::string path = dir.file("ZahlenGR.dat");
    test::writeDraws(path, {kHistory[0]});
    std::vector<std::string> reports;
    FeedSource source(path, [&](const std::string& m) { reports.push_back(m); });
    ASSERT_TRUE(source.load());
    // answer takes the day as a whole int32 day number and returns null for a day without draws.
    const auto march18 = static_cast<int32_t>(kHistory[3].date);
    EXPECT_EQ(source.current()->answer(march18), nullptr);

    test::writeDraws(path, {kHistory[0], kHistory[3]});
    // load() is not called again, yet current() already serves the day written after it.
    ASSERT_NE(source.current()->answer(march18), nullptr);

    // A broken file is reported once; the draws read before are served on.
    test::writeDraws(path, {kHistory[0], kHistory[3], draw(ymd(2026, 3, 21), {1}, 7)});
    EXPECT_NE(source.current()->answer(march18), nullptr);
    EXPECT_NE(source.current()->answer(march18), nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("draw 3"), std::string::npos) << reports[0];
}

TEST(FeedAnswers, ExportWritesOneFilePerDayAndDropsDaysNoLongerThere) {
    TempDir dir;
    const std::string out = dir.file("feed");
    std::filesystem::create_directories(out + "/lotto");
    // A day file no longer in the history must be deleted by the export, while a file of another
    // name is left alone.
    ASSERT_TRUE(writeTextFile(out + "/lotto/20200101.txt", "stale"));
    ASSERT_TRUE(writeTextFile(out + "/lotto/notes.txt", "kept"));

    size_t count = 0;
    ASSERT_TRUE(exportFeed(FeedDays(kHistory), out, count));
    // count is the number of day files written, one for each of the three days.
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(test::fileBytes(out + "/lotto/20260314.txt"), lines({kHistory[1], kHistory[2]}));
    EXPECT_FALSE(std::filesystem::exists(out + "/lotto/20200101.txt"));
    EXPECT_TRUE(std::filesystem::exists(out + "/lotto/notes.txt"));
    const std::string block = test::fileBytes(out + "/nginx-location.conf");
    // The nginx block names the export folder as its root, in double quotes.
    EXPECT_NE(block.find("root \"" + out + "\";"), std::string::npos) << block;

    // The folder name contains a double quote, which would end the quoted root early, so the
    // export is refused.
    EXPECT_FALSE(exportFeed(FeedDays(kHistory), dir.file("a\"b"), count));
}

} // namespace
} // namespace tessaro
