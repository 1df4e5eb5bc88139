// The window in each language: every text fits its control and no control covers another's
// words, at the design size and larger; no two accelerators share a letter; and a language
// switch writes anew what it changes (the draw bar, the chart caption, the status panels).
#include "ChartView.h"
#include "GeneratorFixture.h"
#include "LayoutFindings.h"
#include "NumberSelectionDialog.h"
#include "WindowFixture.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Language.h"
#include "model/SettingsStore.h"
#include "model/StatisticRun.h"
#include "model/TipSheet.h"

#include <QAbstractAxis>
#include <QAction>
#include <QChart>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

using namespace tessaro;
using test::StartedWindow;

class TestLanguages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layoutFindingsCatchACoveredWordAndAClash();
    void everyLanguageFitsItsWindows();
    void switchRewritesWhatItChanges();
};

namespace {

/// What is wrong with a window's layout as shown now.
QStringList findings(QWidget* window) {
    return tools::clippedTexts(window) + tools::coveredTexts(window) +
           tools::acceleratorClashes(window);
}

QString landLine(const QString& file, int n) {
    QFile f(QString(TESSARO_LAND) + "/" + file);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString text = QString::fromUtf8(f.readAll());
    text.remove(QChar(0xFEFF));
    return text.split("\r\n").value(n);
}

} // namespace

void TestLanguages::layoutFindingsCatchACoveredWordAndAClash() {
    QWidget window;
    window.setObjectName("Window");
    auto* sentence = new QLabel("Sums from          to          allowed", &window);
    sentence->setObjectName("Sentence");
    sentence->setGeometry(10, 10, 400, 22);
    auto* spinner = new QSpinBox(&window);
    spinner->setObjectName("Spinner");
    auto* first = new QPushButton("&Calculate", &window);
    first->setObjectName("First");
    first->setGeometry(10, 40, 120, 24);
    auto* second = new QPushButton("Ca&ncel", &window);
    second->setObjectName("Second");
    second->setGeometry(140, 40, 120, 24);
    window.show();
    const QFontMetrics fm(sentence->font());
    const int gapStart = fm.horizontalAdvance("Sums from ");

    // In the blanks: nothing to report.
    spinner->setGeometry(10 + gapStart + 2, 10, fm.horizontalAdvance("       "), 22);
    QCOMPARE(findings(&window), QStringList());
    // Over the first letters of "to": covered.
    spinner->setGeometry(10 + gapStart + 2, 10, fm.horizontalAdvance("          t"), 22);
    QCOMPARE(tools::coveredTexts(&window),
             QStringList{"Window/Sentence: \"to\" covered by Spinner"});
    // Two accelerators on C.
    second->setText("&Cancel");
    QCOMPARE(tools::acceleratorClashes(&window),
             QStringList{"Window: Alt+C on \"&Calculate\" and \"&Cancel\""});
}

void TestLanguages::everyLanguageFitsItsWindows() {
    const std::vector<DrawRecord> draws = test::fixtureHistory(60);
    const struct {
        Page page;
        int innerTab;
    } views[] = {{Page::TipSheet, -1},  {Page::Conditions, 0}, {Page::Conditions, 1},
                 {Page::Conditions, 2}, {Page::Conditions, 3}, {Page::Chart, -1},
                 {Page::History, -1},   {Page::Internet, -1}};
    QStringList all;
    for (const Language& language : languagesInMenuOrder()) {
        MemorySettingsStore store;
        store.writeInteger("Sprache", language.storedValue);
        StartedWindow w(draws, {}, &store);
        auto& window = *w.window;
        const QString code = QString::fromLatin1(language.code) + " ";
        const QSize design = window.size();
        for (const auto& view : views) {
            window.switchToPage(view.page);
            if (view.innerTab >= 0) {
                w.find<QTabWidget>("PageControl2")->setCurrentIndex(view.innerTab);
            }
            window.renderAll();
            // Scaling rounds fonts and places apart: a sentence fits at one size, not another.
            for (const double factor : {1.0, 1.3, 1.6, 1.9}) {
                window.resize((design.toSizeF() * factor).toSize());
                QCoreApplication::processEvents();
                for (const QString& f : findings(&window)) {
                    all << code + f;
                }
            }
            window.resize(design);
        }
        auto& selection = window.numberSelectionDialog();
        selection.show();
        QCoreApplication::processEvents();
        for (const QString& f : findings(&selection)) {
            all << code + f;
        }
        selection.hide();
    }
    all.removeDuplicates();
    QVERIFY2(all.isEmpty(), qPrintable(all.join('\n')));
}

void TestLanguages::switchRewritesWhatItChanges() {
    StartedWindow w(test::fixtureHistory(60));
    QVERIFY(showStatistic(w.state(), StatisticKind::Frequency)); // the frequency chart
    w.state().setStatus(0, "Statuszeile");
    w.state().setStatus(1, "Meldung");
    w.window->renderAll();
    const DayNumber shown = w.state().draw.date;
    auto bottomAxis = [&] {
        return w.window->findChild<ui::ChartView*>()->chart()->axes(Qt::Horizontal).value(0);
    };
    const QString germanCaption = bottomAxis()->titleText();

    for (const char* code : {"ru", "pl"}) {
        const Language* language = languageOfCode(code);
        w.find<QAction>(language->menuItem)->trigger();
        // The draw bar's weekday in the new language.
        const QString day = landLine(QString("wochentage.txt.") + code, dayOfWeek(shown) - 1);
        QVERIFY2(w.find<QLabel>("Label35")->text().startsWith(day + " "),
                 qPrintable(w.find<QLabel>("Label35")->text() + " / " + day));
        // The chart caption as the statistic writes it in the new language.
        const QString caption = bottomAxis()->titleText();
        QVERIFY(caption != germanCaption);
        QVERIFY2(caption.startsWith(
                     landLine(QString("meldungen.txt.") + code, 0).replace(' ', QChar::Nbsp)),
                 qPrintable(caption));
        // The status panels told of an operation in the old language: emptied.
        QCOMPARE(w.find<QLabel>("StatusPanel0")->text(), QString());
        QCOMPARE(w.find<QLabel>("StatusPanel1")->text(), QString());
        // Texts the window writes itself follow too.
        QCOMPARE(w.find<QLineEdit>("URLEdit")->placeholderText().isEmpty(), false);
        QVERIFY(w.find<QLineEdit>("URLEdit")->placeholderText() != "z. B. http://127.0.0.1:8080");
    }
    w.find<QAction>("Deutsch1")->trigger();
    QCOMPARE(bottomAxis()->titleText(), germanCaption);
}

QTEST_MAIN(TestLanguages)
#include "Languages_test.moc"
