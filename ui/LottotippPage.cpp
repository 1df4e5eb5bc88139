/*
 * The Lottotipp page: a draw navigator bar on top, one row per tip with a lock label, number
 * slots, an edit button and hit and cross-sum labels, and a column of action buttons, all placed
 * absolutely on a design grid. Input flows into MainState through slotEdited and handlers run with
 * runHandler; render then pulls texts, colours and visibility back from the state. Signal blockers
 * keep render's own widget writes from re-entering the input handlers. The odds window is created
 * on first use and told of every sheet change, both while typing and on each render.
 */
#include "LottotippPage.h"

#include "Binding.h"
#include "OddsWindow.h"
#include "analysis/GenerationSettings.h"
#include "base/DataFolder.h"
#include "model/CurrentDraw.h"
#include "model/Files.h"
#include "model/GenerationRun.h"
#include "model/HistoryTransfer.h"
#include "model/LuckyNumber.h"
#include "model/Printout.h"
#include "model/RunState.h"
#include "model/Search.h"
#include "model/SheetOperations.h"
#include "model/StatisticRun.h"
#include "model/TicketCheck.h"
#include "model/TipFile.h"
#include "model/TipSheet.h"
#include "model/View.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

namespace tessaro::ui {

namespace {

// Design grid of the sheet (page coordinates).
constexpr int kRowTop = 46;
// Rows are kRowStep apart and kRowHeight high; slots are kSlotStep apart and kSlotWidth wide. The
// edit button starts one step after the last slot, the hits column 28 further and the cross sum 46
// after that.
constexpr int kRowStep = 30;
constexpr int kRowHeight = 22;
constexpr int kSlotLeft = 62;
constexpr int kSlotStep = 32;
constexpr int kSlotWidth = 28;
constexpr int kEditButtonLeft = kSlotLeft + kSlots * kSlotStep;
constexpr int kHitsLeft = kEditButtonLeft + 28;
constexpr int kCrossSumLeft = kHitsLeft + 46;
constexpr int kButtonLeft = 376;
constexpr int kButtonWidth = 172;

const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kWarning(255, 165, 0); // a repeated number: orange, scores nothing
const QColor kRedText(255, 0, 0);
const QColor kBlackText(0, 0, 0);

const char* const kEditButtonHint = "Klicken Sie hier um Tipp 1 mit dem Tippformular zu ändern "
                                    "oder per Zufallsgenerator erzeugen wollen";
const char* const kLockHint = "Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!";

/// The sample history the program ships (a copy in the data folder wins); without one, the
/// data folder's name for it, which the import then reports as missing.
std::string sampleHistoryPath(const std::string& home) {
    // findShipped gives an empty optional when no copy is found.
    return findShipped(home, "lotto649.csv").value_or(withTrailingSlash(home) + "lotto649.csv");
}

// Rows count from 1: row 1 is at kRowTop, row 3 at 46 + 2 × 30 = 106.
int rowTop(int row) {
    return kRowTop + (row - 1) * kRowStep;
}

// Render runs repeatedly; the palette is replaced only when the colour really changes.
void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette pal = widget->palette();
    if (pal.color(QPalette::WindowText) != colour) {
        pal.setColor(QPalette::WindowText, colour);
        widget->setPalette(pal);
    }
}

// Same reason as setTextColour: an unchanged text is not set again.
void setText(QLabel* label, const QString& text) {
    if (label->text() != text) {
        label->setText(text);
    }
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& r,
                    const QString& hint = {}) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(r);
    b->setToolTip(hint);
    return b;
}

} // namespace

LottotippPage::LottotippPage(PageContext& context, NumberSelection& selection, QWidget* parent)
    : ModelPage(parent), m_context(context), m_selection(selection) {
    setObjectName("Lottotipp");
    // Taken before any palette is changed, so render can give back the plain colours of unmarked
    // slots and unlocked rows.
    m_normalBase = palette().color(QPalette::Base);
    m_normalText = palette().color(QPalette::WindowText);
    buildNavigator();
    buildRows();
    buildButtons();
}

void LottotippPage::buildNavigator() {
    // The round update button at the bar's left end.
    m_updateButton = new QToolButton(this);
    m_updateButton->setObjectName("Tessaro2");
    m_updateButton->setGeometry(4, 4, 24, 24);
    m_updateButton->setText("↻");
    m_updateButton->setToolTip("Ziehungen aktualisieren");
    m_updateButton->setStyleSheet(
        "QToolButton { border: 1px solid palette(dark); border-radius: 12px;"
        " background: palette(button); font-weight: bold; }"
        "QToolButton:pressed { background: palette(mid); }");
    connect(m_updateButton, &QToolButton::clicked, this, [this] { m_context.startUpdate(); });

    m_stepBack = stepButton(this, m_context, "SpeedButton6", true, QRect(32, 4, 24, 24));

    m_navigator = new QLabel(this);
    m_navigator->setObjectName("Label35");
    m_navigator->setGeometry(60, 4, 302, 24);
    m_navigator->setIndent(6);
    QFont bold = m_navigator->font();
    bold.setBold(true);
    m_navigator->setFont(bold);
    m_navigator->setAutoFillBackground(true);
    QPalette tip = m_navigator->palette();
    // The navigator is drawn in the style's tooltip colours.
    tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
    tip.setColor(QPalette::WindowText, tip.color(QPalette::ToolTipText));
    m_navigator->setPalette(tip);
    m_navigator->setFrameShape(QFrame::Panel);
    m_navigator->setFrameShadow(QFrame::Sunken);

    m_stepForward = stepButton(this, m_context, "SpeedButton7", false, QRect(366, 4, 24, 24));

    m_crossSumOfDraw = new QLabel(this);
    m_crossSumOfDraw->setObjectName("Label13");
    m_crossSumOfDraw->setGeometry(398, 4, 80, 24);

    m_bonusOfDraw = new QLabel(this);
    m_bonusOfDraw->setObjectName("DrawBonus");
    m_bonusOfDraw->setGeometry(478, 4, 74, 24);
    m_bonusOfDraw->setToolTip("Zusatzzahl der gezeigten Ziehung");

    // With no draw stored the bar says how to get some, instead of an empty strip.
    m_emptyHint = new QLabel("Noch keine Ziehungen: aktualisieren (Internetquelle unter "
                             "Internet-Optionen), unter Datenbank importieren oder eingeben, "
                             "oder Beispieldaten laden.",
                             this);
    m_emptyHint->setObjectName("EmptyHistoryHint");
    m_emptyHint->setGeometry(32, 2, 380, 28);
    m_emptyHint->setWordWrap(true);
    m_emptyHint->hide();
    m_loadSample = new QPushButton("Beispieldaten laden", this);
    m_loadSample->setObjectName("Beispieldaten");
    m_loadSample->setGeometry(416, 4, 132, 24);
    m_loadSample->setToolTip("Die mitgelieferten Ziehungen seit 1982 übernehmen");
    m_loadSample->hide();
    connect(m_loadSample, &QPushButton::clicked, this, [this] {
        runHandler(m_context, [](MainState& s) {
            // Runs inside runHandler like every other model change on this page.
            return importCsvFile(s, sampleHistoryPath(s.files.dataFolder));
        });
    });
}

void LottotippPage::buildRows() {
    auto* hitsHeader = new QLabel("Treffer", this);
    hitsHeader->setGeometry(kHitsLeft, kRowTop - 16, 44, 14);
    auto* sumHeader = new QLabel("QS", this);
    sumHeader->setGeometry(kCrossSumLeft, kRowTop - 16, 30, 14);

    // The tab order runs row by row: the lock label, slot 1 to slot 6, the edit button.
    QWidget* previous = nullptr;
    // previous is captured by reference, so each call links the last widget to the next; the chain
    // runs on across rows, from one row's edit button to the next row's label.
    const auto chain = [this, &previous](QWidget* next) {
        if (previous != nullptr) {
            setTabOrder(previous, next);
        }
        previous = next;
    };
    for (int r = 1; r <= kRows; ++r) {
        RowWidgets& row = m_rows[static_cast<size_t>(r - 1)];
        const int top = rowTop(r);

        // literal: the design caption; a language replaces it by the label's name
        row.label = new ClickLabel(QString::number(r) + ". Tipp", this);
        row.label->setObjectName(qs(rowLabelName(r)));
        row.label->setGeometry(4, top, kSlotLeft - 5, kRowHeight); // "Apuesta 12" fits too
        row.label->setToolTip(kLockHint);
        row.label->setCursor(Qt::PointingHandCursor);
        // Reached with Tab and toggled with the space bar; a click leaves the focus where it is.
        row.label->setFocusPolicy(Qt::TabFocus);
        connect(row.label, &ClickLabel::clicked, this,
                [this, r] { runHandler(m_context, [r](MainState& s) { toggleRowLock(s, r); }); });
        chain(row.label);

        for (int p = 1; p <= kSlots; ++p) {
            auto* edit = new QLineEdit(this);
            // The slot's name comes from editNumber, so a language's entries for it stay tied to
            // row and position.
            edit->setObjectName("Edit" + QString::number(editNumber(r, p)));
            edit->setGeometry(kSlotLeft + (p - 1) * kSlotStep, top, kSlotWidth, kRowHeight);
            edit->setAlignment(Qt::AlignCenter);
            // The page filters the slot's events for focus loss and the undo and redo keys.
            edit->installEventFilter(this);
            connect(edit, &QLineEdit::textChanged, this,
                    [this, r, p](const QString& text) { slotTextChanged(r, p, text); });
            chain(edit);
            row.slots[static_cast<size_t>(p - 1)] = edit;
        }

        // Created without a name and named right after, so the name follows the row number.
        row.edit =
            button(this, "", "...", QRect(kEditButtonLeft, top, 24, kRowHeight), kEditButtonHint);
        row.edit->setObjectName("Tipp" + QString::number(r) + "Edit");
        row.edit->setFocusPolicy(Qt::TabFocus);
        chain(row.edit);
        connect(row.edit, &QPushButton::clicked, this, [this, r] {
            runHandler(m_context, [this, r](MainState& s) { onEditRow(s, m_selection, r); });
        });

        row.hits = new QLabel(this);
        row.hits->setObjectName(qs(hitsLabelName(r)));
        row.hits->setGeometry(kHitsLeft, top, 44, kRowHeight);

        row.crossSum = new QLabel(this);
        row.crossSum->setObjectName(qs(crossSumLabelName(r)));
        row.crossSum->setGeometry(kCrossSumLeft, top, 34, kRowHeight);
    }
}

void LottotippPage::buildButtons() {
    const int x = kButtonLeft;
    const int w = kButtonWidth;

    // The caption stays empty until render copies in calcCaption.
    m_calculate =
        button(this, "TippsBerechnen", {}, QRect(x, kRowTop, w, 36),
               "Die eingestellt Anzahl von Tipps wird mit den vorgegebenen Parametern berechnet");
    QFont bold = m_calculate->font();
    bold.setBold(true);
    m_calculate->setFont(bold);
    onClick(m_calculate, m_context, onCalculate);

    auto* countLabel = new QLabel("Anzahl Tipps:", this);
    countLabel->setGeometry(x, kRowTop + 48, 100, 24);
    m_tipCount = new QSpinBox(this);
    m_tipCount->setObjectName("UpDown8");
    // Tip counts from 1 to 12.
    m_tipCount->setRange(1, 12);
    m_tipCount->setGeometry(x + w - 56, kRowTop + 48, 56, 24);
    // Writes straight into the settings; render sets the value under a signal blocker so it does
    // not echo back here.
    connect(m_tipCount, &QSpinBox::valueChanged, this,
            [this](int v) { m_context.state().settings.tipCount = v; });

    auto* lucky =
        button(this, "SpeedButton13", "Glückszahl setzen", QRect(x, kRowTop + 88, w, 28),
               "Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp generieren");
    onClick(lucky, m_context, onLuckyNumber);
    auto* distribution = button(this, "Button6", "Tippverteilung", QRect(x, kRowTop + 120, w, 28));
    onClick(distribution, m_context, distributionChart);

    auto* search =
        button(this, "SpeedButton4", "Tipps in DB suchen", QRect(x, kRowTop + 168, w, 28),
               "Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde");
    onClick(search, m_context, onSearchTips);

    auto* save = button(this, "SpeedButton15", "Speichern", QRect(x, kRowTop + 216, 84, 28),
                        "Speichern des Tipps");
    save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    onClick(save, m_context, onSaveTips);
    auto* load = button(this, "SpeedButton16", "Laden", QRect(x + w - 84, kRowTop + 216, 84, 28),
                        "Tipp laden aus Datei");
    load->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    onClick(load, m_context, onLoadTips);

    auto* clear = button(this, "Loeschendertipp", "Tipps löschen", QRect(x, kRowTop + 264, w, 28),
                         "Löschen aller Tipps");
    clear->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    onClick(clear, m_context, onClearTips);

    auto* print = button(this, "BitBtn7", "Tipp", QRect(x, kRowTop + 312, w, 28),
                         "Tipps als Textdatei Tipp.txt zum Ausdrucken");
    print->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    onClick(print, m_context, onPrintTips);

    auto* odds = button(this, "Chancen", "Chancen", QRect(x, kRowTop + 346, w, 26),
                        "Die genauen Gewinnchancen des Tippscheins über alle Ziehungen");
    connect(odds, &QPushButton::clicked, this, [this] {
        // Created once on first click, parented to the top window, and reused after that.
        if (m_odds == nullptr) {
            m_odds = new OddsWindow(m_context, m_context.topWindow());
        }
        m_odds->showForSheet();
    });
}

void LottotippPage::slotTextChanged(int row, int position, const QString& text) {
    MainState& state = m_context.state();
    // The model checks and stores the text; its stored slot text is what the widget must show.
    slotEdited(state, row, position, text.toStdString());
    // The odds follow every keystroke, not only render.
    if (m_odds != nullptr) {
        m_odds->sheetChanged();
    }
    const QString shown = qs(state.sheet.row(row).slots[static_cast<size_t>(position - 1)]);
    if (shown != text) {
        // Raises one more change with the valid text, which is then left as it is.
        m_rows[static_cast<size_t>(row - 1)].slots[static_cast<size_t>(position - 1)]->setText(
            shown);
    }
}

void LottotippPage::slotLeft() {
    runHandler(m_context, onSlotLeft);
}

// Installed on every slot edit.
bool LottotippPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Undo and redo in a slot are the sheet's, which holds the typing as its own step:
        // the slot does not take the keys, the window's actions get them.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            // Filtering the override keeps the line edit from claiming the keys, so the shortcut
            // reaches the window's action.
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        // Focus that moves to another window (a dialog, a menu) does not leave the slot.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Any other focus loss counts as leaving the slot and runs onSlotLeft.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            slotLeft();
        }
    }
    // Nothing else is swallowed; focus-out still reaches the slot.
    return ModelPage::eventFilter(watched, event);
}

void LottotippPage::render() {
    const MainState& state = m_context.state();
    setText(m_navigator, qs(state.view.navigatorCaption));
    // Disabled while an update runs, so a second one cannot be started from here.
    m_updateButton->setEnabled(!state.run.updateRunning);
    const bool empty = state.draw.historyEmpty;
    for (QWidget* w : {static_cast<QWidget*>(m_stepBack), static_cast<QWidget*>(m_stepForward),
                       static_cast<QWidget*>(m_navigator), static_cast<QWidget*>(m_crossSumOfDraw),
                       static_cast<QWidget*>(m_bonusOfDraw)}) {
        // With no draw stored, the draw bar is hidden and the empty-history hint with its sample
        // button is shown.
        w->setVisible(!empty);
    }
    m_emptyHint->setVisible(empty);
    m_loadSample->setVisible(empty);
    setText(m_crossSumOfDraw, qs(state.view.currentCrossSumCaption));
    setText(m_bonusOfDraw, qs(state.view.bonusCaption));
    if (m_calculate->text() != qs(state.view.calcCaption)) {
        m_calculate->setText(qs(state.view.calcCaption));
    }
    {
        const QSignalBlocker block(m_tipCount);
        // Blocked, so setting the value does not run the valueChanged lambda.
        m_tipCount->setValue(state.settings.tipCount);
    }
    for (int r = 1; r <= kRows; ++r) {
        const TipRow& model = state.sheet.row(r);
        RowWidgets& row = m_rows[static_cast<size_t>(r - 1)];
        // A locked row's label is red, otherwise it returns to the page's normal text colour.
        setTextColour(row.label, model.locked ? kRedText : m_normalText);
        for (size_t p = 0; p < row.slots.size(); ++p) {
            QLineEdit* edit = row.slots[p];
            const QString text = qs(model.slots[p]);
            if (edit->text() != text) {
                // Without the blocker this write would run slotTextChanged and feed the model its
                // own text back.
                const QSignalBlocker block(edit);
                edit->setText(text);
            }
            const SlotColour c = model.colours[p];
            // Lime, yellow and repeated map to their colours; every other colour gives back the
            // normal base.
            const QColor base = c == SlotColour::Lime       ? kLime
                                : c == SlotColour::Yellow   ? kYellow
                                : c == SlotColour::Repeated ? kWarning
                                                            : m_normalBase;
            // Only a repeated number shows the row's hint as tooltip; every other slot has its
            // tooltip cleared.
            const QString hint = c == SlotColour::Repeated ? qs(model.hint) : QString();
            if (edit->toolTip() != hint) {
                edit->setToolTip(hint);
            }
            QPalette pal = edit->palette();
            if (pal.color(QPalette::Base) != base) {
                pal.setColor(QPalette::Base, base);
                edit->setPalette(pal);
            }
        }
        setText(row.hits, qs(model.hits));
        // Hits are red when the model says so, black otherwise.
        setTextColour(row.hits, model.hitsRed ? kRedText : kBlackText);
        setText(row.crossSum, qs(model.crossSum));
    }
    // Also after render, so the odds see sheet changes made by handlers.
    if (m_odds != nullptr) {
        m_odds->sheetChanged();
    }
}

} // namespace tessaro::ui
