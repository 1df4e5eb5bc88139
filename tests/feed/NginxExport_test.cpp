// Debian's nginx on a loopback port serving what tessaro-feed --export wrote: its answers are the
// feed's, and a history cut at the end of 2015 and updated from it with tessaro-cli equals the
// whole history imported at once.
#include "FeedAnswers.h"

#include "ChildProcess.h"
#include "CliRunner.h"
#include "CurlUpdateClient.h"
#include "NginxServer.h"
#include "TestSupport.h"
#include "base/TextFile.h"
#include "formats/UpdateAnswer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using test::draw;
using test::ymd;

/// Runs tessaro-feed --export; returns its exit code.
int exportFeed(const std::string& draws, const std::string& feedDir, std::string& said) {
    // Waits up to 60 s for the export and keeps its first output line in said for the caller to
    // check.
    test::ChildProcess exporter({TESSARO_FEED_PATH, "--draws", draws, "--export", feedDir});
    const int code = exporter.waitExit(60s);
    said = exporter.readLine(1s);
    return code;
}

TEST(NginxExport, NginxServesTheExportedDaysLikeTheFeed) {
    if (!test::nginxInstalled()) {
        GTEST_SKIP() << "nginx is not installed (scripts/install-deps.sh installs it)";
    }
    test::TempDir dir;
    const DrawRecord saturday = draw(ymd(2026, 3, 14), {44, 3, 19, 11, 35, 27}, 8);
    // Two draws are exported. 2026-03-21 is not among them and serves as the miss below.
    const std::vector<DrawRecord> history = {saturday,
                                             draw(ymd(2026, 3, 18), {1, 2, 3, 4, 5, 6}, 7)};
    test::writeDraws(dir.file("ZahlenGR.dat"), history);
    const std::string feedDir = dir.file("feed");
    std::string said;
    // The message must count the two exported days and name the target folder.
    ASSERT_EQ(exportFeed(dir.file("ZahlenGR.dat"), feedDir, said), 0);
    EXPECT_EQ(said, "exported 2 days to " + feedDir);

    const test::NginxServer nginx(dir.file(""), feedDir);
    // When nginx fails to start, its error output is shown.
    ASSERT_GT(nginx.port, 0) << nginx.errors();

    CurlUpdateOptions options;
    options.server = nginx.url();
    options.totalTimeout = 5s;
    CurlUpdateClient client(options);

    const UpdateResult hit = client.get(updateRequestTarget(saturday.date));
    ASSERT_TRUE(hit.ok()) << hit.error;
    EXPECT_EQ(hit.response.statusCode, 200);
    // The body must equal what FeedDays builds for that date, which makes nginx's file identical
    // to the feed's answer.
    EXPECT_EQ(hit.response.body, *FeedDays(history).answer(static_cast<int32_t>(saturday.date)));

    // A day without an exported file is answered 500 with the same status line the feed uses.
    const UpdateResult miss = client.get(updateRequestTarget(ymd(2026, 3, 21)));
    ASSERT_TRUE(miss.ok()) << miss.error;
    EXPECT_EQ(miss.response.statusCode, 500);
    EXPECT_EQ(miss.response.statusLine, "HTTP/1.1 500 Internal Server Error");

    // A traversal attempt and month 13 are both rejected as 400, not looked up as files.
    EXPECT_EQ(client.get(std::string(kUpdatePath) + "?Datum=../../etc").response.statusCode, 400);
    EXPECT_EQ(client.get(std::string(kUpdatePath) + "?Datum=20261301").response.statusCode, 400);
}

TEST(NginxExport, CutHistoryUpdatedThroughNginxEqualsTheFullImport) {
    if (!test::nginxInstalled()) {
        GTEST_SKIP() << "nginx is not installed (scripts/install-deps.sh installs it)";
    }
    // The whole sample history (3,622 draws from 1982 on) keeps this at a few seconds.
    const std::string sample = test::fileBytes(TESSARO_SAMPLE_CSV);
    test::TempDir full;
    test::TempDir cut;
    test::TempDir site;
    // Each call runs tessaro-cli against its own data folder by putting --data in front.
    const auto cli = [](const test::TempDir& data, std::vector<std::string> args) {
        args.insert(args.begin(), {"--data", data.home()});
        return test::runCli(args);
    };
    ASSERT_EQ(cli(full, {"import", TESSARO_SAMPLE_CSV}).exitCode, 0);
    // The cut history holds only the sample's rows up to 2015-12-31.
    const std::string cutCsv = test::csvUpTo(sample, "2015-12-31");
    std::ofstream(cut.file("cut.csv")) << cutCsv;
    ASSERT_EQ(cli(cut, {"import", cut.file("cut.csv")}).exitCode, 0);

    std::string said;
    ASSERT_EQ(exportFeed(TESSARO_SAMPLE_CSV, site.file("feed"), said), 0) << said;
    const test::NginxServer nginx(site.file(""), site.file("feed"));
    ASSERT_GT(nginx.port, 0) << nginx.errors();

    // The day after the newest sample draw has none: nginx answers 500 and the update ends there.
    const auto r = cli(cut, {"update", "--server", nginx.url(), "--json", "--today", "2025-11-20"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_TRUE(json["error"].is_null()) << json["error"];
    // The update starts at the cut history's last date and asks day by day up to --today.
    EXPECT_EQ(json["requests"].front()["date"], "2015-12-31");
    EXPECT_EQ(json["requests"].back()["date"], "2025-11-20");
    EXPECT_EQ(json["requests"].back()["status"], 500);
    const auto lines = [](const std::string& t) { return std::count(t.begin(), t.end(), '\n'); };
    // Draws appended must equal the newline count of the full sample minus that of the cut CSV;
    // any header line is in both and cancels out.
    EXPECT_EQ(json["appended"].get<long>(), lines(sample) - lines(cutCsv));

    // Both histories are exported and compared byte for byte. The sizes are compared first to give
    // a readable failure.
    const auto a = cli(full, {"export"});
    const auto b = cli(cut, {"export"});
    ASSERT_EQ(a.exitCode, 0);
    ASSERT_EQ(b.exitCode, 0);
    EXPECT_EQ(a.out.size(), b.out.size());
    EXPECT_TRUE(a.out == b.out) << "the updated history differs from the full import";
}

} // namespace
} // namespace tessaro
