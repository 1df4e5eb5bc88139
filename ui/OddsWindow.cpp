/*
 * Keeps a non-modal dialog holding an OddsView in step with the tip sheet. sheetChanged and a
 * language change only restart a single-shot pause timer while the window is visible; the timer
 * calls refresh, which skips during a generation run and whenever the sorted distinct set of
 * filled rows equals the last one shown. showForSheet clears the shown flag, so opening the window
 * always recounts. A failing oddsOfRows status is shown as a note instead of figures.
 */
#include "OddsWindow.h"

#include "Binding.h"
#include "OddsView.h"
#include "base/OwnText.h"
#include "model/Chances.h"
#include "model/RunState.h"
#include "model/TipSheet.h"

#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tessaro::ui {

namespace {

/// Waits this long after the last change: typing a row counts once, not once per digit.
constexpr int kPauseMs = 150;

// Sorting before unique drops repeated rows and makes the comparison in refresh independent of the
// rows' order on the sheet.
std::vector<NumberMask> distinctRows(std::vector<NumberMask> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace

OddsWindow::OddsWindow(PageContext& context, QWidget* parent)
    : QDialog(parent), m_context(context) {
    setObjectName("OddsWindow");
    setModal(false);
    m_view = new OddsView(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    setFont(QFont("Arial", 9));
    resize(1020, 430);
    m_pause = new QTimer(this);
    m_pause->setSingleShot(true);
    m_pause->setInterval(kPauseMs);
    connect(m_pause, &QTimer::timeout, this, [this] { refresh(); });
}

void OddsWindow::showForSheet() {
    // Forces refresh to recount even when the rows equal the last shown set.
    m_shown = false;
    refresh();
    show();
    raise();
    activateWindow();
}

void OddsWindow::sheetChanged() {
    if (isVisible()) {
        // Each change restarts the timer, so a burst of changes within 150 ms leads to a single
        // refresh.
        m_pause->start();
    }
}

void OddsWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Cleared so the same rows are shown again with texts in the new language.
        m_shown = false;
        sheetChanged();
    }
    QDialog::changeEvent(event);
}

void OddsWindow::refresh() {
    const MainState& state = m_context.state();
    // A generation run rewrites the sheet row by row; its end renders the window again.
    if (state.run.runActive) {
        return;
    }
    setWindowTitle(qs(ownText("Chancen des Tippscheins")));
    std::vector<NumberMask> rows = distinctRows(filledRows(state.sheet));
    if (m_shown && rows == m_shownRows) {
        return;
    }
    // The rows are stored even if counting fails below, so an unchanged failing set is not retried
    // until the rows change.
    m_shownRows = rows;
    m_shown = true;
    OddsReport report;
    if (Status s = oddsOfRows(rows, report); !s) {
        m_view->showNote(qs(s.message()));
        return;
    }
    // Counts only reports that were shown, not notes or skipped refreshes.
    ++m_counts;
    m_view->showReport(report);
}

} // namespace tessaro::ui
