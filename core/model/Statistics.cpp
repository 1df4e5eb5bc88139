// The chart-page statistics as handlers: each counts through analysis/Statistics.h and then
// shows what the window shows: the chart in Series2, the dates and fields its rule leaves, and
// for most the "Diagramm" page.
#include "model/Statistics.h"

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
/// start in aktDatum.
void showChart(MainState& state, StatResult& result, ChartRecount recount) {
    state.series2Active = true;
    state.series1Active = false;
    state.chart = std::move(result.chart);
    state.chartRecount = std::move(recount);
    state.aktDatum = result.start;
}

/// The statistic's chart again, over the window it counted.
template <typename Statistic, typename... Options>
ChartRecount recountOf(Statistic statistic, const HistoryWindow& window, Options... options) {
    return [=](std::span<const DrawRecord> records, const MessageTable& messages) {
        return statistic(records, window, options..., messages).chart;
    };
}

void showFrequency(MainState& state, const History& history) {
    state.valueMarks = false;
    const HistoryWindow window = statisticsWindow(state);
    StatResult r = numberFrequency(history.records(), window, state.messages);
    showChart(state, r, recountOf(numberFrequency, window));
    state.dfb = state.DateTimePicker1.date;
}

void showOverdue(MainState& state, const History& history) {
    const HistoryWindow window = statisticsWindow(state);
    StatResult r = overdueNumbers(history.records(), window, state.messages);
    showChart(state, r, recountOf(overdueNumbers, window));
    state.dfb = state.DateTimePicker1.date;
    state.showPage(Page::Diagramm);
}

template <GroupSize size> void showGroups(MainState& state, const History& history) {
    const HistoryWindow window = statisticsWindow(state);
    GroupResult r = numberGroups(history.records(), window, size, state.messages);
    showChart(state, r, recountOf(numberGroups, window, size));
    if constexpr (size != GroupSize::Pairs) {
        state.dfb = state.DateTimePicker1.date;
    }
    // The check results end as the ticket check of the last run tested against the last
    // counted draw leaves them; without a counted draw they keep their values.
    if (r.last) {
        state.Zahl = drawNumbers(*r.last);
        Zettelcheck(state, r.lastRun);
    }
    state.showPage(Page::Diagramm);
}

void showCrossSums(MainState& state, const History& history) {
    const HistoryWindow window = statisticsWindow(state);
    StatResult r = crossSums(history.records(), window, state.messages);
    showChart(state, r, recountOf(crossSums, window));
    state.dfb = state.DateTimePicker1.date;
}

template <PerDrawProperty property> void showPerDraw(MainState& state, const History& history) {
    const HistoryWindow window = statisticsWindow(state);
    StatResult r = numbersPerDraw(history.records(), window, property, state.messages);
    showChart(state, r, recountOf(numbersPerDraw, window, property));
    if (r.last) {
        state.Zahl = drawNumbers(*r.last);
    }
    state.showPage(Page::Diagramm);
}

void showSuperzahl(MainState& state, const History& history) {
    const HistoryWindow window = statisticsWindow(state);
    StatResult r = superzahlOverdue(history.records(), window, state.messages);
    showChart(state, r, recountOf(superzahlOverdue, window));
    state.showPage(Page::Diagramm);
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
    return {state.DateTimePicker2.date, state.DateTimePicker1.date, state.settings.CheckBox16,
            state.settings.CheckBox17};
}

Status SpeedButton2Click(MainState& state) {
    state.valueMarks = false; // also when the draw file cannot be read
    return overOwnSnapshot(state, showFrequency);
}
Status SpeedButton2Click(MainState& state, const History& history) {
    return overSnapshot(state, history, showFrequency);
}

Status Button5Click(MainState& state) {
    return overOwnSnapshot(state, showOverdue);
}
Status Button5Click(MainState& state, const History& history) {
    return overSnapshot(state, history, showOverdue);
}

Status Button2Click(MainState& state) {
    return overOwnSnapshot(state, showGroups<GroupSize::Pairs>);
}
Status Button2Click(MainState& state, const History& history) {
    return overSnapshot(state, history, showGroups<GroupSize::Pairs>);
}

Status Button3Click(MainState& state) {
    return overOwnSnapshot(state, showGroups<GroupSize::Triples>);
}
Status Button3Click(MainState& state, const History& history) {
    return overSnapshot(state, history, showGroups<GroupSize::Triples>);
}

Status Button4Click(MainState& state) {
    return overOwnSnapshot(state, showGroups<GroupSize::Quadruples>);
}
Status Button4Click(MainState& state, const History& history) {
    return overSnapshot(state, history, showGroups<GroupSize::Quadruples>);
}

Status SpeedButton9Click(MainState& state) {
    return overOwnSnapshot(state, showCrossSums);
}
Status SpeedButton9Click(MainState& state, const History& history) {
    return overSnapshot(state, history, showCrossSums);
}

Status Button9Click(MainState& state) {
    return overOwnSnapshot(state, showPerDraw<PerDrawProperty::Prime>);
}
Status Button9Click(MainState& state, const History& history) {
    return overSnapshot(state, history, showPerDraw<PerDrawProperty::Prime>);
}

Status Button10Click(MainState& state) {
    return overOwnSnapshot(state, showPerDraw<PerDrawProperty::Odd>);
}
Status Button10Click(MainState& state, const History& history) {
    return overSnapshot(state, history, showPerDraw<PerDrawProperty::Odd>);
}

Status Button11Click(MainState& state) {
    return overOwnSnapshot(state, showPerDraw<PerDrawProperty::Even>);
}
Status Button11Click(MainState& state, const History& history) {
    return overSnapshot(state, history, showPerDraw<PerDrawProperty::Even>);
}

Status Button8Click(MainState& state) {
    return overOwnSnapshot(state, showSuperzahl);
}
Status Button8Click(MainState& state, const History& history) {
    return overSnapshot(state, history, showSuperzahl);
}

void Button6Click(MainState& state) {
    BusyCursor busy(*state.host);
    state.series2Active = true;
    state.series1Active = false;
    state.chart = numberDistribution(sheetNumbers(state.sheet), state.messages);
    state.chartRecount = [numbers = sheetNumbers(state.sheet)](std::span<const DrawRecord>,
                                                               const MessageTable& messages) {
        return numberDistribution(numbers, messages);
    };
    state.showPage(Page::Diagramm);
}

} // namespace tessaro
