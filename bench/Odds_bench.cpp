// The exact odds of a sheet of twelve rows over all 601,304,088 outcomes, beside the plain
// enumeration (every set of six, every bonus number, every row); and the time the wheels take:
// the greedy covering alone for the largest wheels of the table.
#include "PlainOdds.h"

#include "analysis/SheetOdds.h"
#include "analysis/Wheel.h"

#include <benchmark/benchmark.h>

namespace tessaro {
namespace {

// Twelve rows as a player might fill them: a few overlaps, 49 numbers not all used.
const std::vector<std::array<int, 6>> kTwelveRows = {
    {3, 11, 19, 27, 38, 45}, {1, 7, 13, 22, 34, 49},  {5, 9, 17, 28, 33, 41},
    {2, 14, 20, 26, 39, 44}, {6, 12, 18, 30, 36, 42}, {4, 10, 21, 29, 35, 48},
    {8, 15, 23, 31, 37, 46}, {3, 16, 24, 32, 40, 47}, {1, 11, 25, 30, 43, 49},
    {7, 19, 22, 27, 33, 45}, {2, 9, 18, 28, 38, 44},  {5, 13, 21, 34, 40, 46}};

void BM_SheetOddsTwelveRows(benchmark::State& state) {
    std::vector<NumberMask> rows;
    for (const auto& row : kTwelveRows) {
        rows.push_back(rowMask(row));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(sheetOdds(rows));
    }
    state.SetLabel("exact odds, 12 rows");
}
BENCHMARK(BM_SheetOddsTwelveRows)->Unit(benchmark::kMillisecond);

void BM_SheetOddsTwelveRowsPlain(benchmark::State& state) {
    const std::vector<plain::PlainRow> rows(kTwelveRows.begin(), kTwelveRows.end());
    std::vector<NumberMask> masks;
    for (const auto& row : kTwelveRows) {
        masks.push_back(rowMask(row));
    }
    plain::PlainOdds reference;
    for (auto _ : state) {
        reference = plain::plainSheetOdds(rows);
        benchmark::DoNotOptimize(reference);
    }
    // The two must agree; a benchmark of a wrong answer is worth nothing.
    if (reference.best != sheetOdds(masks).best) {
        state.SkipWithError("the plain enumeration and the fast count disagree");
    }
    state.SetLabel("plain reference, 12 rows");
}
BENCHMARK(BM_SheetOddsTwelveRowsPlain)->Unit(benchmark::kMillisecond)->Iterations(1);

// The greedy wheel on twenty numbers, for the guarantees that take it longest.
void BM_GreedyWheelTwenty(benchmark::State& state) {
    const WheelGuarantee guarantee{static_cast<int>(state.range(0)),
                                   static_cast<int>(state.range(1))};
    size_t rows = 0;
    for (auto _ : state) {
        rows = greedyWheel(kWheelMaxNumbers, guarantee).size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_GreedyWheelTwenty)
    ->Args({5, 5})
    ->Args({4, 6})
    ->Args({3, 6})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
} // namespace tessaro
