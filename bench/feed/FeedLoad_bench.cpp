// tessaro-feed under load on 127.0.0.1: 200 concurrent clients asking for the days of the
// generated history, each request on a new connection (as ab does) or on kept-alive
// connections, alone and while 8 slow clients hold connections by sending one byte of a request
// every 4 s. nginx serving the same days from tessaro-feed --export takes the same load as the
// reference. Reported per run: requests per second, the median, 99th-percentile and slowest
// latency, and the requests that failed (refused, reset or unanswered within 5 s).
#include "ChildProcess.h"
#include "FeedFixture.h"
#include "HttpLoad.h"
#include "NginxServer.h"
#include "formats/UpdateAnswer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tessaro;
using namespace tessaro::benchfeed;
using namespace std::chrono_literals;

constexpr int kClients = 200;
constexpr int kRequests = 20000;
constexpr int kSlowClients = 8;

/// nginx serving the feed's history from tessaro-feed --export, for the whole run.
class Nginx {
public:
    Nginx() {
        if (!test::nginxInstalled() || feed().port == 0) {
            return;
        }
        const std::string site = feed().folder("site");
        test::ChildProcess exporter(
            {TESSARO_FEED_PATH, "--draws", feed().draws, "--export", site + "/feed"});
        if (exporter.waitExit(60s) == 0) {
            m_server = std::make_unique<test::NginxServer>(site, site + "/feed", 4096);
            port = m_server->port;
        }
    }
    int port = 0;

private:
    std::unique_ptr<test::NginxServer> m_server;
};

Nginx& nginx() {
    static Nginx instance;
    return instance;
}

std::vector<std::string> dayTargets() {
    std::vector<std::string> targets;
    for (DayNumber day = kFirstDay; day <= kLastDay; ++day) {
        targets.push_back(updateRequestTarget(day));
    }
    return targets;
}

enum class Server { Feed, Nginx };

void BM_Load(benchmark::State& state, Server server, bool keepAlive, bool slowClients) {
    const int port = server == Server::Feed ? feed().port : nginx().port;
    if (port == 0) {
        state.SkipWithError(server == Server::Feed ? "tessaro-feed did not start"
                                                   : "nginx is not installed or did not start");
        return;
    }
    test::LoadOptions options;
    options.port = port;
    options.clients = kClients;
    options.requests = kRequests;
    options.keepAlive = keepAlive;
    options.targets = dayTargets();
    options.runLimit = 60s;
    test::LoadResult result;
    for (auto _ : state) {
        std::unique_ptr<test::SlowClients> attack;
        if (slowClients) {
            attack = std::make_unique<test::SlowClients>(port, kSlowClients, 4s);
            std::this_thread::sleep_for(200ms); // let them take their connections first
        }
        result = test::runLoad(options);
    }
    state.counters["requests/s"] = double(result.answered()) / std::max(result.seconds, 1e-9);
    state.counters["p50 ms"] = result.percentileMs(50);
    state.counters["p99 ms"] = result.percentileMs(99);
    state.counters["max ms"] = result.maxMs();
    state.counters["failed"] = result.failures + result.unsent;
}

BENCHMARK_CAPTURE(BM_Load, feed_new_connections, Server::Feed, false, false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Load, feed_kept_alive, Server::Feed, true, false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Load, feed_new_connections_8_slow, Server::Feed, false, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Load, feed_kept_alive_8_slow, Server::Feed, true, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Load, nginx_new_connections, Server::Nginx, false, false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Load, nginx_kept_alive, Server::Nginx, true, false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Load, nginx_new_connections_8_slow, Server::Nginx, false, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Load, nginx_kept_alive_8_slow, Server::Nginx, true, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
