// The bar chart's value under a real pointer: on an X display (Xvfb) the pointer is moved with
// xdotool onto a bar of the main window's chart, and the bar's value stays shown while the
// pointer rests there, follows it to the next bar and goes when the pointer leaves the chart.
#include "ChartView.h"
#include "GeneratorFixture.h"
#include "WindowFixture.h"
#include "model/DateWindow.h"
#include "model/View.h"

#include <QBarSet>
#include <QChart>
#include <QGuiApplication>
#include <QProcess>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>

using namespace tessaro;
using namespace tessaro::test;

namespace {

/// Moves the X pointer, as a user's mouse does.
bool movePointer(const QPoint& global) {
    return QProcess::execute("xdotool", {"mousemove", QString::number(global.x()),
                                         QString::number(global.y())}) == 0;
}

/// A point in the middle of the visible part of bar `index`, on the screen.
QPoint barCentre(ui::ChartView* view, int index) {
    auto* series = qobject_cast<QStackedBarSeries*>(view->chart()->series().at(0));
    auto* left = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).at(0));
    qreal value = 0;
    for (QBarSet* set : series->barSets()) {
        value += set->at(index);
    }
    const QPointF inChart =
        view->chart()->mapToPosition(QPointF(index, (left->min() + value) / 2), series);
    return view->viewport()->mapToGlobal(view->mapFromScene(inChart));
}

} // namespace

class ChartHoverTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valueStaysWhileThePointerRestsOnTheBar() {
        if (QGuiApplication::platformName() != "xcb") {
            QSKIP("needs an X display (run under xvfb-run)");
        }
        StartedWindow w(test::fixtureHistory(60));
        w.window->switchToPage(Page::Chart);
        auto* view = w.find<ui::ChartView>("Chart1");
        QVERIFY(view != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        QCOMPARE(w.state().view.chart.points.size(), size_t{49}); // the start-up frequency chart

        QVERIFY2(movePointer(barCentre(view, 9)), "xdotool is needed");
        QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), view->barText(9), 3000);
        QVERIFY(QToolTip::isVisible());
        // Resting on the bar: Qt asks for a tooltip after about 700 ms and, left alone, the
        // chart's answer hid the value 300 ms later.
        QTest::qWait(2500);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), view->barText(9));

        QVERIFY(movePointer(barCentre(view, 20)));
        QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), view->barText(20), 3000);
        QTest::qWait(1500);
        QVERIFY(QToolTip::isVisible());

        // Off the chart (onto the page's tool bar) the value goes.
        QVERIFY(movePointer(view->mapToGlobal(QPoint(view->width() / 2, -15))));
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 3000);
    }
};

QTEST_MAIN(ChartHoverTest)
#include "ChartHover_test.moc"
