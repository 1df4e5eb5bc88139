#include "model/Search.h"

#include "analysis/GenerationSettings.h"
#include "base/OwnText.h"
#include "base/Text.h"
#include "history/HistoryFilter.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Evaluation.h"
#include "model/TicketCheck.h"
#include "model/TipSheet.h"
#include "model/View.h"
#include "model/Wording.h"

#include <optional>
#include <span>
#include <vector>

namespace tessaro {

namespace {

// The hits label as the search writes it: the row's checkTipTexts result only.
void labelRow(const MainState& state, TipRow& row) {
    row.hits = std::to_string(state.draw.mainHits);
    row.hitsRed = state.draw.mainHits >= 3;
    if (state.draw.bonusHit) {
        row.hits += " + B";
    }
}

} // namespace

Status onSearchTips(MainState& state) {
    // Every find is asked about on its own; at the end one message lists them all, so none is
    // lost behind the next question, and a search without a find says so.
    std::vector<std::string> finds;
    const Status status = searchHistory(state, [&](const MainState& s, int row, int hits) {
        finds.push_back(
            ownText("%1   Tipp %2   %3 Richtige",
                    {formatDate(s.draw.date), std::to_string(row), std::to_string(hits)}));
    });
    if (!status) {
        return status;
    }
    if (finds.empty()) {
        state.setStatus(1, ownText("Tipps in der Datenbank: keine Treffer"));
        // The search covers only the date window; name it, or an old find seems never to be.
        state.host->showMessage(
            ownText("Keine Treffer") + "\n" +
            ownText("Durchsucht: die Ziehungen vom %1 (Startdatum auf der Seite „Diagramm“) bis "
                    "%2 (Datum auf der Seite „Datenbank“)",
                    {formatDate(state.window.chartStartPicker.date),
                     formatDate(state.window.chosenDatePicker.date)}));
        return status;
    }
    const std::string count = finds.size() == 1
                                  ? ownText("1 Treffer")
                                  : ownText("%1 Treffer", {std::to_string(finds.size())});
    state.setStatus(1, ownText("Tipps in der Datenbank: %1", {count}));
    std::string list = ownText("%1 (Datum, Tipp, Richtige):", {count});
    for (const std::string& find : finds) {
        list += "\n" + find;
    }
    state.host->showMessage(list);
    return status;
}

Status searchHistory(MainState& state, const SearchFindObserver& onFind) {
    const std::string answer = state.host
                                   ->inputQuery(state.wording.messages[Msg::StopThresholdPrompt],
                                                state.wording.messages[Msg::TipTest], "6")
                                   .value_or("6");
    const auto threshold = toInt(answer);
    if (!threshold) {
        return Status::Error(ownText("'%1' ist kein gültiger Integerwert", {quoteInput(answer)}));
    }

    History history;
    if (Status st = loadHistory(state, history); !st) {
        return st;
    }
    const std::span<const DrawRecord> records = history.records();
    // The question box shows the normal cursor: the guard is dropped while it is open.
    std::optional<BusyCursor> busy;
    busy.emplace(*state.host);
    state.window.windowStart = state.window.chartStartPicker.date;
    state.window.windowEnd = state.window.chosenDatePicker.date;
    state.draw.mainHits = 0;
    state.view.otherSeriesActive = false;
    state.view.statisticSeriesActive = true;
    state.view.chart.points.clear();

    const HistoryWindow window{state.window.windowStart, state.window.windowEnd,
                               state.settings.saturdayDraws, state.settings.wednesdayDraws};
    for (const DrawRecord& record : records) {
        if (!HistoryFilter(record.date, window, StartRule::Inclusive, WeekdayRule::Strict)) {
            continue;
        }
        loadDraw(state.draw, record);
        showDrawCaption(state.view, state.wording, record.date, mainNumbers(record), record.bonus,
                        CaptionRule::Search);
        for (int r = 1; r <= kRows; ++r) {
            TipRow& row = state.sheet.row(r);
            checkTipTexts(state, row.slots);
            labelRow(state, row);
            if (state.draw.mainHits < *threshold) {
                continue;
            }
            const int hits = state.draw.mainHits;
            (void)checkSheet(state);
            if (onFind) {
                onFind(state, r, hits);
            }
            state.host->repaint();
            const std::string question = state.wording.messages[Msg::HitFoundOn] +
                                         formatDate(state.draw.date) + "   " +
                                         state.wording.messages[Msg::Continue];
            busy.reset();
            if (!state.host->askYesNo(question, state.wording.messages[Msg::DrawFound])) {
                return Status::Ok();
            }
            busy.emplace(*state.host);
        }
    }

    // Ten empty bars: the counts they were meant to show were never collected.
    for (int x = 0; x <= 9; ++x) {
        state.view.chart.points.push_back(ChartPoint{x, 0, std::nullopt});
    }
    return Status::Ok();
}

} // namespace tessaro
