#include "ChartView.h"

#include "Binding.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QEvent>
#include <QGraphicsSimpleTextItem>
#include <QHelpEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>
#include <QPixmap>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tessaro::ui {

namespace {

/// A step of 1, 2 or 5 times a power of ten giving at most about eight ticks over the span.
double tickStep(double span) {
    const double raw = std::max(span / 8.0, 1.0);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 5.0, 10.0}) {
        if (f * power >= raw) {
            return f * power;
        }
    }
    return 10.0 * power;
}

/// Every how many x values the bottom axis is labelled: 1, 2, 5, 10, 20, ... so that at most
/// about 16 labels share the width.
int labelStep(int count) {
    for (int power = 1;; power *= 10) {
        for (int f : {1, 2, 5}) {
            if (count <= 16 * f * power) {
                return f * power;
            }
        }
    }
}

/// The tip stays until the pointer leaves the bar; its own timer would hide it after a while.
constexpr int kTipShowMs = 24 * 60 * 60 * 1000;

} // namespace

ChartView::ChartView(QWidget* parent) : QChartView(parent) {
    setObjectName("Chart1");
    QChart* c = chart();
    c->legend()->hide();
    c->legend()->setAlignment(Qt::AlignTop);
    c->setTitle(QString());
    c->setMargins(QMargins(2, 2, 2, 2));
    c->setBackgroundRoundness(0);
    c->setAnimationOptions(QChart::NoAnimation);

    m_series = new QStackedBarSeries();
    m_series->setObjectName("Series2");
    m_series->setLabelsVisible(false);
    m_series->setBarWidth(0.8);
    connect(m_series, &QStackedBarSeries::hovered, this, &ChartView::barHovered);
    c->addSeries(m_series);

    // Bars sit at the values 0..n-1 of the bottom axis; its labels name the x values of some
    // of them, few enough to stay legible however many bars there are.
    m_bottom = new QCategoryAxis();
    m_bottom->setObjectName("BottomAxis");
    m_bottom->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_bottom->setGridLineVisible(false);
    c->addAxis(m_bottom, Qt::AlignBottom);
    m_series->attachAxis(m_bottom);

    m_left = new QValueAxis();
    m_left->setObjectName("LeftAxis");
    m_left->setLabelFormat("%.0f");
    m_left->setTickType(QValueAxis::TicksDynamic);
    m_left->setTickAnchor(0);
    c->addAxis(m_left, Qt::AlignLeft);
    m_series->attachAxis(m_left);

    // A notice stands in the middle of the empty plot area.
    m_notice = new QGraphicsSimpleTextItem(c);
    m_notice->setZValue(10);
    connect(c, &QChart::plotAreaChanged, this, [this] { placeNotice(); });

    applyFont();
    setStatChart(StatChart{});
}

void ChartView::placeNotice() {
    const QRectF area = chart()->plotArea();
    const QRectF text = m_notice->boundingRect();
    m_notice->setPos(area.center() - QPointF(text.width() / 2, text.height() / 2));
}

void ChartView::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        applyFont();
    }
}

void ChartView::applyFont() {
    // Long captions (the overdue one has 78 characters) need the page's small font to fit.
    QFont title = font();
    title.setBold(true);
    m_bottom->setTitleFont(title);
    m_bottom->setLabelsFont(font());
    m_left->setLabelsFont(font());
    chart()->legend()->setFont(font());
    m_notice->setFont(title);
    placeNotice();
}

std::pair<double, double> ChartView::displayRange(const StatChart& chart) {
    double lo = chart.axisMin();
    double hi = chart.axisMax();
    if (hi <= lo) {
        hi = lo + 1; // a range without height would draw no axis at all
    }
    if (lo > 0) {
        // At its own value the smallest bar would have no height at all.
        const double step = tickStep(hi - lo);
        lo = std::max(0.0, (std::ceil(lo / step) - 1) * step);
    }
    return {lo, hi};
}

void ChartView::setStatChart(const StatChart& stat) {
    if (m_hasShown && stat == m_shown) {
        return;
    }
    m_shown = stat;
    m_hasShown = true;

    // One bar set per distinct colour, zero wherever a point has another colour; a notice
    // stands in place of all bars.
    m_series->clear();
    m_hovered = -1;
    const bool bars = stat.notice.empty();
    std::vector<Rgb> colours;
    for (const ChartPoint& p : stat.points) {
        const Rgb colour = p.colour.value_or(kGreen);
        if (bars && std::find(colours.begin(), colours.end(), colour) == colours.end()) {
            colours.push_back(colour);
        }
    }
    // The legend lists the colours in its own order.
    auto legendRank = [&stat](const Rgb& colour) {
        return std::find_if(stat.legend.begin(), stat.legend.end(),
                            [&](const LegendEntry& e) { return e.colour == colour; }) -
               stat.legend.begin();
    };
    std::stable_sort(colours.begin(), colours.end(),
                     [&](const Rgb& a, const Rgb& b) { return legendRank(a) < legendRank(b); });
    for (const Rgb& colour : colours) {
        const auto named = std::find_if(stat.legend.begin(), stat.legend.end(),
                                        [&](const LegendEntry& e) { return e.colour == colour; });
        auto* set = new QBarSet(named != stat.legend.end() ? qs(named->text) : QString());
        set->setColor(qcolor(colour));
        set->setBorderColor(qcolor(colour).darker(130));
        for (const ChartPoint& p : stat.points) {
            *set << (p.colour.value_or(kGreen) == colour ? p.y : 0);
        }
        m_series->append(set);
    }
    QLegend* legend = chart()->legend();
    legend->setVisible(bars && !stat.legend.empty());
    for (QLegendMarker* marker : legend->markers(m_series)) {
        marker->setVisible(!marker->label().isEmpty());
    }
    m_notice->setText(qs(stat.notice));
    m_notice->setVisible(!bars);
    placeNotice();
    m_left->setLabelsVisible(bars);
    m_left->setGridLineVisible(bars);

    for (const QString& label : m_bottom->categoriesLabels()) {
        m_bottom->remove(label);
    }
    const int count = static_cast<int>(stat.points.size());
    const int step = labelStep(count);
    for (int i = 0; i < count; ++i) {
        const int x = stat.points[static_cast<size_t>(i)].x;
        if (step == 1 || x % step == 0) {
            m_bottom->append(QString::number(x), i);
        }
    }
    m_bottom->setRange(-0.5, std::max(count, 1) - 0.5);
    // The title is drawn as rich text, which would fold the caption's runs of blanks.
    m_bottom->setTitleText(QString::fromStdString(stat.caption).replace(' ', QChar::Nbsp));
    m_bottom->setTitleVisible(!stat.caption.empty());

    const auto [lo, hi] = displayRange(stat);
    m_left->setRange(lo, hi);
    m_left->setTickInterval(tickStep(hi - lo));
}

QString ChartView::noticeText() const {
    return m_notice->isVisible() ? m_notice->text() : QString();
}

QStringList ChartView::bottomLabels() const {
    return m_bottom->categoriesLabels();
}

QString ChartView::barText(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_shown.points.size()) {
        return QString();
    }
    const ChartPoint& p = m_shown.points[static_cast<size_t>(index)];
    return QStringLiteral("%1: %2").arg(p.x).arg(p.y);
}

void ChartView::barHovered(bool status, int index, QBarSet* set) {
    (void)set;
    if (status) {
        m_hovered = index;
        showBarTip(QCursor::pos());
    } else if (index == m_hovered) {
        // Between two bars the leaving one may report after the entered one.
        m_hovered = -1;
        QToolTip::hideText();
    }
}

void ChartView::showBarTip(const QPoint& globalPos) {
    QToolTip::showText(globalPos, barText(m_hovered), this, QRect(), kTipShowMs);
}

bool ChartView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip && m_hovered >= 0) {
        showBarTip(static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    }
    return QChartView::viewportEvent(event);
}

QIcon chartIcon() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.drawLine(1, 15, 15, 15);
    const int heights[] = {6, 11, 8, 13};
    for (int i = 0; i < 4; ++i) {
        p.fillRect(2 + i * 3 + i / 2, 15 - heights[i], 3, heights[i],
                   i % 2 == 0 ? QColor(0, 128, 0) : QColor(255, 0, 0));
    }
    return QIcon(pm);
}

} // namespace tessaro::ui
