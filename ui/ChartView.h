// The bar chart Chart1 as a view of a StatChart: one stacked bar per point, coloured by the
// point's colour (green by default), the vertical range fixed or automatic as the record says,
// the caption under the bottom axis and the bar's value as a tooltip on hover.
#pragma once

#include "analysis/StatChart.h"

#include <QChartView>
#include <QIcon>
#include <QString>

class QBarSet;
class QCategoryAxis;
class QStackedBarSeries;
class QValueAxis;

namespace tessaro::ui {

class ChartView : public QChartView {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent);

    /// Shows the chart; does nothing when it equals the one already shown.
    void setStatChart(const StatChart& chart);
    /// The hover text of bar `index` ("x: y"); empty for an index without a point.
    QString barText(int index) const;
    /// The x values labelled under the bars.
    QStringList bottomLabels() const;
    /// The vertical range drawn: the record's range, widened by 1 when it has no height.
    static std::pair<double, double> displayRange(const StatChart& chart);

protected:
    /// The window scales fonts of widgets only; the chart's texts follow the view's font.
    void changeEvent(QEvent* event) override;

private:
    void applyFont();
    void barHovered(bool status, int index, QBarSet* set);

    QStackedBarSeries* m_series = nullptr;
    QCategoryAxis* m_bottom = nullptr;
    QValueAxis* m_left = nullptr;
    StatChart m_shown;
    bool m_hasShown = false;
};

/// A small bar-chart picture for the buttons that open a statistic.
QIcon chartIcon();

} // namespace tessaro::ui
