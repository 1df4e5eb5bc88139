#include "WheelWindow.h"

#include "Binding.h"
#include "OddsView.h"
#include "analysis/WheelBounds.h"
#include "base/Binomial.h"
#include "base/OwnText.h"
#include "model/Chances.h"
#include "model/StoredOptions.h"
#include "model/TipFile.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <filesystem>

namespace tessaro::ui {

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(caption);
    b->setAutoDefault(false);
    return b;
}

QSpinBox* makeSpin(QWidget* parent, const char* name, const QString& accessible, int value) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setAccessibleName(accessible);
    s->setRange(1, kWheelRowSize);
    s->setValue(value);
    return s;
}

} // namespace

WheelWindow::WheelWindow(std::vector<int> numbers, MainState& state, QWidget* parent)
    : QDialog(parent), m_numbers(std::move(numbers)), m_state(state) {
    setObjectName("WheelWindow");
    setWindowTitle(qs(ownText("System aus den gewählten Zahlen")));
    setFont(QFont("Arial", 9));

    std::string list;
    for (int n : m_numbers) {
        list += (list.empty() ? "" : " ") + std::to_string(n);
    }
    m_numbersText = new QLabel(
        qs(ownText("Gewählte Zahlen (%1): %2", {std::to_string(m_numbers.size()), list})), this);
    m_numbersText->setObjectName("WheelNumbers");
    m_numbersText->setWordWrap(true);

    m_hits = makeSpin(this, "WheelHits", qs(ownText("Richtige")), 3);
    m_drawn = makeSpin(this, "WheelDrawn", qs(ownText("wenn gezogen")), 3);
    m_full = new QCheckBox(qs(ownText("Vollsystem (alle Reihen)")), this);
    m_full->setObjectName("WheelFull");
    m_full->setAccessibleName(m_full->text());
    connect(m_full, &QCheckBox::toggled, this, [this](bool full) {
        m_hits->setEnabled(!full);
        m_drawn->setEnabled(!full);
    });
    m_buildButton = makeButton(this, "WheelCompute", qs(ownText("Berechnen")));
    m_buildButton->setDefault(true);
    connect(m_buildButton, &QPushButton::clicked, this, [this] { build(); });

    auto* guarantee = new QHBoxLayout();
    guarantee->addWidget(new QLabel(qs(ownText("Garantie:")), this));
    guarantee->addWidget(m_hits);
    guarantee->addWidget(new QLabel(qs(ownText("Richtige, wenn")), this));
    guarantee->addWidget(m_drawn);
    guarantee->addWidget(new QLabel(qs(ownText("der gewählten Zahlen gezogen werden")), this));
    guarantee->addSpacing(12);
    guarantee->addWidget(m_full);
    guarantee->addStretch(1);
    guarantee->addWidget(m_buildButton);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName("WheelProgress");
    m_progress->setAccessibleName(qs(ownText("Fortschritt")));
    m_progress->setRange(0, 1000);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_status = new QLabel(this);
    m_status->setObjectName("WheelStatus");
    m_status->setWordWrap(true);
    auto* running = new QHBoxLayout();
    running->addWidget(m_progress, 1);
    running->addWidget(m_status, 2);

    m_result = new QLabel(this);
    m_result->setObjectName("WheelResult");
    m_result->setWordWrap(true);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_rows = new QPlainTextEdit(this);
    m_rows->setObjectName("WheelRows");
    m_rows->setAccessibleName(qs(ownText("Reihen des Systems")));
    m_rows->setReadOnly(true);
    m_rows->setFont(QFont("Monospace"));
    m_rows->setMinimumWidth(190);
    m_odds = new OddsView(this);
    auto* results = new QHBoxLayout();
    results->addWidget(m_rows, 1);
    results->addWidget(m_odds, 4);

    m_sheet = new QSpinBox(this);
    m_sheet->setObjectName("WheelSheet");
    m_sheet->setAccessibleName(qs(ownText("Schein")));
    m_sheet->setRange(1, 1);
    m_place = makeButton(this, "WheelPlace", qs(ownText("Auf den Tippschein")));
    connect(m_place, &QPushButton::clicked, this, [this] { placeSheet(); });
    m_save = makeButton(this, "WheelSave", qs(ownText("Speichern …")));
    connect(m_save, &QPushButton::clicked, this, [this] { saveSheets(); });
    m_close = makeButton(this, "WheelClose", qs(ownText("Schließen")));
    connect(m_close, &QPushButton::clicked, this, [this] { reject(); });
    auto* actions = new QHBoxLayout();
    actions->addWidget(new QLabel(qs(ownText("Schein")), this));
    actions->addWidget(m_sheet);
    actions->addWidget(m_place);
    actions->addWidget(m_save);
    actions->addStretch(1);
    actions->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_numbersText);
    layout->addLayout(guarantee);
    layout->addLayout(running);
    layout->addWidget(m_result);
    layout->addLayout(results, 1);
    layout->addLayout(actions);
    resize(1100, 580);
    setRunning(false);
}

bool WheelWindow::run() {
    exec();
    return m_placed;
}

void WheelWindow::reject() {
    // Closing while the search runs stops it; the window stays to show what was found.
    if (m_running) {
        m_stopRequested = true;
        return;
    }
    QDialog::reject();
}

void WheelWindow::setRunning(bool running) {
    m_running = running;
    m_buildButton->setText(running ? qs(ownText("Stoppen")) : qs(ownText("Berechnen")));
    m_buildButton->setAccessibleName(m_buildButton->text());
    for (QWidget* w : {static_cast<QWidget*>(m_hits), static_cast<QWidget*>(m_drawn)}) {
        w->setEnabled(!running && !m_full->isChecked());
    }
    m_full->setEnabled(!running);
    for (QWidget* w : {static_cast<QWidget*>(m_sheet), static_cast<QWidget*>(m_place),
                       static_cast<QWidget*>(m_save)}) {
        w->setEnabled(!running && m_hasWheel);
    }
    m_close->setEnabled(!running);
}

void WheelWindow::build() {
    if (m_running) {
        m_stopRequested = true;
        return;
    }
    const WheelRequest request{
        m_numbers, {m_hits->value(), m_drawn->value()}, m_full->isChecked(), kWheelBudgetSeconds};
    if (Status s = checkWheelRequest(request); !s) {
        QMessageBox::warning(this, windowTitle(), qs(s.message()));
        return;
    }
    m_stopRequested = false;
    m_progress->setValue(0);
    m_status->setText(qs(ownText("Das System wird berechnet …")));
    setRunning(true);
    Wheel wheel;
    const Status s = buildWheel(
        request, [this](const WheelProgress& p) { return progress(p); }, wheel);
    setRunning(false);
    m_progress->setValue(m_progress->maximum());
    if (!s) {
        m_status->setText(qs(s.message()));
        return;
    }
    m_wheel = std::move(wheel);
    m_hasWheel = true;
    m_status->setText(m_wheel.stopped
                          ? qs(ownText("Gestoppt: das kleinste bis dahin gefundene System."))
                          : qs(ownText("Fertig.")));
    showWheel();
    setRunning(false);
}

bool WheelWindow::progress(const WheelProgress& p) {
    m_progress->setValue(
        static_cast<int>(std::min(1.0, p.budget > 0 ? p.elapsed / p.budget : 1.0) * 1000));
    m_status->setText(
        p.greedyRows == 0
            ? qs(ownText("Erste Lösung wird aufgebaut …"))
            : qs(ownText("Erste Lösung: %1 Reihen, beste bisher: %2, untere Schranke: %3",
                         {std::to_string(p.greedyRows), std::to_string(p.bestRows),
                          std::to_string(p.lowerBound)})));
    QCoreApplication::processEvents();
    return !m_stopRequested;
}

void WheelWindow::showWheel() {
    const Wheel& w = m_wheel;
    const int n = static_cast<int>(w.numbers.size());
    const int sheets = wheelSheetCount(w);
    std::string cost;
    const std::string costText = wheelCost(m_state.options.priceOne, w.rows.size(), cost)
                                     ? cost + " €"
                                     : ownText("unbekannt (Preis unter Internet-Optionen)");
    const std::string rowCount = std::to_string(w.rows.size());
    QString result =
        w.rows.size() == 1 ? qs(ownText("Eine Reihe, Kosten %1.", {costText}))
        : sheets == 1 ? qs(ownText("%1 Reihen auf einem Schein, Kosten %2.", {rowCount, costText}))
                      : qs(ownText("%1 Reihen auf %2 Scheinen, Kosten %3.",
                                   {rowCount, std::to_string(sheets), costText}));
    result += " ";
    if (w.full) {
        result += qs(ownText("Vollsystem: jede Reihe aus sechs der Zahlen."));
    } else {
        result += qs(ownText("Garantie %1 Richtige, wenn %2 der Zahlen gezogen werden: für alle %3 "
                             "Möglichkeiten geprüft.",
                             {std::to_string(w.guarantee.hits), std::to_string(w.guarantee.drawn),
                              std::to_string(binomial(n, w.guarantee.drawn))}));
        result += " ";
        result += qs(ownText("Erste (gierige) Lösung: %1 Reihen, untere Schranke: %2.",
                             {std::to_string(w.greedyRows), std::to_string(w.lowerBound)}));
        if (const auto published = publishedWheelSize(n, w.guarantee)) {
            result += " ";
            result += qs(
                ownText("Kleinste veröffentlichte Größe: %1.", {std::to_string(published->rows)}));
        }
    }
    m_result->setText(result);

    QString rows;
    std::vector<NumberMask> masks;
    for (size_t r = 0; r < w.rows.size(); ++r) {
        const auto& row = w.rows[r];
        rows += QString::asprintf("%4zu. %2d %2d %2d %2d %2d %2d\n", r + 1, row[0], row[1], row[2],
                                  row[3], row[4], row[5]);
        masks.push_back(rowMask(row));
    }
    m_rows->setPlainText(rows);
    OddsReport report;
    if (oddsOfRows(masks, report)) {
        m_odds->showReport(report);
    }
    m_sheet->setRange(1, std::max(sheets, 1));
    m_sheet->setValue(1);
}

void WheelWindow::placeSheet() {
    if (!m_hasWheel) {
        return;
    }
    if (Status s = placeWheelSheet(m_state, m_wheel, m_sheet->value()); !s) {
        QMessageBox::warning(this, windowTitle(), qs(s.message()));
    }
    m_placed = true;
    accept();
}

void WheelWindow::saveSheets() {
    if (!m_hasWheel) {
        return;
    }
    const auto chosen =
        m_state.host->chooseSaveFile(ownText("System.qtf"), tipFileFilter(), kTipFileExtension);
    if (!chosen) {
        return;
    }
    const std::filesystem::path path(*chosen);
    const auto paths = wheelSheetPaths(m_wheel, path.parent_path().string(), path.stem().string());
    int existing = 0;
    std::error_code ec;
    for (const std::string& p : paths) {
        existing += std::filesystem::exists(p, ec) ? 1 : 0;
    }
    if (existing > 0 &&
        !m_state.host->askYesNo(ownText("%1 der Dateien %2 bis %3 gibt es schon. Überschreiben?",
                                        {std::to_string(existing), paths.front(), paths.back()}),
                                ownText("System speichern"))) {
        return;
    }
    if (Status s = saveWheelSheets(m_wheel, paths, m_state.options.lotNumber); !s) {
        QMessageBox::warning(this, windowTitle(), qs(s.message()));
        return;
    }
    m_status->setText(qs(ownText("%1 Scheine gespeichert: %2 bis %3",
                                 {std::to_string(paths.size()), paths.front(), paths.back()})));
}

} // namespace tessaro::ui
