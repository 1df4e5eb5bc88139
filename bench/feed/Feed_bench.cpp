// The online update's request loop against tessaro-feed on 127.0.0.1: the 390 days from
// 2025-11-20 to 2026-12-13 asked one after the other over one kept-alive connection, against
// the same loop opening a new connection for every request. Reported as requests per second.
// TESSARO_FEED_DRAWS=FILE serves another history (a draw file or a .csv) instead of the
// generated one.
#include "CurlUpdateClient.h"
#include "FeedFixture.h"
#include "base/Date.h"
#include "formats/UpdateAnswer.h"
#include "history/DrawFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using namespace tessaro;
using namespace tessaro::benchfeed;

CurlUpdateOptions options() {
    CurlUpdateOptions o;
    o.server = "http://127.0.0.1:" + std::to_string(feed().port);
    o.connectTimeout = std::chrono::seconds(2);
    o.totalTimeout = std::chrono::seconds(5);
    return o;
}

/// One update run over the days; false when a transfer failed.
bool updateLoop(UpdateClient& client, int64_t& drawDays, benchmark::State& state) {
    for (DayNumber day = kFirstDay; day <= kLastDay; ++day) {
        const UpdateResult result = client.get(updateRequestTarget(day));
        if (!result.ok()) {
            state.SkipWithError(result.error.c_str());
            return false;
        }
        drawDays += result.response.statusCode == 200 ? 1 : 0;
        benchmark::DoNotOptimize(result.response.body.data());
    }
    return true;
}

void report(benchmark::State& state, int64_t drawDays) {
    const auto days = static_cast<int64_t>(kLastDay - kFirstDay + 1);
    state.counters["requests/s"] = benchmark::Counter(
        static_cast<double>(days * state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw days"] = static_cast<double>(drawDays) /
                                  static_cast<double>(std::max<int64_t>(1, state.iterations()));
}

void BM_UpdateLoopKeptAlive(benchmark::State& state) {
    if (feed().port == 0) {
        state.SkipWithError("tessaro-feed did not start");
        return;
    }
    CurlUpdateClient client(options());
    int64_t drawDays = 0;
    for (auto _ : state) {
        if (!updateLoop(client, drawDays, state)) {
            return;
        }
    }
    report(state, drawDays);
}

/// Reference: a fresh client, and so a fresh connection, for every request.
void BM_UpdateLoopNewConnection(benchmark::State& state) {
    if (feed().port == 0) {
        state.SkipWithError("tessaro-feed did not start");
        return;
    }
    int64_t drawDays = 0;
    for (auto _ : state) {
        for (DayNumber day = kFirstDay; day <= kLastDay; ++day) {
            CurlUpdateClient client(options());
            const UpdateResult result = client.get(updateRequestTarget(day));
            if (!result.ok()) {
                state.SkipWithError(result.error.c_str());
                return;
            }
            drawDays += result.response.statusCode == 200 ? 1 : 0;
        }
    }
    report(state, drawDays);
}

BENCHMARK(BM_UpdateLoopKeptAlive)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UpdateLoopNewConnection)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
