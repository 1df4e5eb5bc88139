// The generation run on the real history, fast and plain side by side: a twelve-row run with the
// initial settings, and a run whose every attempt is scanned against the whole date window and
// never accepted. Time per attempt is the "attempt" counter (seconds per attempt).
#include "GenerationScenario.h"
#include "PlainGenerator.h"
#include "analysis/GenerationSettings.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/GenerationRun.h"
#include "model/RunState.h"
#include "model/View.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace tessaro {
namespace {

using benchrun::FivePrimesHost;

enum class Scenario { InitialSettings, DateWindowEveryAttempt };

void configure(MainState& state, Scenario scenario, int thousands) {
    benchrun::useRealHistory(state);
    if (scenario == Scenario::DateWindowEveryAttempt) {
        benchrun::everyAttemptScansDateWindow(state, thousands);
    }
}

/// The configured model as plain input for the reference run.
plain::PlainInput plainInput(const MainState& state) {
    plain::PlainInput in;
    in.drawFile = test::fileBytes(state.files.dataFolder + state.files.drawFileName);
    for (const SettingField& f : settingFields()) {
        in.values[std::string(f.name)] =
            f.flag != nullptr ? (state.settings.*(f.flag) ? 1 : 0) : state.settings.*(f.number);
    }
    in.seed = state.run.random.state();
    in.end = state.window.chosenDatePicker.date;
    in.start = state.window.chartStartPicker.date;
    in.today = state.today();
    in.listAnswer = plain::ListAnswer::Retry;
    for (int n = 13; n <= 49; ++n) {
        if (isPrime(n)) {
            in.unticked.push_back(n); // as untickFivePrimes answers the list
        }
    }
    return in;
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
        if constexpr (Fast) {
            const Status s = onCalculate(state);
            if (!s) {
                bench.SkipWithError(s.message().c_str());
                return;
            }
            attempts = state.run.runCounter;
            status = state.view.status[1];
        } else {
            const plain::PlainOutput o = plain::plainGenerationRun(plainInput(state));
            attempts = o.runCounter;
            status = o.status;
        }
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
