// Runs of consecutive numbers drawn together: pairs, triples and quadruples. A run counts in a
// draw when all its numbers are among the six main numbers; the bonus never completes one.
#include "model/TicketCheck.h"
#include "model/StatFrame.h"
#include "model/Statistics.h"

#include <bit>
#include <optional>

namespace tessaro {

using namespace stats;

namespace {

struct GroupKind {
    int size;        ///< numbers per run
    int lastStart;   ///< the highest starting number tested
    int bars;        ///< bars plotted, from starting number 1
    int captionWord; ///< message index of the caption word
    bool storesEnd;  ///< copies the end date into dfb
    bool fixedRange; ///< range fixed to the bars, else automatic
};

constexpr GroupKind kPairs{2, 48, 48, 9, false, true};
constexpr GroupKind kTriples{3, 47, 47, 11, true, true};
constexpr GroupKind kQuadruples{4, 47, 49, 15, true, false};

/// Bit n set when the run n .. n+size-1 lies wholly in the mask.
uint64_t runStarts(uint64_t mask, int size) {
    uint64_t starts = mask;
    for (int i = 1; i < size; ++i) {
        starts &= mask >> i;
    }
    return starts;
}

/// The row the ticket check compares for the run from `start`: its numbers, then "0"s.
std::array<std::string, 6> groupRow(int start, int size) {
    std::array<std::string, 6> row{"0", "0", "0", "0", "0", "0"};
    for (int i = 0; i < size; ++i) {
        row[static_cast<size_t>(i)] = std::to_string(start + i);
    }
    return row;
}

Status countGroups(MainState& state, const GroupKind& kind) {
    BusyCursor busy(*state.host);
    // Starting numbers 1 .. lastStart.
    const uint64_t tested = ((uint64_t{1} << (kind.lastStart + 1)) - 1) & ~uint64_t{1};
    std::array<int32_t, 50> counters{};
    int32_t counted = 0;
    int32_t found = 0;
    std::optional<DrawRecord> last;
    const Status s = walkCountedDraws(
        state, state.DateTimePicker2.date, StartRule::Exclusive, [&](const DrawRecord& r) {
            ++counted;
            last = r;
            for (uint64_t starts = runStarts(numberMask(r), kind.size) & tested; starts != 0;
                 starts &= starts - 1) {
                ++counters[static_cast<size_t>(std::countr_zero(starts))];
                ++found;
            }
        });
    if (!s) {
        return s;
    }
    if (kind.storesEnd) {
        state.dfb = state.DateTimePicker1.date;
    }

    // The check results end as the ticket check of the last run tested against the last
    // counted draw leaves them; without a counted draw they keep their values.
    if (last) {
        loadZahl(state, *last);
        Zettelcheck(state, groupRow(kind.lastStart, kind.size));
    }

    addBars(state.chart, 1, std::span(counters).subspan(1, static_cast<size_t>(kind.bars)));
    if (kind.fixedRange) {
        fixRangeToBars(state.chart);
    } else {
        state.chart.automatic = true;
    }
    const MessageTable& m = state.messages;
    state.chart.caption = m[1] + ": " + std::to_string(counted) + "     " + m[kind.captionWord] +
                          " " + m[10] + " : " + std::to_string(found);
    state.showPage(Page::Diagramm);
    return Status::Ok();
}

} // namespace

Status Button2Click(MainState& state) {
    return countGroups(state, kPairs);
}

Status Button3Click(MainState& state) {
    return countGroups(state, kTriples);
}

Status Button4Click(MainState& state) {
    return countGroups(state, kQuadruples);
}

} // namespace tessaro
