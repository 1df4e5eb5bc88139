// Draws per second of every chart statistic, on the real history and on synthetic files of up
// to a million draws (to show linear growth), with the plain reference loops timed beside them.
#include "ReferenceStats.h"
#include "TestSupport.h"
#include "history/DrawFile.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/MainState.h"
#include "model/StatisticRun.h"
#include "model/View.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace tessaro {
namespace {

namespace reference = test::reference;

// Used only as the size of the generated history when the shared CSV yields no draws; a loaded
// real history may hold any count.
constexpr size_t kRealHistorySize = 3622;

/// The real history from the shared CSV ("date,n1..n6,bonus"), or a generated one of the same
/// size when the file is not there.
std::vector<DrawRecord> realHistory() {
    // The CSV is parsed by hand with streams: the date up to the first comma, then seven integers,
    // each followed by a separator character that is read and thrown away.
    std::vector<DrawRecord> draws;
    std::ifstream in(std::string(TESSARO_SAMPLE_DATA) + "/lotto649.csv");
    std::string line;
    // The first line is dropped unread, so a file without a header loses its first draw.
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        std::string date;
        std::getline(fields, date, ',');
        const auto day = parseDate(date);
        std::array<int, 7> n{};
        char comma = 0;
        // The last number has no comma after it; reading one there only fails this line's stream,
        // which is discarded with the line.
        for (size_t i = 0; i < n.size(); ++i) {
            fields >> n[i];
            fields >> comma;
        }
        // A row whose date does not parse is skipped; a row with a good date is kept whatever its
        // numbers hold.
        if (!day) {
            continue;
        }
        draws.push_back(test::draw(*day, {n[0], n[1], n[2], n[3], n[4], n[5]}, n[6]));
    }
    // A missing or empty file gives no rows, and a generated history of the same size is used in
    // its place, so the benchmarks still run.
    if (draws.empty()) {
        draws = reference::generatedHistory(kRealHistorySize, dayNumber(1982, 6, 12));
    }
    return draws;
}

/// Draw files written once per run: size 0 is the real history, any other a generated one.
class Histories {
public:
    // Writes the draw file for a size on its first request and caches the folder, so each size is
    // written once per process.
    const std::string& home(size_t size) {
        auto it = m_dirs.find(size);
        if (it == m_dirs.end()) {
            auto dir = std::make_unique<test::TempDir>();
            const auto draws =
                size == 0 ? realHistory()
                          : reference::generatedHistory(size, dayNumber(1900, 1, 3), 42, 2);
            test::writeDraws(dir->file("ZahlenGR.dat"), draws);
            // The recorded count is what was actually written; for size 0 it is the number of
            // parsed CSV rows.
            m_sizes[size] = draws.size();
            it = m_dirs.emplace(size, std::move(dir)).first;
            // The returned reference points into m_homes, and std::map nodes keep their place when
            // other sizes are added later.
            m_homes[size] = it->second->home();
        }
        return m_homes[size];
    }
    // The comma operator calls home first, so the file and its count exist, and then returns the
    // count.
    size_t draws(size_t size) { return (home(size), m_sizes[size]); }

private:
    std::map<size_t, std::unique_ptr<test::TempDir>> m_dirs;
    std::map<size_t, std::string> m_homes;
    std::map<size_t, size_t> m_sizes;
};

// One Histories serves the whole process, so every benchmark and every argument shares the written
// files.
Histories& histories() {
    static Histories h;
    return h;
}

/// A model over the history whose window takes in every draw.
struct Model {
    // A chart start of 0 and a chosen date of 1e7 bracket every day number the files hold, so the
    // window takes in all draws.
    explicit Model(size_t size) : state(host) {
        state.files.dataFolder = histories().home(size);
        state.window.chartStartPicker.date = 0;
        state.window.chosenDatePicker.date = 1e7;
    }
    test::ScriptedHost host;
    MainState state;
};

// An iteration-invariant rate multiplies the draw count by the iteration count and divides by the
// elapsed time, which gives draws per second.
void reportRate(benchmark::State& st, size_t draws) {
    st.counters["draws/s"] = benchmark::Counter(static_cast<double>(draws),
                                                benchmark::Counter::kIsIterationInvariantRate);
    // Complexity is fitted against the real draw count, not the argument, which is 0 for the real
    // history.
    st.SetComplexityN(static_cast<benchmark::IterationCount>(draws));
}

template <StatisticKind Kind> void BM_Statistic(benchmark::State& st) {
    const auto size = static_cast<size_t>(st.range(0));
    // The model and its file are prepared before the timed loop, so only showStatistic is
    // measured; any failure stops the run.
    Model m(size);
    for (auto _ : st) {
        if (!showStatistic(m.state, Kind).ok()) {
            st.SkipWithError("statistic failed");
            break;
        }
        benchmark::DoNotOptimize(m.state.view.chart.points.data());
    }
    reportRate(st, histories().draws(size));
}

// The plain loops over the same file, read the same way.
template <class Compute> void runReference(benchmark::State& st, Compute compute) {
    const auto size = static_cast<size_t>(st.range(0));
    // Each iteration reads the whole file with readAll before computing, so the reference timings
    // include the read.
    Model m(size);
    std::vector<DrawRecord> draws;
    for (auto _ : st) {
        if (!m.state.files.drawFile().readAll(draws).ok()) {
            st.SkipWithError("cannot read the history");
            break;
        }
        auto counters = compute(m.state, draws);
        benchmark::DoNotOptimize(counters.data());
    }
    reportRate(st, histories().draws(size));
}

// The window starts at the chart start, which Model sets to 0; the inclusive flag is passed on
// unchanged and is true only for the frequency reference.
reference::Window everything(const MainState& s, bool inclusive) {
    return reference::windowOf(s, s.window.chartStartPicker.date, inclusive);
}

void BM_ReferenceFrequency(benchmark::State& st) {
    runReference(st, [](MainState& s, const std::vector<DrawRecord>& d) {
        return reference::frequency(d, everything(s, true));
    });
}
void BM_ReferenceOverdue(benchmark::State& st) {
    runReference(st, [](MainState& s, const std::vector<DrawRecord>& d) {
        return reference::overdue(d, everything(s, false));
    });
}
// Size and LastStart go straight to reference::groups: 2 and 48 for pairs, 3 and 47 for triples, 4
// and 47 for quadruples.
template <int Size, int LastStart> void BM_ReferenceGroups(benchmark::State& st) {
    runReference(st, [](MainState& s, const std::vector<DrawRecord>& d) {
        return reference::groups(s, d, everything(s, false), Size, LastStart);
    });
}
void BM_ReferenceCrossSums(benchmark::State& st) {
    runReference(st, [](MainState& s, const std::vector<DrawRecord>& d) {
        return reference::crossSums(d, everything(s, false));
    });
}
void BM_ReferencePrimes(benchmark::State& st) {
    runReference(st, [](MainState& s, const std::vector<DrawRecord>& d) {
        return reference::perDraw(d, everything(s, false), reference::isPrime);
    });
}
void BM_ReferenceSuperzahl(benchmark::State& st) {
    runReference(st, [](MainState& s, const std::vector<DrawRecord>& d) {
        return reference::superzahl(d, everything(s, false));
    });
}

// Size 0 is the real history; the others are generated and, with the fitted O(N) and its RMS,
// show the growth.
void sizes(benchmark::internal::Benchmark* b) {
    // Size 0 is the real history; the generated sizes double from 125,000 to a million draws.
    b->Arg(0)->Arg(125000)->Arg(250000)->Arg(500000)->Arg(1000000);
    // The O(N) fit uses the draw counts that reportRate sets.
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

} // namespace

BENCHMARK(BM_Statistic<StatisticKind::Frequency>)->Name("Frequency")->Apply(sizes);
BENCHMARK(BM_Statistic<StatisticKind::Overdue>)->Name("Overdue")->Apply(sizes);
BENCHMARK(BM_Statistic<StatisticKind::Pairs>)->Name("Pairs")->Apply(sizes);
BENCHMARK(BM_Statistic<StatisticKind::Triples>)->Name("Triples")->Apply(sizes);
BENCHMARK(BM_Statistic<StatisticKind::Quadruples>)->Name("Quadruples")->Apply(sizes);
BENCHMARK(BM_Statistic<StatisticKind::CrossSums>)->Name("CrossSums")->Apply(sizes);
BENCHMARK(BM_Statistic<StatisticKind::Primes>)->Name("Primes")->Apply(sizes);
BENCHMARK(BM_Statistic<StatisticKind::Odd>)->Name("Odd")->Apply(sizes);
BENCHMARK(BM_Statistic<StatisticKind::Even>)->Name("Even")->Apply(sizes);
BENCHMARK(BM_Statistic<StatisticKind::Superzahl>)->Name("Superzahl")->Apply(sizes);

// The references on the real history, and the cheap ones also on a million draws.
BENCHMARK(BM_ReferenceFrequency)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceOverdue)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceGroups<2, 48>)->Name("ReferencePairs")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceGroups<3, 47>)
    ->Name("ReferenceTriples")
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceGroups<4, 47>)
    ->Name("ReferenceQuadruples")
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceCrossSums)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferencePrimes)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceSuperzahl)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace tessaro
