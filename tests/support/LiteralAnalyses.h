// The two historical analyses composed of the program's own steps, for the differential tests:
// every generation run, evaluation, scan and navigator step reads the draw file again, as the
// program did before the analyses got their one-snapshot forms. They check the composition
// only; the plain window's forms (PlainAnalyses.h) check the steps as well.
#pragma once

#include "history/History.h"
#include "model/BackTest.h"
#include "model/Evaluation.h"
#include "model/GenerationRun.h"
#include "model/Navigator.h"
#include "model/SheetOperations.h"
#include "model/TicketCheck.h"

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace tessaro::test {

/// A step of a literal form that fails ends it: the test or benchmark reports the exception.
inline void expectOk(const Status& st) {
    if (!st) {
        throw std::runtime_error(st.message());
    }
}

/// The back-test as its steps read: every generation and evaluation reads the draw file.
inline BackTestTotals literalBackTest(MainState& state, int32_t seed) {
    const bool listBox = state.settings.CheckBox20;
    state.settings.CheckBox20 = false;
    DayNumber current = state.DateTimePicker1.date;
    expectOk(SpeedButton5Click(state));
    (void)state.random.next(99999); // the seed question's proposal
    BackTestTotals t;
    state.Gewinn = 4;
    DayNumber previous = state.today();
    while (current != previous) {
        previous = current;
        state.random.setState(static_cast<uint32_t>(seed));
        if (!state.settings.CheckBox31 || state.Gewinn > 0) {
            expectOk(Label28Click(state));
        }
        const bool both = state.settings.CheckBox16 && state.settings.CheckBox17;
        (void)state.DateTimePicker1.set(state.DateTimePicker1.date + (both ? 3 : 6));
        expectOk(SpeedButton5Click(state));
        ++t.passes;
        int flag = 0;
        const bool saturday = dayOfWeek(state.DateTimePicker1.date) == 7 ||
                              dayOfWeek(state.DateTimePicker1.date) == 1;
        for (size_t k = 0; k <= 6; ++k) {
            t.counts[k][saturday ? 0 : 2] += state.Statistik[k][0];
            t.counts[k][saturday ? 1 : 3] += state.Statistik[k][1];
            flag += k >= 3 ? state.Statistik[k][0] + state.Statistik[k][1] : 0;
        }
        state.Gewinn = static_cast<uint8_t>(flag);
        current = state.DateTimePicker1.date;
    }
    state.settings.CheckBox20 = listBox;
    return t;
}

/// The analysis as its steps read; nullopt when a "No" ended it.
inline std::optional<SimilarityTables> literalSimilarity(MainState& state, int threshold) {
    expectOk(SpeedButton5Click(state));
    DayNumber limit = state.DateTimePicker1.date + 10;
    SimilarityTables t;
    state.dfb = state.DateTimePicker1.date;
    auto add = [](std::array<int32_t, 7>& table, int g) {
        ++table[static_cast<size_t>(std::min(g, 6))]; // a draw repeating a number
    };
    while (limit > state.Datum1) {
        SpeedButton11Click(state);
        for (int p = 1; p <= kSlots; ++p) {
            state.sheet.setValue(1, p, state.Zahl[static_cast<size_t>(p)]);
        }
        state.Gewinn = 0;
        state.dfb = state.DateTimePicker1.date;
        // The draws every analysis reads: damaged records left out.
        History history;
        (void)History::load(state.drawFile(), history);
        const std::span<const DrawRecord> records = history.records();
        for (const DrawRecord& r : records) {
            if (r.Date >= state.aktDatum && r.Date < state.dfb) {
                state.Datum1 = r.Date;
                state.Zahl = drawNumbers(r);
                Zettelcheck(state, state.sheet.row(1).slots);
                add(t.earlier, state.Gewinn);
                if (state.Gewinn >= threshold &&
                    !state.host->askYesNo(state.messages[6] + formatDate(r.Date) + "  " +
                                              state.messages[7],
                                          state.messages[8])) {
                    return std::nullopt;
                }
            }
        }
        limit = records.back().Date;
        const DayNumber d0 = state.DateTimePicker1.date;
        expectOk(SpeedButton7Click(state));
        const DayNumber d1 = state.DateTimePicker1.date;
        if (d1 > d0) {
            add(t.next, state.Gewinn);
            expectOk(SpeedButton7Click(state));
            if (state.DateTimePicker1.date > d1) {
                add(t.afterNext, state.Gewinn);
                const DayNumber d2 = state.DateTimePicker1.date;
                expectOk(SpeedButton7Click(state));
                if (state.DateTimePicker1.date > d2) {
                    add(t.thirdAhead, state.Gewinn);
                    expectOk(SpeedButton6Click(state));
                }
                expectOk(SpeedButton6Click(state));
            }
        }
        (void)state.DateTimePicker1.set(d1);
        if (!(d1 > d0)) {
            break; // the newest draw cannot be stepped onto: the same pass would repeat
        }
    }
    return t;
}

} // namespace tessaro::test
