#include "model/MainState.h"

namespace tessaro {

MainState::MainState(Host& h) : host(&h), window(h.today()) {}

void MainState::setStatus(int panel, std::string text) {
    auto& slot = view.status[static_cast<size_t>(panel)];
    slot = std::move(text);
    host->statusChanged(panel, slot);
    if (panel == 1) {
        setMessage(slot);
    }
}

void MainState::setMessage(std::string text) {
    view.message = std::move(text);
    host->messageChanged(view.message);
}

void MainState::showPage(Page page) {
    // An analysis stays on the page it was started from, where its stop button is, however
    // often its passes run the generator and the statistics.
    if (run.analysisActive) {
        return;
    }
    view.visiblePage = page;
    host->showPage(page);
}

} // namespace tessaro
