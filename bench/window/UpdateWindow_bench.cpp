// The online update inside the real main window: the 390 days from 2025-11-20 to 2026-12-13
// asked from tessaro-feed on 127.0.0.1 over one kept-alive connection, each request on the
// worker thread while the window handles its events. Reported: requests per second, the
// longest time the window's event loop went unserved (the bound on a stop click) and the longest
// time between two paints of the window, beside the same update without a window. Runs offscreen.
#include "CurlUpdateClient.h"
#include "FeedFixture.h"
#include "MainWindow.h"
#include "QtHost.h"
#include "TestSupport.h"
#include "model/Files.h"
#include "model/OnlineUpdate.h"
#include "model/StoredOptions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace tessaro {
namespace {

using namespace benchfeed;

/// The window's host with the benchmark's "today". A message would be a modal box nobody
/// closes offscreen: it is kept and ends the benchmark with an error instead.
class FixedDayHost : public ui::QtHost {
public:
    double today() override { return kLastDay; }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

/// The time between two paints of any widget of one window, the longest gap kept.
class PaintClock : public QObject {
public:
    PaintClock(QWidget& window, QElapsedTimer& clock) : m_window(window), m_clock(clock) {}
    void restart() { m_last = m_clock.nsecsElapsed(); }
    /// Closes the last gap (up to now) and gives the longest one in ms.
    double longestMs() {
        note();
        return static_cast<double>(m_longest) / 1e6;
    }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->window() == &m_window) {
                note();
                ++paints;
            }
        }
        return false;
    }

private:
    void note() {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }
    QWidget& m_window;
    QElapsedTimer& m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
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
        last.date = kFirstDay - 1;
        last.numbers = {1, 2, 3, 4, 5, 6};
        last.bonus = 7;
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
        state.files.dataFolder = data.home;
        state.options.updateServer = server();
        bench.ResumeTiming();
        UpdateReport r;
        runOnlineUpdate(state, client, &r);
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
    auto host = std::make_unique<FixedDayHost>();
    FixedDayHost& messages = *host;
    ui::MainWindow window(options, std::move(host));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        bench.SkipWithError("the window was not shown");
        return;
    }
    auto* button = window.findChild<QAbstractButton*>("Tessaro");
    if (button == nullptr) {
        bench.SkipWithError("no update button \"Tessaro\"");
        return;
    }
    window.state().options.updateServer = server();
    const DayNumber days = kLastDay - kFirstDay + 1;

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
    PaintClock paints(window, clock);
    double longestPaintGapMs = 0;
    int64_t requests = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        data.reset();
        bench.ResumeTiming();
        clock.start();
        last = 0;
        paints.restart();
        probe.start();
        qApp->installEventFilter(&paints);
        button->click(); // returns when the update has ended
        longestGapNs = std::max(longestGapNs, clock.nsecsElapsed() - last);
        longestPaintGapMs = std::max(longestPaintGapMs, paints.longestMs());
        qApp->removeEventFilter(&paints);
        probe.stop();

        bench.PauseTiming();
        // The update ran to today: the newest draw is at most a few days old.
        std::vector<DrawRecord> stored;
        if (!messages.messages.empty()) {
            bench.SkipWithError(messages.messages.front().c_str());
            return;
        }
        if (!DrawFile(data.home + "ZahlenGR.dat").readAll(stored).ok() || stored.size() < 2 ||
            stored.back().date < kLastDay - 7) {
            bench.SkipWithError("the update did not reach today");
            return;
        }
        bench.ResumeTiming();
        requests += static_cast<int64_t>(days);
    }
    report(bench, requests);
    bench.counters["longest loop gap ms"] = static_cast<double>(longestGapNs) / 1e6;
    bench.counters["longest paint gap ms"] = longestPaintGapMs;
    bench.counters["paints"] =
        benchmark::Counter(static_cast<double>(paints.paints), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_UpdateHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UpdateInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tessaro

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // The window needs no display: without this the program ends at once where none is set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
