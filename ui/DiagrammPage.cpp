/*
 * Builds the "Diagramm" page: a strip of tool buttons 30 pixels high that holds the chart start
 * date, and the ChartView under it. The date field writes chartStartPicker in the state, each
 * button passes a StatisticKind to onClick, and render() copies the start date and view.chart back
 * into the widgets.
 */
#include "DiagrammPage.h"

#include "Binding.h"
#include "ChartView.h"
#include "DateField.h"
#include "Scaling.h"
#include "model/DateWindow.h"
#include "model/StatisticRun.h"
#include "model/View.h"

#include <QDateEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace tessaro::ui {

namespace {

// Design geometry of the page (559 x 434): a tool bar strip on top, the chart under it.
constexpr int kPageWidth = 559;
constexpr int kPageHeight = 434;
constexpr int kToolBarHeight = 30;

} // namespace

DiagrammPage::DiagrammPage(PageContext& context, QWidget* parent)
    : ModelPage(parent), m_context(context) {
    setObjectName("Diagramm");
    setFont(QFont("Arial", 8));

    m_startDate = new DateField(this);
    m_startDate->setObjectName("DateTimePicker2");
    m_startDate->setDisplayFormat("dd.MM.yyyy");
    m_startDate->setCalendarPopup(true);
    // The lowest date is taken from the state once; render() sets only the date.
    m_startDate->setMinimumDate(toQDate(context.state().window.chartStartPicker.minDate));
    m_startDate->setGeometry(4, 4, 100, 22);
    connect(m_startDate, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        m_context.state().window.chartStartPicker.set(toDayNumber(date));
    });

    auto* frequency = new QToolButton(this);
    frequency->setObjectName("SpeedButton2");
    frequency->setIcon(chartIcon());
    frequency->setToolTip("Verteilung der gezogenen Zahlen");
    frequency->setGeometry(112, 3, 24, 24);
    onClick(frequency, m_context, StatisticKind::Frequency);

    struct ToolButton {
        const char* name;
        const char* caption;
        int x;
        int width;
        StatisticKind kind;
    };
    const ToolButton buttons[] = {
        {"ToolButton5", "Ausstehende", 142, 80, StatisticKind::Overdue},
        // Wider than the German needs: the translations of "2er" and "QS" are longer.
        {"ToolButton2", "2er", 226, 56, StatisticKind::Pairs},
        {"ToolButton3", "3er", 286, 56, StatisticKind::Triples},
        {"ToolButton4", "4er", 346, 56, StatisticKind::Quadruples},
        {"SpeedButton9", "QS", 406, 44, StatisticKind::CrossSums},
    };
    // Each entry becomes a push button at y 3 in the strip, at its own x and width.
    for (const ToolButton& b : buttons) {
        auto* button = new QPushButton(b.caption, this);
        button->setObjectName(b.name);
        button->setGeometry(b.x, 3, b.width, 24);
        onClick(button, m_context, b.kind);
    }

    m_chart = new ChartView(this);
    // Design placement before scaling: the chart starts at y 30 and is 559 wide and 434-30 = 404
    // high.
    m_chart->setGeometry(0, kToolBarHeight, kPageWidth, kPageHeight - kToolBarHeight);
    Scaling::fillParent(m_chart);
    // Called last because render() uses both m_startDate and m_chart; this way the page shows the
    // state's date and chart from the start.
    render();
}

void DiagrammPage::resizeEvent(QResizeEvent* event) {
    ModelPage::resizeEvent(event);
    Scaling::fill(m_chart);
}

void DiagrammPage::render() {
    const MainState& state = m_context.state();
    {
        // The date is set each time without a comparison; the blocker keeps dateChanged from
        // writing the same date back into the state.
        const QSignalBlocker block(m_startDate);
        m_startDate->setDate(toQDate(state.window.chartStartPicker.date));
    }
    m_chart->setStatChart(state.view.chart);
}

} // namespace tessaro::ui
