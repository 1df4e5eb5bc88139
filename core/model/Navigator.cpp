#include "model/Navigator.h"

#include "analysis/GenerationSettings.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Evaluation.h"
#include "model/TicketCheck.h"
#include "model/View.h"
#include "model/Wording.h"

#include <algorithm>
#include <span>

namespace tessaro {

namespace {

/// A draw on a weekday whose box is cleared is stepped over. (Damaged records are not in the
/// snapshot at all.)
bool skipped(const MainState& state, const DrawRecord& record) {
    const DayNumber date = record.date;
    return (isSaturdayDraw(date) && !state.settings.saturdayDraws) ||
           (isWednesday(date) && !state.settings.wednesdayDraws);
}

void showStep(MainState& state, const DrawRecord& record) {
    showRecord(state.draw, state.view, state.wording, record, CaptionRule::Navigator);
    // The picker refuses dates before its earliest date and keeps what it had.
    (void)state.window.chosenDatePicker.set(state.draw.date);
}

// The record a step ends on when it ran into the end of the file on rejected records only.
int32_t turnRound(const MainState& state, std::span<const DrawRecord> records, int32_t end,
                  int direction) {
    const auto n = static_cast<int32_t>(records.size());
    for (int32_t i = end - direction; i >= 0 && i < n; i -= direction) {
        if (!skipped(state, records[static_cast<size_t>(i)])) {
            return i;
        }
    }
    return end;
}

void step(MainState& state, const History& history, int direction) {
    const std::span<const DrawRecord> records = history.records();
    state.draw.damagedSkipped = history.skipped();
    state.window.windowStart = state.window.chartStartPicker.date;
    // An empty file shows nothing; the sheet is checked against the draw it had.
    if (!records.empty()) {
        const auto last = static_cast<int32_t>(records.size()) - 1;
        auto at = [&](int32_t i) -> const DrawRecord& { return records[static_cast<size_t>(i)]; };
        int32_t pos = std::clamp(state.draw.index + direction, 0, last);
        for (;;) {
            showStep(state, at(pos));
            if (!skipped(state, at(pos))) {
                break;
            }
            const int32_t next = std::clamp(pos + direction, 0, last);
            if (next == pos) {
                pos = turnRound(state, records, pos, direction);
                showStep(state, at(pos));
                break;
            }
            pos = next;
        }
        state.draw.index = pos;
    }
    (void)checkSheet(state);
}

Status step(MainState& state, int direction) {
    History history;
    if (Status st = loadHistory(state, history); !st) {
        return st;
    }
    step(state, history, direction);
    return Status::Ok();
}

} // namespace

Status stepBack(MainState& state) {
    return step(state, -1);
}

Status stepForward(MainState& state) {
    return step(state, +1);
}

void stepBack(MainState& state, const History& history) {
    step(state, history, -1);
}

void stepForward(MainState& state, const History& history) {
    step(state, history, +1);
}

} // namespace tessaro
