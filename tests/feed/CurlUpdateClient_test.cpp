/*
 * These tests run CurlUpdateClient, the HTTP client that fetches draw days, against two servers.
 * One is the tessaro-feed program started as a child process on a draws file; the other is
 * ScriptedServer, an httplib server in this process that records request headers and client ports
 * and offers a redirect, a cookie, a large answer and a stalling answer. They check that HTTP
 * error statuses still count as a completed transfer, that requests reuse one connection, that a
 * proxy is used when set, that answers above a byte limit are refused, and that the total timeout
 * and cancel, which lasts until resetCancel, end a stalled request.
 */
#include "CurlUpdateClient.h"

#include "ChildProcess.h"
#include "TestSupport.h"
#include "base/SystemError.h"
#include "formats/UpdateAnswer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::draw;
using test::ymd;

// The client points at the loopback port, and the short timeouts make a hanging request fail the
// test within seconds.
CurlUpdateOptions optionsFor(int port) {
    CurlUpdateOptions options;
    options.server = "http://127.0.0.1:" + std::to_string(port);
    options.connectTimeout = 2s;
    options.totalTimeout = 5s;
    return options;
}

std::chrono::milliseconds since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// startFeed runs the feed program on the draws file and reports its port; 0 means it did not
// start.
TEST(CurlUpdateClient, FetchesDaysFromTheFeedAndSeesItsFileChange) {
    test::TempDir dir;
    const std::string drawsPath = dir.file("ZahlenGR.dat");
    const DrawRecord saturday = draw(ymd(2026, 3, 14), {44, 3, 19, 11, 35, 27}, 8);
    test::writeDraws(drawsPath, {saturday});
    int port = 0;
    const auto feed = test::startFeed(TESSARO_FEED_PATH, drawsPath, port);
    ASSERT_GT(port, 0) << "tessaro-feed did not start";

    CurlUpdateClient client(optionsFor(port));
    const UpdateResult hit = client.get(updateRequestTarget(saturday.date));
    ASSERT_TRUE(hit.ok()) << hit.error;
    EXPECT_EQ(hit.response.statusCode, 200);
    EXPECT_EQ(hit.response.statusLine, "HTTP/1.1 200 OK");
    const auto answer = splitUpdateAnswer(hit.response.body);
    ASSERT_EQ(answer.size(), 1u);
    const UpdateLine line = parseUpdateLine(answer[0]);
    ASSERT_TRUE(line.ok()) << line.error;
    EXPECT_EQ(updateRecord(line, saturday.date), saturday);

    const DayNumber wednesday = ymd(2026, 3, 18);
    // A day with no draw gets status 500, yet ok() is true: ok reports a completed transfer, not
    // the status code.
    const UpdateResult miss = client.get(updateRequestTarget(wednesday));
    ASSERT_TRUE(miss.ok()) << miss.error;
    EXPECT_EQ(miss.response.statusCode, 500);
    EXPECT_EQ(miss.response.statusLine, "HTTP/1.1 500 Internal Server Error");

    // A date that cannot be read gets 400, and a path the feed does not serve gets 404.
    const UpdateResult bad = client.get(std::string(kUpdatePath) + "?Programm=Quintar&Datum=x");
    EXPECT_EQ(bad.response.statusCode, 400);
    EXPECT_EQ(client.get("/zahlen/other.asp").response.statusCode, 404);

    // An update asks day after day over one connection; a server whose answers wait for the
    // client's delayed acknowledgement costs some 40 ms a request, 1.2 s for these 30.
    const auto start = Clock::now();
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(client.get(updateRequestTarget(saturday.date)).response.statusCode, 200);
    }
    // 600 ms for 30 requests allows about 20 ms each, well below the 40 ms delay described above.
    EXPECT_LT(since(start), 600ms);

    // The server follows its file: a draw added later is served at the next request.
    test::writeDraws(drawsPath, {saturday, draw(wednesday, {1, 2, 3, 4, 5, 6}, 7)});
    EXPECT_EQ(client.get(updateRequestTarget(wednesday)).response.statusCode, 200);
}

/// A small server on 127.0.0.1 to see what the client sends and how it copes with redirects,
/// large answers and a server that does not answer.
class ScriptedServer {
public:
    // /hello records each request's User-Agent, Accept and client port under the mutex, because
    // handlers run on server threads, and it sets a cookie. /cookie echoes the Cookie header back,
    // /moved redirects to /hello, /big sends 256 KiB, and /stall holds its answer until the server
    // closes or 10 s pass.
    ScriptedServer() {
        m_server.Get("/hello", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_mutex);
            agents.push_back(req.get_header_value("User-Agent"));
            accepts.push_back(req.get_header_value("Accept"));
            ports.push_back(req.remote_port);
            res.set_header("Set-Cookie", "visit=1; Path=/");
            res.set_content("hello", "text/plain");
        });
        m_server.Get("/cookie", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Cookie"), "text/plain");
        });
        m_server.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/hello");
        });
        m_server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(256 * 1024, 'x'), "text/plain");
        });
        m_server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_mutex);
            // The wait ends early once the destructor sets m_closing.
            m_wake.wait_for(lock, 10s, [this] { return m_closing; });
            res.set_content("late", "text/plain");
        });
        // A proxy sees the whole address as the request target.
        m_server.Get(".*", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("proxied " + req.target, "text/plain");
        });
        // The server binds to a free port first, so port is known before the listening thread
        // starts.
        port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }

    // m_closing is set and the stalled handlers are woken before stop(), so join() does not wait
    // out their 10 s.
    ~ScriptedServer() {
        {
            std::lock_guard lock(m_mutex);
            m_closing = true;
        }
        m_wake.notify_all();
        m_server.stop();
        m_thread.join();
    }

    int port = 0;
    // There is one entry per /hello request. The tests read these fields only after the client's
    // call has returned.
    std::vector<std::string> agents;
    std::vector<std::string> accepts;
    std::vector<int> ports;

private:
    httplib::Server m_server;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_closing = false;
};

TEST(CurlUpdateClient, SendsItsHeadersFollowsRedirectsKeepsCookiesAndTheConnection) {
    ScriptedServer server;
    ASSERT_GT(server.port, 0);
    CurlUpdateClient client(optionsFor(server.port));

    // The redirect is followed, so the answer is /hello's, with its own 200 status line.
    const UpdateResult moved = client.get("/moved");
    ASSERT_TRUE(moved.ok()) << moved.error;
    EXPECT_EQ(moved.response.statusCode, 200);
    EXPECT_EQ(moved.response.statusLine, "HTTP/1.1 200 OK");
    EXPECT_EQ(moved.response.body, "hello");
    // The cookie set by /hello is sent back on the next request, so the client keeps cookies
    // between calls.
    EXPECT_EQ(client.get("/cookie").response.body, "visit=1");
    ASSERT_TRUE(client.get("/hello").ok());

    // /hello was reached twice, once through the redirect and once directly; /cookie records
    // nothing.
    ASSERT_EQ(server.ports.size(), 2u);
    EXPECT_EQ(server.agents, (std::vector<std::string>{"Tessaro", "Tessaro"}));
    EXPECT_EQ(server.accepts[0], "text/html, */*");
    // The same client port on both requests shows that the connection was kept open.
    EXPECT_EQ(server.ports[0], server.ports[1]) << "each request opened a new connection";
}

TEST(CurlUpdateClient, GoesThroughTheProxyItIsGiven) {
    ScriptedServer proxy;
    // No server listens on closedPort, so only a request that goes through the proxy can succeed.
    const int closedPort = test::freeLoopbackPort();
    CurlUpdateClient client(optionsFor(closedPort));

    ASSERT_TRUE(client.setProxy("127.0.0.1", proxy.port));
    const UpdateResult viaProxy = client.get("/zahlen/lotto_neu.asp?Datum=20260314");
    ASSERT_TRUE(viaProxy.ok()) << viaProxy.error;
    // Through a proxy the request target is the full address, including the closed port, which the
    // proxy's catch-all handler echoes back.
    EXPECT_EQ(viaProxy.response.body, "proxied http://127.0.0.1:" + std::to_string(closedPort) +
                                          "/zahlen/lotto_neu.asp?Datum=20260314");

    // An empty host clears the proxy. The direct request then fails, and its error names the
    // address it tried.
    ASSERT_TRUE(client.setProxy("", 0));
    const UpdateResult direct = client.get("/");
    EXPECT_FALSE(direct.ok());
    EXPECT_NE(direct.error.find("127.0.0.1:" + std::to_string(closedPort)), std::string::npos)
        << direct.error;
    // 65536 is above the highest port number, so this proxy is refused.
    EXPECT_FALSE(client.setProxy("127.0.0.1", 65536));
}

TEST(CurlUpdateClient, RefusesAnswersAboveTheLimit) {
    ScriptedServer server;
    CurlUpdateOptions options = optionsFor(server.port);
    // The limit is 64 KiB, which is 65536 bytes, and the error quotes it. The client still works
    // for the next request.
    options.maxAnswerBytes = 64 * 1024;
    CurlUpdateClient client(options);
    const UpdateResult big = client.get("/big");
    EXPECT_FALSE(big.ok());
    EXPECT_NE(big.error.find("(65536 Bytes)"), std::string::npos) << big.error;
    EXPECT_TRUE(client.get("/hello").ok());
}

TEST(CurlUpdateClient, AStalledServerIsLeftAfterTheTimeOutOrOnCancel) {
    ScriptedServer server;
    CurlUpdateOptions options = optionsFor(server.port);
    // With a 300 ms total timeout, the request must give up between 250 ms and 1000 ms with the
    // timed-out text.
    options.totalTimeout = 300ms;
    CurlUpdateClient timed(options);
    auto start = Clock::now();
    const UpdateResult timedOut = timed.get("/stall");
    EXPECT_FALSE(timedOut.ok());
    EXPECT_GE(since(start), 250ms);
    EXPECT_LT(since(start), 1000ms);
    EXPECT_NE(timedOut.error.find(transferErrorText(TransferProblem::TimedOut)), std::string::npos)
        << timedOut.error;

    CurlUpdateClient client(optionsFor(server.port));
    // This client keeps the 5 s timeout. Its request runs on another thread, the 150 ms wait
    // confirms it is stalled, and cancel() from this thread must end it within 200 ms.
    auto pending = std::async(std::launch::async, [&] { return client.get("/stall"); });
    ASSERT_EQ(pending.wait_for(150ms), std::future_status::timeout);
    start = Clock::now();
    client.cancel();
    ASSERT_EQ(pending.wait_for(1s), std::future_status::ready);
    EXPECT_LT(since(start), 200ms);
    const UpdateResult cancelled = pending.get();
    EXPECT_NE(cancelled.error.find("cancelled"), std::string::npos) << cancelled.error;

    // A cancel holds until it is reset, so one that falls between two requests is not lost.
    EXPECT_FALSE(client.get("/hello").ok());
    client.resetCancel();
    EXPECT_EQ(client.get("/hello").response.body, "hello");
}

} // namespace
} // namespace tessaro
