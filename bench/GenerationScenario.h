// The generation runs the benchmarks share: the real history written as a draw file, the list
// window's answer that leaves only five primes, and the settings of the run whose every attempt
// is scanned against the whole date window and never accepted.
#pragma once

#include "GeneratorFixture.h"
#include "TestSupport.h"
#include "analysis/GenerationSettings.h"
#include "formats/Csv.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/Host.h"
#include "model/MainState.h"
#include "model/NumberSelection.h"
#include "model/RunState.h"
#include "model/StatisticRun.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tessaro::benchrun {

constexpr size_t kRealHistorySize = 3622;

/// The real history written once as a draw file (a generated one of the same size when the
/// shared CSV is not there), and the date of its last draw.
struct History {
    test::TempDir dir;
    DayNumber lastDate = 0;

    History() {
        std::ifstream in(std::string(TESSARO_SAMPLE_DATA) + "/lotto649.csv");
        std::stringstream text;
        text << in.rdbuf();
        std::vector<DrawRecord> draws = parseDrawCsv(text.str()).draws;
        if (draws.empty()) {
            draws = test::fixtureHistory(kRealHistorySize, 42, false);
        }
        lastDate = draws.back().date;
        test::writeDraws(dir.file("ZahlenGR.dat"), draws);
    }
};

inline History& history() {
    static History h;
    return h;
}

/// Answers the number selection list with "&Rechnen" and only five primes ticked, so that no
/// candidate can ever pass a demand for six primes.
inline ModalResult untickFivePrimes(NumberSelection& sel) {
    for (size_t n = 13; n <= 49; ++n) {
        if (isPrime(static_cast<int>(n))) {
            sel.ticked[n] = false;
        }
    }
    return ModalResult::Retry;
}

class FivePrimesHost : public test::ScriptedHost {
public:
    ModalResult showNumberSelection(NumberSelection& sel) override { return untickFivePrimes(sel); }
};

/// The real history as data folder, a fixed random state and its last draw chosen.
inline void useRealHistory(MainState& state) {
    state.files.dataFolder = history().dir.home();
    state.draw.sheetLive = true;
    state.run.random.setState(20251119);
    (void)state.window.chosenDatePicker.set(history().lastDate);
}

/// Settings under which every attempt scans the whole date window and none is accepted;
/// thousands is the run limit in thousands of attempts.
inline void everyAttemptScansDateWindow(MainState& state, int thousands) {
    GenerationSettings& s = state.settings;
    s.maxRunsThousands = thousands;
    s.demandConsecutivePair = s.forbidConsecutiveTriple = false;
    s.crossSumMin = 21;
    s.crossSumMax = 279;
    s.limitLastDraw = s.limitSecondLastDraw = s.limitThirdLastDraw = false;
    s.demandEven = s.demandOdd = false;
    // Both recent windows run but cannot fail in practice: six hits within two weeks.
    s.secondRecentTest = s.firstRecentTest = true;
    s.secondRecentHits = s.firstRecentHits = 6;
    s.secondRecentDraws = s.firstRecentDraws = 4;
    s.bonusCountsAsHit = false;
    // The date window holds every draw; what passes it fails the demand for six primes.
    s.avoidHistoryHits = true;
    s.historyHits = 4;
    state.window.chartStartPicker.date = 0; // before the picker's earliest date, to hold every draw
    s.demandPrimes = true;
    s.minPrimes = 6;
    s.editPoolFirst = true;
}

} // namespace tessaro::benchrun
