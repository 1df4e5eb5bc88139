// The window that shows a finished historical analysis: its table beside chance, the notes and
// the verdict, with "Speichern" (a text file, written atomically) and "Drucken" (the printer
// dialog). It stays open beside the main window; the next analysis replaces its content.
#pragma once

#include "model/AnalysisReport.h"

#include <QDialog>

class QLabel;
class QPrinter;
class QTableWidget;
class QTextDocument;

namespace tessaro {
class Dialogs;
}

namespace tessaro::ui {

class ReportWindow : public QDialog {
    Q_OBJECT
public:
    ReportWindow(Dialogs& dialogs, QWidget* parent);

    void showReport(const AnalysisReport& report);
    const AnalysisReport& report() const { return m_report; }
    /// The report laid out for paper: heading, table, notes and verdict.
    void fillDocument(QTextDocument& document) const;
    void print(QPrinter& printer) const;

protected:
    /// Shares the table's width out to its columns whenever it changes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void save();
    void printWithDialog();
    void fitColumns();

    Dialogs& m_dialogs;
    AnalysisReport m_report;
    QLabel* m_heading = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_notes = nullptr;
    QLabel* m_verdict = nullptr;
    QLabel* m_saved = nullptr;
};

} // namespace tessaro::ui
