#include "FeedAnswers.h"

#include "ChildProcess.h"
#include "CurlUpdateClient.h"
#include "TestSupport.h"
#include "base/TextFile.h"
#include "formats/UpdateAnswer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using test::draw;
using test::ymd;

constexpr const char* kNginx = "/usr/sbin/nginx";

std::string nginxConfig(const std::string& prefix, int port, const std::string& feedDir) {
    return "daemon off;\n"
           "master_process off;\n"
           "worker_processes 1;\n"
           "pid " +
           prefix +
           "/nginx.pid;\n"
           "error_log " +
           prefix +
           "/error.log warn;\n"
           "events { worker_connections 16; }\n"
           "http {\n"
           "    access_log off;\n"
           "    client_body_temp_path " +
           prefix +
           "/body;\n"
           "    server {\n"
           "        listen 127.0.0.1:" +
           std::to_string(port) +
           ";\n"
           "        include " +
           feedDir +
           "/nginx-location.conf;\n"
           "    }\n"
           "}\n";
}

TEST(NginxExport, NginxServesTheExportedDaysLikeTheFeed) {
    if (::access(kNginx, X_OK) != 0) {
        GTEST_SKIP() << "nginx is not installed (scripts/install-deps.sh installs it)";
    }
    test::TempDir dir;
    const DrawRecord saturday = draw(ymd(2026, 3, 14), {44, 3, 19, 11, 35, 27}, 8);
    const std::vector<DrawRecord> history = {saturday,
                                             draw(ymd(2026, 3, 18), {1, 2, 3, 4, 5, 6}, 7)};
    test::writeDraws(dir.file("ZahlenGR.dat"), history);
    const std::string feedDir = dir.file("feed");
    test::ChildProcess exporter(
        {TESSARO_FEED_PATH, "--draws", dir.file("ZahlenGR.dat"), "--export", feedDir});
    ASSERT_EQ(exporter.waitExit(10s), 0);
    EXPECT_EQ(exporter.readLine(1s), "exported 2 days to " + feedDir);

    const int port = test::freeLoopbackPort();
    ASSERT_TRUE(writeTextFile(dir.file("nginx.conf"), nginxConfig(dir.file(""), port, feedDir)));
    test::ChildProcess nginx(
        {kNginx, "-p", dir.file(""), "-e", dir.file("error.log"), "-c", dir.file("nginx.conf")});
    ASSERT_TRUE(test::waitForLoopbackPort(port, 5s)) << test::fileBytes(dir.file("error.log"));

    CurlUpdateOptions options;
    options.server = "http://127.0.0.1:" + std::to_string(port);
    options.totalTimeout = 5s;
    CurlUpdateClient client(options);

    const UpdateResult hit = client.get(updateRequestTarget(saturday.Date));
    ASSERT_TRUE(hit.ok()) << hit.error;
    EXPECT_EQ(hit.response.statusCode, 200);
    EXPECT_EQ(hit.response.body, *FeedDays(history).answer(static_cast<int32_t>(saturday.Date)));

    const UpdateResult miss = client.get(updateRequestTarget(ymd(2026, 3, 21)));
    ASSERT_TRUE(miss.ok()) << miss.error;
    EXPECT_EQ(miss.response.statusCode, 500);
    EXPECT_EQ(miss.response.statusLine, "HTTP/1.1 500 Internal Server Error");

    EXPECT_EQ(client.get(std::string(kUpdatePath) + "?Datum=../../etc").response.statusCode, 400);
    EXPECT_EQ(client.get(std::string(kUpdatePath) + "?Datum=20261301").response.statusCode, 400);
}

} // namespace
} // namespace tessaro
