// The two historical analyses on the real history from 1994-11-19: the one-snapshot forms beside
// the plain window's literal forms, which run a whole plain generation run per pass and scan
// the whole draw file once per draw, each pass reading the file again. The literal run ends by
// comparing its report with the fast one's.
#include "GenerationScenario.h"
#include "PlainAnalyses.h"
#include "analysis/GenerationSettings.h"
#include "model/BackTest.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/RunState.h"
#include "model/Similarity.h"

#include <benchmark/benchmark.h>

namespace tessaro {
namespace {

constexpr int32_t kSeed = 4711;

/// The initial settings, the real history, the chosen date 1994-11-19.
void prepare(MainState& state) {
    benchrun::useRealHistory(state);
    state.window.chosenDatePicker.minDate = earliestPickerDate();
    (void)state.window.chosenDatePicker.set(earliestPickerDate());
}

/// The prepared window as plain input; the sheet is empty and nothing is locked.
plain::PlainInput plainInput(const MainState& state, const std::string& answer) {
    plain::PlainInput in;
    in.drawPath = state.files.dataFolder + state.files.drawFileName;
    for (const SettingField& f : settingFields()) {
        in.values[std::string(f.name)] =
            f.flag != nullptr ? (state.settings.*(f.flag) ? 1 : 0) : state.settings.*(f.number);
    }
    in.seed = state.run.random.state();
    in.end = state.window.chosenDatePicker.date;
    in.start = state.window.chartStartPicker.date;
    in.today = state.today();
    in.answer = answer;
    return in;
}

struct FastRun {
    BackTestResult backTest;
    SimilarityResult similarity;
    std::string backTestFile;
};

FastRun fastBackTest() {
    test::ScriptedHost host;
    MainState state(host);
    prepare(state);
    host.inputAnswers.push_back(std::to_string(kSeed));
    FastRun run;
    (void)parameterBackTest(state, run.backTest);
    run.backTestFile = test::fileBytes(backTestReportPath(state));
    return run;
}

FastRun fastSimilarity() {
    test::ScriptedHost host;
    MainState state(host);
    prepare(state);
    host.inputAnswers.push_back("7");
    FastRun run;
    (void)similarityAnalysis(state, run.similarity);
    return run;
}

template <bool Fast> void BM_BackTest(benchmark::State& bs) {
    plain::PlainReport literal;
    for (auto _ : bs) {
        if constexpr (Fast) {
            const FastRun run = fastBackTest();
            bs.counters["passes"] = run.backTest.totals.passes;
        } else {
            test::ScriptedHost host;
            MainState state(host);
            prepare(state);
            literal = plain::plainBackTest(plainInput(state, std::to_string(kSeed)));
            bs.counters["passes"] = literal.passes;
        }
    }
    if constexpr (!Fast) {
        if (literal.text != fastBackTest().backTestFile) {
            bs.SkipWithError("the literal report differs from the fast one");
        }
    }
}

template <bool Fast> void BM_Similarity(benchmark::State& bs) {
    plain::PlainReport literal;
    for (auto _ : bs) {
        if constexpr (Fast) {
            benchmark::DoNotOptimize(fastSimilarity().similarity.lines.size());
        } else {
            test::ScriptedHost host;
            MainState state(host);
            prepare(state);
            literal = plain::plainSimilarity(plainInput(state, "7"));
            bs.counters["passes"] = literal.passes;
        }
    }
    if constexpr (!Fast) {
        if (literal.lines != fastSimilarity().similarity.lines) {
            bs.SkipWithError("the literal report differs from the fast one");
        }
    }
}

BENCHMARK(BM_BackTest<true>)->Name("BackTest/snapshot")->Unit(benchmark::kMillisecond);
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
