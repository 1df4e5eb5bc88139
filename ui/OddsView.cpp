/*
 * Builds the odds view: a read-only five-column table with a summary label under it on the left,
 * and a two-set bar chart on the right. showReport fills one table row per entry of oddsLines,
 * writes the summary, then turns each class's chance into a bar height measured in powers of ten
 * above a floor taken from the smallest nonzero chance, and rebuilds the left axis for that floor.
 * Each show first calls setHeaders, so headers, legend and title follow the current ownText
 * language.
 */
#include "OddsView.h"

#include "Binding.h"
#include "base/OwnText.h"
#include "model/TipSheet.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tessaro::ui {

namespace {

// The class label, then ratio and percent for the sheet's rows, then ratio and percent for random
// rows, matching the five labels set in setHeaders.
constexpr int kColumns = 5;

// Items are enabled and selectable but never editable; number columns align right so their digits
// line up.
QTableWidgetItem* cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(number ? (Qt::AlignRight | Qt::AlignVCenter)
                                  : (Qt::AlignLeft | Qt::AlignVCenter));
    return item;
}

} // namespace

OddsView::OddsView(QWidget* parent) : QWidget(parent) {
    m_table = new QTableWidget(0, kColumns, this);
    m_table->setObjectName("OddsTable");
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);

    m_summary = new QLabel(this);
    m_summary->setObjectName("OddsSummary");
    m_summary->setWordWrap(true);

    auto* chart = new QChart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* series = new QBarSeries();
    m_sheetBars = new QBarSet(QString());
    m_sheetBars->setColor(QColor(0, 160, 0));
    m_randomBars = new QBarSet(QString());
    m_randomBars->setColor(QColor(160, 160, 160));
    series->append(m_sheetBars);
    series->append(m_randomBars);
    chart->addSeries(series);
    m_classes = new QBarCategoryAxis();
    // One category per win class except the last; showReport builds its bar lists with the same
    // bound, so each bar set always has as many values as the axis has labels.
    for (size_t c = 0; c + 1 < kWinClasses; ++c) {
        m_classes->append(qs(std::string(winClassKey(static_cast<WinClass>(c)))));
    }
    chart->addAxis(m_classes, Qt::AlignBottom);
    // Set after the chart's theme has given the axis its font: "5+B" must fit under its bars.
    QFont small = m_classes->labelsFont();
    small.setPointSize(7);
    m_classes->setLabelsFont(small);
    series->attachAxis(m_classes);
    // The chances span seven powers of ten: the bars stand on a scale of decades (a bar's
    // height is the power of ten of its chance above the smallest one shown).
    m_scale = new QCategoryAxis();
    // Puts each decade label on its tick value rather than between two ticks, so a label marks the
    // exact height of that power of ten.
    m_scale->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(m_scale, Qt::AlignLeft);
    series->attachAxis(m_scale);
    m_chart = new QChartView(chart, this);
    m_chart->setObjectName("OddsChart");
    m_chart->setMinimumSize(300, 240);
    m_chart->setRenderHint(QPainter::Antialiasing);

    auto* left = new QVBoxLayout();
    left->addWidget(m_table, 1);
    left->addWidget(m_summary);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left, 3);
    layout->addWidget(m_chart, 2);
    setHeaders();
}

void OddsView::setHeaders() {
    m_table->setHorizontalHeaderLabels({qs(ownText("Gewinnklasse")), qs(ownText("Ihre Reihen")),
                                        "%", qs(ownText("Zufällige Reihen")), "%"});
    m_sheetBars->setLabel(qs(ownText("Ihre Reihen")));
    m_randomBars->setLabel(qs(ownText("Zufällige Reihen")));
    m_chart->chart()->setTitle(qs(ownText("Chance je Gewinnklasse (logarithmisch)")));
}

void OddsView::showReport(const OddsReport& report) {
    // Headers are set again here because the language may have changed since the last report.
    setHeaders();
    const std::vector<OddsLine> lines = oddsLines(report);
    m_table->setRowCount(static_cast<int>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto row = static_cast<int>(i);
        const OddsLine& line = lines[i];
        m_table->setItem(row, 0, cell(qs(line.label), false));
        m_table->setItem(row, 1, cell(qs(oddsRatioText(line.sheetChance)), true));
        m_table->setItem(row, 2, cell(qs(oddsPercentText(line.sheetChance)), true));
        m_table->setItem(row, 3, cell(qs(oddsRatioText(line.randomChance)), true));
        m_table->setItem(row, 4, cell(qs(oddsPercentText(line.randomChance)), true));
    }
    m_summary->setText(qs(ownText(
        "%1 verschiedene vollständige Reihen von %2 möglichen Ziehungen (mit Zusatzzahl). "
        "Gewinnreihen je Ziehung im Mittel: %3, bei zufälligen Reihen %4. Keine Auswahl von "
        "Zahlen macht eine einzelne Reihe wahrscheinlicher; überlappende Reihen senken nur die "
        "Chance auf irgendeinen Gewinn.",
        {std::to_string(report.sheet.rows), "601.304.088",
         decimalText(report.sheet.expectedWinningRows(), 4),
         decimalText(report.random.expectedWinningRows, 4)})));

    // Chances are fractions and the scale works in percent, hence the factor 100. With no nonzero
    // chance the start of 100 stays: floor(log10(100) - 0.25) = floor(1.75) = 1, so the axis spans
    // only 10 % to 100 %.
    double smallest = 100;
    for (size_t c = 0; c + 1 < kWinClasses; ++c) {
        // Indexes lines by class position, the same order the category axis was built in.
        for (double chance : {lines[c].sheetChance, lines[c].randomChance}) {
            if (chance > 0) {
                smallest = std::min(smallest, chance * 100);
            }
        }
    }
    // The scale starts at least a quarter decade below the smallest chance, so its bar shows
    // even when the chance lies just above a power of ten (fourteen rows: 1.0012e-4 %).
    const double lowest = std::floor(std::log10(smallest) - 0.25);
    // A bar's height is the decade of its chance above lowest: with lowest = -7, a chance of 1e-5
    // is 0.001 %, log10 gives -3, and the height is 4. A zero chance gets height 0 and shows no
    // bar.
    const auto height = [lowest](double chance) {
        return chance > 0 ? std::log10(chance * 100) - lowest : 0.0;
    };
    QList<qreal> sheet;
    QList<qreal> random;
    for (size_t c = 0; c + 1 < kWinClasses; ++c) {
        sheet.append(height(lines[c].sheetChance));
        random.append(height(lines[c].randomChance));
    }
    // The old values are removed first; appending alone would add a second report's bars after the
    // first.
    m_sheetBars->remove(0, m_sheetBars->count());
    m_randomBars->remove(0, m_randomBars->count());
    m_sheetBars->append(sheet);
    m_randomBars->append(random);
    // Every old decade label goes before new ones are added, since the floor and so the label
    // count change from report to report.
    for (const QString& label : m_scale->categoriesLabels()) {
        m_scale->remove(label);
    }
    // One label per power of ten from lowest up to 100 %, placed at decade - lowest so it meets
    // the bar heights. Negative decades get that many decimals: decade -3 is shown as "0.001 %".
    for (double decade = lowest; decade <= 2; ++decade) {
        const int decimals = std::max(0, static_cast<int>(-decade));
        m_scale->append(qs(decimalText(std::pow(10.0, decade), decimals)) + " %", decade - lowest);
    }
    // The axis tops out at 100 %, whatever the tallest bar is.
    m_scale->setRange(0, 2 - lowest);
}

// Only the bar values are cleared; the scale labels from the last report stay as they were.
void OddsView::showNote(const QString& note) {
    setHeaders();
    m_table->setRowCount(0);
    m_summary->setText(note);
    m_sheetBars->remove(0, m_sheetBars->count());
    m_randomBars->remove(0, m_randomBars->count());
}

QString OddsView::summary() const {
    return m_summary->text();
}

} // namespace tessaro::ui
