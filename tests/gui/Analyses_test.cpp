// The historical analyses and the printout in the real window: the back-test shows its progress
// and stops on "Stoppen" without a report; a finished back-test or similarity analysis shows its
// report beside chance in the report window, which saves and prints it; and "Tipp" opens the
// printout. With TESSARO_SHOT_DIR set, the window during the back-test and the printout are
// saved there as PNG files.
#include "GeneratorFixture.h"
#include "ReportWindow.h"
#include "WindowFixture.h"
#include "formats/Csv.h"
#include "model/DateWindow.h"
#include "model/Printout.h"
#include "model/RunState.h"
#include "model/TipSheet.h"
#include "model/View.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>

#include <fstream>
#include <sstream>

using namespace tessaro;
using namespace tessaro::test;

namespace {

// Reads the sample CSV. When no draws come out, for example when the file cannot be opened, 1500
// fixture draws are used instead.
std::vector<DrawRecord> realHistory() {
    std::ifstream in(std::string(TESSARO_SAMPLE_DATA) + "/lotto649.csv");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<DrawRecord> draws = parseDrawCsv(text.str()).draws;
    return draws.empty() ? test::fixtureHistory(1500) : draws;
}

// Returns an empty path when TESSARO_SHOT_DIR is unset, and callers then save no pictures.
QString shotPath(const char* name) {
    const QByteArray dir = qgetenv("TESSARO_SHOT_DIR");
    return dir.isEmpty() ? QString() : QString::fromUtf8(dir) + "/" + name;
}

} // namespace

class AnalysesWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void backTestShowsProgressAndStops() {
        StartedWindow w(realHistory());
        // Picking the earliest date makes the back-test cover as much history as possible, so it
        // runs long enough to be stopped.
        w.window->switchToPage(Page::History);
        (void)w.state().window.chosenDatePicker.set(earliestPickerDate());
        w.window->renderAll();
        auto* stop = w.find<QPushButton>("AnalyseStoppen");
        QVERIFY(stop != nullptr);
        // The stop button is off before any analysis runs.
        QVERIFY(!stop->isEnabled());
        bool sawProgress = false;
        int ticks = 0;
        // The stop arrives in one of the run's message pumps, once a few passes are done.
        auto* poll = new QTimer(w.window.get());
        connect(poll, &QTimer::timeout, w.window.get(), [&] {
            const MainState& s = w.state();
            // The timer waits until the analysis is active and three ticks (at least 15 ms) have
            // passed, so some passes are already done.
            if (!s.run.analysisActive || ++ticks < 3) {
                return;
            }
            // Progress means the stop button is enabled and the first status field shows
            // something.
            sawProgress = stop->isEnabled() && !s.view.status[0].empty();
            if (const QString path = shotPath("backtest-running.png"); !path.isEmpty()) {
                w.window->grab().save(path);
                // The page with the analysis' buttons and its stop button, as it stands
                // meanwhile:
                w.find<QWidget>("Datenbank")->grab().save(shotPath("backtest-datenbank.png"));
            }
            // The stop button is clicked once, and the timer is stopped so it never clicks again.
            stop->click();
            poll->stop();
        });
        poll->start(5);
        // The click returns only after the run has ended, so the checks below see the final state.
        QTest::mouseClick(w.find<QPushButton>("BitBtn9"), Qt::LeftButton);
        QVERIFY(sawProgress);
        // rfind with position 0 returns 0 only when status[1] starts with the prefix.
        QCOMPARE(w.state().view.status[1].rfind("Analyse abgebrochen nach ", 0), size_t{0});
        // A stopped run opens nothing for the host.
        QVERIFY(w.host->opened.empty());
        QVERIFY(!stop->isEnabled());
    }

    void finishedAnalysesShowTheirReportBesideChance_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("back-test")
            << "BitBtn9" << 13
            << QStringList{"Treffer",    "Sa.",       "Mi.",           "Zufall Sa.",
                           "Zufall Mi.", "Differenz", "Standardfehler"};
        QTest::newRow("similarity")
            << "BitBtn19" << 7
            << QStringList{"Treffer",     "frühere", "Zufall",          "nächste", "Zufall",
                           "übernächste", "Zufall",  "überübernächste", "Zufall"};
    }
    // Forty fixture draws keep both analyses quick. The chosen date is the 31st draw's, inside the
    // history.
    void finishedAnalysesShowTheirReportBesideChance() {
        QFETCH(QString, button);
        QFETCH(int, rows);
        QFETCH(QStringList, columns);
        const std::vector<DrawRecord> draws = test::fixtureHistory(40);
        StartedWindow w(draws);
        w.window->switchToPage(Page::History);
        (void)w.state().window.chosenDatePicker.set(draws[30].date);
        w.window->renderAll();
        QTest::mouseClick(w.find<QPushButton>(button), Qt::LeftButton);

        auto* report = w.window->findChild<ui::ReportWindow*>("AnalysisReport");
        QVERIFY(report != nullptr);
        QVERIFY(report->isVisible());
        QVERIFY(w.host->opened.empty()); // no viewer of the desktop besides it
        auto* table = report->findChild<QTableWidget*>("ReportTable");
        QCOMPARE(table->rowCount(), rows);
        QStringList headers;
        for (int c = 0; c < table->columnCount(); ++c) {
            headers << table->horizontalHeaderItem(c)->text();
        }
        QCOMPARE(headers, columns);
        // The first row counts zero hits.
        QCOMPARE(table->item(0, 0)->text(), QString("0x"));
        const QString verdict = report->findChild<QLabel*>("ReportVerdict")->text();
        // The verdict is one of the two outcomes, so the check holds whatever the random fixture
        // yields.
        QVERIFY2(verdict.startsWith("Kein Unterschied zum Zufall") ||
                     verdict.startsWith("Auffällig"),
                 qPrintable(verdict));
        QVERIFY(report->findChild<QLabel*>("ReportNotes")->text().contains("Bericht gespeichert"));

        // "Speichern" writes the report as text; a folder that does not exist is reported.
        w.host->saveAnswers = {w.dir.file("missing/Analyse.txt"), w.dir.file("Analyse.txt")};
        auto* save = report->findChild<QPushButton*>("ReportSave");
        QTest::mouseClick(save, Qt::LeftButton);
        // The failed save produces exactly one message.
        QCOMPARE(w.host->messages.size(), size_t{1});
        QTest::mouseClick(save, Qt::LeftButton);
        const std::string saved = test::fileBytes(w.dir.file("Analyse.txt"));
        // The file must hold exactly the text that reportText builds from the shown report.
        QCOMPARE(saved, reportText(report->report()));
        QVERIFY(saved.find(verdict.toStdString()) != std::string::npos);
        QVERIFY(report->findChild<QLabel*>("ReportSaved")->text().contains("Analyse.txt"));

        // "Drucken" lays out the same content for the printer.
        QTextDocument document;
        report->fillDocument(document);
        QVERIFY(document.toPlainText().contains(verdict));
        QVERIFY(document.toPlainText().contains(columns.last()));
        // PDF output lets printing run without a printer. The file must be over 1000 bytes, so it
        // cannot be empty.
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(w.dir.file("Analyse.pdf")));
        report->print(printer);
        QVERIFY(QFileInfo(QString::fromStdString(w.dir.file("Analyse.pdf"))).size() > 1000);
    }

    void printoutOpensTippTxt() {
        StartedWindow w(test::fixtureHistory(20));
        w.window->switchToPage(Page::TipSheet);
        // Rows 1 to 3 get value r × 7 + p × 2 for each slot p; row 1, slot 1 gets 9, for example.
        for (int r = 1; r <= 3; ++r) {
            for (int p = 1; p <= kSlots; ++p) {
                w.state().sheet.setValue(r, p, r * 7 + p * 2);
            }
        }
        w.window->renderAll();
        QTest::mouseClick(w.find<QPushButton>("BitBtn7"), Qt::LeftButton);
        const std::string path = printoutPath(w.state());
        // The host is asked to open exactly one file, the printout's path.
        QCOMPARE(w.host->opened, std::vector<std::string>{path});
        if (const QString shot = shotPath("printout.png"); !shot.isEmpty()) {
            QPlainTextEdit viewer;
            viewer.setWindowTitle("Tipp.txt");
            QFile file(QString::fromStdString(path));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The file is read as Latin-1, and CRs are removed so that CRLF line ends show as
            // single breaks.
            viewer.setPlainText(QString::fromLatin1(file.readAll()).replace("\r", ""));
            viewer.setFont(QFont("Monospace"));
            viewer.resize(520, 200);
            viewer.show();
            // The viewer is grabbed only after it is exposed; before that the picture would be
            // blank.
            QVERIFY(QTest::qWaitForWindowExposed(&viewer));
            viewer.grab().save(shot);
        }
    }
};

QTEST_MAIN(AnalysesWindowTest)
#include "Analyses_test.moc"
