// The main window shell: pages, menu, status bar, start-up, the resize rule and the Qt host.
#include "WindowFixture.h"

#include "history/DrawCheck.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/GenerationRun.h"
#include "model/Language.h"
#include "model/RunState.h"
#include "model/StoredOptions.h"
#include "model/TipSheet.h"
#include "model/View.h"
#include "model/Wording.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QEnterEvent>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QThread>
#include <QTimer>

#include <filesystem>
#include <fstream>

using namespace tessaro;
using tessaro::test::StartedWindow;

// Each slot builds its own window, most through StartedWindow with a fresh data folder. A language
// switch also changes Qt's own translations for the whole process, so the language test switches
// back to German before it ends.
class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensWithPagesMenuAndStatusBar();
    void startsOnAFreshDataFolder();
    void sampleDataDrawsTheChartAndTheDrawBar();
    void damagedDrawFileIsNotedAtStartAndRepairedFromTheButton();
    void commandLineModeLoadsTipsAndCloses();
    void scalingTheHeightScalesTheContentDownToAMinimum();
    void inputDialogsShowTitleAndPrompt();
    void hintOfTheControlUnderTheMouseGoesIntoPanel1();
    void everyControlHasAnAccessibleName();
    void menuItemsReachTheirHandlers();
    void hostPumpsAtMostEvery40ms();
    void settingsSurviveARestart();
    void fileDialogsOpenWhereTheLastOneWasLeftAlsoAfterARestart();
    void pricesSayWhatTheyAre();
    void languageSwitchesTheWindowAndComesBackAfterARestart();
    // QtTest calls fileFilters_data first, then runs fileFilters once for each row it adds.
    void fileFilters_data();
    void fileFilters();
    void soundFileIsLookedUpInTheDataFolder();
};

void TestMainWindow::opensWithPagesMenuAndStatusBar() {
    StartedWindow w;
    ui::MainWindow& win = *w.window;
    QCOMPARE(win.objectName(), QString("TForm1"));
    QCOMPARE(win.windowTitle(), QString("Brandels Tessaro Griechenland"));
    // The design's width is 563 pixels; the height check takes away the menu bar, the message line
    // and 2 further pixels and expects the design's 482-pixel client area.
    QCOMPARE(win.width(), 563);
    // The message line under the pages comes on top of the design's client area.
    QCOMPARE(win.height() - win.menuBar()->height() - w.find<QLabel>("MessageLine")->height() - 2,
             482);
    const QString family = QFontInfo(win.font()).family();
    // Either family is accepted, since the font in use depends on which one the system has
    // installed.
    QVERIFY2(family == "Arial" || family == "Liberation Sans", qPrintable(family));

    auto* pages = w.find<QTabWidget>("PageControl1");
    QVERIFY(pages);
    const QStringList visible = {"Lottotipp", "Berechnung", "Diagramm", "Datenbank",
                                 "Internet-Optionen"};
    QStringList shown;
    QStringList hidden;
    // Tabs are sorted by visibility, so the two hidden pages must still exist, in their order,
    // while only five show.
    for (int i = 0; i < pages->count(); ++i) {
        (pages->isTabVisible(i) ? shown : hidden) << pages->tabText(i);
    }
    QCOMPARE(shown, visible);
    QCOMPARE(hidden, QStringList({"Super6", "Spiel 77"}));
    QVERIFY(w.find<QLabel>("Label77"));
    QVERIFY(w.find<QLabel>("Label79"));

    // The secondary windows exist from the start, created in this order after the main window.
    QStringList forms;
    // Only direct children of the main window are searched, in creation order, so this pins both
    // which secondary windows exist and the order they were made in.
    for (QObject* child : win.children()) {
        if (child->objectName().startsWith("TForm")) {
            forms << child->objectName();
        }
    }
    QCOMPARE(forms, QStringList({"TForm3", "TForm6", "TForm8"}));

    struct Item {
        const char* name;
        const char* text;
        const char* shortcut;
    };
    // An empty shortcut string builds an empty QKeySequence, so those two items must have no
    // shortcut at all.
    const Item items[] = {{"Aktualisieren1", "&Aktualisieren", "Ctrl+A"},
                          {"Berechnen1", "Be&rechnen", "Ctrl+R"},
                          {"Rueckgaengig1", "Rückgängig", "Ctrl+Z"},
                          {"Dokumentationanzeigen1", "Dokumentation anzeigen", ""},
                          {"Schlieen1", "S&chließen", ""}};
    for (const Item& item : items) {
        auto* action = w.find<QAction>(item.name);
        QVERIFY2(action, item.name);
        QCOMPARE(action->text(), QString(item.text));
        QCOMPARE(action->shortcut(), QKeySequence(item.shortcut));
    }
    // Redo answers the platform's keys and Ctrl+Y.
    const auto redo = w.find<QAction>("Wiederholen1")->shortcuts();
    QVERIFY(redo.contains(QKeySequence("Ctrl+Y")));
    // Besides Ctrl+Y, every key binding the platform lists for Redo must be present on the same
    // action.
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Redo)) {
        QVERIFY(redo.contains(keys));
    }
    auto* languages = w.find<QMenu>("SpracheLanguageLangue1");
    QVERIFY(languages);
    QCOMPARE(languages->title(), QString("Sprache/Language/Langue"));
    QStringList order;
    // Every language entry must be checkable, and the first one, German, must be checked on a
    // fresh start.
    for (QAction* a : languages->actions()) {
        QVERIFY(a->isCheckable());
        order << a->objectName();
    }
    QCOMPARE(order, QStringList({"Deutsch1", "Englisch1", "Franzsisch1", "Spanisch1", "Trkisch1",
                                 "Russisch1", "Polnisch1", "schechisch1", "Niederlndisch1"}));
    QVERIFY(languages->actions().first()->isChecked());

    // Panel 0 has a fixed width of 150 pixels, and panel 1 takes more than that.
    QCOMPARE(w.find<QLabel>("StatusPanel0")->width(), 150);
    QVERIFY(w.find<QLabel>("StatusPanel1")->width() > 150);
}

void TestMainWindow::startsOnAFreshDataFolder() {
    // Two draws, so the latest one has index 1. The check sum on Label13 is that draw's six
    // numbers added: 3+11+19+27+35+44 = 139. The draw bar's bonus reads 8.
    StartedWindow w({test::draw(test::ymd(2024, 1, 6), {1, 2, 3, 4, 5, 6}, 7),
                     test::draw(test::ymd(2024, 1, 10), {3, 11, 19, 27, 35, 44}, 8)});
    // The start-up sequence ran on show: the latest draw is evaluated and shown.
    QCOMPARE(w.state().files.dataFolder, w.dir.home());
    QCOMPARE(w.state().draw.index, 1);
    QVERIFY(w.state().draw.sheetLive);
    QVERIFY(w.find<QLabel>("Label35")->text().startsWith("Mi 10.01.24"));
    QCOMPARE(w.find<QLabel>("Label13")->text(), QString("QS: 139"));
    QCOMPARE(w.find<QLabel>("DrawBonus")->text(), QString("ZZ: 8"));
    QCOMPARE(w.find<QLabel>("Label29")->text(), w.find<QLabel>("Label35")->text());
    QCOMPARE(w.find<QDateEdit>("DateTimePicker1")->date(), QDate(2024, 1, 10));
    // A normal start raises no message box through the host.
    QVERIFY(w.host->messages.empty());
    QVERIFY(w.window->isVisible());
}

void TestMainWindow::sampleDataDrawsTheChartAndTheDrawBar() {
    StartedWindow w; // an empty history: start-up built a chart of no draw
    std::filesystem::copy_file(TESSARO_SOURCE "/resources/sample/lotto649.csv",
                               w.dir.file("lotto649.csv"));
    // The sample file is copied into the data folder of a window that started with no draws; the
    // button must then fill the history, as the bonus number above zero on the draw bar shows.
    QTest::mouseClick(w.find<QPushButton>("Beispieldaten"), Qt::LeftButton);
    QVERIFY(!w.state().draw.historyEmpty);
    QVERIFY(w.state().draw.numbers[7] > 0);
    QCOMPARE(w.find<QLabel>("DrawBonus")->text(),
             "ZZ: " + QString::number(w.state().draw.numbers[7]));

    w.window->switchToPage(Page::Chart);
    auto* chart = w.find<QChartView>("Chart1")->chart();
    auto* series = qobject_cast<QStackedBarSeries*>(chart->series().at(0));
    qreal drawn = 0;
    // The bar sets of the stacked series are summed; a total above zero means the chart was
    // rebuilt from the new history and not left at its empty start.
    for (QBarSet* set : series->barSets()) {
        drawn += set->sum();
    }
    QVERIFY(drawn > 0);
    QVERIFY(chart->axes(Qt::Horizontal).at(0)->titleText().startsWith("Zahlenverteilung"));
}

void TestMainWindow::damagedDrawFileIsNotedAtStartAndRepairedFromTheButton() {
    const DrawRecord good1 = test::draw(test::ymd(2024, 1, 6), {1, 2, 3, 4, 5, 6}, 7);
    // The middle record holds 50 as its sixth number, which the findings report as damaged, while
    // the records before and after it stay valid.
    const DrawRecord broken = test::draw(test::ymd(2024, 1, 8), {1, 2, 3, 4, 5, 50}, 7);
    const DrawRecord good2 = test::draw(test::ymd(2024, 1, 10), {3, 11, 19, 27, 35, 44}, 8);
    StartedWindow w({good1, broken, good2});
    const std::string path = w.dir.file("ZahlenGR.dat");
    // The file's bytes as written, used later to prove the declined repair left the file unchanged
    // and that the backup holds exactly these bytes.
    const std::string damaged = test::fileBytes(path);

    auto* button = w.find<QPushButton>("DrawFileCheckButton");
    QVERIFY(button);
    QVERIFY(button->isVisible());
    QCOMPARE(w.find<QLabel>("StatusPanel1")->text(),
             QString("Die Ziehungsdatei hat einen beschädigten Eintrag; alle Auswertungen "
                     "lassen ihn aus (Schaltfläche \"Ziehungsdatei prüfen\")"));
    // The good draws around the damaged record are evaluated as usual.
    QVERIFY(w.find<QLabel>("Label35")->text().startsWith("Mi 10.01.24"));

    // Declined: the findings were shown, the file and the button stay.
    w.host->yesNoAnswers = {false};
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(w.host->questions.size(), size_t{1});
    const std::string findings = w.host->questions[0];
    QVERIFY2(findings.find("Eintrag 2 (2024-01-08): beschädigt: Zahl 6 ist 50") !=
                 std::string::npos,
             findings.c_str());
    QVERIFY(findings.find("repariert") != std::string::npos);
    QCOMPARE(test::fileBytes(path), damaged);
    QVERIFY(button->isVisible());

    // Accepted: the damaged record is gone, the old file kept beside it, the button hidden.
    w.host->yesNoAnswers = {true};
    // Answered yes: the same button now rewrites the file with only the two good draws, and no
    // further message box follows.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(w.host->questions.size(), size_t{2});
    QVERIFY(w.host->messages.empty());
    const std::vector<DrawRecord> repaired = test::readDraws(path);
    QVERIFY(repaired == std::vector<DrawRecord>({good1, good2}));
    QVERIFY(checkDraws(repaired).healthy());
    // The untouched original must sit beside the repaired file under a backup name, byte for byte.
    QCOMPARE(test::fileBytes(path + ".2024-01-12.bak"), damaged);
    QVERIFY(!button->isVisible());
    QVERIFY2(w.find<QLabel>("StatusPanel1")->text().startsWith("Ziehungsdatei repariert: 2 von 3"),
             qPrintable(w.find<QLabel>("StatusPanel1")->text()));
}

void TestMainWindow::commandLineModeLoadsTipsAndCloses() {
    struct Case {
        const char* mode;
        bool closes;
    };
    // Mode "D" must load the tip file into the sheet and close the window; lower-case "d" must do
    // neither.
    for (const Case c : {Case{"D", true}, Case{"d", false}}) {
        test::TempDir files;
        const std::string tips = files.file("tips.qtf");
        // One tip row with a CRLF line end; its last number, 45, should land in row 1, position 6.
        std::ofstream(tips, std::ios::binary) << "3,11,19,27,38,45\r\n";
        StartedWindow w({}, {c.mode, tips});
        if (c.closes) {
            // QTRY_VERIFY polls, because the window closes after start-up has finished, not at
            // once.
            QTRY_VERIFY(!w.window->isVisible());
            QCOMPARE(w.state().sheet.value(1, 6), 45);
        } else {
            // A short wait gives the window the chance to close, so finding it still visible means
            // it really stays open.
            QTest::qWait(50);
            QVERIFY(w.window->isVisible());
            QCOMPARE(w.state().sheet.value(1, 6), 0);
        }
    }
}

void TestMainWindow::scalingTheHeightScalesTheContentDownToAMinimum() {
    StartedWindow w;
    ui::MainWindow& win = *w.window;
    // A bold label with its own font, labels that inherit theirs at two depths, and an edit.
    const QStringList names = {"Label35", "Label30", "Label29", "Edit7"};
    QList<QWidget*> widgets;
    QList<qreal> fonts;
    QList<QRect> geometries;
    for (const QString& name : names) {
        QWidget* widget = w.find<QWidget>(name);
        QVERIFY2(widget, qPrintable(name));
        widgets << widget;
        fonts << widget->font().pointSizeF();
        geometries << widget->geometry();
    }
    const int full = win.height();
    QCOMPARE(win.scaledHeight(), full);
    const qreal menuFont = win.menuBar()->font().pointSizeF();
    const qreal popupFont = w.find<QMenu>("Bearbeiten1")->font().pointSizeF();
    auto* panel0 = w.find<QLabel>("StatusPanel0");
    const qreal panelFont = panel0->font().pointSizeF();
    auto* chart = w.find<QWidget>("Diagramm")->findChild<QChartView*>();
    QVERIFY(chart);

    // Growing by half: the window has a minimum size, so it cannot be halved.
    const int half = full * 3 / 2;
    win.resize(win.width(), half);
    QTRY_COMPARE(win.scaledHeight(), half);
    const double f = static_cast<double>(half) / full;
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        // Fonts must scale by f to within 0.01 point, and positions and heights to within one
        // pixel of rounding.
        QVERIFY2(qAbs(widgets[i]->font().pointSizeF() - fonts[i] * f) < 0.01, qPrintable(names[i]));
        QVERIFY2(qAbs(widgets[i]->y() - geometries[i].y() * f) <= 1, qPrintable(names[i]));
        QVERIFY2(qAbs(widgets[i]->height() - geometries[i].height() * f) <= 1,
                 qPrintable(names[i]));
    }
    QVERIFY(widgets[0]->font().bold());
    // The menu and the status bar grow with the content, and the chart fills the page's width.
    QVERIFY(qAbs(win.menuBar()->font().pointSizeF() - menuFont * f) < 0.01);
    QVERIFY(qAbs(w.find<QMenu>("Bearbeiten1")->font().pointSizeF() - popupFont * f) < 0.01);
    QVERIFY(qAbs(panel0->font().pointSizeF() - panelFont * f) < 0.01);
    // The status panel's fixed 150 pixels scale as well, e.g. qRound(150 × 1.5) = 225.
    QCOMPARE(panel0->width(), qRound(150 * f));
    auto* diagramm = w.find<QWidget>("Diagramm");
    win.switchToPage(Page::Chart);
    // The chart's right edge must equal the page's last pixel column, before and after the window
    // is widened by 300 pixels, and its bottom edge the page's last row.
    QTRY_COMPARE(chart->geometry().right(), diagramm->width() - 1);
    win.resize(win.width() + 300, win.height());
    QTRY_COMPARE(chart->geometry().right(), diagramm->width() - 1);
    QCOMPARE(chart->geometry().bottom(), diagramm->height() - 1);
    win.resize(win.width() - 300, win.height());
    win.switchToPage(Page::TipSheet);
    // Tick indicators grow with the text.
    auto* box = win.findChild<QCheckBox*>();
    QVERIFY(box);
    // The style's indicator width scaled by f must appear in the check box's style sheet, e.g. an
    // indicator of 13 pixels at f = 1.5 gives qRound(19.5) = 20 pixels.
    const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, nullptr);
    QVERIFY2(box->styleSheet().contains(QString("width: %1px").arg(qRound(indicator * f))),
             qPrintable(box->styleSheet()));

    // At full height every font and geometry must match the stored originals exactly, so repeated
    // scaling leaves no rounding drift.
    win.resize(win.width(), full);
    QTRY_COMPARE(win.scaledHeight(), full);
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        QCOMPARE(widgets[i]->font().pointSizeF(), fonts[i]);
        QCOMPARE(widgets[i]->geometry(), geometries[i]);
    }
    QCOMPARE(win.menuBar()->font().pointSizeF(), menuFont);
    QCOMPARE(panel0->width(), 150);

    // A tiny window is refused: the text stays readable and row 12 in view.
    win.resize(300, 250);
    QTRY_VERIFY(win.width() >= 450 && win.height() - win.menuBar()->height() >= 385);
}

void TestMainWindow::inputDialogsShowTitleAndPrompt() {
    const QFontMetrics metrics(QApplication::font());
    const QString prompt = "Bei wievielen Zahlen soll eine Übereinstimmung gemeldet werden?";
    const QString title = "Suche in der Historie nach Übereinstimmungen mit den Tipps";
    // The width must exceed both the prompt and the title as measured with the application font;
    // for one-letter texts the result falls back to kMinInputDialogWidth.
    const int width = ui::inputDialogWidth(metrics, title, prompt);
    QVERIFY(width > metrics.horizontalAdvance(prompt));
    QVERIFY(width > metrics.horizontalAdvance(title));
    QCOMPARE(ui::inputDialogWidth(metrics, "A", "B"), ui::kMinInputDialogWidth);
}

// What a screen reader reads, and what the tests of the real program find controls by.
void TestMainWindow::everyControlHasAnAccessibleName() {
    StartedWindow w({test::draw(test::ymd(2024, 1, 6), {3, 11, 19, 27, 35, 44}, 8)});
    QStringList nameless;
    for (QWidget* control : w.window->findChildren<QWidget*>()) {
        const bool isControl = qobject_cast<QAbstractButton*>(control) != nullptr ||
                               qobject_cast<QAbstractSpinBox*>(control) != nullptr ||
                               qobject_cast<QLineEdit*>(control) != nullptr;
        // Skipped: widgets that are not buttons, spin boxes or line edits, those in other
        // top-level windows, Qt's internal "qt_" children, and editors inside a spin box, which
        // belong to the spin box.
        if (!isControl || control->window() != w.window.get() ||
            control->objectName().startsWith("qt_") ||
            qobject_cast<QAbstractSpinBox*>(control->parentWidget()) != nullptr) {
            continue;
        }
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        // A missing accessibility interface and an empty or blank name both count as nameless.
        if (face == nullptr || face->text(QAccessible::Name).trimmed().isEmpty()) {
            nameless << control->objectName() + " in " + control->parentWidget()->objectName();
        }
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(", ")));
    // Slot names read as row and position: Edit2 is tip 1, number 2.
    QCOMPARE(w.find<QLineEdit>("Edit2")->accessibleName(), QString("Tipp 1, Zahl 2"));
    QCOMPARE(QAccessible::queryAccessibleInterface(w.find<QDateEdit>("DateTimePicker1"))
                 ->text(QAccessible::Name),
             QString("Ziehung vom:"));
}

void TestMainWindow::hintOfTheControlUnderTheMouseGoesIntoPanel1() {
    StartedWindow w;
    auto* panel = w.find<QLabel>("StatusPanel1");
    // A result is said in panel 1 and the message line; hints replace it only in the panel.
    w.state().setStatus(1, "3622 Ziehungen übernommen (3622 neu, 0 ersetzt)");
    w.window->renderAll();
    auto* messageLine = w.find<QLabel>("MessageLine");
    const struct {
        const char* control;
        const char* hint;
    } cases[] = {
        {"SpeedButton4", "Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde"},
        {"Label30", "Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!"},
        {"SpeedButton6", "vorhergehende Ziehung anzeigen"},
        {"SpeedButton5", "Bewertung des Tipps für die Ziehung des gewählten Datums"},
    };
    for (const auto& c : cases) {
        auto* control = w.find<QWidget>(c.control);
        QVERIFY2(control, c.control);
        // The enter event is sent straight to the control, so no real mouse movement is needed for
        // the hint.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(control, &enter);
        // QTRY_COMPARE polls, since the panel may take the hint only once events have been
        // processed.
        QTRY_COMPARE(panel->text(), QString(c.hint));
        QCOMPARE(messageLine->text(), QString("3622 Ziehungen übernommen (3622 neu, 0 ersetzt)"));
    }
    // A text too long for the line's two rows is cut with "…"; its tooltip holds all of it.
    std::string longText;
    // Thirty copies of a sentence of about fifty characters, far more than the message line's two
    // rows can hold.
    for (int i = 0; i < 30; ++i) {
        longText += "Die Ziehungsdatei hat einen fehlerhaften Eintrag. ";
    }
    w.state().setStatus(1, longText);
    w.window->renderAll();
    // The shown text ends in the ellipsis character U+2026, while the tooltip holds the full,
    // uncut text.
    QVERIFY(messageLine->text().endsWith(QChar(0x2026)));
    QCOMPARE(messageLine->toolTip(), QString::fromStdString(longText));
}

void TestMainWindow::menuItemsReachTheirHandlers() {
    StartedWindow w;
    w.find<QAction>("Polnisch1")->trigger();
    // Polnisch1 is the seventh menu entry but stores language index 8, so the stored index is not
    // the menu position.
    QCOMPARE(w.state().options.languageIndex, 8);
    QVERIFY(w.find<QAction>("Polnisch1")->isChecked());
    QVERIFY(!w.find<QAction>("Deutsch1")->isChecked());

    // The documentation file is looked for in the data folder; home() ends in a separator, as the
    // plain concatenation in the check relies on.
    test::writeFile(w.dir.file("Tessaro.pdf"), "%PDF-1.4");
    w.find<QAction>("Dokumentationanzeigen1")->trigger();
    QCOMPARE(w.host->opened, std::vector<std::string>{w.dir.home() + "Tessaro.pdf"});

    // While a run is in progress "&Berechnen" only asks it to stop; the button shows the caption.
    w.state().run.runActive = true;
    w.state().view.calcCaption = w.state().wording.messages[Msg::Stop];
    w.find<QAction>("Berechnen1")->trigger();
    QCOMPARE(w.state().view.calcCaption, std::string());
    QCOMPARE(w.find<QPushButton>("TippsBerechnen")->text(), QString());

    // Closing the window during a run stops the run too.
    w.state().run.runStopRequested = false;
    w.find<QAction>("Schlieen1")->trigger();
    QVERIFY(!w.window->isVisible());
    QVERIFY(w.state().run.runStopRequested);
}

void TestMainWindow::settingsSurviveARestart() {
    MemorySettingsStore store;
    {
        // Both windows share one in-memory store: what the first one writes on close is what the
        // second one reads at start.
        StartedWindow w({}, {}, &store);
        QTest::mouseClick(w.find<QCheckBox>("CheckBox8"), Qt::LeftButton);
        w.find<QSpinBox>("UpDown7")->setValue(77);
        auto* slot = w.find<QLineEdit>("Edit2");
        slot->setFocus();
        QTest::keyClicks(slot, "17");
        // A click on this label locks row 2; after the restart it must show in red.
        QTest::mouseClick(w.find<QLabel>("Label30"), Qt::LeftButton); // row 2 locked
        w.window->resize(640, 548);
        w.window->close();
    }
    // The check box's state is stored under the key "Chekcbox8", spelled differently from the
    // widget's name CheckBox8.
    QVERIFY(store.values.count("Chekcbox8") == 1);
    StartedWindow again({}, {}, &store);
    QVERIFY(again.find<QCheckBox>("CheckBox8")->isChecked());
    QCOMPARE(again.find<QSpinBox>("UpDown7")->value(), 77);
    QCOMPARE(again.find<QLineEdit>("Edit2")->text(), QString("17"));
    // Only the slot that was typed into returns a value; Edit1 stays empty.
    QCOMPARE(again.find<QLineEdit>("Edit1")->text(), QString());
    QVERIFY(again.state().sheet.row(2).locked);
    QVERIFY(!again.state().sheet.row(1).locked);
    QCOMPARE(again.find<QLabel>("Label30")->palette().color(QPalette::WindowText),
             QColor(255, 0, 0));
    QCOMPARE(again.window->height(), 548);
    QCOMPARE(again.window->width(), 640);
}

void TestMainWindow::fileDialogsOpenWhereTheLastOneWasLeftAlsoAfterARestart() {
    test::TempDir tips;
    test::writeFile(tips.file("a.qtf"), "1,2,3,4,5,6\r\n");
    MemorySettingsStore store;
    {
        StartedWindow w({}, {}, &store);
        QString openedIn;
        // A zero-delay timer runs once the modal file dialog's own event loop is going, since
        // chooseOpenFile blocks until the dialog closes; it records the folder the dialog opened
        // in and accepts the file.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            openedIn = dialog->directory().absolutePath();
            dialog->selectFile(QString::fromStdString(tips.file("a.qtf")));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // The QtHost base version is called explicitly, so the real file dialog opens and not the
        // test host's override.
        const auto chosen = w.host->ui::QtHost::chooseOpenFile("Tippdatei|*.qtf", "qtf");
        QCOMPARE(chosen.value_or(""), tips.file("a.qtf"));
        // The first dialog must not start in the tips folder, or the folder shown after the
        // restart would prove nothing.
        QVERIFY(openedIn != QDir(QString::fromStdString(tips.home())).absolutePath());
        w.window->close();
    }
    StartedWindow again({}, {}, &store);
    QString openedIn;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        openedIn = dialog->directory().absolutePath();
        dialog->reject();
    });
    (void)again.host->ui::QtHost::chooseSaveFile("b.qtf", "Tippdatei|*.qtf", "qtf");
    QCOMPARE(openedIn, QDir(QString::fromStdString(tips.home())).absolutePath());
}

void TestMainWindow::pricesSayWhatTheyAre() {
    StartedWindow w;
    for (const char* name : {"ZWEIPREIS", "EINPREIS"}) {
        auto* field = w.find<QLineEdit>(name);
        QVERIFY2(field, name);
        QVERIFY2(!field->toolTip().isEmpty(), name);
        QLabel* label = nullptr;
        // The label whose buddy is the price field is its caption; if several point at it, the
        // last one found is taken.
        for (auto* candidate : field->parentWidget()->findChildren<QLabel*>()) {
            if (candidate->buddy() == field) {
                label = candidate;
            }
        }
        QVERIFY2(label && !label->text().isEmpty(), name);
        // The caption must end left of the field, so it sits beside the field and does not cover
        // it.
        QVERIFY2(label->geometry().right() < field->geometry().left(), name);
    }
}

namespace {

/// Line n of a shipped language file.
QString landLine(const std::string& file, size_t n) {
    std::vector<std::string> lines;
    // On a file that cannot be read or a line past the end, the function returns a marker text, so
    // a comparison fails with a readable value rather than an out-of-range access.
    if (!readLanguageFile(std::string(TESSARO_LAND) + "/" + file, lines) || n >= lines.size()) {
        return "<missing line>";
    }
    return QString::fromStdString(lines[n]);
}

/// The entry number of an element in the base caption file.
size_t entryOf(const std::string& owner, const std::string& name) {
    std::vector<std::string> base;
    (void)readLanguageFile(std::string(TESSARO_LAND) + "/bezeich.txt", base);
    // The base file is read in records of five lines whose first two are owner and element name;
    // the entry number is the record index. i + 1 < size keeps the name line in range.
    for (size_t i = 0; i + 1 < base.size(); i += 5) {
        if (base[i] == owner && base[i + 1] == name) {
            return i / 5;
        }
    }
    // When nothing matches, the line count is returned, which lies past every entry and leads
    // landLine to its marker text.
    return base.size();
}

} // namespace

void TestMainWindow::languageSwitchesTheWindowAndComesBackAfterARestart() {
    const size_t tab = entryOf("Form1", "Berechnung");
    const size_t search = entryOf("Form1", "SpeedButton4");
    const size_t calculate = entryOf("Form1", "TippsBerechnen");
    auto tabText = [](StartedWindow& w) { return w.find<QTabWidget>("PageControl1")->tabText(1); };
    auto firstOption = [](StartedWindow& w) {
        return w.find<QWidget>("RadioGroup1")->findChildren<QRadioButton*>().at(0)->text();
    };
    MemorySettingsStore store;
    {
        StartedWindow w({}, {}, &store);
        w.find<QAction>("Englisch1")->trigger();
        // Per-language caption files hold two lines per entry: the caption at 2 × entry and the
        // hint at 2 × entry + 1, as the tooltip check uses.
        QCOMPARE(tabText(w), landLine("bezeich.txt.en", 2 * tab));
        QCOMPARE(w.find<QWidget>("SpeedButton4")->toolTip(),
                 landLine("bezeich.txt.en", 2 * search + 1));
        QCOMPARE(w.find<QPushButton>("TippsBerechnen")->text(),
                 landLine("bezeich.txt.en", 2 * calculate));
        QCOMPARE(firstOption(w), landLine("Radio1.txt.en", 0));
        QCOMPARE(QString::fromStdString(w.state().wording.messages[Msg::NumberDistribution]),
                 landLine("meldungen.txt.en", 0));
        // Qt's own texts follow the switch too: "Cancel" in English here, "Abbrechen" after the
        // switch back to German.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
        // Qt puts back its own texts of a dialog's standard buttons; the language's stay.
        QCoreApplication::processEvents();
        QCOMPARE(
            w.window->findChild<QDialog*>("TForm3")->findChild<QPushButton*>("BitBtn2")->text(),
            landLine("bezeich.txt.en", 2 * entryOf("Form3", "BitBtn2")));
        // The date picker's locale follows the chosen language, so its day and month names change
        // with it.
        QCOMPARE(w.find<QWidget>("DateTimePicker1")->locale().language(), QLocale::English);

        w.find<QAction>("Deutsch1")->trigger();
        QCOMPARE(tabText(w), QString("Berechnung"));
        QCOMPARE(w.find<QWidget>("SpeedButton4")->toolTip(),
                 QString("Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde"));
        QCOMPARE(w.find<QPushButton>("TippsBerechnen")->text(), QString("Tipps &berechnen"));
        QCOMPARE(firstOption(w), QString("zufällige Superzahl"));
        QCOMPARE(w.state().wording.messages[Msg::NumberDistribution],
                 std::string("Zahlenverteilung"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));

        w.find<QAction>("Englisch1")->trigger();
        w.window->close();
    }
    StartedWindow again({}, {}, &store);
    QVERIFY(again.find<QAction>("Englisch1")->isChecked());
    QCOMPARE(tabText(again), landLine("bezeich.txt.en", 2 * tab));
    QCOMPARE(QString::fromStdString(again.state().view.lotLabel), landLine("meldungen.txt.en", 54));
    // Back to German for the tests that follow in this process.
    again.find<QAction>("Deutsch1")->trigger();
}

void TestMainWindow::hostPumpsAtMostEvery40ms() {
    StartedWindow w;
    // Waiting 60 ms lets more than one 40 ms interval pass since any earlier pump, so the next
    // call is allowed to pump.
    QTest::qWait(60);
    int handled = 0;
    // Each post queues a zero-delay timer on the window; handled counts how many of them were let
    // through.
    auto post = [&] { QTimer::singleShot(0, w.window.get(), [&] { ++handled; }); };
    post();
    // A pump also shows the model as it is, e.g. the stop caption a run has just set.
    w.state().view.calcCaption = "Stoppen";
    w.host->processEvents();
    QCOMPARE(handled, 1);
    QCOMPARE(w.find<QPushButton>("TippsBerechnen")->text(), QString("Stoppen"));
    // Within the interval further calls are cheap and let nothing in.
    post();
    // A thousand calls within the interval still deliver nothing, so the pump is skipped and not
    // just slowed down.
    for (int i = 0; i < 1000; ++i) {
        w.host->processEvents();
    }
    QCOMPARE(handled, 1);
    // Forty-five ms exceeds the 40 ms interval, so the next call pumps again and delivers the
    // second posted timer.
    QThread::msleep(45);
    w.host->processEvents();
    QCOMPARE(handled, 2);

    // A status text reaches its panel, also without a pump.
    w.state().setStatus(0, "Loading");
    QTRY_COMPARE(w.find<QLabel>("StatusPanel0")->text(), QString("Loading"));
}

void TestMainWindow::fileFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");
    // Filter strings alternate name and pattern separated by "|". Patterns joined by ";" become
    // space-separated, pairs are joined by ";;", and a trailing name without a pattern is dropped.
    QTest::newRow("tip file") << "Tippdatei|*.qtf"
                              << "Tippdatei (*.qtf)";
    QTest::newRow("two types") << "Text|*.txt;*.rtf|Alle|*.*"
                               << "Text (*.txt *.rtf);;Alle (*.*)";
    QTest::newRow("dangling name") << "Liste|*.qnl|Rest"
                                   << "Liste (*.qnl)";
}

void TestMainWindow::fileFilters() {
    QFETCH(QString, filter);
    QFETCH(QString, expected);
    QCOMPARE(ui::qtFileFilter(filter.toStdString()), expected);
}

void TestMainWindow::soundFileIsLookedUpInTheDataFolder() {
    test::TempDir home;
    std::ofstream(home.file("yippee.wav")) << "RIFF";
    const QString inHome = QString::fromStdString(home.file("yippee.wav"));
    // A bare name is found in the data folder, a full path is kept even when another folder is
    // given, and a file that does not exist or an empty name gives an empty string.
    QCOMPARE(ui::resolveSoundFile("yippee.wav", home.home()), inHome);
    QCOMPARE(ui::resolveSoundFile(home.file("yippee.wav"), "/elsewhere/"), inHome);
    QCOMPARE(ui::resolveSoundFile("missing.wav", home.home()), QString());
    QCOMPARE(ui::resolveSoundFile("", home.home()), QString());
}

// QTEST_MAIN creates the application and runs the slots in declaration order; fileFilters is run
// once per row from fileFilters_data.
QTEST_MAIN(TestMainWindow)
#include "MainWindow_test.moc"
