// The generator driven through the real main window: a lucky number makes a run repeatable,
// and a second click on the calculate button stops a long run.
#include "WindowFixture.h"
#include "analysis/GenerationSettings.h"
#include "model/DateWindow.h"
#include "model/RunState.h"
#include "model/TipSheet.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using namespace tessaro;

namespace {

/// Answers every input box with the same lucky number.
class LuckyHost : public test::TestHost {
public:
    // Every caption passed to inputQuery is appended here in call order, so the test can count the
    // prompts afterwards and check the first one's wording.
    std::vector<std::string> captions;
    // Ignores the prompt and default text and always returns the same number, never an empty
    // optional, so each lucky-number prompt is accepted with 271828.
    std::optional<std::string> inputQuery(const std::string& caption, const std::string&,
                                          const std::string&) override {
        captions.push_back(caption);
        return "271828";
    }
};

/// Two years of draws on Wednesdays and Saturdays, numbers from a fixed sequence.
std::vector<DrawRecord> history() {
    std::vector<DrawRecord> draws;
    // A fixed seed gives the same history on every call, so both runs of a test, and every test in
    // this file, work on identical draws.
    RandomGenerator random(2024);
    // The end day is excluded; only days that pass isSaturdayDraw or isWednesday become draws.
    for (DayNumber day = dayNumber(2022, 1, 1); day < dayNumber(2024, 1, 10); ++day) {
        if (!isSaturdayDraw(day) && !isWednesday(day)) {
            continue;
        }
        // Fifty slots so a drawn value can index the array directly; slot 0 is never marked.
        std::array<bool, 50> used{};
        std::vector<int> n;
        // Values already drawn are rejected and drawn again, so the seven numbers of one draw are
        // all distinct.
        while (n.size() < 7) {
            const int v = static_cast<int>(random.next(49)) + 1;
            if (!used[static_cast<size_t>(v)]) {
                used[static_cast<size_t>(v)] = true;
                n.push_back(v);
            }
        }
        // Only the first six are sorted and form the draw's numbers; the seventh keeps its drawn
        // order and is passed on its own, followed by one more value from next(10).
        std::sort(n.begin(), n.begin() + 6);
        draws.push_back(test::draw(day, {n[0], n[1], n[2], n[3], n[4], n[5]}, n[6],
                                   static_cast<int>(random.next(10))));
    }
    return draws;
}

} // namespace

// Each slot opens its own main window on the generated history, so no state carries over from one
// slot to the next.
class TestGenerator : public QObject {
    Q_OBJECT

    static std::array<std::array<int, 6>, 12> sheet(const MainState& s) {
        // Copies the 12 rows of 6 numbers out of the sheet, turning its 1-based row and position
        // into 0-based indices, so two runs can be compared with a single ==.
        std::array<std::array<int, 6>, 12> rows{};
        for (int r = 1; r <= 12; ++r) {
            for (int p = 1; p <= 6; ++p) {
                rows[static_cast<size_t>(r - 1)][static_cast<size_t>(p - 1)] = s.sheet.value(r, p);
            }
        }
        return rows;
    }

private Q_SLOTS:
    void luckyNumberMakesTheRunRepeatable() {
        test::TempDir dir;
        test::writeDraws(dir.file("ZahlenGR.dat"), history());
        StartupOptions options;
        options.dataFolder = dir.home();
        // The window takes ownership of the host; the raw pointer is kept to read the recorded
        // captions after the clicks.
        auto owned = std::make_unique<LuckyHost>();
        LuckyHost* host = owned.get();
        ui::MainWindow window(options, std::move(owned));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto* lucky = window.findChild<QPushButton*>("SpeedButton13");
        auto* calculate = window.findChild<QPushButton*>("TippsBerechnen");
        QVERIFY(lucky && calculate);
        std::array<std::array<int, 6>, 12> first{};
        // Round 0 stores the sheet and round 1 must reproduce it. Each round first sets the lucky
        // number, which must leave the run's random state at 271828, so both calculations start
        // from the same seed.
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(lucky, Qt::LeftButton);
            QCOMPARE(window.state().run.random.state(), 271828u);
            // The click returns only after the run has ended, which is why runActive can be
            // checked as false on the next line.
            QTest::mouseClick(calculate, Qt::LeftButton);
            QVERIFY(!window.state().run.runActive);
            QCOMPARE(calculate->text(), QString("Tipps &berechnen"));
            const auto rows = sheet(window.state());
            for (const auto& row : rows) {
                for (size_t p = 0; p < 6; ++p) {
                    // Every number lies in 1..49 and each is larger than the one before, so no row
                    // holds a number twice.
                    QVERIFY(row[p] >= 1 && row[p] <= 49);
                    QVERIFY(p == 0 || row[p - 1] < row[p]);
                }
            }
            if (round == 0) {
                first = rows;
            } else {
                QVERIFY(rows == first);
            }
        }
        // One prompt per click on the lucky button, two rounds in all.
        QCOMPARE(host->captions.size(), size_t{2});
        QCOMPARE(host->captions[0], std::string("Ihre Glückszahl (1-99999999)?"));
        // Ties the model to the screen: row 1's first slot must be the text the Edit1 widget
        // shows.
        QCOMPARE(QString::fromStdString(window.state().sheet.row(1).slots[0]),
                 window.findChild<QWidget*>("Edit1")->property("text").toString());
    }

    void secondClickStopsALongRun() {
        test::StartedWindow w(history());
        auto* calculate = w.find<QPushButton>("TippsBerechnen");
        QVERIFY(calculate);
        // No row can pass a cross-sum range from 279 down to 21 (a stored pair; the spinners
        // refuse to make it), so the run would go on for 30 million attempts.
        w.state().settings.crossSumMin = 279;
        // Minimum above maximum is written straight into the settings, past the spinners.
        w.state().settings.crossSumMax = 21;
        w.find<QSpinBox>("UpDown7")->setValue(30000);

        QString captionWhileRunning;
        // The timer fires while the first click is still inside the run, because the run lets
        // events through. It records the caption the button shows at that moment and then clicks
        // again to ask for the stop. The captured locals stay alive because the outer click blocks
        // until the run ends.
        QTimer::singleShot(300, calculate, [&] {
            captionWhileRunning = calculate->text();
            QTest::mouseClick(calculate, Qt::LeftButton);
        });
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(calculate, Qt::LeftButton);
        // Ten seconds is far beyond the 300 ms the stop click waits, so passing this bound means
        // the stop was honoured.
        QVERIFY2(clock.elapsed() < 10000, "the run did not stop");
        QVERIFY(!w.state().run.runActive);
        // A counter above zero but below the 30 million attempts shows the run had started and
        // then ended early, not by using up its attempts.
        QVERIFY(w.state().run.runCounter > 0 && w.state().run.runCounter < 30'000'000);
        QCOMPARE(calculate->text(), QString("Tipps &berechnen"));
        QVERIFY2(captionWhileRunning == "Stoppen",
                 "while the run searches its first row the button must read Stoppen, since it "
                 "is the stop control; the window was not rendered after the run began");
    }

    void onlyTheStopActsDuringARun() {
        test::StartedWindow w(history());
        auto* calculate = w.find<QPushButton>("TippsBerechnen");
        auto* back = w.find<QAbstractButton>("SpeedButton6");
        auto* rows = w.find<QSpinBox>("UpDown8");
        QVERIFY(calculate && back && rows);
        w.state().settings.crossSumMin = 279; // no row can pass
        w.state().settings.crossSumMax = 21;
        w.find<QSpinBox>("UpDown7")->setValue(30000);
        // Date and row count are read before the run so any change made by the clicks during the
        // run would show up afterwards.
        const DayNumber chosen = w.state().window.chosenDatePicker.date;
        const int rowCount = rows->value();

        // Clicks on the navigator and a spinner while the run searches must change nothing;
        // then the stop button ends the run.
        QTimer::singleShot(200, back, [&] {
            // At 200 ms, while the run searches: one click on the back navigator and one Up key on
            // the row-count spinner, both of which must be ignored.
            QTest::mouseClick(back, Qt::LeftButton);
            QTest::keyClick(rows, Qt::Key_Up);
        });
        // At 400 ms the stop click; it is later than the ignored clicks, so the run is still
        // active when they arrive.
        QTimer::singleShot(400, calculate, [&] { QTest::mouseClick(calculate, Qt::LeftButton); });
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(calculate, Qt::LeftButton);
        QVERIFY2(clock.elapsed() < 10000, "the run did not stop");
        QVERIFY(!w.state().run.runActive);
        QCOMPARE(w.state().window.chosenDatePicker.date, chosen);
        QCOMPARE(rows->value(), rowCount);
        // The settings' tip count must still equal the spinner's old value, so the blocked key
        // press changed neither the widget nor the model.
        QCOMPARE(w.state().settings.tipCount, rowCount);
        // After the run the navigator works again.
        QTest::mouseClick(back, Qt::LeftButton);
        QVERIFY(w.state().window.chosenDatePicker.date < chosen);
    }
};

// QTEST_MAIN creates the application object and runs every private slot in order; the moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestGenerator)
#include "Generator_test.moc"
