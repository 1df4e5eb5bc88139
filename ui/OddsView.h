// The exact odds of a set of rows as a table ("1 : N" and percent per class, for the rows and
// for as many random rows) with a bar chart beside it on a scale of powers of ten. Used by the odds
// window of the tip sheet and by the wheel window for a wheel.
#pragma once

#include "model/Chances.h"

#include <QWidget>

class QBarSet;
class QBarCategoryAxis;
class QChartView;
class QLabel;
class QCategoryAxis;
class QTableWidget;

namespace tessaro::ui {

class OddsView : public QWidget {
    Q_OBJECT
public:
    explicit OddsView(QWidget* parent);

    /// Shows the figures of the report.
    void showReport(const OddsReport& report);
    /// Shows only a note (no rows to count); table and chart are emptied.
    void showNote(const QString& note);

    const QTableWidget* table() const { return m_table; }
    /// The summary line under the table.
    QString summary() const;

private:
    void setHeaders();

    QTableWidget* m_table = nullptr;
    QLabel* m_summary = nullptr;
    QChartView* m_chart = nullptr;
    QBarSet* m_sheetBars = nullptr;
    QBarSet* m_randomBars = nullptr;
    QBarCategoryAxis* m_classes = nullptr;
    QCategoryAxis* m_scale = nullptr;
};

} // namespace tessaro::ui
