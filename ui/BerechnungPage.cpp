#include "BerechnungPage.h"

#include "Binding.h"
#include "ChartView.h"
#include "ClickLabel.h"
#include "Scaling.h"
#include "analysis/GenerationSettings.h"
#include "model/GenerationRun.h"
#include "model/StatisticRun.h"
#include "model/StoredOptions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>

#include <cmath>
#include <string>

namespace tessaro::ui {

namespace {

constexpr int kPageWidth = 559;
constexpr int kPageHeight = 434;
constexpr int kRowHeight = 20;

constexpr const char* kShareHint =
    "Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen";
constexpr const char* kRecentHint = "Übereinstimmung mit Zahlen aus vorhergehender Ziehung";
constexpr const char* kHistoryHint = "Tipp vor noch keinen Xer aus der Datenbank entsprechen, "
                                     "beginnen mit dem Datum  aus deer Diagrammübersicht";
constexpr const char* kRecentHitsHint =
    "Setzen Sie den Wert auf 4 oder 5 falls Sie die Ziehungszahl sehr groß wählen";
constexpr const char* kRecentDrawsHint =
    "Hier können Sie nochmal  ab ev. 3 oder 4 der letzten Ziehungen ausschließen";
constexpr const char* kHistoryHitsHint =
    "Setzen Sie den Wert auf 5 oder 6 falls Sie die komplette Datenbank verwenden";

const SettingField& settingField(const std::string& name) {
    const SettingField* field = findSettingField(name);
    Q_ASSERT(field != nullptr);
    return *field;
}

/// The spinner's current range: the coupled spinners move one of their limits.
std::pair<int, int> spinnerRange(const GenerationSettings& s, const QSpinBox* spinner) {
    const QString name = spinner->objectName();
    const SettingField& field = settingField(name.toStdString());
    if (name == "UpDown15") {
        return {field.minimum, s.minEvenMax};
    }
    if (name == "UpDown16") {
        return {field.minimum, s.minOddMax};
    }
    if (name == "UpDown9") {
        return {field.minimum, s.minOverlapMax};
    }
    if (name == "UpDown3") {
        return {s.maxOverlapMin, field.maximum};
    }
    return {field.minimum, field.maximum};
}

QLabel* addText(QWidget* tab, const char* text, int x, int y, int width, int height = kRowHeight) {
    auto* label = new QLabel(QString::fromUtf8(text), tab);
    label->setGeometry(x, y, width, height);
    label->setWordWrap(height > kRowHeight);
    label->setAlignment(Qt::AlignLeft | (height > kRowHeight ? Qt::AlignTop : Qt::AlignVCenter));
    return label;
}

} // namespace

BerechnungPage::BerechnungPage(PageContext& context, QWidget* parent)
    : ModelPage(parent), m_context(context) {
    setObjectName("Berechnung");
    setFont(QFont("Arial", 8));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("PageControl2");
    m_tabs->setGeometry(0, 0, kPageWidth, kPageHeight);

    struct Tab {
        const char* name;
        const char* caption;
        void (BerechnungPage::*build)(QWidget*);
    };
    const Tab tabs[] = {
        {"Statistisch", "Statistisch", &BerechnungPage::buildStatistisch},
        {"ScheinOptimierung", "Schein Optimierung", &BerechnungPage::buildScheinOptimierung},
        {"Mathematisch", "Mathematisch", &BerechnungPage::buildMathematisch},
        {"Allgemein", "Allgemein", &BerechnungPage::buildAllgemein},
        {"Superzahl", "Superzahl", &BerechnungPage::buildSuperzahl},
    };
    for (const Tab& t : tabs) {
        auto* tab = new QWidget(m_tabs); // parented first, so its texts measure in the page font
        tab->setObjectName(t.name);
        (this->*t.build)(tab);
        m_tabs->addTab(tab, t.caption);
    }
    m_tabs->setTabVisible(m_tabs->count() - 1, false);

    render();
}

void BerechnungPage::buildStatistisch(QWidget* tab) {
    const struct Group {
        int frequent;
        const char* caption;
        int rarest;
        const char* button;
        StatisticKind kind;
    } groups[] = {
        {1, "Zahlen mit einer häufigen Paarebildung bevorzugen", 11, "SpeedButton18",
         StatisticKind::Pairs},
        {6, "Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen", 12, "SpeedButton19",
         StatisticKind::Triples},
        {7, "Zahlen mit einer häufigen Viergruppenbildung bevorzugen", 13, "SpeedButton23",
         StatisticKind::Quadruples},
    };
    int y = 10;
    for (const Group& g : groups) {
        addCheckBox(tab, g.frequent, g.caption, 10, y, 340);
        addCheckBox(tab, g.rarest, "seltensten", 370, y, 90);
        // Label89Click, Label91Click, Label90Click: the chart page first, then the statistic.
        addChartButton(tab, g.button, 480, y - 1, nullptr, g.kind, true);
        y += 24;
    }

    addCheckBox(tab, 2, "Zahlen die besonders oft gezogen wurden bevorzugen", 10, 96, 340);
    addSpinner(tab, 12, 370, 96, 50, kShareHint);
    addChartButton(tab, "SpeedButton24", 480, 108, nullptr, StatisticKind::Frequency, false);
    addCheckBox(tab, 14, "Zahlen die besonders selten gezogen wurden bevorzugen", 10, 120, 340);
    addSpinner(tab, 14, 370, 120, 50, kShareHint);
    addCheckBox(tab, 10, "Zahlen die am längsten überfällig sind", 10, 156, 340);
    addSpinner(tab, 13, 370, 156, 50, kShareHint);
    addChartButton(tab, "SpeedButton25", 480, 155, nullptr, StatisticKind::Overdue, false);

    addCheckBox(tab, 19, "benachbarte Zahlen der letzten Ziehung bevorzugen", 10, 194, 520);
    addCheckBox(tab, 29, "vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) ", 10,
                218, 520);
    addCheckBox(tab, 30,
                "Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  seltener im Tipp enthalten",
                10, 242, 520);

    addText(tab,
            "Für die Tippberechnung werden die jeweils ersten x% verwendet. (z.B. bis 30% vom "
            "Maximum)",
            10, 284, 520, 34);
}

void BerechnungPage::buildScheinOptimierung(QWidget* tab) {
    addCheckBox(tab, 3, "maximale Übereinstimmungen mit anderen Tipps", 10, 10, 380);
    addSpinner(tab, 3, 400, 10, 45);
    addCheckBox(tab, 24, "minimale Übereinstimmungen mit anderen Tipps", 10, 34, 380);
    addSpinner(tab, 9, 400, 34, 45);
    addCheckBox(tab, 27, "Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden", 10,
                58, 520);

    addCheckBox(tab, 9, "Tipp enspricht noch keiner Ziehung der Datenbank nit ", 10, 96, 300,
                kHistoryHint);
    addSpinner(tab, 6, 315, 96, 40, kHistoryHitsHint);
    addText(tab, "Richtigen", 362, 96, 80);
    const struct Recent {
        int box;
        const char* caption;
        int hits;
        int draws;
        int y;
    } recent[] = {
        {34, "Tipp ergibt keine ", 20, 21, 122},
        {28, "Tipp ergibt keine", 17, 18, 148},
    };
    for (const Recent& r : recent) {
        addCheckBox(tab, r.box, r.caption, 10, r.y, 120, kHistoryHint);
        addSpinner(tab, r.hits, 133, r.y, 40, kRecentHitsHint);
        addText(tab, "Richtigen in den letzten", 180, r.y, 130);
        addSpinner(tab, r.draws, 315, r.y, 55, kRecentDrawsHint);
        addText(tab, "Ziehungen", 377, r.y, 80);
    }

    const struct Limit {
        int box;
        const char* caption;
        int spinner;
        int y;
    } limits[] = {
        {4, "maximal zugelassene Anzahl von Zahlen der letzten Ziehung ", 4, 186},
        {5, "maximal zugelassene Anzahl von Zahlen der vorletzten Ziehung ", 5, 210},
        {23, "maximal zugelassene Anzahl von Zahlen der vorvorletzten Ziehung ", 11, 234},
    };
    for (const Limit& l : limits) {
        addCheckBox(tab, l.box, l.caption, 10, l.y, 380, kRecentHint);
        addSpinner(tab, l.spinner, 400, l.y, 45);
    }
    addCheckBox(tab, 35, "Zusatzzahl in die Berechnung der Richtigen mit einbeziehen ", 10, 272,
                520);
}

void BerechnungPage::buildMathematisch(QWidget* tab) {
    // The two cross-sum spinners sit in the blanks of one sentence.
    m_crossSumSentence =
        addText(tab, "Quersummen von                  bis                     im Tipp zulassen", 10,
                10, 520);
    m_crossSumSentence->setObjectName("LabelQuersummen");
    // Scaling the window changes the sentence's font and place: the spinners follow.
    m_crossSumSentence->installEventFilter(this);
    m_crossSumSpinners = {addSpinner(tab, 1, 0, 10, 40), addSpinner(tab, 2, 0, 10, 40)};
    placeCrossSumSpinners();

    addClickText(tab, "Label88",
                 "Die Quersummerverteilung der vergangenen Ziehungen sehen Sie im Diagramm unter "
                 "QS  ",
                 10, 36, 450, kRowHeight, StatisticKind::CrossSums);
    // DiagrammQuersummen: the same as the text beside it.
    addChartButton(tab, "SpeedButton26", 480, 35, nullptr, StatisticKind::CrossSums, true);

    const struct Minimum {
        int box;
        const char* caption;
        int spinner;
        const char* button;
        const char* hint;
        StatisticKind kind;
        int y;
    } minima[] = {
        {22, "mindest Anzahl von Primzahlen in jedem Tipp", 10, "SpeedButton29",
         "Diagramm der Primzahlen pro Tipp", StatisticKind::Primes, 74},
        {25, "mindest Anzahl von geraden Zahlen in jedem Tipp", 15, "SpeedButton30",
         "Diagramm der geraden Zahlen pro Tipp", StatisticKind::Even, 98},
        {26, "mindest Anzahl ungeraden Zahlen in jedem Tipp", 16, "SpeedButton31",
         "Diagramm der ungeraden Zahlen pro Tipp", StatisticKind::Odd, 122},
    };
    for (const Minimum& m : minima) {
        addCheckBox(tab, m.box, m.caption, 10, m.y, 330);
        addSpinner(tab, m.spinner, 370, m.y, 45);
        addChartButton(tab, m.button, 480, m.y - 1, m.hint, m.kind, false);
    }

    addCheckBox(tab, 8, "eine Paarbildung pro Tipp erzwingen", 10, 160, 330);
    addClickText(tab, "Label89",
                 "Paare entstehen meist automatisch, aber hier können Sie auch erzwungen werden.",
                 28, 182, 440, kRowHeight, StatisticKind::Pairs);
    addChartButton(tab, "SpeedButton21", 480, 181, nullptr, StatisticKind::Pairs, false);

    addCheckBox(tab, 18, "keine Dreier , Vierer... Paare", 10, 220, 330);
    addClickText(tab, "Label91", "Dreier, ", 28, 245, 40, 34, StatisticKind::Triples);
    addClickText(tab, "Label90",
                 "Vierer ... (3-4-5  oder 28-29-30-31) entstehen relativ selten, können hier "
                 "ganz verhindert werden",
                 68, 245, 400, 34, StatisticKind::Quadruples);
    addChartButton(tab, "SpeedButton27", 480, 241, nullptr, StatisticKind::Triples, false);
    addChartButton(tab, "SpeedButton28", 508, 241, nullptr, StatisticKind::Quadruples, false);
}

void BerechnungPage::placeCrossSumSpinners() {
    const QString sentence = m_crossSumSentence->text();
    m_placedSentence = sentence;
    // The runs of at least eight blanks left to right, measured in the font the sentence shows
    // now: a scaled font widens words more than positions, so the design font would misplace
    // them. Each spinner keeps a blank free on either side.
    const QFontMetrics fm(m_crossSumSentence->font());
    const int blank = fm.horizontalAdvance(' ');
    // Design units are what the spinners keep; the sentence's scale turns them into pixels.
    const QRect sentenceDesign = Scaling::designGeometry(m_crossSumSentence);
    const double scale =
        sentenceDesign.width() > 0
            ? static_cast<double>(m_crossSumSentence->width()) / sentenceDesign.width()
            : 1.0;
    const int left = m_crossSumSentence->x() + m_crossSumSentence->contentsRect().left();
    static const QRegularExpression gap(" {8,}");
    auto it = gap.globalMatch(sentence);
    for (QSpinBox* spinner : m_crossSumSpinners) {
        if (spinner == nullptr || !it.hasNext()) { // not built yet
            break;
        }
        const QRegularExpressionMatch m = it.next();
        const int from = left + fm.horizontalAdvance(sentence.left(m.capturedStart())) + blank;
        const int to = left + fm.horizontalAdvance(sentence.left(m.capturedEnd())) - blank;
        const QRect design = Scaling::designGeometry(spinner);
        const int x = static_cast<int>(std::ceil(from / scale));
        const int width = std::max(static_cast<int>(std::floor(to / scale)) - x,
                                   static_cast<int>(3 * blank / scale));
        Scaling::moveInDesign(spinner, QRect(x, design.y(), width, design.height()));
    }
}

void BerechnungPage::buildAllgemein(QWidget* tab) {
    addCheckBox(tab, 15, "für den Tipp nur bevorzugte Zahlen verwenden!", 10, 10, 520);
    addCheckBox(tab, 20, "Liste für Zahlenreihengenerierung anzeigen / bearbeiten", 10, 34, 520);
    addText(tab, "Max. Berechnungsläufe", 10, 72, 130);
    addSpinner(tab, 7, 145, 72, 65);
    addText(tab, "Tausend", 218, 72, 80);
    addText(tab,
            "Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit Ihren Einstellungen "
            "nicht alle Reihen berechnet werden konnten. ",
            10, 102, 520, 34);
}

void BerechnungPage::buildSuperzahl(QWidget* tab) {
    addRadioGroup(tab, "RadioGroup1", "Superzahl Option",
                  {"zufällige Superzahl", "am längsten ausstehende Superzahl",
                   "am häufigsten gezogene Superzahl"},
                  10, 10, 250, &StoredOptions::superzahlOption);
    addRadioGroup(tab, "RadioGroup2", "Super6 und Spiel77 Option",
                  {"Super6 und Spiel77", "nur Super6", "nur Spiel77", "weder Super6 noch Spiel77"},
                  280, 10, 250, &StoredOptions::lotteryGamesOption);
    addCheckBox(tab, 33, "Superzahlen der letzten Ziehungen nicht verwenden", 10, 140, 330);
    addSpinner(tab, 19, 350, 140, 45);
}

QCheckBox* BerechnungPage::addCheckBox(QWidget* tab, int number, const char* caption, int x, int y,
                                       int width, const char* hint) {
    const std::string name = "CheckBox" + std::to_string(number);
    auto* box = new QCheckBox(QString::fromUtf8(caption), tab);
    box->setObjectName(QString::fromStdString(name));
    box->setGeometry(x, y, width, kRowHeight);
    if (hint != nullptr) {
        box->setToolTip(QString::fromUtf8(hint));
    }
    // The settings store names check boxes "Chekcbox" + number.
    bool GenerationSettings::*field = settingField("Chekcbox" + std::to_string(number)).flag;
    m_boxes[box] = field;
    connect(box, &QCheckBox::toggled, this,
            [this, field](bool on) { m_context.state().settings.*field = on; });
    return box;
}

QSpinBox* BerechnungPage::addSpinner(QWidget* tab, int number, int x, int y, int width,
                                     const char* hint) {
    const std::string name = "UpDown" + std::to_string(number);
    auto* spinner = new QSpinBox(tab);
    spinner->setObjectName(QString::fromStdString(name));
    spinner->setGeometry(x, y, width, kRowHeight);
    if (hint != nullptr) {
        spinner->setToolTip(QString::fromUtf8(hint));
    }
    int GenerationSettings::*field = settingField(name).number;
    m_spinners[spinner] = field;
    // Range and value before the change signal is bound: a spinner's own default range would
    // otherwise clamp the setting when the real range is applied.
    const GenerationSettings& s = m_context.state().settings;
    const auto [lo, hi] = spinnerRange(s, spinner);
    spinner->setRange(lo, hi);
    spinner->setValue(s.*field);
    const bool runLimit = number == 7;
    if (number == 1 || number == 2) {
        // A cross-sum bound that would pass the other one is refused at the spinner: it shows
        // its value before and says why. Typing is taken when it ends (Enter, leaving the field).
        spinner->setKeyboardTracking(false);
        connect(spinner, &QSpinBox::valueChanged, this, [this, spinner, number](int value) {
            MainState& state = m_context.state();
            const Status st = setCrossSumBound(state.settings, number == 1, value);
            if (!st) {
                {
                    const QSignalBlocker block(spinner);
                    spinner->setValue(number == 1 ? state.settings.crossSumMin
                                                  : state.settings.crossSumMax);
                }
                state.setStatus(1, st.message());
                QToolTip::showText(spinner->mapToGlobal(QPoint(0, spinner->height())),
                                   qs(st.message()), spinner);
                m_context.renderAll();
            }
        });
        spinner->installEventFilter(this);
        return spinner;
    }
    connect(spinner, &QSpinBox::valueChanged, this, [this, field, runLimit](int value) {
        MainState& state = m_context.state();
        if (runLimit) {
            updateMaxRuns(state); // still with the position before the change
        }
        state.settings.*field = value;
    });
    spinner->installEventFilter(this);
    return spinner;
}

void BerechnungPage::addChartButton(QWidget* tab, const char* name, int x, int y, const char* hint,
                                    StatisticKind kind, bool showChartFirst) {
    auto* button = new QToolButton(tab);
    button->setObjectName(name);
    button->setIcon(chartIcon());
    button->setAutoRaise(true);
    button->setGeometry(x, y, 24, 22);
    if (hint != nullptr) {
        button->setToolTip(QString::fromUtf8(hint));
    }
    connect(button, &QToolButton::clicked, this,
            [this, kind, showChartFirst] { runStatistic(kind, showChartFirst); });
}

void BerechnungPage::addClickText(QWidget* tab, const char* name, const char* text, int x, int y,
                                  int width, int height, StatisticKind kind) {
    auto* label = new ClickLabel(QString::fromUtf8(text), tab);
    label->setObjectName(name);
    label->setGeometry(x, y, width, height);
    label->setWordWrap(height > kRowHeight);
    label->setAlignment(Qt::AlignLeft | (height > kRowHeight ? Qt::AlignTop : Qt::AlignVCenter));
    label->setCursor(Qt::PointingHandCursor);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(p);
    connect(label, &ClickLabel::clicked, this, [this, kind] { runStatistic(kind, true); });
}

QButtonGroup* BerechnungPage::addRadioGroup(QWidget* tab, const char* name, const char* caption,
                                            const QStringList& items, int x, int y, int width,
                                            int StoredOptions::*field) {
    auto* box = new QGroupBox(QString::fromUtf8(caption), tab);
    box->setObjectName(name);
    box->setGeometry(x, y, width, 28 + static_cast<int>(items.size()) * kRowHeight);
    auto* group = new QButtonGroup(box);
    group->setObjectName(QString(name) + "Items");
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], box);
        item->setGeometry(10, 20 + i * kRowHeight, width - 20, kRowHeight);
        group->addButton(item, i);
    }
    m_radioGroups[group] = field;
    connect(group, &QButtonGroup::idClicked, this,
            [this, field](int id) { m_context.state().options.*field = id; });
    return group;
}

void BerechnungPage::runStatistic(StatisticKind kind, bool showChartFirst) {
    m_context.run([this, kind, showChartFirst] {
        MainState& state = m_context.state();
        if (showChartFirst) {
            state.showPage(Page::Chart);
        }
        return showStatistic(state, kind);
    });
}

bool BerechnungPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_crossSumSentence &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
         event->type() == QEvent::FontChange)) {
        placeCrossSumSpinners();
    }
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (press || release) {
        const QString name = watched->objectName();
        GenerationSettings& s = m_context.state().settings;
        bool coupled = true;
        if (name == "UpDown15") {
            coupleMinEven(s);
        } else if (name == "UpDown16") {
            coupleMinOdd(s);
        } else if (name == "UpDown3" && press) {
            coupleMaxOverlap(s);
        } else if (name == "UpDown9" && release) {
            coupleMinOverlap(s);
        } else {
            coupled = false;
        }
        if (coupled) {
            render();
        }
    }
    return ModelPage::eventFilter(watched, event);
}

void BerechnungPage::render() {
    if (m_crossSumSentence->text() != m_placedSentence) {
        placeCrossSumSpinners(); // a language changed the sentence
    }
    const GenerationSettings& s = m_context.state().settings;
    for (auto& [box, field] : m_boxes) {
        const QSignalBlocker block(box);
        box->setChecked(s.*field);
    }
    for (auto& [spinner, field] : m_spinners) {
        // A narrower range pulls the spinner's value inside it, and that value reaches the
        // settings through the change signal, so the generator reads what the spinner shows.
        const auto [lo, hi] = spinnerRange(s, spinner);
        spinner->setRange(lo, hi);
        const QSignalBlocker block(spinner);
        spinner->setValue(s.*field);
    }
    const StoredOptions& options = m_context.state().options;
    for (auto& [group, field] : m_radioGroups) {
        if (QAbstractButton* item = group->button(options.*field)) {
            item->setChecked(true);
        }
    }
}

} // namespace tessaro::ui
