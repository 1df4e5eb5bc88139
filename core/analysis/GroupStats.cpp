// Runs of consecutive numbers drawn together: pairs, triples and quadruples. A run counts in a
// draw when all its numbers are among the six main numbers; the bonus never completes one.
#include "analysis/StatBars.h"
#include "analysis/Statistics.h"

#include <bit>

namespace tessaro {

using namespace stats;

namespace {

struct GroupKind {
    int size;        ///< numbers per run
    int lastStart;   ///< the highest starting number tested
    int bars;        ///< bars plotted, from starting number 1
    Msg captionWord; ///< the caption word
    bool fixedRange; ///< range fixed to the bars, else automatic
};

constexpr GroupKind kPairs{2, 48, 48, Msg::Pairs, true};
constexpr GroupKind kTriples{3, 47, 47, Msg::Triples, true};
constexpr GroupKind kQuadruples{4, 47, 49, Msg::Quadruples, false};

const GroupKind& kindOf(GroupSize size) {
    switch (size) {
    case GroupSize::Pairs:
        return kPairs;
    case GroupSize::Triples:
        return kTriples;
    case GroupSize::Quadruples:
        break;
    }
    return kQuadruples;
}

/// Bit n set when the run n .. n+size-1 lies wholly in the mask.
uint64_t runStarts(uint64_t mask, int size) {
    uint64_t starts = mask;
    for (int i = 1; i < size; ++i) {
        starts &= mask >> i;
    }
    return starts;
}

std::array<std::string, 6> groupRow(int start, int size) {
    std::array<std::string, 6> row{"0", "0", "0", "0", "0", "0"};
    for (int i = 0; i < size; ++i) {
        row[static_cast<size_t>(i)] = std::to_string(start + i);
    }
    return row;
}

} // namespace

GroupResult numberGroups(std::span<const DrawRecord> records, const HistoryWindow& window,
                         GroupSize size, const MessageTable& messages) {
    const GroupKind& kind = kindOf(size);
    // Starting numbers 1 .. lastStart.
    const uint64_t tested = ((uint64_t{1} << (kind.lastStart + 1)) - 1) & ~uint64_t{1};
    std::array<int32_t, 50> counters{};
    int32_t found = 0;
    const WindowWalk walk =
        walkWindow(records, window, StartRule::Exclusive, [&](const DrawRecord& r, int32_t) {
            for (uint64_t starts = runStarts(numberMask(r), kind.size) & tested; starts != 0;
                 starts &= starts - 1) {
                ++counters[static_cast<size_t>(std::countr_zero(starts))];
                ++found;
            }
        });

    GroupResult result{windowResult(window, walk), groupRow(kind.lastStart, kind.size)};
    StatChart& chart = result.chart;
    addBars(chart, 1, std::span(counters).subspan(1, static_cast<size_t>(kind.bars)));
    if (kind.fixedRange) {
        fixRangeToBars(chart);
    } else {
        chart.automatic = true;
    }
    const MessageTable& m = messages;
    chart.caption = m[Msg::Draws] + ": " + std::to_string(walk.counted) + "     " +
                    m[kind.captionWord] + " " + m[Msg::Found] + " : " + std::to_string(found);
    return result;
}

} // namespace tessaro
