// The window's online update: the update button against tessaro-feed on 127.0.0.1 fills an
// empty history and the navigator shows the newest draw; against a server that never answers,
// the window keeps handling events and the stop button ends the update at once.
#include "ChildProcess.h"
#include "Forms.h"
#include "WindowFixture.h"

#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/DrawEntry.h"
#include "model/RunState.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tessaro;
using tessaro::test::StartedWindow;

class TestUpdate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void updateButtonFillsTheHistoryFromTheFeed();
    void stopActsWhileTheServerHangs();
    void entryWindowAndInternetPageScreenshots();
    void entryWindowNamesTheWrongFieldAndStaysOpen();
};

namespace {

void typeServer(StartedWindow& w, const QString& url) {
    auto* edit = w.find<QLineEdit>("URLEdit");
    QVERIFY(edit);
    edit->clear();
    QTest::keyClicks(edit, url);
}

void chooseDay(StartedWindow& w, const QDate& d) {
    auto* picker = w.find<QDateEdit>("DateTimePicker1");
    QVERIFY(picker);
    picker->setDate(d);
}

} // namespace

void TestUpdate::updateButtonFillsTheHistoryFromTheFeed() {
#ifndef TESSARO_FEED_PATH
    QSKIP("built without tessaro-feed");
#else
    StartedWindow w; // an empty data folder; "today" is 2024-01-12
    QVERIFY(w.state().draw.historyEmpty);
    QVERIFY(w.find<QPushButton>("Beispieldaten")->isVisible());

    test::TempDir feedDir;
    test::writeDraws(feedDir.file("draws.dat"),
                     {test::draw(test::ymd(2024, 1, 6), {3, 11, 19, 27, 35, 44}, 8),
                      test::draw(test::ymd(2024, 1, 10), {1, 2, 17, 23, 31, 49}, 7)});
    int port = 0;
    const auto feed = test::startFeed(TESSARO_FEED_PATH, feedDir.file("draws.dat"), port);
    QVERIFY(port > 0);

    typeServer(w, "http://127.0.0.1:" + QString::number(port));
    // With no draw stored the update starts the day after the chosen date.
    chooseDay(w, QDate(2024, 1, 1));
    QTest::mouseClick(w.find<QPushButton>("Tessaro"), Qt::LeftButton);

    QTRY_VERIFY_WITH_TIMEOUT(!w.state().run.updateRunning, 10000);
    QVERIFY2(w.host->messages.empty(), w.host->messages.empty() ? "" : w.host->messages[0].c_str());
    auto* navigator = w.find<QLabel>("Label35");
    QVERIFY(navigator->isVisible());
    QCOMPARE(navigator->text(), QString("Mi 10.01.24     1  2  17  23  31  49"));
    QVERIFY(!w.find<QPushButton>("Beispieldaten")->isVisible());
    QVERIFY(w.find<QPushButton>("SpeedButton8")->isHidden());
#endif
}

void TestUpdate::stopActsWhileTheServerHangs() {
    // A server that takes the connection and never answers.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = test::loopback(0);
    QVERIFY(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0);
    QVERIFY(::listen(listener, 4) == 0);
    socklen_t len = sizeof addr;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);

    StartedWindow w({test::draw(test::ymd(2024, 1, 6), {3, 11, 19, 27, 35, 44}, 8)});
    typeServer(w, "http://127.0.0.1:" + QString::number(ntohs(addr.sin_port)));
    w.find<QTabWidget>("PageControl1")->setCurrentIndex(3); // "Datenbank", where the stop is

    // The window repaints while it waits; the stop is clicked after a while.
    QElapsedTimer clock;
    qint64 stopClicked = 0;
    qint64 longestGap = 0;
    qint64 lastTick = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
        if (stopClicked == 0 && clock.elapsed() > 300) {
            auto* stop = w.find<QPushButton>("SpeedButton8");
            if (stop->isVisible()) {
                stopClicked = clock.elapsed();
                QTest::mouseClick(stop, Qt::LeftButton);
            }
        }
    });
    clock.start();
    ticker.start(10);
    QTest::mouseClick(w.find<QPushButton>("Tessaro"), Qt::LeftButton); // returns when it ends
    const qint64 ended = clock.elapsed();
    ticker.stop();
    ::close(listener);

    QVERIFY(stopClicked > 0);
    // Far below the client's time-outs: the stop aborted the request in flight. (The gap
    // between repaints is measured by the benchmark; here it only has to be bounded.)
    QVERIFY2(ended - stopClicked < 1000, qPrintable(QString::number(ended - stopClicked)));
    QVERIFY2(longestGap < 1000, qPrintable(QString::number(longestGap)));
    QVERIFY(w.host->messages.empty()); // a stop is no error
    QVERIFY(!w.state().run.updateRunning);
}

void TestUpdate::entryWindowAndInternetPageScreenshots() {
    DrawEntryForm form;
    form.date = test::ymd(2024, 1, 10);
    form.numbers = {1, 2, 17, 23, 31, 49};
    form.bonus = 7;
    ui::DrawEntryDialog entry(nullptr);
    entry.fill(form);
    DrawEntryForm back;
    entry.read(back);
    QCOMPARE(back.numbers, form.numbers);
    QCOMPARE(back.date, form.date);

    StartedWindow w;
    w.find<QTabWidget>("PageControl1")->setCurrentIndex(4);
    QVERIFY(w.find<QLineEdit>("URLEdit")->isVisible());
    if (const QByteArray dir = qgetenv("TESSARO_SHOT_DIR"); !dir.isEmpty()) {
        entry.show();
        QVERIFY(entry.grab().save(dir + "/entry-window.png"));
        QVERIFY(w.window->grab().save(dir + "/internet-optionen.png"));
    }
}

void TestUpdate::entryWindowNamesTheWrongFieldAndStaysOpen() {
    DrawEntryForm form;
    form.date = test::ymd(2024, 1, 10);
    form.numbers = {1, 2, 17, 23, 31, 49};
    form.bonus = 7;
    form.superDigit = 3;
    form.spiel77Digits = {"0", "0", "0", "0", "0", "0", "0"};
    form.super6Digits = {"0", "0", "0", "0", "0", "0"};
    ui::DrawEntryDialog entry(nullptr);
    entry.fill(form);
    entry.show();
    auto* superzahl = entry.findChild<QSpinBox*>("Edit8");
    QVERIFY(superzahl && superzahl->isVisible());
    QCOMPARE(superzahl->value(), 3);
    auto* ok = entry.findChild<QPushButton*>("BitBtn1");
    auto* problem = entry.findChild<QLabel*>("EntryProblem");
    QVERIFY(ok && problem);

    struct Wrong {
        const char* field;
        int value;
        const char* says;
    };
    for (const Wrong& wrong : {Wrong{"Edit4", 2, "4. Zahl: Zahl 2 doppelt"},
                               Wrong{"Edit7", 31, "Zusatzzahl: Zusatzzahl 31 ist auch"}}) {
        entry.fill(form);
        auto* field = entry.findChild<QSpinBox*>(wrong.field);
        field->setValue(wrong.value);
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY2(entry.isVisible(), wrong.field);
        QVERIFY2(problem->text().startsWith(QString::fromUtf8(wrong.says)),
                 qPrintable(problem->text()));
        QWidget* focus = entry.focusWidget();
        QVERIFY2(focus == field || (focus && focus->parentWidget() == field), wrong.field);
    }

    // Mended, with a Superzahl of its own: OK closes the window and the form takes the values.
    entry.fill(form);
    superzahl->setValue(8);
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!entry.isVisible());
    QCOMPARE(entry.result(), int(QDialog::Accepted));
    DrawEntryForm back;
    entry.read(back);
    QCOMPARE(back.superDigit, 8);
}

QTEST_MAIN(TestUpdate)
#include "Update_test.moc"
