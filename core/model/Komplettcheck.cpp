#include "model/TicketCheck.h"

#include "analysis/Hits.h"
#include "base/OwnText.h"
#include "base/Text.h"

#include <algorithm>
#include <cstdint>

namespace tessaro {

namespace {

// Checks one row; false when one of its texts is not a number (the row then counts nowhere).
bool checkRow(MainState& state, TipRow& row) {
    std::array<int32_t, 6> numbers{};
    for (size_t k = 0; k < numbers.size(); ++k) {
        const auto v = toInt(row.slots[k]);
        if (!v) {
            return false;
        }
        numbers[k] = *v;
    }
    int64_t sum = 0;
    for (int32_t n : numbers) {
        sum += n;
    }
    row.crossSum = std::to_string(sum);
    std::sort(numbers.begin(), numbers.end());
    for (size_t k = 0; k < numbers.size(); ++k) {
        row.slots[k] = std::to_string(numbers[k]);
    }

    // The ticket check of the rewritten texts, which read back as these numbers.
    state.applyHits(ticketHits(state.currentNumbers, numbers, numbers.size()));
    row.hint.clear();
    for (size_t k = 0; k < 6; ++k) {
        const uint8_t t = state.positionHits[k + 1];
        // The numbers are sorted: a repeat stands right after its first place and scores
        // nothing.
        const bool repeat = k > 0 && numbers[k] == numbers[k - 1];
        row.colours[k] = repeat   ? SlotColour::Repeated
                         : t == 1 ? SlotColour::Lime
                         : t == 2 ? SlotColour::Yellow
                                  : SlotColour::Normal;
        if (repeat) {
            row.hint = ownText("Die Zahl %1 steht mehrfach in der Reihe und zählt nur einmal",
                               {row.slots[k]});
        }
    }
    row.hits = std::to_string(state.mainHits);
    row.hitsRed = state.mainHits >= 3;
    // A draw record with a repeated main number can give more than six hits; it counts as six
    // rather than writing past the counters.
    const size_t bucket = std::min<size_t>(state.mainHits, state.hitCounts.size() - 1);
    ++state.hitCounts[bucket][state.bonusHit ? 1 : 0];
    if (state.mainHits >= 3 && !state.hitSoundName.empty()) {
        state.host->playSound(state.hitSoundName);
    }
    if (state.bonusHit) {
        row.hits += " + B";
    }
    return true;
}

// Replaces every digit of `drawn` (from the left, `count` of them) that differs from the lot
// number's digit at `offset` + position by "-"; a win needs the last of them to match.
bool lotteryWin(std::string& drawn, const std::string& lot, size_t count, size_t offset) {
    for (size_t p = 0; p < count && p < drawn.size(); ++p) {
        if (offset + p >= lot.size() || drawn[p] != lot[offset + p]) {
            drawn[p] = '-';
        }
    }
    return drawn.size() >= count && drawn[count - 1] != '-';
}

void lotteryGames(MainState& state) {
    if (state.lotNumber.empty() || state.spiel77Number.empty()) {
        return;
    }
    state.lotLabel = state.messages[12] + ": " + state.lotNumber;
    state.lotLabelRed = false;
    if (state.playsSpiel77 == 1) {
        std::string m = state.spiel77Number;
        if (lotteryWin(m, state.lotNumber, 7, 0)) {
            state.lotLabel = "Spiel77: " + m;
            state.lotLabelRed = true;
        }
    }
    if (state.playsSuper6 == 1) {
        std::string m = state.super6Number;
        if (lotteryWin(m, state.lotNumber, 6, 1)) {
            state.lotLabel = "Super6: " + m;
            state.lotLabelRed = true;
        }
    }
}

} // namespace

int checkSheet(MainState& state) {
    for (auto& counters : state.hitCounts) {
        counters.fill(0);
    }
    if (!state.sheetLive) {
        return 0;
    }
    int best = 0;
    for (int r = 1; r <= kRows; ++r) {
        TipRow& row = state.sheet.row(r);
        if (checkRow(state, row)) {
            best = std::max(best, static_cast<int>(state.mainHits));
        } else {
            row.colours.fill(SlotColour::Normal);
            row.hits.clear();
            row.hitsRed = false;
            row.crossSum.clear();
            row.hint.clear();
        }
    }
    lotteryGames(state);
    return best;
}

} // namespace tessaro
