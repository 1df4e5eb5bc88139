// The "Diagramm" page: the chart renders a StatChart (bars, colours, range, caption, hover
// text) and the tool bar binds the start date and runs the statistics.
#include "ChartView.h"
#include "DiagrammPage.h"
#include "PageTestContext.h"
#include "model/DateWindow.h"
#include "model/TipSheet.h"
#include "model/View.h"

#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QDateEdit>
#include <QHelpEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QToolButton>
#include <QToolTip>
#include <QValueAxis>
#include <QtTest>

using namespace tessaro;

// Registering StatChart lets verticalRange_data use it as a column type and verticalRange read it
// back with QFETCH.
Q_DECLARE_METATYPE(tessaro::StatChart)

class TestDiagramm : public QObject {
    Q_OBJECT

    test::PageTestContext* m_ctx = nullptr;
    ui::DiagrammPage* m_page = nullptr;
    ui::ChartView* m_view = nullptr;

    // Returns the chart's only stacked bar series, or null when the chart holds no series or
    // several.
    QStackedBarSeries* series() const {
        const auto all = m_view->chart()->series();
        return all.size() == 1 ? qobject_cast<QStackedBarSeries*>(all[0]) : nullptr;
    }
    // Returns the chart's only vertical value axis, or null when there is none or more than one.
    QValueAxis* leftAxis() const {
        const auto axes = m_view->chart()->axes(Qt::Vertical);
        return axes.size() == 1 ? qobject_cast<QValueAxis*>(axes[0]) : nullptr;
    }

private Q_SLOTS:
    // init runs before every test function, so each test gets a new context and page and sees no
    // model changes from an earlier test.
    void init() {
        m_ctx = new test::PageTestContext();
        m_page = new ui::DiagrammPage(*m_ctx, nullptr);
        m_ctx->pages.push_back(m_page);
        m_page->resize(555, 410);
        m_page->show();
        m_view = m_page->findChild<ui::ChartView*>("Chart1");
        QVERIFY(m_view);
    }
    // The page was built on the context, so it is deleted first.
    void cleanup() {
        delete m_page;
        delete m_ctx;
    }

    void rendersBarsInTheirColoursOverTheXValues() {
        StatChart& c = m_ctx->model.view.chart;
        // The second point has no colour and lands in the green set with the explicitly green
        // point, so four bars give three sets.
        c.points = {{1, 5, kRed}, {2, 7, std::nullopt}, {3, 9, kGreen}, {4, 2, Rgb{0, 0, 255}}};
        c.automatic = false;
        c.minimum = 2;
        c.maximum = 9;
        c.caption = "Paare     gefunden";
        m_page->render();

        QStackedBarSeries* s = series();
        QVERIFY(s);
        QCOMPARE(s->objectName(), QString("Series2"));
        QVERIFY(!s->isLabelsVisible());
        QVERIFY(!m_view->chart()->legend()->isVisible());
        QVERIFY(m_view->chart()->title().isEmpty());
        const auto sets = s->barSets();
        QCOMPARE(sets.size(), 3); // red, green (default and explicit alike), blue
        // Each set holds a value only at the bars of its own colour and zero elsewhere, so the
        // stack shows one coloured bar per x. Example: x 2 (value 7) and x 3 (value 9) are indices
        // 1 and 2 of the green set.
        const std::pair<QColor, QList<qreal>> expected[] = {
            {QColor(255, 0, 0), {5, 0, 0, 0}},
            {QColor(0, 128, 0), {0, 7, 9, 0}},
            {QColor(0, 0, 255), {0, 0, 0, 2}},
        };
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(sets[i]->color(), expected[i].first);
            QList<qreal> values;
            for (int k = 0; k < sets[i]->count(); ++k) {
                values << sets[i]->at(k);
            }
            QCOMPARE(values, expected[i].second);
        }
        QCOMPARE(leftAxis()->min(), 1.0); // one step below the smallest bar
        QCOMPARE(leftAxis()->max(), 9.0);
        QCOMPARE(m_view->bottomLabels(), QStringList({"1", "2", "3", "4"}));
        const auto bottom = m_view->chart()->axes(Qt::Horizontal);
        QCOMPARE(bottom.size(), 1);
        QCOMPARE(bottom[0]->titleText().replace(QChar::Nbsp, ' '), QString("Paare     gefunden"));

        // barText takes a bar index but shows the point's x value: index 1 is x 2 with value 7.
        QCOMPARE(m_view->barText(1), QString("2: 7"));
        // Emitting the series' hovered signal directly reaches the same handler as a pointer over
        // bar index 2, whose text is x 3 and value 9.
        Q_EMIT s->hovered(true, 2, sets[1]);
        QTRY_COMPARE(QToolTip::text(), QString("3: 9"));
    }

    void verticalRange_data() {
        // Each row gives the chart record and the low and high ends the drawn left axis must have.
        QTest::addColumn<StatChart>("chart");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        // The drawn axis starts at the axis step below the record's lower end (not below 0),
        // so the smallest bar has a height; the record's range itself stays.
        auto chart = [](std::vector<ChartPoint> points, bool automatic, int lo, int hi) {
            StatChart c;
            c.points = std::move(points);
            c.automatic = automatic;
            c.minimum = lo;
            c.maximum = hi;
            return c;
        };
        // The bars range from 4 to 10, which matters only to the automatic rows.
        const std::vector<ChartPoint> bars = {{0, 4, {}}, {1, 10, {}}, {2, 6, {}}};
        // One step of 2 below the lower end 1 would be -1, so the axis stops at 0.
        QTest::newRow("fixed, steps of 2") << chart(bars, false, 1, 12) << 0.0 << 12.0;
        // A fixed range of zero height is drawn as 0 to 1.
        QTest::newRow("fixed without height") << chart(bars, false, 0, 0) << 0.0 << 1.0;
        // A single value, 3, gets one step on either side: 2 to 4.
        QTest::newRow("fixed at one value") << chart(bars, false, 3, 3) << 2.0 << 4.0;
        // The automatic range comes from the bars, 4 to 10, and one step of 1 below 4 gives 3.
        QTest::newRow("automatic, steps of 1") << chart(bars, true, 0, 0) << 3.0 << 10.0;
        // With no bars to measure, the automatic range falls back to 0 to 1.
        QTest::newRow("automatic, no bars") << chart({}, true, 0, 0) << 0.0 << 1.0;
        // Frequencies of a long history: 70 to 124, ticks every 10.
        QTest::newRow("frequencies") << chart(bars, false, 70, 124) << 60.0 << 124.0;
    }
    void verticalRange() {
        QFETCH(StatChart, chart);
        QFETCH(double, low);
        QFETCH(double, high);
        m_ctx->model.view.chart = chart;
        m_page->render();
        QCOMPARE(leftAxis()->min(), low);
        QCOMPARE(leftAxis()->max(), high);
        // When the record's lower end is 0, the axis cannot start lower, so the check applies only
        // above 0.
        if (chart.axisMin() > 0) {
            QVERIFY(low < chart.axisMin()); // the smallest bar shows
        }
        // Rendering must not write the drawn range back into the model's chart record.
        QCOMPARE(m_ctx->model.view.chart, chart);
    }

    void legendNamesTheColoursThatHaveAName() {
        StatChart& c = m_ctx->model.view.chart;
        // The blue point's colour has no legend entry, so its set gets no visible marker.
        c.points = {{1, 5, kGreen}, {2, 7, kRed}, {3, 9, Rgb{0, 0, 255}}};
        c.legend = {{kRed, "Primzahl"}, {kGreen, "keine Primzahl"}};
        m_page->render();
        QLegend* legend = m_view->chart()->legend();
        QVERIFY(legend->isVisible());
        QStringList shown;
        // Only visible markers are counted: red comes before green as in the legend list, although
        // the green bar is first.
        for (QLegendMarker* marker : legend->markers()) {
            if (marker->isVisible()) {
                shown << marker->label();
            }
        }
        QCOMPARE(shown, QStringList({"Primzahl", "keine Primzahl"}));

        // With no named colours left, the next render hides the legend.
        c.legend.clear();
        m_page->render();
        QVERIFY(!legend->isVisible());
    }

    void noticeStandsInPlaceOfTheBars() {
        StatChart& c = m_ctx->model.view.chart;
        // Ten bars, x 0 to 9, are present, yet the notice below replaces them.
        for (int d = 0; d <= 9; ++d) {
            c.points.push_back({d, d == 0 ? 1 : 700, std::nullopt});
        }
        c.automatic = false;
        c.minimum = 1;
        c.maximum = 700;
        c.notice = "Die gespeicherten Ziehungen enthalten keine Superzahl.";
        m_page->render();
        // With a notice the series holds no bar sets and the left axis hides its labels.
        QVERIFY(series()->barSets().isEmpty());
        QCOMPARE(m_view->noticeText(), QString::fromStdString(c.notice));
        QVERIFY(!leftAxis()->labelsVisible());

        // Once the notice is cleared, the same points come back as one uncoloured bar set with
        // visible labels.
        c.notice.clear();
        m_page->render();
        QCOMPARE(series()->barSets().size(), 1);
        QVERIFY(m_view->noticeText().isEmpty());
        QVERIFY(leftAxis()->labelsVisible());
    }

    void hoverTextOutlastsTheRestingPointersTooltipRequest() {
        StatChart& c = m_ctx->model.view.chart;
        c.points = {{1, 5, {}}, {2, 7, {}}, {3, 9, {}}};
        m_page->render();
        // An activation of the window would hide any tooltip.
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page));
        // All three points are uncoloured, so the series has one set, and index 2 is x 3 with
        // value 9.
        QBarSet* set = series()->barSets().at(0);
        Q_EMIT series()->hovered(true, 2, set);
        QTRY_COMPARE(QToolTip::text(), QString("3: 9"));
        QCOMPARE(m_view->hoveredBar(), 2);
        // The pointer rests: the window asks the chart for a tooltip, and the chart's own
        // answer (none) used to hide the bar's value.
        QHelpEvent rest(QEvent::ToolTip, QPoint(100, 100), m_view->mapToGlobal(QPoint(100, 100)));
        QApplication::sendEvent(m_view->viewport(), &rest);
        QTest::qWait(600); // a tooltip told to hide goes after 300 ms
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString("3: 9"));
        // Leaving another bar (reported late) keeps it; leaving this one hides it.
        Q_EMIT series()->hovered(false, 1, set);
        QVERIFY(QToolTip::isVisible());
        Q_EMIT series()->hovered(false, 2, set);
        QTRY_VERIFY(!QToolTip::isVisible());
        // hoveredBar returns -1 once no bar is hovered.
        QCOMPARE(m_view->hoveredBar(), -1);
    }

    void manyBarsGetFewLabels() {
        StatChart& c = m_ctx->model.view.chart;
        // This gives 181 bars, x 60 to 240, all uncoloured, with values x mod 7.
        for (int x = 60; x <= 240; ++x) {
            c.points.push_back({x, x % 7, std::nullopt});
        }
        m_page->render();
        const QStringList labels = m_view->bottomLabels();
        // Only a bounded number of axis labels is drawn for the 181 bars, and the first shows 60.
        QVERIFY(labels.size() >= 5 && labels.size() <= 16);
        QCOMPARE(labels.first(), QString("60"));
        // All 181 values still sit in the one bar set.
        QCOMPARE(series()->barSets().at(0)->count(), 181);
    }

    void startDateIsBoundToTheModel() {
        // The binding works both ways: a date set in the picker reaches the model at once, and a
        // date set in the model reaches the picker on the next render.
        auto* picker = m_page->findChild<QDateEdit*>("DateTimePicker2");
        QVERIFY(picker);
        QCOMPARE(picker->minimumDate(), QDate(1994, 11, 19));
        QCOMPARE(picker->date(), QDate(2015, 10, 7));
        picker->setDate(QDate(2020, 1, 5));
        QCOMPARE(m_ctx->model.window.chartStartPicker.date, dayNumber(2020, 1, 5));
        m_ctx->model.window.chartStartPicker.date = dayNumber(2019, 3, 2);
        m_page->render();
        QCOMPARE(picker->date(), QDate(2019, 3, 2));
    }

    // Each row gives a button's object name, a part of the caption it must set, the bar count and
    // whether it switches to the chart page.
    void toolBarRunsTheStatistics_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("captionPart");
        QTest::addColumn<int>("bars");
        QTest::addColumn<bool>("chartPageShown");
        QTest::newRow("frequency") << "SpeedButton2"
                                   << "Zahlenverteilung" << 49 << false;
        QTest::newRow("overdue") << "ToolButton5"
                                 << "überfällig" << 49 << true;
        QTest::newRow("2er") << "ToolButton2"
                             << "Paare" << 48 << true;
        QTest::newRow("3er") << "ToolButton3"
                             << "Dreier" << 47 << true;
        QTest::newRow("4er") << "ToolButton4"
                             << "Vierer" << 49 << true;
        // Cross sums 78, 123 and 152 of the three fixture draws: every sum between is a bar.
        QTest::newRow("QS") << "SpeedButton9"
                            << "Quersummenverteilung" << 75 << false;
    }
    void toolBarRunsTheStatistics() {
        QFETCH(QString, button);
        QFETCH(QString, captionPart);
        QFETCH(int, bars);
        QFETCH(bool, chartPageShown);
        auto* b = m_page->findChild<QAbstractButton*>(button);
        QVERIFY(b);
        m_ctx->model.view.visiblePage = Page::TipSheet;
        QTest::mouseClick(b, Qt::LeftButton);
        // The statistic must run without reporting an error to the context.
        QVERIFY(m_ctx->errors.empty());
        QVERIFY(QString::fromStdString(m_ctx->model.view.chart.caption).contains(captionPart));
        QCOMPARE(m_ctx->model.view.visiblePage == Page::Chart, chartPageShown);
        // For the QS row the bar count is 152 − 78 + 1 = 75.
        QCOMPARE(series()->barSets().at(0)->count(), bars);
        // Only the frequency button's tooltip is checked.
        if (button == "SpeedButton2") {
            QCOMPARE(b->toolTip(), QString("Verteilung der gezogenen Zahlen"));
        }
    }
};

// QTEST_MAIN creates the application and runs every private slot, with init and cleanup around
// each test and once for each data row.
QTEST_MAIN(TestDiagramm)
#include "Diagramm_test.moc"
