/*
 * Builds the weighted number pool that tips are drawn from: each enabled preference reads a
 * statistic chart and appends numbers, or whole runs of consecutive numbers, to the pool, several
 * times when a number should weigh more, and reports its step and range in status panel 1.
 * buildNumberPool fixes the order: group preferences, frequency and overdue, neighbours, then base
 * numbers, removals and compaction. With editPoolFirst set, the pool's counts become the weights
 * of a NumberSelection window. fillSelection and rebuildFromSelection translate between pool slots
 * 1..last and the window's 1..49 arrays.
 */
#include "model/PoolBuilder.h"

#include "analysis/GenerationSettings.h"
#include "base/OwnText.h"
#include "base/Text.h"
#include "model/NumberSelection.h"
#include "model/StatisticRun.h"
#include "model/TipSheet.h"
#include "model/Wording.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tessaro {

namespace {

using G = GenerationSettings;

/// Rounds to the nearest integer, halves to the even neighbour (the default rounding mode).
int nearest(double x) {
    // Example: 12.5 gives 12 and 13.5 gives 14, so a limit on a half can round either way.
    return static_cast<int>(std::nearbyint(x));
}

/// The bar of number or starting number n (bar n - 1); a missing bar reads as 0.
int bar(const StatChart& chart, int n) {
    // An n below 1 wraps to a huge index, so it also reads as 0 instead of indexing out of range.
    const auto k = static_cast<size_t>(n - 1);
    return k < chart.points.size() ? chart.points[k].y : 0;
}

// Writes to panel 1, the same panel showRange uses, so each range replaces its step's caption.
void showStep(MainState& state, Msg message) {
    state.setStatus(1, state.wording.messages.get(Msg::PoolStepPrefix) + " " +
                           state.wording.messages.get(message));
}

/// "Min: low  Max: high  count"; some passes write " Max: " with one blank.
void showRange(MainState& state, int low, int high, const NumberPool& pool, bool oneBlank) {
    const std::string lowText = std::to_string(low);
    const std::string highText = std::to_string(high);
    const std::string count = std::to_string(pool.count);
    state.setStatus(1, oneBlank ? ownText("Min: %1 Max: %2  %3", {lowText, highText, count})
                                : ownText("Min: %1  Max: %2  %3", {lowText, highText, count}));
}

// The two member pointers name the settings flags that switch this step on; a group starting at n
// covers n..n+size-1, so the quadruple starting at 46 is 46, 47, 48 and 49.
struct GroupStep {
    bool G::*frequent;
    bool G::*rarest;
    StatisticKind statistic;
    Msg message;
    int size;      ///< numbers per group
    int lastStart; ///< highest starting number walked
};

constexpr std::array<GroupStep, 3> kGroupSteps = {{
    {&G::preferFrequentPairs, &G::preferRarePairs, StatisticKind::Pairs, Msg::PoolStepPairs, 2, 47},
    {&G::preferFrequentTriples, &G::preferRareTriples, StatisticKind::Triples, Msg::PoolStepTriples,
     3, 45},
    {&G::preferFrequentQuadruples, &G::preferRareQuadruples, StatisticKind::Quadruples,
     Msg::PoolStepQuadruples, 4, 46},
}};

/// Appends every group whose bar lies in (low, high].
void appendGroups(const StatChart& chart, const GroupStep& step, int low, int high,
                  NumberPool& pool) {
    // The interval is open at low, so a bar equal to low is left out; for the rare pass low is 0,
    // which leaves out groups with no occurrences.
    for (int n = 1; n <= step.lastStart; ++n) {
        const int y = bar(chart, n);
        if (low < y && y <= high) {
            for (int k = 0; k < step.size; ++k) {
                pool.append(n + k);
            }
        }
    }
}

void groupPreferences(MainState& state, const History& history, NumberPool& pool) {
    for (const GroupStep& step : kGroupSteps) {
        // Reads the flag this table row points at in the current settings.
        const bool frequent = state.settings.*step.frequent;
        const bool rarest = state.settings.*step.rarest;
        if (!frequent && !rarest) {
            continue;
        }
        showStep(state, step.message);
        const StatChart chart = showStatistic(state, step.statistic, history);
        const double axisMax = chart.axisMax();
        const double axisMin = chart.axisMin();
        if (frequent) {
            // The top 30 % of the axis range: with axisMin 10 and axisMax 40, low is 31 and high
            // is 40, so groups with bars 32..40 are appended.
            const int low = nearest(axisMax - 0.3 * (axisMax - axisMin));
            const int high = nearest(axisMax);
            showRange(state, low, high, pool, false);
            appendGroups(chart, step, low, high, pool);
        }
        if (rarest) {
            // The bottom 30 % above zero: with the same axis, high is 19 and bars 1..19 qualify.
            const int high = nearest(axisMin + 0.3 * (axisMax - axisMin));
            showRange(state, 0, high, pool, step.size == 4); // one blank for quadruples
            appendGroups(chart, step, 0, high, pool);
        }
    }
}

/// Appends `times` times every number whose bar lies in [low, high].
void appendShare(const StatChart& chart, int low, int high, int times, NumberPool& pool) {
    for (int n = 1; n <= 49; ++n) {
        const int y = bar(chart, n);
        if (low <= y && y <= high) {
            for (int k = 0; k < times; ++k) {
                pool.append(n);
            }
        }
    }
}

/// Two passes over the top share p %: twice for the top p %, once more for the top p/2 %.
void appendTopShare(MainState& state, const StatChart& chart, int p, bool firstPassOneBlank,
                    NumberPool& pool) {
    const double axisMax = chart.axisMax();
    const double range = axisMax - chart.axisMin();
    const int high = nearest(axisMax);
    // Example p = 20, axis 50..100: bars 90..100 are appended twice, then bars 95..100 once more,
    // so the very top counts three times.
    int low = nearest(axisMax - p / 100.0 * range);
    showRange(state, low, high, pool, firstPassOneBlank);
    appendShare(chart, low, high, 2, pool);
    low = nearest(axisMax - p / 200.0 * range);
    showRange(state, low, high, pool, false);
    appendShare(chart, low, high, 1, pool);
}

void frequencyAndOverdue(MainState& state, const History& history, NumberPool& pool) {
    const G& s = state.settings;
    if (s.preferFrequentNumbers || s.preferRareNumbers) {
        // One count serves both preferences.
        showStep(state, Msg::NumberDistribution);
        const StatChart frequency = showStatistic(state, StatisticKind::Frequency, history);
        if (s.preferFrequentNumbers) {
            appendTopShare(state, frequency, s.frequentSharePercent, false, pool);
        }
        if (s.preferRareNumbers) {
            const double axisMin = frequency.axisMin();
            const double range = frequency.axisMax() - axisMin;
            // Mirrors appendTopShare from the bottom of the axis, so numbers nearest the minimum
            // end up three times in the pool.
            const int low = nearest(axisMin);
            int high = nearest(axisMin + s.rareSharePercent / 100.0 * range);
            showRange(state, low, high, pool, false);
            appendShare(frequency, low, high, 2, pool);
            high = nearest(axisMin + s.rareSharePercent / 200.0 * range);
            showRange(state, low, high, pool, false);
            appendShare(frequency, low, high, 1, pool);
        }
    }
    if (s.preferOverdueNumbers) {
        showStep(state, Msg::PoolStepOverdue);
        const StatChart overdue = showStatistic(state, StatisticKind::Overdue, history);
        appendTopShare(state, overdue, s.overdueSharePercent, true, pool);
    }
}

void appendNeighbours(MainState& state, const RecentDraws& recent, NumberPool& pool) {
    showStep(state, Msg::PoolStepNeighbours);
    // Each neighbour goes in four times; the guards keep 0 and 50 out, so 1 only adds 2 and 49
    // only adds 48.
    for (const int v : recent.draws[0]) {
        for (int k = 0; v > 1 && k < 4; ++k) {
            pool.append(v - 1);
        }
        for (int k = 0; v < 49 && k < 4; ++k) {
            pool.append(v + 1);
        }
    }
}

} // namespace

void fillSelection(const NumberPool& pool, NumberSelection& selection) {
    // Slots hold uint8_t values, so 256 counters take any slot content without a range check.
    std::array<int, 256> counts{};
    for (int32_t s = 1; s <= pool.last; ++s) {
        ++counts[pool.slots[static_cast<size_t>(s)]];
    }
    for (size_t n = 1; n <= 49; ++n) {
        // A number absent from the pool comes unticked with weight "0"; the window shows the
        // pool's count as each box's weight.
        selection.ticked[n] = counts[n] > 0;
        selection.weight[n] = std::to_string(counts[n]);
    }
}

void rebuildFromSelection(NumberPool& pool, const NumberSelection& selection) {
    pool.clear();
    // Slots are used from 1, so the highest usable index is kSlots - 1.
    constexpr int32_t kTop = NumberPool::kSlots - 1;
    for (size_t n = 1; n <= 49; ++n) {
        if (!selection.ticked[n]) {
            continue;
        }
        const auto parsed = toInt(selection.weight[n]);
        // A weight that is no whole number, or 0, counts as 1.
        int64_t w = parsed ? *parsed : 0;
        if (w == 0) {
            w = 1;
        }
        // Filling starts at slot 1; a full pool drops the rest.
        for (int64_t k = 0; k <= w && pool.count < kTop; ++k) {
            ++pool.count;
            pool.slots[static_cast<size_t>(pool.count)] = static_cast<uint8_t>(n);
        }
    }
    // Readers walk slots 1..last, so last must follow the rebuilt count.
    pool.last = pool.count;
}

PoolOutcome buildNumberPool(MainState& state, const History& history, const RecentDraws& recent,
                            NumberPool& pool) {
    PoolOutcome outcome = PoolOutcome::Ready;
    pool.clear();
    groupPreferences(state, history, pool);
    frequencyAndOverdue(state, history, pool);
    if (state.settings.preferLastDrawNeighbours) {
        appendNeighbours(state, recent, pool);
    }
    appendBaseNumbers(pool, state.settings.onlyPreferredNumbers);
    applyRemovals(pool, state.settings, recent);
    compactPool(pool);

    if (state.settings.editPoolFirst) {
        state.showPage(Page::TipSheet);
        NumberSelection selection; // a fresh window in its design state, list mode
        fillSelection(pool, selection);
        // Ok keeps the pool built above, Retry replaces it with the ticks and weights the user
        // edited, and any other result abandons the build.
        switch (state.host->showNumberSelection(selection)) {
        case ModalResult::Ok:
            break;
        case ModalResult::Retry:
            rebuildFromSelection(pool, selection);
            break;
        default:
            outcome = PoolOutcome::Abandoned;
            break;
        }
    }
    return outcome;
}

} // namespace tessaro
