// The two historical analyses composed of the program's own steps, for the differential tests:
// every generation run, evaluation, scan and navigator step reads the draw file again, as the
// program did before the analyses got their one-snapshot forms. They check the composition
// only; the plain window's forms (PlainAnalyses.h) check the steps as well.
#pragma once

#include "analysis/GenerationSettings.h"
#include "history/History.h"
#include "model/BackTest.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Evaluation.h"
#include "model/Files.h"
#include "model/GenerationRun.h"
#include "model/Navigator.h"
#include "model/RunState.h"
#include "model/SheetOperations.h"
#include "model/Similarity.h"
#include "model/TicketCheck.h"
#include "model/TipSheet.h"
#include "model/Wording.h"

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
    const bool listBox = state.settings.editPoolFirst;
    state.settings.editPoolFirst = false;
    DayNumber current = state.window.chosenDatePicker.date;
    expectOk(evaluateChosenDraw(state));
    (void)state.run.random.next(99999); // the seed question's proposal
    BackTestTotals t;
    state.draw.mainHits = 4;
    DayNumber previous = state.today();
    while (current != previous) {
        previous = current;
        state.run.random.setState(static_cast<uint32_t>(seed));
        if (!state.settings.regenerateAfterThreeOnly || state.draw.mainHits > 0) {
            expectOk(onCalculate(state));
        }
        const bool both = state.settings.saturdayDraws && state.settings.wednesdayDraws;
        (void)state.window.chosenDatePicker.set(state.window.chosenDatePicker.date +
                                                (both ? 3 : 6));
        expectOk(evaluateChosenDraw(state));
        ++t.passes;
        int flag = 0;
        const bool saturday = dayOfWeek(state.window.chosenDatePicker.date) == 7 ||
                              dayOfWeek(state.window.chosenDatePicker.date) == 1;
        for (size_t k = 0; k <= 6; ++k) {
            t.counts[k][saturday ? 0 : 2] += state.draw.hitCounts[k][0];
            t.counts[k][saturday ? 1 : 3] += state.draw.hitCounts[k][1];
            flag += k >= 3 ? state.draw.hitCounts[k][0] + state.draw.hitCounts[k][1] : 0;
        }
        state.draw.mainHits = static_cast<uint8_t>(flag);
        current = state.window.chosenDatePicker.date;
    }
    state.settings.editPoolFirst = listBox;
    return t;
}

/// The analysis as its steps read; nullopt when a "No" ended it.
inline std::optional<SimilarityTables> literalSimilarity(MainState& state, int threshold) {
    expectOk(evaluateChosenDraw(state));
    DayNumber limit = state.window.chosenDatePicker.date + 10;
    SimilarityTables t;
    state.window.windowEnd = state.window.chosenDatePicker.date;
    auto add = [](std::array<int32_t, 7>& table, int g) {
        ++table[static_cast<size_t>(std::min(g, 6))]; // a draw repeating a number
    };
    while (limit > state.draw.date) {
        clearUnlockedRows(state);
        for (int p = 1; p <= kSlots; ++p) {
            state.sheet.setValue(1, p, state.draw.numbers[static_cast<size_t>(p)]);
        }
        state.draw.mainHits = 0;
        state.window.windowEnd = state.window.chosenDatePicker.date;
        // The draws every analysis reads: damaged records left out.
        History history;
        (void)History::load(state.files.drawFile(), history);
        const std::span<const DrawRecord> records = history.records();
        for (const DrawRecord& r : records) {
            if (r.date >= state.window.windowStart && r.date < state.window.windowEnd) {
                state.draw.date = r.date;
                state.draw.numbers = drawNumbers(r);
                checkTipTexts(state, state.sheet.row(1).slots);
                add(t.earlier, state.draw.mainHits);
                if (state.draw.mainHits >= threshold &&
                    !state.host->askYesNo(state.wording.messages[Msg::HitFoundOn] +
                                              formatDate(r.date) + "  " +
                                              state.wording.messages[Msg::Continue],
                                          state.wording.messages[Msg::DrawFound])) {
                    return std::nullopt;
                }
            }
        }
        limit = records.back().date;
        const DayNumber d0 = state.window.chosenDatePicker.date;
        expectOk(stepForward(state));
        const DayNumber d1 = state.window.chosenDatePicker.date;
        if (d1 > d0) {
            add(t.next, state.draw.mainHits);
            expectOk(stepForward(state));
            if (state.window.chosenDatePicker.date > d1) {
                add(t.afterNext, state.draw.mainHits);
                const DayNumber d2 = state.window.chosenDatePicker.date;
                expectOk(stepForward(state));
                if (state.window.chosenDatePicker.date > d2) {
                    add(t.thirdAhead, state.draw.mainHits);
                    expectOk(stepBack(state));
                }
                expectOk(stepBack(state));
            }
        }
        (void)state.window.chosenDatePicker.set(d1);
        if (!(d1 > d0)) {
            break; // the newest draw cannot be stepped onto: the same pass would repeat
        }
    }
    return t;
}

} // namespace tessaro::test
