#include "model/MainState.h"

namespace tessaro {

MainState::MainState(Host& h) : host(&h) {
    chosenDatePicker.minDate = earliestPickerDate();
    chartStartPicker.minDate = earliestPickerDate();
    const DayNumber t = host->today();
    chosenDatePicker.date = t;
    windowEnd = t;
    chartStartPicker.date = dayNumber(2015, 10, 7);
    if (chartStartPicker.date > t - 7) {
        chartStartPicker.date = earliestPickerDate();
    }
    windowStart = chartStartPicker.date;
}

void MainState::setStatus(int panel, std::string text) {
    auto& slot = status[static_cast<size_t>(panel)];
    slot = std::move(text);
    host->statusChanged(panel, slot);
    if (panel == 1) {
        setMessage(slot);
    }
}

void MainState::setMessage(std::string text) {
    message = std::move(text);
    host->messageChanged(message);
}

void MainState::showPage(Page page) {
    // An analysis stays on the page it was started from, where its stop button is, however
    // often its passes run the generator and the statistics.
    if (analysisActive) {
        return;
    }
    visiblePage = page;
    host->showPage(page);
}

} // namespace tessaro
