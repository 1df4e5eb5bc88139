// The bar chart Chart1 as a view of a StatChart: one stacked bar per point, coloured by the
// point's colour (green by default), the vertical range fixed or automatic as the record says,
// the caption under the bottom axis, a legend for charts that name their colours, the record's
// notice in place of the bars, and the bar's value as a tooltip while the pointer is on it.
#pragma once

#include "analysis/StatChart.h"

#include <QChartView>
#include <QIcon>
#include <QString>

class QBarSet;
class QGraphicsSimpleTextItem;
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
    /// The vertical range drawn: the record's range, widened by 1 when it has no height, and
    /// starting at the axis step below its smallest value (not below 0), so that the smallest
    /// bar has a height too. The record keeps its range: only the drawing starts lower.
    static std::pair<double, double> displayRange(const StatChart& chart);
    /// The bar under the pointer (-1: none).
    int hoveredBar() const { return m_hovered; }
    /// The notice shown in place of the bars (empty: bars are shown).
    QString noticeText() const;

protected:
    /// The window scales fonts of widgets only; the chart's texts follow the view's font.
    void changeEvent(QEvent* event) override;
    /// A resting pointer asks the chart's scene for a tooltip, which it answers with none and
    /// so would hide the bar's value; the bar under the pointer answers instead.
    bool viewportEvent(QEvent* event) override;

private:
    void applyFont();
    void barHovered(bool status, int index, QBarSet* set);
    void showBarTip(const QPoint& globalPos);
    void placeNotice();

    QStackedBarSeries* m_series = nullptr;
    QCategoryAxis* m_bottom = nullptr;
    QValueAxis* m_left = nullptr;
    QGraphicsSimpleTextItem* m_notice = nullptr;
    StatChart m_shown;
    bool m_hasShown = false;
    int m_hovered = -1;
};

/// A small bar-chart picture for the buttons that open a statistic.
QIcon chartIcon();

} // namespace tessaro::ui
