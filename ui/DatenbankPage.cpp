#include "DatenbankPage.h"

#include "Binding.h"
#include "model/BackTest.h"
#include "model/Evaluation.h"
#include "model/Statistics.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace tessaro::ui {

namespace {

struct StatButton {
    const char* name;
    const char* caption;
    const char* hint;
    Status (*handler)(MainState&);
};

// Two columns of statistic buttons; each shows its chart on the "Diagramm" page.
constexpr StatButton kStatButtons[] = {
    {"Button5", "Ausstehende", "EErzeugt die Grafik für die Ausstehenden Zahlen", Button5Click},
    {"Button2", "Paare suchen", "Erzeugen der Grafik für die Paarbildung der Zahlen", Button2Click},
    {"Button3", "Dreier suchen", "Erzeugen der Grafik für die Bildung von Dreiergruppen der Zahlen",
     Button3Click},
    {"Button4", "Vierer suchen", "Erzeugen der Grafik für die Bildung von Viergruppen der Zahlen",
     Button4Click},
    {"Button9", "Primzahlen pro Tipp", "Diagramm der Primzahlen pro Tipp", Button9Click},
    {"Button10", "Ungerade pro Tipp", "Diagramm der ungeraden Zahlen pro Tipp", Button10Click},
    {"Button11", "Gerade pro Tipp", "Diagramm der geraden Zahlen pro Tipp", Button11Click},
    {"Button8", "Superzahl ausstehende", "", Button8Click},
};

} // namespace

DatenbankPage::DatenbankPage(PageContext& context, QWidget* parent)
    : ModelPage(parent), m_context(context) {
    setObjectName("Datenbank");

    auto* evaluation = new QGroupBox("Auswertung", this);
    evaluation->setGeometry(8, 6, 540, 84);
    auto* dateLabel = new QLabel("Ziehung vom:", evaluation);
    dateLabel->setGeometry(12, 24, 80, 24);
    m_endDate = new QDateEdit(evaluation);
    m_endDate->setObjectName("DateTimePicker1");
    m_endDate->setGeometry(96, 24, 104, 24);
    m_endDate->setCalendarPopup(true);
    m_endDate->setDisplayFormat("dd.MM.yyyy");
    m_endDate->setMinimumDate(toQDate(context.state().DateTimePicker1.minDate));
    connect(m_endDate, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        (void)m_context.state().DateTimePicker1.set(toDayNumber(d));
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
    onClick(evaluate, m_context, SpeedButton5Click);

    m_drawCaption = new QLabel(evaluation);
    m_drawCaption->setObjectName("Label29");
    m_drawCaption->setGeometry(12, 54, 516, 22);

    auto* stats = new QGroupBox("Statistik", this);
    stats->setGeometry(8, 98, 540, 150);
    const int half = static_cast<int>(std::size(kStatButtons)) / 2;
    for (int i = 0; i < static_cast<int>(std::size(kStatButtons)); ++i) {
        const StatButton& s = kStatButtons[i];
        auto* b = new QPushButton(s.caption, stats);
        b->setObjectName(s.name);
        b->setToolTip(s.hint);
        b->setGeometry(12 + (i / half) * 264, 24 + (i % half) * 30, 252, 26);
        onClick(b, m_context, s.handler);
    }

    // Manual entry and deletion of draws come with their own window; the buttons have their
    // place already.
    auto* manual = new QGroupBox("Ziehungen bearbeiten", this);
    manual->setGeometry(8, 256, 540, 60);
    auto* enter = new QPushButton("Eingeben", manual);
    enter->setObjectName("BitBtn8");
    enter->setGeometry(12, 24, 120, 26);
    enter->setToolTip("manuelle eingaben der Ziehungsdaten.");
    enter->setEnabled(false);
    auto* remove = new QPushButton("Löschen", manual);
    remove->setObjectName("BitBtn4");
    remove->setGeometry(144, 24, 120, 26);
    remove->setToolTip("Löschen der aktuell angezeigten Ziehung");
    remove->setEnabled(false);

    // The historical back-tests replay the history from the date chosen above.
    auto* history = new QGroupBox("Historische Analyse", this);
    history->setGeometry(8, 324, 540, 130);
    const char* hint = "Berechnung und Erfolg beginnend mit dem oben gewählten Datum";
    auto* parameters = new QPushButton(
        "Historische Analyse der Parameter beginnenden mit oben gewähltem Datum", history);
    parameters->setObjectName("BitBtn9");
    parameters->setToolTip(hint);
    parameters->setGeometry(12, 22, 420, 26);
    onClick(parameters, m_context, BitBtn9Click);
    m_regenerateOnlyAfterThree =
        new QCheckBox("Neuberechnung  nur wenn ein 3er erzielt wurde", history);
    m_regenerateOnlyAfterThree->setObjectName("CheckBox31");
    m_regenerateOnlyAfterThree->setGeometry(24, 50, 400, 22);
    connect(m_regenerateOnlyAfterThree, &QCheckBox::toggled, this,
            [this](bool on) { m_context.state().settings.CheckBox31 = on; });
    auto* similarity =
        new QPushButton("Historische Analyse beginnend mit dem oben gewähltem Datum", history);
    similarity->setObjectName("BitBtn19");
    similarity->setToolTip(hint);
    similarity->setGeometry(12, 76, 420, 26);
    onClick(similarity, m_context, BitBtn19Click);
    // Only reachable while an analysis pumps events; Escape does the same.
    m_stop = new QPushButton("Stoppen", history);
    m_stop->setObjectName("AnalyseStoppen");
    m_stop->setGeometry(444, 22, 84, 80);
    m_stop->setShortcut(QKeySequence(Qt::Key_Escape));
    m_stop->setEnabled(false);
    connect(m_stop, &QPushButton::clicked, this,
            [this] { requestAnalysisStop(m_context.state()); });
}

void DatenbankPage::render() {
    const MainState& state = m_context.state();
    const QDate date = toQDate(state.DateTimePicker1.date);
    if (m_endDate->date() != date) {
        const QSignalBlocker block(m_endDate);
        m_endDate->setDate(date);
    }
    m_drawCaption->setText(qs(state.Label29));
    if (m_regenerateOnlyAfterThree->isChecked() != state.settings.CheckBox31) {
        const QSignalBlocker block(m_regenerateOnlyAfterThree);
        m_regenerateOnlyAfterThree->setChecked(state.settings.CheckBox31);
    }
    m_stop->setEnabled(state.analysisActive);
}

} // namespace tessaro::ui
