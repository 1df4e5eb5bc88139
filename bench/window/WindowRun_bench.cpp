// The 50,000-attempt date-window generation run inside the real main window against the same run
// without a window, measured in one process so their ratio is comparable. The window run also
// reports how often it really pumped messages and repainted its status panel per second, and the
// longest stretch without a pump (the bound on how late a "Stoppen" click acts).
#include "GenerationScenario.h"
#include "MainWindow.h"
#include "QtHost.h"
#include "analysis/GenerationSettings.h"
#include "model/DateWindow.h"
#include "model/GenerationRun.h"
#include "model/RunState.h"
#include "model/View.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace tessaro {
namespace {

constexpr int kThousands = 50;

using benchrun::FivePrimesHost;

/// The headless run's set-up: the real history and every attempt scanning the date window.
void configureDateWindowRun(MainState& state, int thousands) {
    benchrun::useRealHistory(state);
    benchrun::everyAttemptScansDateWindow(state, thousands);
}

bool sameSettings(const GenerationSettings& a, const GenerationSettings& b) {
    return std::ranges::all_of(settingFields(), [&](const SettingField& f) {
        return f.flag != nullptr ? a.*f.flag == b.*f.flag : a.*f.number == b.*f.number;
    });
}

/// Seconds per attempt of the headless run, kept for the window run's ratio.
double g_headlessPerAttempt = 0;

void reportAttempts(benchmark::State& bench, int64_t attempts, const std::string& status) {
    bench.counters["attempts"] = static_cast<double>(attempts);
    bench.counters["attempt"] = benchmark::Counter(static_cast<double>(attempts),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    bench.SetLabel(status);
}

void BM_Headless(benchmark::State& bench) {
    int64_t attempts = 0;
    std::string status;
    double seconds = 0;
    for (auto _ : bench) {
        FivePrimesHost host;
        MainState state(host);
        configureDateWindowRun(state, kThousands);
        const auto start = std::chrono::steady_clock::now();
        const Status s = onCalculate(state);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        bench.SetIterationTime(took.count());
        if (!s) {
            bench.SkipWithError(s.message().c_str());
            return;
        }
        seconds += took.count();
        attempts = state.run.runCounter;
        status = state.view.status[1];
    }
    g_headlessPerAttempt =
        seconds / static_cast<double>(bench.iterations()) / static_cast<double>(attempts);
    reportAttempts(bench, attempts, status);
}

/// Counts the pumps that really handled events: one probe event is posted at a time and only a
/// real pump delivers it. Also keeps the longest time between two such pumps.
class PumpProbe : public QObject {
public:
    int pumps = 0;
    /// Pumps at which the status panel showed an attempt's row text; the pump before a run's
    /// first attempt shows the run's start text instead.
    int rowTextsShown = 0;
    qint64 longestGapNs = 0;
    const QLabel* panel = nullptr;

    void arm() {
        if (!m_posted) {
            m_posted = true;
            QCoreApplication::postEvent(this, new QEvent(kType));
        }
    }
    void reset() {
        pumps = 0;
        rowTextsShown = 0;
        longestGapNs = 0;
        m_posted = false;
        m_clock.start();
        m_last = 0;
    }
    /// The gap from the last pump to the end of the run counts too.
    void finish() { longestGapNs = std::max(longestGapNs, m_clock.nsecsElapsed() - m_last); }

protected:
    bool event(QEvent* e) override {
        if (e->type() != kType) {
            return QObject::event(e);
        }
        m_posted = false;
        ++pumps;
        if (panel != nullptr && panel->text().contains("QS:")) {
            ++rowTextsShown;
        }
        const qint64 now = m_clock.nsecsElapsed();
        longestGapNs = std::max(longestGapNs, now - m_last);
        m_last = now;
        return true;
    }

private:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 17);
    bool m_posted = false;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
};

/// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, e);
    }
};

class WindowHost : public ui::QtHost {
public:
    PumpProbe probe;

    ModalResult showNumberSelection(NumberSelection& sel) override {
        return benchrun::untickFivePrimes(sel);
    }
    void processEvents() override {
        probe.arm();
        QtHost::processEvents();
    }
};

/// The main window on the history's data folder, shown offscreen, with its calculate button
/// and a paint counter on the status panel that shows the attempts.
struct ShownWindow {
    WindowHost* host = nullptr;
    std::unique_ptr<ui::MainWindow> window;
    QAbstractButton* calculate = nullptr;
    PaintCounter panelPaints;

    /// An empty text when ready, else what went wrong.
    std::string open() {
        StartupOptions options;
        options.dataFolder = benchrun::history().dir.home();
        auto owned = std::make_unique<WindowHost>();
        host = owned.get();
        window = std::make_unique<ui::MainWindow>(options, std::move(owned));
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            return "the window was not shown";
        }
        calculate = window->findChild<QAbstractButton*>("TippsBerechnen");
        auto* panel = window->findChild<QLabel*>("StatusPanel1");
        if (calculate == nullptr || panel == nullptr) {
            return "button or status panel not found";
        }
        panel->installEventFilter(&panelPaints);
        host->probe.panel = panel;
        return {};
    }

    /// Configures the run as the headless one and renders it; an error text when the window's
    /// controls changed a configured setting.
    std::string prepare(int thousands) {
        MainState& state = window->state();
        configureDateWindowRun(state, thousands);
        const GenerationSettings wanted = state.settings;
        window->renderAll();
        if (!sameSettings(wanted, state.settings)) {
            return "the window changed the configured settings";
        }
        QCoreApplication::processEvents(); // nothing left over from the set-up
        host->probe.reset();
        panelPaints.paints = 0;
        return {};
    }

    /// Clicks the button and returns the seconds until the run has ended.
    double clickAndTime() {
        const auto start = std::chrono::steady_clock::now();
        calculate->click();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        host->probe.finish();
        return took.count();
    }
};

/// Skips the benchmark with the error text when there is one.
bool failed(benchmark::State& bench, const std::string& error) {
    if (!error.empty()) {
        bench.SkipWithError(error.c_str());
    }
    return !error.empty();
}

/// What the window runs of one benchmark add up to.
struct WindowTally {
    double seconds = 0;
    int pumps = 0;
    int rowTexts = 0;
    int panelPaints = 0;
    qint64 longestGapNs = 0;

    void add(const ShownWindow& w, double took) {
        seconds += took;
        pumps += w.host->probe.pumps;
        rowTexts += w.host->probe.rowTextsShown;
        panelPaints += w.panelPaints.paints;
        longestGapNs = std::max(longestGapNs, w.host->probe.longestGapNs);
    }

    void report(benchmark::State& bench) const {
        bench.counters["pumps/s"] = static_cast<double>(pumps) / seconds;
        bench.counters["rowTextShown"] =
            pumps > 0 ? static_cast<double>(rowTexts) / static_cast<double>(pumps) : 0.0;
        bench.counters["panelPaints/s"] = static_cast<double>(panelPaints) / seconds;
        bench.counters["longestGap_ms"] = static_cast<double>(longestGapNs) / 1e6;
    }
};

void BM_Window(benchmark::State& bench) {
    ShownWindow w;
    if (failed(bench, w.open())) {
        return;
    }
    int64_t attempts = 0;
    WindowTally tally;
    for (auto _ : bench) {
        if (failed(bench, w.prepare(kThousands))) {
            return;
        }
        const double took = w.clickAndTime();
        bench.SetIterationTime(took);
        tally.add(w, took);
        attempts = w.window->state().run.runCounter;
    }
    const double perAttempt =
        tally.seconds / static_cast<double>(bench.iterations()) / static_cast<double>(attempts);
    reportAttempts(bench, attempts, w.window->state().view.status[1]);
    tally.report(bench);
    if (g_headlessPerAttempt > 0) {
        bench.counters["ratio"] = perAttempt / g_headlessPerAttempt;
    }
}

/// A long run (two million attempts) that a second click on the button stops after a while:
/// the time from that click to the end of the run, and the pump rate over the longer run.
void BM_WindowStop(benchmark::State& bench) {
    constexpr int kLongRunThousands = 2000;
    constexpr int kStopAfterMs = 500;
    ShownWindow w;
    if (failed(bench, w.open())) {
        return;
    }
    double slowestStop = 0;
    WindowTally tally;
    for (auto _ : bench) {
        if (failed(bench, w.prepare(kLongRunThousands))) {
            return;
        }
        std::chrono::steady_clock::time_point clicked;
        QTimer::singleShot(kStopAfterMs, w.window.get(), [&] {
            clicked = std::chrono::steady_clock::now();
            w.calculate->click();
        });
        const double took = w.clickAndTime();
        const std::chrono::duration<double> afterStop = std::chrono::steady_clock::now() - clicked;
        if (w.window->state().run.runCounter >= kLongRunThousands * 1000) {
            bench.SkipWithError("the run was not stopped");
            return;
        }
        bench.SetIterationTime(afterStop.count());
        slowestStop = std::max(slowestStop, afterStop.count());
        tally.add(w, took);
    }
    bench.counters["slowestStop_ms"] = slowestStop * 1e3;
    tally.report(bench);
}

// The headless run first: the window run's ratio divides by its time per attempt.
BENCHMARK(BM_Headless)
    ->Name("GenerationRun/headless")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_Window)
    ->Name("GenerationRun/window")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
// Time per iteration is the time from the stop click to the end of the run.
BENCHMARK(BM_WindowStop)
    ->Name("GenerationRun/window_stop")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
} // namespace tessaro

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
