// The generation runs the benchmarks share: the real history written as a draw file, the list
// window's answer that leaves only five primes, and the settings of the run whose every attempt
// is scanned against the whole date window and never accepted.
#pragma once

#include "GeneratorFixture.h"
#include "TestSupport.h"
#include "formats/Csv.h"
#include "model/Host.h"
#include "model/MainState.h"
#include "model/NumberSelection.h"
#include "model/Statistics.h"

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
    state.Home = history().dir.home();
    state.sortieren = true;
    state.random.setState(20251119);
    (void)state.DateTimePicker1.set(history().lastDate);
}

/// Settings under which every attempt scans the whole date window and none is accepted;
/// thousands is the run limit in thousands of attempts.
inline void everyAttemptScansDateWindow(MainState& state, int thousands) {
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

} // namespace tessaro::benchrun
