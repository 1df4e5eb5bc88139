// The two historical analyses on the real history from 1994-11-19: the one-snapshot forms
// beside the step-by-step forms that read the draw file for every generation, evaluation, scan
// and navigator step.
#include "GenerationScenario.h"
#include "LiteralAnalyses.h"
#include "model/BackTest.h"

#include <benchmark/benchmark.h>

namespace tessaro {
namespace {

constexpr int32_t kSeed = 4711;

/// The initial settings, the real history, the chosen date 1994-11-19.
void prepare(MainState& state) {
    benchrun::useRealHistory(state);
    state.DateTimePicker1.minDate = earliestPickerDate();
    (void)state.DateTimePicker1.set(earliestPickerDate());
}

template <bool Fast> void BM_BackTest(benchmark::State& bs) {
    for (auto _ : bs) {
        test::ScriptedHost host;
        MainState state(host);
        prepare(state);
        if constexpr (Fast) {
            host.inputAnswers.push_back(std::to_string(kSeed));
            BackTestResult result;
            benchmark::DoNotOptimize(BitBtn9Click(state, result).ok());
            bs.counters["passes"] = result.totals.passes;
        } else {
            benchmark::DoNotOptimize(test::literalBackTest(state, kSeed).passes);
        }
    }
}

template <bool Fast> void BM_Similarity(benchmark::State& bs) {
    for (auto _ : bs) {
        test::ScriptedHost host;
        MainState state(host);
        prepare(state);
        if constexpr (Fast) {
            host.inputAnswers.push_back("7");
            SimilarityResult result;
            benchmark::DoNotOptimize(BitBtn19Click(state, result).ok());
        } else {
            benchmark::DoNotOptimize(test::literalSimilarity(state, 7).has_value());
        }
    }
}

BENCHMARK(BM_BackTest<true>)
    ->Name("BackTest/snapshot")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_BackTest<false>)
    ->Name("BackTest/literal")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_Similarity<true>)->Name("Similarity/snapshot")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Similarity<false>)
    ->Name("Similarity/literal")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
} // namespace tessaro
