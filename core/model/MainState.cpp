/*
 * Keeps the main window's parts in one heap block, built with the host's today, and binds the
 * public references into it; m_parts is declared first, so it exists before any reference is
 * bound. Each setter stores the text in the view before telling the host, and a status on panel 1
 * also goes through setMessage.
 */
#include "model/MainState.h"

#include "analysis/GenerationSettings.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/RunState.h"
#include "model/SheetHistory.h"
#include "model/StoredOptions.h"
#include "model/TipSheet.h"
#include "model/View.h"
#include "model/Wording.h"

namespace tessaro {

struct MainState::Parts {
    // The date window is the one part built from a value: the host's today when the state is made.
    explicit Parts(double today) : window(today) {}

    Files files;
    StoredOptions options;
    GenerationSettings settings;
    DateWindow window;
    CurrentDraw draw;
    TipSheet sheet;
    SheetHistory sheetHistory;
    View view;
    Wording wording;
    RunState run;
};

MainState::MainState(Host& h)
    : m_parts(std::make_unique<Parts>(h.today())), host(&h), files(m_parts->files),
      options(m_parts->options), settings(m_parts->settings), window(m_parts->window),
      draw(m_parts->draw), sheet(m_parts->sheet), sheetHistory(m_parts->sheetHistory),
      view(m_parts->view), wording(m_parts->wording), run(m_parts->run) {}

MainState::~MainState() = default;

void MainState::setStatus(int panel, std::string text) {
    // The panel number indexes the view's status array directly, so callers pass 0 or 1.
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
