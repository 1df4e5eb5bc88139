#include "ReportWindow.h"

#include "Binding.h"
#include "base/OwnText.h"
#include "model/Host.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace tessaro::ui {

namespace {

/// Cells that end in the mark of a class far from chance.
bool isMarked(const std::string& cell) {
    return cell.size() >= 2 && cell.compare(cell.size() - 2, 2, " *") == 0;
}

/// A label whose text can be selected and copied; a screen reader reads its text.
QLabel* wrappingLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

ReportWindow::ReportWindow(Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs) {
    setObjectName("AnalysisReport");
    setModal(false);
    resize(680, 560);

    m_heading = wrappingLabel(this, "ReportHeading");
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);

    m_table = new QTableWidget(this);
    m_table->setObjectName("ReportTable");
    m_table->setAccessibleName(qs(ownText("Ergebnis")));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->viewport()->installEventFilter(this);

    m_notes = wrappingLabel(this, "ReportNotes");
    m_verdict = wrappingLabel(this, "ReportVerdict");
    m_verdict->setFont(bold);
    m_saved = wrappingLabel(this, "ReportSaved");

    auto* buttons = new QDialogButtonBox(this);
    auto* save = buttons->addButton(qs(ownText("Speichern")), QDialogButtonBox::ActionRole);
    save->setObjectName("ReportSave");
    auto* print = buttons->addButton(qs(ownText("Drucken")), QDialogButtonBox::ActionRole);
    print->setObjectName("ReportPrint");
    auto* close = buttons->addButton(qs(ownText("Schließen")), QDialogButtonBox::RejectRole);
    close->setObjectName("ReportClose");
    connect(save, &QPushButton::clicked, this, &ReportWindow::save);
    connect(print, &QPushButton::clicked, this, &ReportWindow::printWithDialog);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_notes);
    layout->addWidget(m_verdict);
    layout->addWidget(m_saved);
    layout->addWidget(buttons);
}

void ReportWindow::showReport(const AnalysisReport& report) {
    m_report = report;
    setWindowTitle(qs(report.title));
    m_heading->setText(qs(report.heading));

    const ReportTable& t = report.table;
    m_table->clear();
    m_table->setColumnCount(static_cast<int>(t.columns.size()));
    m_table->setRowCount(static_cast<int>(t.rows.size()));
    QStringList headers;
    for (const std::string& column : t.columns) {
        headers << qs(column);
    }
    m_table->setHorizontalHeaderLabels(headers);
    for (size_t r = 0; r < t.rows.size(); ++r) {
        for (size_t c = 0; c < t.rows[r].size(); ++c) {
            const std::string& cell = t.rows[r][c];
            auto* item = new QTableWidgetItem(qs(cell));
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            if (isMarked(cell)) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
                item->setForeground(QColor(192, 0, 0));
            }
            m_table->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }

    QStringList notes;
    for (const std::string& note : report.notes) {
        notes << qs(note);
    }
    m_notes->setText(notes.join('\n'));
    m_verdict->setText(qs(report.verdict));
    m_saved->clear();
    fitColumns();
}

void ReportWindow::fitColumns() {
    // Every column as wide as its widest text, the room left shared out evenly.
    m_table->resizeColumnsToContents();
    const int columns = m_table->columnCount();
    if (columns == 0) {
        return;
    }
    int used = 0;
    for (int c = 0; c < columns; ++c) {
        used += m_table->columnWidth(c);
    }
    const int spare = std::max(0, m_table->viewport()->width() - used) / columns;
    for (int c = 0; c < columns; ++c) {
        m_table->setColumnWidth(c, m_table->columnWidth(c) + spare);
    }
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table->viewport() && event->type() == QEvent::Resize) {
        fitColumns();
    }
    return QDialog::eventFilter(watched, event);
}

void ReportWindow::fillDocument(QTextDocument& document) const {
    QString html = "<h3>" + qs(m_report.title).toHtmlEscaped() + "</h3><p><b>" +
                   qs(m_report.heading).toHtmlEscaped() +
                   "</b></p><table border='1' cellspacing='0' cellpadding='3'><tr>";
    for (const std::string& column : m_report.table.columns) {
        html += "<th>" + qs(column).toHtmlEscaped() + "</th>";
    }
    html += "</tr>";
    for (const auto& row : m_report.table.rows) {
        html += "<tr>";
        for (size_t c = 0; c < row.size(); ++c) {
            const QString cell = qs(row[c]).toHtmlEscaped();
            html += QString(c == 0 ? "<td>%1</td>" : "<td align='right'>%1</td>")
                        .arg(isMarked(row[c]) ? "<b>" + cell + "</b>" : cell);
        }
        html += "</tr>";
    }
    html += "</table>";
    for (const std::string& note : m_report.notes) {
        html += "<p>" + qs(note).toHtmlEscaped() + "</p>";
    }
    html += "<p><b>" + qs(m_report.verdict).toHtmlEscaped() + "</b></p>";
    document.setHtml(html);
}

void ReportWindow::print(QPrinter& printer) const {
    QTextDocument document;
    fillDocument(document);
    document.print(&printer);
}

void ReportWindow::save() {
    const auto path = m_dialogs.chooseSaveFile(
        ownText("Analyse.txt"), ownText("Textdateien|*.txt|Alle Dateien|*.*"), "txt");
    if (!path) {
        return;
    }
    if (Status st = saveReport(m_report, *path); !st) {
        m_dialogs.showMessage(st.message());
        return;
    }
    m_saved->setText(qs(ownText("Gespeichert unter %1", {*path})));
}

void ReportWindow::printWithDialog() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(qs(ownText("Bericht drucken")));
    if (dialog.exec() == QDialog::Accepted) {
        print(printer);
    }
}

} // namespace tessaro::ui
