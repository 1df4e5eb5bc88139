// The generation run on the real history, fast and plain side by side: a twelve-row run with the
// initial settings, and a run whose every attempt is scanned against the whole date window and
// never accepted. Time per attempt is the "attempt" counter (seconds per attempt).
#include "GeneratorFixture.h"
#include "ReferenceGenerator.h"
#include "TestSupport.h"
#include "files/Csv.h"
#include "generator/GenerationRun.h"
#include "generator/NumberSelection.h"
#include "stats/Statistics.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace tessaro {
namespace {

constexpr size_t kRealHistorySize = 3622;

/// The real history written once as a draw file (a generated one of the same size when the
/// shared CSV is not there), and the date of its last draw.
struct History {
    test::TempDir dir;
    DayNumber lastDate = 0;

    History() {
        std::ifstream in(std::string(TESSARO_SHARED_DATA) + "/lotto649.csv");
        std::stringstream text;
        text << in.rdbuf();
        std::vector<DrawRecord> draws = parseDrawCsv(text.str()).draws;
        if (draws.empty()) {
            draws = test::fixtureHistory(kRealHistorySize, 42, false);
        }
        lastDate = draws.back().Date;
        test::writeDraws(dir.file("ZahlenGR.dat"), draws);
    }
};

History& history() {
    static History h;
    return h;
}

/// Answers the number selection list with "&Rechnen" and only five primes ticked, so that no
/// candidate can ever pass a demand for six primes.
class FivePrimesHost : public Host {
public:
    ModalResult showNumberSelection(NumberSelection& sel) override {
        for (size_t n = 13; n <= 49; ++n) {
            if (isPrime(static_cast<int>(n))) {
                sel.ticked[n] = false;
            }
        }
        return ModalResult::Retry;
    }
};

enum class Scenario { InitialSettings, DateWindowEveryAttempt };

void configure(MainState& state, Scenario scenario, int thousands) {
    state.Home = history().dir.home();
    state.sortieren = true;
    state.random.setState(20251119);
    (void)state.DateTimePicker1.set(history().lastDate);
    if (scenario == Scenario::InitialSettings) {
        return;
    }
    GenerationSettings& s = state.settings;
    s.UpDown7 = thousands;
    s.CheckBox8 = s.CheckBox18 = false;
    s.UpDown1 = 21;
    s.UpDown2 = 279;
    s.CheckBox4 = s.CheckBox5 = s.CheckBox23 = false;
    s.CheckBox25 = s.CheckBox26 = false;
    // Both recent windows run but cannot fail in practice: six hits within two weeks.
    s.CheckBox28 = s.CheckBox34 = true;
    s.UpDown17 = s.UpDown20 = 6;
    s.UpDown18 = s.UpDown21 = 4;
    s.CheckBox35 = false;
    // The date window holds every draw; what passes it fails the demand for six primes.
    s.CheckBox9 = true;
    s.UpDown6 = 4;
    state.DateTimePicker2.date = 0; // before the picker's earliest date, to hold every draw
    s.CheckBox22 = true;
    s.UpDown10 = 6;
    s.CheckBox20 = true;
}

template <bool Fast> void BM_GenerationRun(benchmark::State& bench) {
    const auto scenario = static_cast<Scenario>(bench.range(0));
    const int thousands = static_cast<int>(bench.range(1));
    int64_t attempts = 0;
    std::string status;
    for (auto _ : bench) {
        FivePrimesHost host;
        MainState state(host);
        configure(state, scenario, thousands);
        const Status s = Fast ? Label28Click(state) : test::reference::Label28Click(state);
        if (!s) {
            bench.SkipWithError(s.message().c_str());
            return;
        }
        attempts = state.runCounter;
        status = state.status[1];
    }
    bench.counters["attempts"] = static_cast<double>(attempts);
    bench.counters["attempt"] = benchmark::Counter(static_cast<double>(attempts),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    bench.SetLabel(status);
}

// Arguments: scenario, run limit in thousands of attempts.
BENCHMARK(BM_GenerationRun<true>)
    ->Name("GenerationRun/fast")
    ->Args({0, 50})
    ->Args({1, 50})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerationRun<false>)
    ->Name("GenerationRun/plain")
    ->Args({0, 50})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
} // namespace tessaro
