// The "Diagramm" page: the bar chart Chart1 rendering the model's StatChart, and its tool bar
// with the chart start date and the statistic buttons.
#pragma once

#include "PageContext.h"

class QDateEdit;

namespace tessaro::ui {

class ChartView;

class DiagrammPage : public ModelPage {
public:
    DiagrammPage(PageContext& context, QWidget* parent);
    void render() override;

protected:
    /// The chart takes the page's whole width and the height under the tool bar.
    void resizeEvent(QResizeEvent* event) override;

private:
    PageContext& m_context;
    QDateEdit* m_startDate = nullptr;
    ChartView* m_chart = nullptr;
};

} // namespace tessaro::ui
