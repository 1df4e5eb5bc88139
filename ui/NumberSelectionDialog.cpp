/*
 * Runs a modal dialog that shows the numbers 1 to 49 as a 7 x 7 grid of check boxes, with buttons
 * for saving and loading a list, random picks, building a wheel, OK and calculating. showModal
 * binds a NumberSelection and the MainState for the length of exec. Each click, mouse release,
 * file action and timer tick hands the change to model functions and then calls render, which
 * redraws every box and button from the selection. Outside showModal both pointers are null, and
 * every handler then does nothing.
 */
#include "NumberSelectionDialog.h"

#include "Binding.h"
#include "WheelWindow.h"
#include "base/OwnText.h"

#include "model/RunState.h"
#include "model/WeightList.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace tessaro::ui {

namespace {

// Design geometry: a 7 x 7 grid of boxes, the button row under it, the status bar at the bottom.
constexpr int kBoxWidth = 50;
constexpr int kBoxHeight = 22;
constexpr int kGridLeft = 10;
constexpr int kGridTop = 8;
// The button row starts 10 pixels below the seventh grid row: 8 + 7 * 22 + 10 = 172.
constexpr int kButtonTop = kGridTop + 7 * kBoxHeight + 10;
constexpr int kWheelButtonWidth = 100; // "System …" between "&Zufall" and OK
// 2 * 10 + 7 * 50 + 100 = 470 pixels, room for the grid plus the wheel button.
constexpr int kClientWidth = 2 * kGridLeft + 7 * kBoxWidth + kWheelButtonWidth;
constexpr int kStatusHeight = 22;
// 172 + 25 + 8 + 22 = 227: the button row, a gap, then the status bar.
constexpr int kClientHeight = kButtonTop + 25 + 8 + kStatusHeight;
QString designCaption() {
    return qs(ownText("Welche Zahlen für die Berechnung"));
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int x,
                        int width) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setGeometry(x, kButtonTop, width, 25);
    return b;
}

} // namespace

// The widgets are built once here; each showModal reuses them with a fresh selection.
NumberSelectionDialog::NumberSelectionDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm6");
    setWindowTitle(designCaption());
    setFont(QFont("Arial", 9));
    setFixedSize(kClientWidth, kClientHeight);

    for (int n = 1; n <= 49; ++n) {
        auto* box = new QCheckBox(QString::number(n), this);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(n));
        // Fills the grid row by row, e.g. n = 9 gives column 8 % 7 = 1 and row 8 / 7 = 1, so x =
        // 60 and y = 30.
        box->setGeometry(kGridLeft + (n - 1) % 7 * kBoxWidth, kGridTop + (n - 1) / 7 * kBoxHeight,
                         kBoxWidth - 2, kBoxHeight - 2);
        box->setAutoFillBackground(true);
        box->setChecked(true);
        // The filter gives mouse releases and hovering on the box to the weight logic.
        box->installEventFilter(this);
        connect(box, &QCheckBox::clicked, this,
                [this, n](bool checked) { boxClicked(n, checked); });
        // Slots 1 to 49 are used and slot 0 stays empty, so boxNumber can use 0 to mean "no box".
        m_boxes[static_cast<size_t>(n)] = box;
    }

    m_save = new QToolButton(this);
    m_save->setObjectName("SpeedButton1");
    m_save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_save->setToolTip("Speichern der Liste");
    m_save->setGeometry(kGridLeft, kButtonTop, 25, 25);
    connect(m_save, &QToolButton::clicked, this, [this] { fileButton(true); });

    m_load = new QToolButton(this);
    m_load->setObjectName("SpeedButton2");
    m_load->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    m_load->setToolTip("Laden der Liste");
    m_load->setGeometry(kGridLeft + 28, kButtonTop, 25, 25);
    connect(m_load, &QToolButton::clicked, this, [this] { fileButton(false); });

    m_abort = makeButton(this, "BitBtn2", "&Abbrechen", kGridLeft + 62, 80);
    connect(m_abort, &QPushButton::clicked, this, [this] { done(kAbort); });

    m_randomButton = makeButton(this, "BitBtn4", "&Zufall", kGridLeft + 148, 70);
    // Hidden until render shows it according to randomVisible.
    m_randomButton->hide();
    connect(m_randomButton, &QPushButton::clicked, this, [this] {
        if (m_sel != nullptr) {
            onRandomButton(*m_sel);
            render();
        }
    });

    m_buildWheel = makeButton(this, "BuildWheel", "&System …", kGridLeft + 224, kWheelButtonWidth);
    m_buildWheel->setToolTip("Ein System mit Garantie aus den angekreuzten Zahlen (7 bis 20)");
    m_buildWheel->hide();
    connect(m_buildWheel, &QPushButton::clicked, this, [this] { buildWheel(); });

    m_ok = makeButton(this, "BitBtn1", "OK", kClientWidth - kGridLeft - 80, 80);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, [this] { done(Accepted); });

    // "&Rechnen" lies exactly over OK; in list mode it covers it, and Enter still presses OK.
    m_calculateButton = makeButton(this, "BitBtn3", "&Rechnen", kClientWidth - kGridLeft - 80, 80);
    m_calculateButton->raise();
    connect(m_calculateButton, &QPushButton::clicked, this, [this] { done(kRetry); });

    auto* status = new QStatusBar(this);
    status->setObjectName("StatusBar1");
    status->setSizeGripEnabled(false);
    status->setGeometry(0, kClientHeight - kStatusHeight, kClientWidth, kStatusHeight);
    m_statusText = new QLabel(status);
    m_statusText->setObjectName("StatusText");
    status->addWidget(m_statusText, 1);

    m_timer = new QTimer(this);
    m_timer->setObjectName("Timer1");
    m_timer->setInterval(25);
    // Fires every 25 ms, about 40 animation steps a second, while the selection asks for it.
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (m_sel != nullptr && m_state != nullptr) {
            animationTick(*m_sel, m_state->run.random);
            render();
        }
    });
}

ModalResult NumberSelectionDialog::showModal(NumberSelection& selection, MainState& state) {
    m_sel = &selection;
    m_state = &state;
    render();
    // exec blocks. The pointers are cleared afterwards, so late signals hit the null checks.
    const int result = exec();
    m_sel = nullptr;
    m_state = nullptr;
    switch (result) {
    case Accepted:
        return ModalResult::Ok;
    case kRetry:
        return ModalResult::Retry;
    case kAbort:
        return ModalResult::Abort;
    // Rejected, from Escape, the close box or a placed wheel, also ends up here as Cancel.
    default:
        return ModalResult::Cancel;
    }
}

void NumberSelectionDialog::done(int result) {
    // Stopped first, so no animation tick runs once the dialog is closing.
    m_timer->stop();
    if (m_sel != nullptr) {
        // m_sel is still set here, because showModal clears it only after exec has returned.
        onSelectionClosed(*m_sel);
        render();
    }
    QDialog::done(result);
}

bool NumberSelectionDialog::eventFilter(QObject* watched, QEvent* event) {
    const int n = boxNumber(watched);
    // Widgets other than the boxes, and events outside showModal, pass through untouched.
    if (n == 0 || m_sel == nullptr) {
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const bool right = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
        // Runs before the box handles the release, so a left click that follows a right one
        // already counts up.
        onWeightBoxReleased(*m_sel, n, right);
        if (right) {
            render();
            // Consumed: the check box never sees the right-button release.
            return true;
        }
    } else if (event->type() == QEvent::Enter) {
        // Kept in the model as well, so the next render shows the same sentence.
        m_sel->statusText = weightSentence(*m_sel, n);
        m_statusText->setText(qs(m_sel->statusText));
    }
    return QDialog::eventFilter(watched, event);
}

void NumberSelectionDialog::boxClicked(int n, bool checked) {
    if (m_sel == nullptr) {
        return;
    }
    // The tick is stored before onWeightBoxClicked, so that function sees the new state.
    m_sel->ticked[static_cast<size_t>(n)] = checked;
    onWeightBoxClicked(*m_sel, n);
    render();
}

void NumberSelectionDialog::fileButton(bool save) {
    if (m_sel == nullptr || m_state == nullptr) {
        return;
    }
    const Status s = save ? selectionWindow::onSaveList(*m_state, *m_sel)
                          : selectionWindow::onLoadList(*m_state, *m_sel);
    render();
    // The warning comes after render, so the dialog behind it already shows what was loaded or
    // kept.
    if (!s) {
        QMessageBox::warning(this, windowTitle(), qs(s.message()));
    }
}

void NumberSelectionDialog::buildWheel() {
    if (m_sel == nullptr || m_state == nullptr) {
        return;
    }
    std::vector<int> numbers;
    // Collects the ticked numbers in ascending order.
    for (int n = 1; n <= 49; ++n) {
        if (m_sel->ticked[static_cast<size_t>(n)]) {
            numbers.push_back(n);
        }
    }
    // A sheet of the wheel put on the tip sheet replaces the row being edited: the window
    // closes without writing its ticks.
    if (WheelWindow(numbers, *m_state, this).run()) {
        // Rejected makes showModal return Cancel, so the caller leaves the edited row as it is.
        done(Rejected);
    }
}

int NumberSelectionDialog::boxNumber(const QObject* object) const {
    // Linear search over the 49 boxes, returning 0 when nothing matches.
    for (int n = 1; n <= 49; ++n) {
        if (m_boxes[static_cast<size_t>(n)] == object) {
            return n;
        }
    }
    return 0;
}

void NumberSelectionDialog::render() {
    if (m_sel == nullptr) {
        return;
    }
    const NumberSelection& sel = *m_sel;
    setWindowTitle(sel.caption.empty() ? designCaption() : qs(sel.caption));
    const QColor info = palette().color(QPalette::ToolTipBase);
    for (int n = 1; n <= 49; ++n) {
        QCheckBox* box = m_boxes[static_cast<size_t>(n)];
        // Keeps the box's signals quiet while the model's value is written back into it.
        const QSignalBlocker block(box);
        box->setChecked(sel.ticked[static_cast<size_t>(n)]);
        box->setToolTip(qs(sel.weight[static_cast<size_t>(n)]));
        // Boxes the model marks yellow stand out; all the others take the tool-tip background
        // colour.
        const QColor background = sel.yellow[static_cast<size_t>(n)] ? QColor(255, 255, 0) : info;
        QPalette p = box->palette();
        p.setColor(QPalette::Window, background);
        p.setColor(QPalette::Button, background);
        box->setPalette(p);
    }
    m_calculateButton->setVisible(sel.calculateVisible);
    m_buildWheel->setVisible(sel.mode == NumberSelection::Mode::TipForm);
    m_randomButton->setVisible(sel.randomVisible);
    m_randomButton->setText(qs(sel.randomCaption));
    m_statusText->setText(qs(sel.statusText));
    // The timer is only started or stopped when its state changes, because start() on a running
    // timer would restart its interval.
    if (sel.timerOn && !m_timer->isActive()) {
        m_timer->start();
    } else if (!sel.timerOn && m_timer->isActive()) {
        m_timer->stop();
    }
}

} // namespace tessaro::ui
