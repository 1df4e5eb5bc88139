// The chart-page statistics as handlers: each counts through analysis/Statistics.h and then
// shows what the window shows: the chart in Series2, the dates and fields its rule leaves, and
// for most the "Diagramm" page.
#include "model/StatisticRun.h"

#include "base/Text.h"
#include "model/Evaluation.h"
#include "model/TicketCheck.h"

#include <vector>

namespace tessaro {

namespace {

using Show = void (*)(MainState&, const History&);

/// Runs a statistic under the busy cursor over a snapshot read for it alone. When the draw
/// file cannot be read nothing of the state changes and the error is returned.
Status overOwnSnapshot(MainState& state, Show show) {
    BusyCursor busy(*state.host);
    History history;
    if (Status s = loadHistory(state, history); !s) {
        return s;
    }
    show(state, history);
    return Status::Ok();
}

/// Runs a statistic under the busy cursor over the operation's snapshot.
Status overSnapshot(MainState& state, const History& history, Show show) {
    BusyCursor busy(*state.host);
    show(state, history);
    return Status::Ok();
}

/// Makes Series2 the active series in place of Series1, shows the chart and keeps the window's
/// start in windowStart.
void showChart(MainState& state, StatResult& result, ChartRecount recount) {
    state.view.statisticSeriesActive = true;
    state.view.otherSeriesActive = false;
    state.view.chart = std::move(result.chart);
    state.view.chartRecount = std::move(recount);
    state.window.windowStart = result.start;
}

/// The statistic's chart again, over the window it counted.
template <typename Statistic, typename... Options>
ChartRecount recountOf(Statistic statistic, const HistoryWindow& window, Options... options) {
    return [=](std::span<const DrawRecord> records, const MessageTable& messages) {
        return statistic(records, window, options..., messages).chart;
    };
}

void showFrequency(MainState& state, const History& history) {
    state.view.valueMarks = false;
    const HistoryWindow window = statisticsWindow(state);
    StatResult r = numberFrequency(history.records(), window, state.wording.messages);
    showChart(state, r, recountOf(numberFrequency, window));
    state.window.windowEnd = state.window.chosenDatePicker.date;
}

void showOverdue(MainState& state, const History& history) {
    const HistoryWindow window = statisticsWindow(state);
    StatResult r = overdueNumbers(history.records(), window, state.wording.messages);
    showChart(state, r, recountOf(overdueNumbers, window));
    state.window.windowEnd = state.window.chosenDatePicker.date;
    state.showPage(Page::Chart);
}

template <GroupSize size> void showGroups(MainState& state, const History& history) {
    const HistoryWindow window = statisticsWindow(state);
    GroupResult r = numberGroups(history.records(), window, size, state.wording.messages);
    showChart(state, r, recountOf(numberGroups, window, size));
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
}

void showCrossSums(MainState& state, const History& history) {
    const HistoryWindow window = statisticsWindow(state);
    StatResult r = crossSums(history.records(), window, state.wording.messages);
    showChart(state, r, recountOf(crossSums, window));
    state.window.windowEnd = state.window.chosenDatePicker.date;
}

template <PerDrawProperty property> void showPerDraw(MainState& state, const History& history) {
    const HistoryWindow window = statisticsWindow(state);
    StatResult r = numbersPerDraw(history.records(), window, property, state.wording.messages);
    showChart(state, r, recountOf(numbersPerDraw, window, property));
    if (r.last) {
        state.draw.numbers = drawNumbers(*r.last);
    }
    state.showPage(Page::Chart);
}

void showSuperzahl(MainState& state, const History& history) {
    const HistoryWindow window = statisticsWindow(state);
    StatResult r = superzahlOverdue(history.records(), window, state.wording.messages);
    showChart(state, r, recountOf(superzahlOverdue, window));
    state.showPage(Page::Chart);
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

Status frequencyChart(MainState& state) {
    state.view.valueMarks = false; // also when the draw file cannot be read
    return overOwnSnapshot(state, showFrequency);
}
Status frequencyChart(MainState& state, const History& history) {
    return overSnapshot(state, history, showFrequency);
}

Status overdueChart(MainState& state) {
    return overOwnSnapshot(state, showOverdue);
}
Status overdueChart(MainState& state, const History& history) {
    return overSnapshot(state, history, showOverdue);
}

Status pairsChart(MainState& state) {
    return overOwnSnapshot(state, showGroups<GroupSize::Pairs>);
}
Status pairsChart(MainState& state, const History& history) {
    return overSnapshot(state, history, showGroups<GroupSize::Pairs>);
}

Status triplesChart(MainState& state) {
    return overOwnSnapshot(state, showGroups<GroupSize::Triples>);
}
Status triplesChart(MainState& state, const History& history) {
    return overSnapshot(state, history, showGroups<GroupSize::Triples>);
}

Status quadruplesChart(MainState& state) {
    return overOwnSnapshot(state, showGroups<GroupSize::Quadruples>);
}
Status quadruplesChart(MainState& state, const History& history) {
    return overSnapshot(state, history, showGroups<GroupSize::Quadruples>);
}

Status crossSumsChart(MainState& state) {
    return overOwnSnapshot(state, showCrossSums);
}
Status crossSumsChart(MainState& state, const History& history) {
    return overSnapshot(state, history, showCrossSums);
}

Status primesChart(MainState& state) {
    return overOwnSnapshot(state, showPerDraw<PerDrawProperty::Prime>);
}
Status primesChart(MainState& state, const History& history) {
    return overSnapshot(state, history, showPerDraw<PerDrawProperty::Prime>);
}

Status oddChart(MainState& state) {
    return overOwnSnapshot(state, showPerDraw<PerDrawProperty::Odd>);
}
Status oddChart(MainState& state, const History& history) {
    return overSnapshot(state, history, showPerDraw<PerDrawProperty::Odd>);
}

Status evenChart(MainState& state) {
    return overOwnSnapshot(state, showPerDraw<PerDrawProperty::Even>);
}
Status evenChart(MainState& state, const History& history) {
    return overSnapshot(state, history, showPerDraw<PerDrawProperty::Even>);
}

Status superzahlChart(MainState& state) {
    return overOwnSnapshot(state, showSuperzahl);
}
Status superzahlChart(MainState& state, const History& history) {
    return overSnapshot(state, history, showSuperzahl);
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
