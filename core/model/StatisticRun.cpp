// The chart-page statistics: each counts through analysis/Statistics.h and then shows what the
// window shows: the chart in Series2, the dates and fields its rule leaves, and for most the
// "Diagramm" page.
#include "model/StatisticRun.h"

#include "analysis/GenerationSettings.h"
#include "base/Text.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Evaluation.h"
#include "model/TicketCheck.h"
#include "model/TipSheet.h"
#include "model/View.h"
#include "model/Wording.h"

#include <iterator>
#include <vector>

namespace tessaro {

namespace {

/// Counts the statistic over the snapshot and shows it: Series2 becomes the active series in
/// place of Series1, the chart can be counted again over the same window, and windowStart keeps
/// the window's start. Returns what was counted.
template <typename Count, typename... Options>
auto countAndShow(MainState& state, const History& history, Count count, Options... options) {
    const HistoryWindow window = statisticsWindow(state);
    auto result = count(history.records(), window, options..., state.wording.messages);
    state.view.statisticSeriesActive = true;
    state.view.otherSeriesActive = false;
    state.view.chart = result.chart;
    state.view.chartRecount = [=](std::span<const DrawRecord> records,
                                  const MessageTable& messages) {
        return count(records, window, options..., messages).chart;
    };
    state.window.windowStart = result.start;
    return result;
}

StatChart showFrequency(MainState& state, const History& history) {
    state.view.valueMarks = false;
    const StatResult r = countAndShow(state, history, numberFrequency);
    state.window.windowEnd = state.window.chosenDatePicker.date;
    return r.chart;
}

StatChart showOverdue(MainState& state, const History& history) {
    const StatResult r = countAndShow(state, history, overdueNumbers);
    state.window.windowEnd = state.window.chosenDatePicker.date;
    state.showPage(Page::Chart);
    return r.chart;
}

template <GroupSize size> StatChart showGroups(MainState& state, const History& history) {
    const GroupResult r = countAndShow(state, history, numberGroups, size);
    if constexpr (size != GroupSize::Pairs) {
        state.window.windowEnd = state.window.chosenDatePicker.date;
    }
    // The check results end as the ticket check of the last run tested against the last
    // counted draw leaves them; without a counted draw they keep their values.
    if (r.last) {
        state.draw.numbers = drawNumbers(*r.last);
        checkTipTexts(state, r.lastRun);
    }
    state.showPage(Page::Chart);
    return r.chart;
}

StatChart showCrossSums(MainState& state, const History& history) {
    const StatResult r = countAndShow(state, history, crossSums);
    state.window.windowEnd = state.window.chosenDatePicker.date;
    return r.chart;
}

template <PerDrawProperty property>
StatChart showPerDraw(MainState& state, const History& history) {
    const StatResult r = countAndShow(state, history, numbersPerDraw, property);
    if (r.last) {
        state.draw.numbers = drawNumbers(*r.last);
    }
    state.showPage(Page::Chart);
    return r.chart;
}

StatChart showSuperzahl(MainState& state, const History& history) {
    const StatResult r = countAndShow(state, history, superzahlOverdue);
    state.showPage(Page::Chart);
    return r.chart;
}

/// The sheet's numbers slot by slot; the first slot that holds no whole number (an empty slot)
/// ends the list.
std::vector<int> sheetNumbers(const TipSheet& sheet) {
    std::vector<int> numbers;
    for (const TipRow& row : sheet.rows) {
        for (const std::string& slot : row.slots) {
            const auto n = toInt(slot);
            if (!n) {
                return numbers;
            }
            numbers.push_back(*n);
        }
    }
    return numbers;
}

} // namespace

HistoryWindow statisticsWindow(const MainState& state) {
    return {state.window.chartStartPicker.date, state.window.chosenDatePicker.date,
            state.settings.saturdayDraws, state.settings.wednesdayDraws};
}

namespace {

constexpr StatisticEntry kStatistics[] = {
    {StatisticKind::Frequency, "frequency", showFrequency},
    {StatisticKind::Overdue, "overdue", showOverdue},
    {StatisticKind::Pairs, "pairs", showGroups<GroupSize::Pairs>},
    {StatisticKind::Triples, "triples", showGroups<GroupSize::Triples>},
    {StatisticKind::Quadruples, "quadruples", showGroups<GroupSize::Quadruples>},
    {StatisticKind::CrossSums, "crosssums", showCrossSums},
    {StatisticKind::Primes, "primes", showPerDraw<PerDrawProperty::Prime>},
    {StatisticKind::Odd, "odd", showPerDraw<PerDrawProperty::Odd>},
    {StatisticKind::Even, "even", showPerDraw<PerDrawProperty::Even>},
    {StatisticKind::Superzahl, "superzahl", showSuperzahl},
};

constexpr bool inKindOrder() {
    for (size_t i = 0; i < std::size(kStatistics); ++i) {
        if (static_cast<size_t>(kStatistics[i].kind) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inKindOrder()); // the table is looked up by kind

} // namespace

std::span<const StatisticEntry> statistics() {
    return kStatistics;
}

const StatisticEntry& statistic(StatisticKind kind) {
    return kStatistics[static_cast<size_t>(kind)];
}

const StatisticEntry* statisticNamed(std::string_view name) {
    for (const StatisticEntry& entry : kStatistics) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

Status showStatistic(MainState& state, StatisticKind kind) {
    if (kind == StatisticKind::Frequency) {
        state.view.valueMarks = false; // also when the draw file cannot be read
    }
    BusyCursor busy(*state.host);
    History history;
    if (Status s = loadHistory(state, history); !s) {
        return s;
    }
    statistic(kind).show(state, history);
    return Status::Ok();
}

StatChart showStatistic(MainState& state, StatisticKind kind, const History& history) {
    BusyCursor busy(*state.host);
    return statistic(kind).show(state, history);
}

void distributionChart(MainState& state) {
    BusyCursor busy(*state.host);
    state.view.statisticSeriesActive = true;
    state.view.otherSeriesActive = false;
    state.view.chart = numberDistribution(sheetNumbers(state.sheet), state.wording.messages);
    state.view.chartRecount = [numbers = sheetNumbers(state.sheet)](std::span<const DrawRecord>,
                                                                    const MessageTable& messages) {
        return numberDistribution(numbers, messages);
    };
    state.showPage(Page::Chart);
}

} // namespace tessaro
