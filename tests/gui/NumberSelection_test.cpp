// The number selection window TForm6: its grid and buttons, clicks that run the weight rule,
// the ways it closes, and a whole tip-form edit with the random animation.
#include "NumberSelectionDialog.h"
#include "PageTestContext.h"
#include "model/RunState.h"
#include "model/TipSheet.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace tessaro;

namespace {

/// Answers the core's request to show the window with the real window.
class DialogHost : public test::ScriptedHost {
public:
    // Both pointers must be set before the core asks for the window, because showNumberSelection
    // dereferences them without a check.
    ui::NumberSelectionDialog* dialog = nullptr;
    MainState* state = nullptr;
    // Hands the core's NumberSelection to the real dialog's modal loop, so the core gets back
    // whatever result the window closes with.
    ModalResult showNumberSelection(NumberSelection& sel) override {
        return dialog->showModal(sel, *state);
    }
};

} // namespace

// Each test slot gets a fresh MainState and dialog from init and frees them in cleanup; m_host is
// the one member shared by all slots.
class TestNumberSelection : public QObject {
    Q_OBJECT

    test::ScriptedHost m_host;
    MainState* m_state = nullptr;
    ui::NumberSelectionDialog* m_dialog = nullptr;

    // Finds a box by object name, e.g. n = 7 looks up "CheckBox7"; it yields null if no child has
    // that name.
    QCheckBox* box(int n) const {
        return m_dialog->findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n));
    }
    QPushButton* button(const char* name) const { return m_dialog->findChild<QPushButton*>(name); }
    // Reads the colour of the box's own background role, which is where the tests see
    // highlighting.
    QColor background(int n) const { return box(n)->palette().color(box(n)->backgroundRole()); }

    /// Shows the window modally and runs the actions inside its event loop.
    ModalResult showWith(NumberSelection& sel, const std::function<void()>& actions) {
        // A zero-delay single shot fires only once showModal's event loop is running, so the
        // actions run while the window is open; with m_dialog as context it is dropped if the
        // dialog is deleted first.
        QTimer::singleShot(0, m_dialog, actions);
        // Never hang on a failed action: close the window after a while.
        QTimer guard;
        // The guard is a local object, so it is destroyed when showWith returns and cannot reject
        // a later window.
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, m_dialog, &QDialog::reject);
        guard.start(10000);
        // Blocks until the window closes, whether through the actions or the 10 s guard.
        return m_dialog->showModal(sel, *m_state);
    }

private Q_SLOTS:
    void init() {
        m_state = new MainState(m_host);
        m_dialog = new ui::NumberSelectionDialog(nullptr);
    }
    void cleanup() {
        // The dialog is deleted before the state it was shown with.
        delete m_dialog;
        delete m_state;
    }

    void gridAndButtons() {
        QCOMPARE(m_dialog->objectName(), QString("TForm6"));
        for (int n = 1; n <= 49; ++n) {
            QVERIFY(box(n));
            QCOMPARE(box(n)->text(), QString::number(n));
        }
        // The 49 boxes form rows of seven: box 8 starts the second row under box 1, and box 7 ends
        // the first row.
        QCOMPARE(box(8)->x(), box(1)->x());
        QVERIFY(box(8)->y() > box(1)->y());
        QCOMPARE(box(7)->y(), box(1)->y());
        QVERIFY(box(7)->x() > box(6)->x());
        // BitBtn3 and BitBtn1 share one geometry, so only one of them can be reached by the mouse
        // at a time.
        QCOMPARE(button("BitBtn3")->geometry(), button("BitBtn1")->geometry());
        QVERIFY(button("BitBtn1")->isDefault());
        QCOMPARE(button("BitBtn4")->text(), QString("&Zufall"));
        QCOMPARE(button("BitBtn3")->text(), QString("&Rechnen"));
        QCOMPARE(m_dialog->findChild<QToolButton*>("SpeedButton1")->toolTip(),
                 QString("Speichern der Liste"));
        QCOMPARE(m_dialog->findChild<QToolButton*>("SpeedButton2")->toolTip(),
                 QString("Laden der Liste"));
        auto* timer = m_dialog->findChild<QTimer*>("Timer1");
        QVERIFY(timer);
        // The 25 ms interval is what the animation test's 60 ms waits are measured against.
        QCOMPARE(timer->interval(), 25);
    }

    // Starting weights: box 5 unticked with 2, box 6 with 1, box 7 with 4; OK must return the
    // weights as the clicks changed them.
    void clicksRunTheWeightRule() {
        NumberSelection sel;
        sel.ticked[5] = false;
        sel.weight[5] = "2";
        sel.weight[6] = "1";
        sel.weight[7] = "4";
        const ModalResult r = showWith(sel, [&] {
            // "&Rechnen" covers OK in list mode; what the user sees on top is "&Rechnen".
            const QPoint okCentre = button("BitBtn1")->geometry().center();
            // childAt returns the topmost widget at a point, so this proves BitBtn3 is stacked
            // over OK.
            QCOMPARE(m_dialog->childAt(okCentre), button("BitBtn3"));
            QCOMPARE(box(7)->toolTip(), QString("4"));

            // A right click counts the weight down, 4 to 3, and the box stays ticked because the
            // weight is still above zero.
            QTest::mouseClick(box(7), Qt::RightButton);
            QVERIFY(box(7)->isChecked());
            QCOMPARE(box(7)->toolTip(), QString("3"));
            QTest::mouseClick(box(6), Qt::RightButton);
            // Box 6 goes from weight 1 to 0, and at zero it is unticked.
            QVERIFY(!box(6)->isChecked());
            // A left click right after a right click counts up again.
            QTest::mouseClick(box(5), Qt::LeftButton);
            QVERIFY(box(5)->isChecked());
            QCOMPARE(box(5)->toolTip(), QString("3"));

            // A synthetic enter event is enough to make the window write the hovered number and
            // its weight into StatusText.
            QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
            QCoreApplication::sendEvent(box(7), &enter);
            QCOMPARE(m_dialog->findChild<QLabel*>("StatusText")->text(),
                     QString("Die Zahl 7 geht mit der Gewichtung 3 in die Berechnung ein"));
            QTest::keyClick(m_dialog, Qt::Key_Return); // the default button: OK
        });
        // OK copies the ticks and the weights back into sel as strings, so box 6 reads "0" after
        // its weight reached zero.
        QCOMPARE(r, ModalResult::Ok);
        QVERIFY(sel.ticked[5] && !sel.ticked[6] && sel.ticked[7]);
        QCOMPARE(sel.weight[5], std::string("3"));
        QCOMPARE(sel.weight[6], std::string("0"));
        QCOMPARE(sel.weight[7], std::string("3"));
    }

    // Each row names the button to click, or "close" for the title bar, and the expected result as
    // an int.
    void closingGivesItsResult_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Rechnen") << "BitBtn3" << static_cast<int>(ModalResult::Retry);
        QTest::newRow("abort") << "BitBtn2" << static_cast<int>(ModalResult::Abort);
        QTest::newRow("title bar") << "close" << static_cast<int>(ModalResult::Cancel);
    }
    void closingGivesItsResult() {
        QFETCH(QString, how);
        QFETCH(int, result);
        NumberSelection sel;
        const ModalResult r = showWith(sel, [&] {
            if (how == "close") {
                m_dialog->close();
            } else {
                // button takes a const char*, so the QString name is converted to Latin-1 first.
                QTest::mouseClick(button(how.toLatin1().constData()), Qt::LeftButton);
            }
        });
        QCOMPARE(static_cast<int>(r), result);
    }

    // One click to start, five to freeze, one to stop; OK writes the six numbers into the row.
    void tipFormWithTheRandomAnimation() {
        // A separate DialogHost and MainState are used so that the core's request from onEditRow
        // reaches m_dialog.
        DialogHost host;
        MainState state(host);
        host.dialog = m_dialog;
        host.state = &state;
        // Seeding with 4711 lets the last check show that the animation drew from this generator.
        state.run.random.setState(4711);
        // Row 2 holds 4 8 15 16 23 42, so box 15 starts yellow while box 14 keeps the tooltip base
        // colour.
        for (int p = 1; p <= 6; ++p) {
            state.sheet.setValue(2, p,
                                 std::array{4, 8, 15, 16, 23, 42}[static_cast<size_t>(p - 1)]);
        }
        const QColor info = m_dialog->palette().color(QPalette::ToolTipBase);
        NumberSelection sel;
        std::vector<int> picked;
        // Queued before onEditRow, so it runs inside the modal loop that onEditRow opens.
        QTimer::singleShot(0, m_dialog, [&] {
            QCOMPARE(m_dialog->windowTitle(), QString("2. Tipp"));
            QVERIFY(button("BitBtn4")->isVisible());
            QVERIFY(!button("BitBtn3")->isVisible());
            QCOMPARE(background(15), QColor(255, 255, 0));
            QCOMPARE(background(14), info);
            for (int click = 1; click <= 6; ++click) {
                QTest::mouseClick(button("BitBtn4"), Qt::LeftButton);
                const QString moving = QStringLiteral("%1 Stopp").arg(click);
                // QTRY_COMPARE keeps processing events until the caption reaches "1 Stopp", "2
                // Stopp" and so on.
                QTRY_COMPARE(button("BitBtn4")->text(), moving);
                QTest::qWait(60); // a few ticks at 25 ms
            }
            QTest::mouseClick(button("BitBtn4"), Qt::LeftButton);
            QCOMPARE(button("BitBtn4")->text(), QString("Zufall"));
            // Boxes are read from 1 to 49, so picked ends up in ascending order.
            for (int n = 1; n <= 49; ++n) {
                if (box(n)->isChecked()) {
                    picked.push_back(n);
                    QCOMPARE(background(n), QColor(255, 255, 0));
                }
            }
            QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
        });
        // A failed check inside the lambda only leaves the lambda, so this reject ends the modal
        // loop after 15 s.
        QTimer::singleShot(15000, m_dialog, &QDialog::reject);
        onEditRow(state, sel, 2);

        // Row 2 must hold the six picks in ascending order, replacing 4 8 15 16 23 42.
        QCOMPARE(picked.size(), size_t{6});
        for (int p = 1; p <= 6; ++p) {
            QCOMPARE(state.sheet.value(2, p), picked[static_cast<size_t>(p - 1)]);
        }
        QCOMPARE(sel.caption, std::string("Zahlen für Berechnung wählen"));
        QVERIFY2(state.run.random.state() != 4711u,
                 "the animation draws from the program's generator");
    }
};

QTEST_MAIN(TestNumberSelection)
#include "NumberSelection_test.moc"
