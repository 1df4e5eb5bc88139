// The real tessaro-feed as clients meet it on 127.0.0.1: its answers byte for byte, one server
// per port, and service to well-behaved clients while others send slowly, sit idle on open
// connections, open thousands of them, send oversized requests or ask with other methods.
#include "ChildProcess.h"
#include "HttpLoad.h"
#include "TestSupport.h"
#include "formats/UpdateAnswer.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/resource.h>

#include <memory>
#include <string_view>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::draw;
using test::ymd;

// The only draw in each test server's history, so a request for any other date, such as 2026-03-15
// below, finds no draw and is answered 500.
const DrawRecord kSaturday = draw(ymd(2026, 3, 14), {44, 3, 19, 11, 35, 27}, 8);
// Built by updateRequestTarget, the same function the other requests in this file use for their
// dates, so the target differs from the others only in its date.
const std::string kSaturdayTarget = updateRequestTarget(kSaturday.date);

/// tessaro-feed serving a history of one draw, with further options when given.
struct RunningFeed {
    // The draws file is written before the server starts, since the server is given its path on
    // its command line. port stays 0 unless startFeed fills it in, which is why every test checks
    // port > 0 first.
    explicit RunningFeed(const std::vector<std::string>& options = {}) {
        test::writeDraws(dir.file("ZahlenGR.dat"), {kSaturday});
        process = test::startFeed(TESSARO_FEED_PATH, dir.file("ZahlenGR.dat"), port, options);
    }
    // Declared before process, so the directory exists while the server runs, and the process
    // object is destroyed before the directory.
    test::TempDir dir;
    int port = 0;
    std::unique_ptr<test::ChildProcess> process;
};

/// One connection to 127.0.0.1 with blocking sends and reads bounded in time.
class Connection {
public:
    // The socket may still be connecting, so the constructor waits up to 2 s for it to become
    // writable. The poll result is not checked: a connection that never became ready shows as a
    // failed send or an empty read.
    explicit Connection(int port, const std::string& source = {})
        : m_fd(test::startLoopbackConnect(port, source)) {
        pollfd ready{m_fd, POLLOUT, 0};
        ::poll(&ready, 1, 2000);
    }
    // A negative descriptor is skipped, so a connection that never started is not closed.
    ~Connection() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    // Copies are deleted so that two objects never close the same descriptor.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Sends all bytes; false when the server has closed or reset the connection.
    bool send(std::string_view bytes) {
        // Each pass waits up to 2 s for room in the send buffer, so a server that stops reading
        // makes send return false after about 2 s instead of hanging. The gibibyte upload test
        // relies on this.
        while (!bytes.empty()) {
            pollfd ready{m_fd, POLLOUT, 0};
            if (::poll(&ready, 1, 2000) <= 0) {
                return false;
            }
            // MSG_NOSIGNAL makes a write to a closed or reset connection return an error instead
            // of raising SIGPIPE, which would end the whole test process.
            const ssize_t n = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            // EAGAIN means the buffer filled between poll and send, and the loop tries again. Any
            // other error, such as a reset, means the server has ended the connection.
            if (n < 0 && errno != EAGAIN) {
                return false;
            }
            // A negative n removes nothing. A partial send removes only the bytes that went out,
            // so the rest is sent on the next pass.
            bytes.remove_prefix(n > 0 ? static_cast<size_t>(n) : 0);
        }
        return true;
    }

    /// One whole answer, or what came before the server closed or the time ran out.
    std::string readAnswer(std::chrono::milliseconds timeout = 3s) {
        std::string bytes;
        const auto end = Clock::now() + timeout;
        while (Clock::now() < end) {
            int status = 0;
            bool closes = false;
            // The answer is checked for completeness before each read. This way the loop stops as
            // soon as one whole answer is there, instead of waiting for more bytes or the close.
            // The status and close flags it reports are not used here.
            if (test::load_detail::completeAnswer(bytes, false, status, closes) > 0) {
                break;
            }
            // A false result means the peer closed or the deadline passed; what arrived so far is
            // returned either way.
            if (!readSome(bytes, end)) {
                break;
            }
        }
        return bytes;
    }

    /// Whether the server closes the connection within the time (what it sends is dropped).
    bool closedWithin(std::chrono::milliseconds timeout) {
        // Received bytes are dropped. A server that keeps sending until the deadline makes this
        // return false.
        std::string ignored;
        const auto end = Clock::now() + timeout;
        while (Clock::now() < end) {
            if (!readSome(ignored, end)) {
                // A false readSome before the deadline comes from recv returning 0 or an error, or
                // from a poll failure, so it counts as a close. One at or after the deadline means
                // the time ran out.
                return Clock::now() < end;
            }
        }
        return false;
    }

private:
    /// Appends what arrives before end; false at the connection's end or the time's.
    bool readSome(std::string& bytes, Clock::time_point end) {
        // The remaining time is recomputed on each call, so several reads together never go past
        // one deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        pollfd ready{m_fd, POLLIN, 0};
        // A remaining time of zero or less skips poll altogether, because poll with a negative
        // timeout would wait forever.
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        char chunk[4096];
        // recv gives 0 at an orderly close and a negative value on a reset, and both end the
        // reading.
        const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
        if (n <= 0) {
            return false;
        }
        bytes.append(chunk, static_cast<size_t>(n));
        return true;
    }

    // Owned by this object, which closes it on destruction.
    int m_fd;
};

// With no CRLF, find yields npos and substr takes the whole answer; an empty answer gives an empty
// line.
std::string statusLine(const std::string& answer) {
    return answer.substr(0, answer.find("\r\n"));
}

// The +2 keeps the CRLF that ends the last header, so a search for "\r\nName: value\r\n" also
// matches the last header. Without a blank line, npos + 2 wraps to 1 and only the first byte is
// returned, so header checks then fail.
std::string headerBlock(const std::string& answer) {
    return answer.substr(0, answer.find("\r\n\r\n") + 2);
}

/// Requests from a few well-behaved clients, each on a new connection from source; every one
/// must be answered within the time.
test::LoadResult wellBehavedRequests(int port, int count, const std::string& source = {}) {
    // One target has a draw and the other has none, so the statuses split between 200 and 500.
    // With 20 requests the test on a second server expects 10 of each.
    test::LoadOptions options;
    options.port = port;
    options.clients = 4;
    options.requests = count;
    options.targets = {kSaturdayTarget, updateRequestTarget(ymd(2026, 3, 15))};
    // Every request must be answered within 2 s, and the whole load is cut off at 20 s.
    options.requestTimeout = 2s;
    options.runLimit = 20s;
    options.sourceAddress = source;
    return test::runLoad(options);
}

TEST(FeedServer, AnswersKeepTheirBytes) {
    RunningFeed feed;
    ASSERT_GT(feed.port, 0) << "tessaro-feed did not start";
    // A found draw is answered with its one formatted line ending in CRLF.
    const std::string saturdayLine = formatUpdateLine(kSaturday) + "\r\n";
    struct Case {
        std::string request;
        std::string statusLine;
        std::string body;
    };
    const std::string path(kUpdatePath);
    // The cases are a hit, a date with no draw (500), a malformed date (400), an unknown path
    // (404), and HEAD, which gets the hit's headers with an empty body.
    const Case cases[] = {
        {"GET " + kSaturdayTarget, "HTTP/1.1 200 OK", saturdayLine},
        {"GET " + path + "?Programm=Quintar&Datum=20260315", "HTTP/1.1 500 Internal Server Error",
         "No draw on 15.03.2026\r\n"},
        {"GET " + path + "?Datum=%32026", "HTTP/1.1 400 Bad Request",
         "Datum \"%32026\" is not a date written yyyymmdd\r\n"},
        {"GET /zahlen/other.asp?Datum=20260314", "HTTP/1.1 404 Not Found",
         "Not found: /zahlen/other.asp\r\n"},
        {"HEAD " + kSaturdayTarget, "HTTP/1.1 200 OK", ""},
    };
    // Each case uses its own connection with "Connection: close", so readAnswer ends at the
    // complete answer or at the close.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        Connection connection(feed.port);
        ASSERT_TRUE(
            connection.send(c.request + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
        const std::string answer = connection.readAnswer();
        EXPECT_EQ(statusLine(answer), c.statusLine);
        const std::string head = headerBlock(answer);
        EXPECT_NE(head.find("\r\nContent-Type: text/plain; charset=us-ascii\r\n"),
                  std::string::npos)
            << head;
        // HEAD announces the length of the answer it leaves out.
        const size_t length = c.body.empty() ? saturdayLine.size() : c.body.size();
        // The length must match exactly. For the found draw, 14.03.2026, it is the size of
        // saturdayLine.
        EXPECT_NE(head.find("\r\nContent-Length: " + std::to_string(length) + "\r\n"),
                  std::string::npos)
            << head;
        // The body starts after the header block plus the blank line's CRLF. For HEAD it must be
        // empty.
        EXPECT_EQ(answer.substr(head.size() + 2), c.body);
    }

    // An update asks day after day over one kept connection.
    Connection kept(feed.port);
    // Three requests in turn on one connection. Each readAnswer stops after one answer, so an
    // answer never runs into the next.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(kept.send(test::getRequest(kSaturdayTarget, true)));
        const std::string answer = kept.readAnswer();
        EXPECT_EQ(statusLine(answer), "HTTP/1.1 200 OK");
        EXPECT_EQ(answer.substr(headerBlock(answer).size() + 2), saturdayLine);
    }
}

// A second server is started on a port the first one already holds.
TEST(FeedServer, ASecondServerOnTheSamePortSaysSoAndEnds) {
    RunningFeed first;
    ASSERT_GT(first.port, 0) << "tessaro-feed did not start";
    // Standard error joined to standard output, to read the message.
    test::ChildProcess second({"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1", TESSARO_FEED_PATH,
                               "--draws", first.dir.file("ZahlenGR.dat"), "--port",
                               std::to_string(first.port)});
    // The second server must exit with code 1 within 5 s rather than keep running.
    EXPECT_EQ(second.waitExit(5s), 1);
    // "$0" is the feed binary and "$@" its arguments, so the shell only redirects stderr into the
    // stdout that ChildProcess reads.
    const std::string said = second.readLine(1s);
    EXPECT_NE(said.find("port in use"), std::string::npos) << said;
    EXPECT_NE(said.find(std::to_string(first.port)), std::string::npos) << said;

    // The first one answers every request alone.
    const test::LoadResult load = wellBehavedRequests(first.port, 20);
    EXPECT_EQ(load.failures, 0);
    // at() throws when a status never occurred, and that also fails the test.
    EXPECT_EQ(load.statusCounts.at(200), 10);
    EXPECT_EQ(load.statusCounts.at(500), 10);
}

TEST(FeedServer, SlowAndIdleClientsDoNotHoldUpOthers) {
    // Both kinds of blocking client run against their own fresh server.
    for (const bool slow : {true, false}) {
        SCOPED_TRACE(slow ? "8 clients sending one byte every 4 s" : "8 idle kept-alive clients");
        RunningFeed feed;
        ASSERT_GT(feed.port, 0) << "tessaro-feed did not start";
        std::unique_ptr<test::SlowClients> slowClients;
        std::vector<std::unique_ptr<Connection>> idle;
        if (slow) {
            slowClients = std::make_unique<test::SlowClients>(feed.port, 8, 4s);
        } else {
            // Each idle client first completes one keep-alive request. The connections are
            // therefore idle after an answer, not before a request.
            for (int i = 0; i < 8; ++i) {
                idle.push_back(std::make_unique<Connection>(feed.port));
                ASSERT_TRUE(idle.back()->send(test::getRequest(kSaturdayTarget, true)));
                ASSERT_EQ(statusLine(idle.back()->readAnswer()), "HTTP/1.1 200 OK");
            }
        }
        // The pause gives the server time to take in the slow or idle connections before the load
        // starts.
        std::this_thread::sleep_for(200ms);
        const test::LoadResult load = wellBehavedRequests(feed.port, 40);
        EXPECT_EQ(load.failures, 0);
        // All 40 requests must be answered, not merely counted without failures.
        EXPECT_EQ(load.answered(), 40);
    }
}

TEST(FeedServer, ConnectionsWithoutARequestInTimeAreClosed) {
    // The server is given a 1 s limit on receiving a request's headers.
    RunningFeed feed({"--header-timeout", "1"});
    ASSERT_GT(feed.port, 0) << "tessaro-feed did not start";
    // Fast enough for any limit on silence, yet never done with its request.
    const test::SlowClients dribbling(feed.port, 2, 200ms);
    // silent never sends anything. keptAlive finishes one request and then stays quiet, so both
    // must fall under the same limit.
    Connection silent(feed.port);
    Connection keptAlive(feed.port);
    ASSERT_TRUE(keptAlive.send(test::getRequest(kSaturdayTarget, true)));
    ASSERT_EQ(statusLine(keptAlive.readAnswer()), "HTTP/1.1 200 OK");

    // 3 s leaves room above the 1 s limit for the server's timer to fire.
    EXPECT_TRUE(silent.closedWithin(3s));
    EXPECT_TRUE(keptAlive.closedWithin(3s));
    // The loop polls for up to 30 × 100 ms = 3 s, ending early once both dribbling clients are
    // closed.
    for (int i = 0; i < 30 && dribbling.closedByServer() < 2; ++i) {
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_GE(dribbling.closedByServer(), 2);
}

TEST(FeedServer, ThousandsOfIdleConnectionsDoNotBlockARequest) {
    // 2000 connections is well above what one blocking thread per connection would cope with.
    constexpr int kIdle = 2000;
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    // The soft limit is raised to 4096 where the hard limit allows it, and never lowered. Example:
    // soft 1024 with hard 2048 gives 2048, which is under 2100, so the test is skipped.
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4096));
    ::setrlimit(RLIMIT_NOFILE, &files);
    // The 100 extra descriptors are headroom for the load clients and this process's own files.
    if (files.rlim_cur < kIdle + 100) {
        GTEST_SKIP() << "this process may open only " << files.rlim_cur << " files";
    }
    RunningFeed feed;
    ASSERT_GT(feed.port, 0) << "tessaro-feed did not start";
    std::vector<int> idle;
    // The raw descriptors stay open until the check at the end, which closes each one.
    for (int i = 0; i < kIdle; ++i) {
        idle.push_back(test::startLoopbackConnect(feed.port));
    }
    // The pause gives the server time to accept all 2000 connections.
    std::this_thread::sleep_for(300ms);
    // From the address that holds them all, and from another one of this machine.
    for (const std::string source : {"127.0.0.1", "127.0.0.2"}) {
        SCOPED_TRACE(source);
        const test::LoadResult load = wellBehavedRequests(feed.port, 10, source);
        EXPECT_EQ(load.failures, 0);
        EXPECT_EQ(load.answered(), 10);
    }
    // The address that opened them keeps a bounded share; its longest-waiting ones were closed.
    int closed = 0;
    // With MSG_DONTWAIT, recv returns 0 only when the server has closed the connection. An open
    // idle connection gives -1 with EAGAIN and is not counted.
    for (int fd : idle) {
        char byte = 0;
        closed += ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0 ? 1 : 0;
        ::close(fd);
    }
    // Between 200 and 256 of the 2000 may stay open, so between 1744 and 1800 must have been
    // closed.
    EXPECT_GE(closed, kIdle - 256);
    EXPECT_LE(closed, kIdle - 200);
}

TEST(FeedServer, TwoHundredConcurrentClientsAreAllAnswered) {
    RunningFeed feed;
    ASSERT_GT(feed.port, 0) << "tessaro-feed did not start";
    test::LoadOptions options;
    options.port = feed.port;
    // 200 clients share 4000 requests for the one date that has a draw, so every answer must be
    // 200.
    options.clients = 200;
    options.requests = 4000;
    options.targets = {kSaturdayTarget};
    options.requestTimeout = 3s;
    const test::LoadResult load = test::runLoad(options);
    EXPECT_EQ(load.failures, 0);
    EXPECT_EQ(load.statusCounts.at(200), 4000);
}

TEST(FeedServer, OnlyGetAndHeadAreAnsweredAndNoBodyIsRead) {
    RunningFeed feed;
    ASSERT_GT(feed.port, 0) << "tessaro-feed did not start";
    // BREW is not a standard method and must be refused like the standard ones.
    for (const char* method : {"POST", "PUT", "DELETE", "PATCH", "OPTIONS", "TRACE", "BREW"}) {
        SCOPED_TRACE(method);
        Connection connection(feed.port);
        // Each request announces and carries a 5-byte body, which the server must not read as the
        // next request.
        ASSERT_TRUE(connection.send(std::string(method) + " " + kSaturdayTarget +
                                    " HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello"));
        const std::string answer = connection.readAnswer();
        EXPECT_EQ(statusLine(answer), "HTTP/1.1 405 Method Not Allowed");
        // The refusal names the allowed methods in an Allow header.
        EXPECT_NE(headerBlock(answer).find("\r\nAllow: GET, HEAD\r\n"), std::string::npos)
            << answer;
    }

    // A gibibyte announced: answered at once, and the connection ends long before it is sent.
    const std::pair<const char*, const char*> uploads[] = {
        {"POST", "HTTP/1.1 405 Method Not Allowed"}, {"GET", "HTTP/1.1 200 OK"}};
    // POST is refused and GET is answered 200, both without waiting for the announced 1 GiB body.
    for (const auto& [method, status] : uploads) {
        SCOPED_TRACE(method);
        Connection upload(feed.port);
        ASSERT_TRUE(upload.send(std::string(method) + " " + kSaturdayTarget +
                                " HTTP/1.1\r\nHost: x\r\nContent-Length: 1073741824\r\n\r\n"));
        EXPECT_EQ(statusLine(upload.readAnswer()), status);
        // The body is sent in 1 MiB chunks, up to 1024 of them (1 GiB), stopping at the first
        // failed send.
        const std::string chunk(1 << 20, 'x');
        int sentMiB = 0;
        while (sentMiB < 1024 && upload.send(chunk)) {
            ++sentMiB;
        }
        // Fewer than 64 MiB means the server closed the connection or stopped reading, so a send
        // failed after its 2 s wait.
        EXPECT_LT(sentMiB, 64);
    }
}

TEST(FeedServer, OversizedRequestsAreRefusedAndTheServerServesOn) {
    RunningFeed feed;
    ASSERT_GT(feed.port, 0) << "tessaro-feed did not start";
    // 64 KiB, placed once in the target and once in a header value.
    const std::string huge(64 * 1024, 'a');
    // The third request has 4000 short header lines totalling 42,890 bytes: 10 × 8 + 90 × 9 + 900
    // × 10 + 3000 × 11. Each line is short, but the block is large.
    const std::string requests[] = {
        "GET " + kSaturdayTarget + "&x=" + huge + " HTTP/1.1\r\nHost: x\r\n\r\n",
        "GET " + kSaturdayTarget + " HTTP/1.1\r\nHost: x\r\nX-Pad: " + huge + "\r\n\r\n",
        "GET " + kSaturdayTarget + " HTTP/1.1\r\nHost: x\r\n" +
            [] {
                std::string many;
                for (int i = 0; i < 4000; ++i) {
                    many += "X-" + std::to_string(i) + ": 1\r\n";
                }
                return many;
            }() +
            "\r\n",
    };
    for (const std::string& request : requests) {
        SCOPED_TRACE(request.substr(0, 60));
        Connection connection(feed.port);
        // The result is ignored because the server may refuse and close before the whole request
        // has gone out.
        connection.send(request);
        const std::string answer = connection.readAnswer();
        // The code starts at offset 9, after "HTTP/1.1 ", and atoi stops at the following space.
        // An answer of 12 bytes or less gives 0, which fails both checks.
        const int status = answer.size() > 12 ? std::atoi(answer.c_str() + 9) : 0;
        EXPECT_GE(status, 400) << statusLine(answer);
        EXPECT_LT(status, 500) << statusLine(answer);
        // The server must close the connection after refusing the request.
        EXPECT_TRUE(connection.closedWithin(2s));
    }
    // Afterwards the same server still answers well-behaved clients.
    EXPECT_EQ(wellBehavedRequests(feed.port, 4).failures, 0);
}

} // namespace
} // namespace tessaro
