// The odds window of the tip sheet ("Chancen") and the wheel window opened from the number
// selection window: the figures follow the sheet while the window is open, a wheel is built
// and proved, and one of its sheets goes on the tip sheet.
#include "NumberSelectionDialog.h"
#include "OddsView.h"
#include "OddsWindow.h"
#include "WheelWindow.h"
#include "WindowFixture.h"
#include "model/DateWindow.h"
#include "model/StoredOptions.h"
#include "model/TipSheet.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

using namespace tessaro;
using tessaro::test::StartedWindow;

namespace {

void typeRow(const StartedWindow& w, int row, const std::vector<int>& numbers) {
    for (int p = 1; p <= static_cast<int>(numbers.size()); ++p) {
        auto* edit = w.find<QLineEdit>("Edit" + QString::number(editNumber(row, p)));
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(numbers[static_cast<size_t>(p - 1)]));
    }
}

QString sixCell(const ui::OddsWindow* odds) {
    const QTableWidgetItem* item = odds->view()->table()->item(0, 1);
    return item != nullptr ? item->text() : QString();
}

/// Shows the number selection window for row 1 with the real window.
class DialogHost : public test::ScriptedHost {
public:
    ui::NumberSelectionDialog* dialog = nullptr;
    MainState* state = nullptr;
    ModalResult showNumberSelection(NumberSelection& sel) override {
        return dialog->showModal(sel, *state);
    }
};

/// Runs `inside` as soon as a wheel window is open (it runs inside the window's event loop).
void whenWheelWindowOpens(const std::function<void(ui::WheelWindow*)>& inside) {
    auto* poll = new QTimer();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, inside] {
        if (auto* wheel = qobject_cast<ui::WheelWindow*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            inside(wheel);
        }
    });
    poll->start(20);
}

} // namespace

class TestChances : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theOddsWindowFollowsTheSheet();
    void aFullWheelSheetGoesOnTheTipSheet();
    void aWheelWithAGuaranteeIsProvedAndShown();
    void everyClassWithAChanceHasAVisibleBar();
};

void TestChances::theOddsWindowFollowsTheSheet() {
    StartedWindow w;
    typeRow(w, 1, {4, 9, 17, 23, 38, 41});
    QTest::mouseClick(w.find<QPushButton>("Chancen"), Qt::LeftButton);
    auto* odds = w.window->findChild<ui::OddsWindow*>();
    QVERIFY(odds != nullptr);
    QTRY_VERIFY(odds->isVisible());
    QCOMPARE(sixCell(odds), QString("1 : 13.983.816"));
    QCOMPARE(odds->counts(), 1);

    // A second row while the window is open: twice the chance of six.
    typeRow(w, 2, {1, 2, 3, 4, 5, 6});
    QTRY_COMPARE(sixCell(odds), QString("1 : 6.991.908"));
    QVERIFY(odds->view()->summary().startsWith("2 "));
    const int counted = odds->counts();

    // The same numbers as row 1 again, in another order: the rows are the same, nothing to count.
    typeRow(w, 3, {41, 38, 23, 17, 9, 4});
    QTest::qWait(400);
    QCOMPARE(odds->counts(), counted);
    QCOMPARE(sixCell(odds), QString("1 : 6.991.908"));

    // An empty sheet: a note instead of figures.
    w.host->yesNoAnswers.push_back(true);
    QTest::mouseClick(w.find<QPushButton>("Loeschendertipp"), Qt::LeftButton);
    QTRY_COMPARE(odds->view()->table()->rowCount(), 0);
    QVERIFY(odds->view()->summary().contains("keine vollständige Reihe"));
}

void TestChances::aFullWheelSheetGoesOnTheTipSheet() {
    test::ScriptedModel model;
    DialogHost host;
    model.state.host = &host;
    ui::NumberSelectionDialog dialog(nullptr);
    host.dialog = &dialog;
    host.state = &model.state;
    NumberSelection selection;
    const std::vector<int> numbers = {3, 8, 15, 22, 29, 36, 41, 47};

    bool wheelShown = false;
    QTimer::singleShot(0, &dialog, [&] {
        for (int n : numbers) {
            QTest::mouseClick(dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n)),
                              Qt::LeftButton, {}, QPoint(6, 6));
        }
        whenWheelWindowOpens([&](ui::WheelWindow* wheel) {
            wheelShown = true;
            wheel->findChild<QCheckBox*>("WheelFull")->setChecked(true);
            QTest::mouseClick(wheel->findChild<QPushButton*>("WheelCompute"), Qt::LeftButton);
            QVERIFY(wheel->findChild<QLabel*>("WheelResult")->text().startsWith("28 Reihen"));
            wheel->findChild<QSpinBox*>("WheelSheet")->setValue(2);
            QTest::mouseClick(wheel->findChild<QPushButton*>("WheelPlace"), Qt::LeftButton);
        });
        QTest::mouseClick(dialog.findChild<QPushButton*>("BuildWheel"), Qt::LeftButton);
    });
    onEditRow(model.state, selection, 5);

    QVERIFY(wheelShown);
    // Rows 13..24 of the full wheel (in the order of their numbers) fill the sheet, and none of
    // the ticks went into row 5.
    Wheel full;
    QVERIFY(buildWheel({numbers, {}, true}, {}, full));
    for (int r = 1; r <= kRows; ++r) {
        for (int p = 1; p <= kSlots; ++p) {
            QCOMPARE(model.state.sheet.value(r, p),
                     full.rows[static_cast<size_t>(12 + r - 1)][static_cast<size_t>(p - 1)]);
        }
    }
}

void TestChances::aWheelWithAGuaranteeIsProvedAndShown() {
    test::ScriptedHost host;
    MainState state(host);
    state.options.priceOne = "0,50";
    ui::WheelWindow wheel({1, 5, 9, 14, 20, 27, 33, 40, 48}, state, nullptr);
    QTimer::singleShot(0, &wheel, [&] {
        wheel.findChild<QSpinBox*>("WheelHits")->setValue(4);
        wheel.findChild<QSpinBox*>("WheelDrawn")->setValue(5);
        QTest::mouseClick(wheel.findChild<QPushButton*>("WheelCompute"), Qt::LeftButton);
        const QString result = wheel.findChild<QLabel*>("WheelResult")->text();
        // 9 numbers, 4 if 5: three rows reach the lower bound, so the search ends at once.
        QVERIFY2(result.startsWith("3 Reihen auf einem Schein, Kosten 1,50 €."),
                 qPrintable(result));
        QVERIFY(result.contains("für alle 126 Möglichkeiten geprüft"));
        QVERIFY(wheel.findChild<ui::OddsView*>()->table()->rowCount() > 0);
        wheel.reject();
    });
    QVERIFY(!wheel.run());
}

void TestChances::everyClassWithAChanceHasAVisibleBar() {
    // Twelve rows put the chance of six at 8.6e-5 %; fourteen (a wheel on two sheets) at
    // 1.0012e-4 %, just above a power of ten, where a scale of whole decades leaves no bar.
    for (const int count : {1, 12, 14}) {
        std::vector<NumberMask> rows;
        for (int r = 0; r < count; ++r) {
            const std::vector<int> numbers = {1 + r, 15 + r, 29 + r, 43 + r % 5, 48, 49};
            rows.push_back(rowMask(numbers));
        }
        OddsReport report;
        QVERIFY(oddsOfRows(rows, report));
        ui::OddsView view(nullptr);
        view.showReport(report);
        const auto* series = qobject_cast<QBarSeries*>(
            view.findChild<QChartView*>()->chart()->series().constFirst());
        QVERIFY(series != nullptr);
        for (const QBarSet* bars : series->barSets()) {
            for (int c = 0; c < bars->count(); ++c) {
                // A bar's height is in decades; a quarter of one is plainly seen.
                QVERIFY2(bars->at(c) >= 0.25,
                         qPrintable(
                             QString("%1 rows, class %2: %3").arg(count).arg(c).arg(bars->at(c))));
            }
        }
    }
}

QTEST_MAIN(TestChances)
#include "Chances_test.moc"
