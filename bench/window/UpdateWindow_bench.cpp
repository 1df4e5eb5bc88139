// The online update inside the real main window: the 390 days from 2025-11-20 to 2026-12-13
// asked from tessaro-feed on 127.0.0.1 over one kept-alive connection, each request on the
// worker thread while the window handles its events. Reported: requests per second, and the
// longest time the window's event loop went unserved (the bound on a repaint or a stop click),
// beside the same update without a window.
#include "CurlUpdateClient.h"
#include "FeedFixture.h"
#include "MainWindow.h"
#include "QtHost.h"
#include "TestSupport.h"
#include "model/OnlineUpdate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace tessaro {
namespace {

using namespace benchfeed;

/// The window's host with the benchmark's "today".
class FixedDayHost : public ui::QtHost {
public:
    double today() override { return kLastDay; }
};

/// A data folder whose latest draw is the day before the first requested day.
struct DataFolder {
    std::string home;
    DataFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tessaro-upd-XXXXXX").string();
        home = std::string(::mkdtemp(tmpl.data())) + "/";
    }
    ~DataFolder() { std::filesystem::remove_all(home); }
    void reset() const {
        DrawRecord last;
        last.Date = kFirstDay - 1;
        last.Numbers = {1, 2, 3, 4, 5, 6};
        last.Bonus = 7;
        DrawFile file(home + "ZahlenGR.dat");
        if (!file.createEmpty().ok() || !file.append({&last, 1}).ok()) {
            std::abort();
        }
    }
};

std::string server() {
    return "http://127.0.0.1:" + std::to_string(feed().port);
}

void report(benchmark::State& bench, int64_t requests) {
    bench.counters["requests/s"] =
        benchmark::Counter(static_cast<double>(requests), benchmark::Counter::kIsRate);
}

void BM_UpdateHeadless(benchmark::State& bench) {
    if (feed().port == 0) {
        bench.SkipWithError("tessaro-feed did not start");
        return;
    }
    DataFolder data;
    test::ScriptedHost host;
    host.fixedToday = kLastDay;
    CurlUpdateClient client(CurlUpdateOptions{.server = server()});
    int64_t requests = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        data.reset();
        MainState state(host);
        state.Home = data.home;
        state.URLEdit = server();
        bench.ResumeTiming();
        UpdateReport r;
        TessaroClick(state, client, &r);
        requests += static_cast<int64_t>(r.requests.size());
        if (!r.error.empty()) {
            bench.SkipWithError(r.error.c_str());
            return;
        }
    }
    report(bench, requests);
}

void BM_UpdateInWindow(benchmark::State& bench) {
    if (feed().port == 0) {
        bench.SkipWithError("tessaro-feed did not start");
        return;
    }
    DataFolder data;
    data.reset();
    StartupOptions options;
    options.dataFolder = data.home;
    ui::MainWindow window(options, std::make_unique<FixedDayHost>());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        bench.SkipWithError("the window was not shown");
        return;
    }
    auto* button = window.findChild<QAbstractButton*>("Tessaro");
    window.state().URLEdit = server();

    // A zero-interval timer fires whenever the event loop is served.
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longestGapNs = 0;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longestGapNs = std::max(longestGapNs, clock.nsecsElapsed() - last);
        last = clock.nsecsElapsed();
    });
    int64_t requests = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        data.reset();
        bench.ResumeTiming();
        clock.start();
        last = 0;
        probe.start();
        button->click(); // returns when the update has ended
        longestGapNs = std::max(longestGapNs, clock.nsecsElapsed() - last);
        probe.stop();
        requests += static_cast<int64_t>(kLastDay - kFirstDay + 1);
    }
    report(bench, requests);
    bench.counters["longest gap ms"] = static_cast<double>(longestGapNs) / 1e6;
}

BENCHMARK(BM_UpdateHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UpdateInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tessaro

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
