// Reading a CSV history of a million draws and checking the health of a million records: the
// work of `import` and `verify` on the largest files the program takes.
#include "ManyDraws.h"
#include "base/Date.h"
#include "formats/Csv.h"
#include "history/DrawCheck.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using tessaro::bench::kManyDraws;
using tessaro::bench::manyDraws;

void BM_ParseCsv(benchmark::State& state) {
    const std::string text = tessaro::exportDrawCsv(manyDraws(), {.header = true});
    for (auto _ : state) {
        const tessaro::CsvDraws parsed = tessaro::parseDrawCsv(text);
        if (parsed.draws.size() != kManyDraws || !parsed.problems.empty()) {
            state.SkipWithError("the CSV text did not read back");
            break;
        }
        benchmark::DoNotOptimize(parsed.draws.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kManyDraws));
}
BENCHMARK(BM_ParseCsv)->Unit(benchmark::kMillisecond);

// The health check of a sound file, and of the same file with one record dated 9999-12-29
// appended: some 550,000 draw days between them are counted, not walked.
void BM_CheckDraws(benchmark::State& state) {
    std::vector<tessaro::DrawRecord> records = manyDraws();
    if (state.range(0) != 0) {
        records.push_back(records.back());
        records.back().date = tessaro::dayNumber(9999, 12, 29);
    }
    for (auto _ : state) {
        const tessaro::DrawFileHealth health = tessaro::checkDraws(records);
        if (!health.healthy()) {
            state.SkipWithError("the file should be healthy");
            break;
        }
        benchmark::DoNotOptimize(health.missingDrawDays.size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(records.size()));
}
BENCHMARK(BM_CheckDraws)->Arg(0)->Arg(1)->ArgName("far_off_record")->Unit(benchmark::kMillisecond);

} // namespace
