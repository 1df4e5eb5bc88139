/*
 * Builds the "Datenbank" page from widgets at fixed positions in four group boxes and ties each
 * control to the shared MainState reached through m_context. User actions go one way: the date
 * field and the check box write their fields straight into the state, the buttons hand a handler
 * or a statistic kind to onClick, and the update buttons call into the context. render() goes the
 * other way and copies the state back into the widgets. While it does so it blocks signals, so
 * that setting a widget does not re-run the handler that writes the same value into the state.
 */
#include "DatenbankPage.h"

#include "Binding.h"
#include "DateField.h"
#include "analysis/GenerationSettings.h"
#include "model/BackTest.h"
#include "model/DateWindow.h"
#include "model/DrawEntry.h"
#include "model/Evaluation.h"
#include "model/HistoryTransfer.h"
#include "model/RunState.h"
#include "model/Similarity.h"
#include "model/StatisticRun.h"
#include "model/View.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace tessaro::ui {

namespace {

// One statistic button: name becomes the object name, caption the text and hint the tool tip, and
// kind is what onClick receives for the button.
struct StatButton {
    const char* name;
    const char* caption;
    const char* hint;
    StatisticKind kind;
};

// Two columns of statistic buttons; each shows its chart on the "Diagramm" page.
constexpr StatButton kStatButtons[] = {
    {"Button5", "Ausstehende", "EErzeugt die Grafik für die Ausstehenden Zahlen",
     StatisticKind::Overdue},
    {"Button2", "Paare suchen", "Erzeugen der Grafik für die Paarbildung der Zahlen",
     StatisticKind::Pairs},
    {"Button3", "Dreier suchen", "Erzeugen der Grafik für die Bildung von Dreiergruppen der Zahlen",
     StatisticKind::Triples},
    {"Button4", "Vierer suchen", "Erzeugen der Grafik für die Bildung von Viergruppen der Zahlen",
     StatisticKind::Quadruples},
    {"Button9", "Primzahlen pro Tipp", "Diagramm der Primzahlen pro Tipp", StatisticKind::Primes},
    {"Button10", "Ungerade pro Tipp", "Diagramm der ungeraden Zahlen pro Tipp", StatisticKind::Odd},
    {"Button11", "Gerade pro Tipp", "Diagramm der geraden Zahlen pro Tipp", StatisticKind::Even},
    {"Button8", "Superzahl ausstehende", "", StatisticKind::Superzahl},
};

} // namespace

DatenbankPage::DatenbankPage(PageContext& context, QWidget* parent)
    : ModelPage(parent), m_context(context) {
    setObjectName("Datenbank");

    auto* evaluation = new QGroupBox("Auswertung", this);
    evaluation->setGeometry(8, 6, 540, 84);
    auto* dateLabel = new QLabel("Ziehung vom:", evaluation);
    dateLabel->setGeometry(12, 24, 80, 24);
    m_endDate = new DateField(evaluation);
    m_endDate->setObjectName("DateTimePicker1");
    m_endDate->setGeometry(96, 24, 104, 24);
    m_endDate->setCalendarPopup(true);
    m_endDate->setDisplayFormat("dd.MM.yyyy");
    // The lowest date is read once here from the state; render() only moves the date, so a later
    // change of minDate does not reach this field.
    m_endDate->setMinimumDate(toQDate(context.state().window.chosenDatePicker.minDate));
    // Every change of the shown date, typed or picked, is written into the state as a day number;
    // the value returned by set is discarded.
    connect(m_endDate, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        (void)m_context.state().window.chosenDatePicker.set(toDayNumber(d));
    });

    auto* evaluate = new QToolButton(evaluation);
    evaluate->setObjectName("SpeedButton5");
    evaluate->setGeometry(208, 22, 28, 28);
    evaluate->setText("✓");
    evaluate->setToolTip("Bewertung des Tipps für die Ziehung des gewählten Datums");
    // The round button of the evaluation.
    evaluate->setStyleSheet("QToolButton { border: 1px solid palette(dark); border-radius: 14px;"
                            " background: palette(button); font-weight: bold; }"
                            "QToolButton:pressed { background: palette(mid); }");
    onClick(evaluate, m_context, evaluateChosenDraw);

    m_drawCaption = new QLabel(evaluation);
    m_drawCaption->setObjectName("Label29");
    m_drawCaption->setGeometry(12, 54, 516, 22);

    auto* stats = new QGroupBox("Statistik", this);
    stats->setGeometry(8, 98, 540, 150);
    // Buttons fill a column top down, then move to the next. With eight entries half is 4, so
    // entry 5 lands in column 5/4 = 1 at x 12+264 = 276 and in row 5%4 = 1 at y 24+30 = 54. An odd
    // count would put the last button in a third column.
    const int half = static_cast<int>(std::size(kStatButtons)) / 2;
    for (int i = 0; i < static_cast<int>(std::size(kStatButtons)); ++i) {
        const StatButton& s = kStatButtons[i];
        auto* b = new QPushButton(s.caption, stats);
        b->setObjectName(s.name);
        b->setToolTip(s.hint);
        b->setGeometry(12 + (i / half) * 264, 24 + (i % half) * 30, 252, 26);
        onClick(b, m_context, s.kind);
    }

    auto* manual = new QGroupBox("Ziehungen bearbeiten", this);
    manual->setGeometry(8, 256, 540, 58);
    // Lays its buttons in one row of the manual box: column 2 sits at x 12+2*132 = 276, and each
    // button is 120 wide.
    const auto manualButton = [manual](const char* name, const QString& caption, int column,
                                       const QString& hint) {
        auto* b = new QPushButton(caption, manual);
        b->setObjectName(name);
        b->setGeometry(12 + column * 132, 24, 120, 26);
        b->setToolTip(hint);
        return b;
    };
    // The two lambdas adapt onEnterDraw and deleteCurrentDraw to a call with the MainState, while
    // the import and export handlers are handed to onClick as they are.
    onClick(manualButton("BitBtn8", "Eingeben", 0, "manuelle eingaben der Ziehungsdaten."),
            m_context, [](MainState& s) { return onEnterDraw(s); });
    onClick(manualButton("BitBtn4", "Löschen", 1, "Löschen der aktuell angezeigten Ziehung"),
            m_context, [](MainState& s) { return deleteCurrentDraw(s); });
    onClick(manualButton("Importieren", "Importieren…", 2,
                         "Ziehungen aus einer CSV-Datei übernehmen (Datum,6 Zahlen,Zusatzzahl)"),
            m_context, onImportCsv);
    onClick(
        manualButton("Exportieren", "Exportieren…", 3, "Alle Ziehungen als CSV-Datei speichern"),
        m_context, onExportCsv);

    // The online update sits beside the chosen date: it brings the history up to today.
    m_update = new QPushButton("&Datenbank aktualisieren", evaluation);
    m_update->setObjectName("Tessaro");
    m_update->setGeometry(248, 22, 180, 26);
    m_update->setToolTip("Fehlende Ziehungen von der Internetquelle abrufen");
    // The update is started and stopped through the context, not through onClick; the enabled and
    // visible states of both buttons come from the run state in render().
    connect(m_update, &QPushButton::clicked, this, [this] { m_context.startUpdate(); });
    m_stop = new QPushButton("Stoppen", evaluation);
    m_stop->setObjectName("SpeedButton8");
    m_stop->setGeometry(436, 22, 92, 26);
    m_stop->setToolTip("Stoppt das Einlesen");
    // Hidden until render() finds updateStopVisible set.
    m_stop->hide();
    connect(m_stop, &QPushButton::clicked, this, [this] { m_context.stopUpdate(); });

    // The historical back-tests replay the history from the date chosen above.
    auto* history = new QGroupBox("Historische Analyse", this);
    history->setGeometry(8, 320, 540, 100);
    const char* hint = "Berechnung und Erfolg beginnend mit dem oben gewählten Datum";
    auto* parameters = new QPushButton(
        "Historische Analyse der Parameter beginnenden mit oben gewähltem Datum", history);
    parameters->setObjectName("BitBtn9");
    parameters->setToolTip(hint);
    parameters->setGeometry(12, 20, 420, 24);
    onClick(parameters, m_context, parameterBackTest);
    m_regenerateOnlyAfterThree =
        new QCheckBox("Neuberechnung  nur wenn ein 3er erzielt wurde", history);
    m_regenerateOnlyAfterThree->setObjectName("CheckBox31");
    m_regenerateOnlyAfterThree->setGeometry(24, 46, 400, 20);
    // The box writes the setting at each toggle; render() sets it back from the state with signals
    // blocked.
    connect(m_regenerateOnlyAfterThree, &QCheckBox::toggled, this,
            [this](bool on) { m_context.state().settings.regenerateAfterThreeOnly = on; });
    auto* similarity =
        new QPushButton("Historische Analyse beginnend mit dem oben gewähltem Datum", history);
    similarity->setObjectName("BitBtn19");
    similarity->setToolTip(hint);
    similarity->setGeometry(12, 68, 420, 24);
    onClick(similarity, m_context, similarityAnalysis);
    // Only reachable while an analysis pumps events; Escape does the same on every page.
    m_analysisStop = new QPushButton("Stoppen", history);
    m_analysisStop->setObjectName("AnalyseStoppen");
    m_analysisStop->setGeometry(444, 20, 84, 72);
    // Starts disabled; render() enables it only while state.run.analysisActive is true.
    m_analysisStop->setEnabled(false);
    connect(m_analysisStop, &QPushButton::clicked, this,
            [this] { requestAnalysisStop(m_context.state()); });
}

// Pulls the page's view from the state. The date and the check box are set only when they differ,
// and under a QSignalBlocker, so their own handlers do not write the value back while render()
// runs.
void DatenbankPage::render() {
    const MainState& state = m_context.state();
    const QDate date = toQDate(state.window.chosenDatePicker.date);
    if (m_endDate->date() != date) {
        const QSignalBlocker block(m_endDate);
        m_endDate->setDate(date);
    }
    m_drawCaption->setText(qs(state.view.currentDrawCaption));
    if (m_regenerateOnlyAfterThree->isChecked() != state.settings.regenerateAfterThreeOnly) {
        const QSignalBlocker block(m_regenerateOnlyAfterThree);
        m_regenerateOnlyAfterThree->setChecked(state.settings.regenerateAfterThreeOnly);
    }
    m_analysisStop->setEnabled(state.run.analysisActive);
    m_update->setEnabled(!state.run.updateRunning);
    m_stop->setVisible(state.run.updateStopVisible);
}

} // namespace tessaro::ui
