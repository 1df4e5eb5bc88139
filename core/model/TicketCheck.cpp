#include "model/TicketCheck.h"

#include "analysis/Hits.h"
#include "base/OwnText.h"
#include "base/Text.h"
#include "model/CurrentDraw.h"
#include "model/Files.h"
#include "model/StoredOptions.h"
#include "model/TipSheet.h"
#include "model/View.h"
#include "model/Wording.h"

#include <algorithm>
#include <cstdint>

namespace tessaro {

void checkTipTexts(MainState& state, const std::array<std::string, 6>& tips) {
    // Each text is converted once; the first one that is not a number ends the readable part.
    std::array<int32_t, 6> tip{};
    size_t readable = 0;
    for (; readable < tip.size(); ++readable) {
        const auto v = toInt(tips[readable]);
        if (!v) {
            break;
        }
        tip[readable] = *v;
    }
    state.draw.applyHits(ticketHits(state.draw.numbers, tip, readable));
}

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
    state.draw.applyHits(ticketHits(state.draw.numbers, numbers, numbers.size()));
    row.hint.clear();
    for (size_t k = 0; k < 6; ++k) {
        const uint8_t t = state.draw.positionHits[k + 1];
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
    row.hits = std::to_string(state.draw.mainHits);
    row.hitsRed = state.draw.mainHits >= 3;
    // A draw record with a repeated main number can give more than six hits; it counts as six
    // rather than writing past the counters.
    const size_t bucket = std::min<size_t>(state.draw.mainHits, state.draw.hitCounts.size() - 1);
    ++state.draw.hitCounts[bucket][state.draw.bonusHit ? 1 : 0];
    if (state.draw.mainHits >= 3 && !state.files.hitSoundName.empty()) {
        state.host->playSound(state.files.hitSoundName);
    }
    if (state.draw.bonusHit) {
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
    if (state.options.lotNumber.empty() || state.draw.spiel77Number.empty()) {
        return;
    }
    state.view.lotLabel =
        state.wording.messages[Msg::LotNumberPrefix] + ": " + state.options.lotNumber;
    state.view.lotLabelRed = false;
    if (state.options.playsSpiel77 == 1) {
        std::string m = state.draw.spiel77Number;
        if (lotteryWin(m, state.options.lotNumber, 7, 0)) {
            state.view.lotLabel = ownText("Spiel77: %1", {m});
            state.view.lotLabelRed = true;
        }
    }
    if (state.options.playsSuper6 == 1) {
        std::string m = state.draw.super6Number;
        if (lotteryWin(m, state.options.lotNumber, 6, 1)) {
            state.view.lotLabel = ownText("Super6: %1", {m});
            state.view.lotLabelRed = true;
        }
    }
}

} // namespace

int checkSheet(MainState& state) {
    for (auto& counters : state.draw.hitCounts) {
        counters.fill(0);
    }
    if (!state.draw.sheetLive) {
        return 0;
    }
    int best = 0;
    for (int r = 1; r <= kRows; ++r) {
        TipRow& row = state.sheet.row(r);
        if (checkRow(state, row)) {
            best = std::max(best, static_cast<int>(state.draw.mainHits));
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
