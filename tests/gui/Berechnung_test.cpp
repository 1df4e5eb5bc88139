// The "Berechnung" page: controls with their initial values, captions that fit, the binding to
// the settings, the spinner couplings and the statistics its small buttons and texts call.
#include "BerechnungPage.h"
#include "PageTestContext.h"
#include "analysis/GenerationSettings.h"
#include "model/RunState.h"
#include "model/StoredOptions.h"
#include "model/View.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

using namespace tessaro;

class TestBerechnung : public QObject {
    Q_OBJECT

    test::PageTestContext* m_ctx = nullptr;
    // Recreated for each test in init and deleted in cleanup.
    ui::BerechnungPage* m_page = nullptr;

    // Logs the missing name and returns null, so the QVERIFY that follows fails with the name in
    // the log.
    template <typename W> W* find(const char* name) {
        auto* w = m_page->findChild<W*>(name);
        if (w == nullptr) {
            qWarning("missing widget %s", name);
        }
        return w;
    }

private Q_SLOTS:
    // Each test gets a fresh context and page. The fixed size of 555 × 410 gives the layout checks
    // one geometry.
    void init() {
        m_ctx = new test::PageTestContext();
        m_page = new ui::BerechnungPage(*m_ctx, nullptr);
        m_ctx->pages.push_back(m_page);
        m_page->resize(555, 410);
        m_page->show();
    }
    // The page is deleted before the context it was built on.
    void cleanup() {
        delete m_page;
        delete m_ctx;
    }

    void tabsInOrderWithSuperzahlHidden() {
        auto* tabs = find<QTabWidget>("PageControl2");
        QVERIFY(tabs);
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->isTabVisible(i)) {
                titles << tabs->tabText(i);
            }
        }
        QCOMPARE(titles,
                 QStringList({"Statistisch", "Schein Optimierung", "Mathematisch", "Allgemein"}));
        // The Superzahl tab exists at index 4 but is hidden, so it is left out of the visible
        // titles.
        QCOMPARE(tabs->tabText(4), QString("Superzahl"));
        QVERIFY(!tabs->isTabVisible(4));
    }

    void everyControlShowsItsInitialValue() {
        const GenerationSettings defaults;
        const int boxes[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                             18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 33, 34, 35};
        for (int n : boxes) {
            // The field names are spelled "Chekcbox" as the settings table has them, while the
            // widgets are "CheckBox". Each pair of widget and field is compared through the
            // field's member pointer.
            const SettingField* f = findSettingField("Chekcbox" + std::to_string(n));
            auto* box = find<QCheckBox>(("CheckBox" + std::to_string(n)).c_str());
            QVERIFY(box && f);
            QCOMPARE(box->isChecked(), defaults.*(f->flag));
        }
        const int spinners[] = {1,  2,  3,  4,  5,  6,  7,  9,  10, 11,
                                12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
        for (int n : spinners) {
            const std::string name = "UpDown" + std::to_string(n);
            const SettingField* f = findSettingField(name);
            auto* spin = find<QSpinBox>(name.c_str());
            QVERIFY(spin && f);
            QCOMPARE(spin->value(), defaults.*(f->number));
            QCOMPARE(spin->minimum(), f->minimum);
            // UpDown9's maximum is coupled to defaults.minOverlapMax rather than to the field's
            // static maximum.
            QCOMPARE(spin->maximum(), n == 9 ? defaults.minOverlapMax : f->maximum);
        }
        QCOMPARE(find<QGroupBox>("RadioGroup1")->title(), QString("Superzahl Option"));
        QCOMPARE(find<QGroupBox>("RadioGroup2")->title(), QString("Super6 und Spiel77 Option"));
        const auto items = find<QGroupBox>("RadioGroup2")->findChildren<QRadioButton*>();
        // The fourth button of the second group is the one checked by default.
        QVERIFY(items.size() >= 4);
        QVERIFY(items[3]->isChecked());
    }

    void captionsKeepTheirBlanks() {
        const std::pair<const char*, const char*> captions[] = {
            {"CheckBox29", "vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) "},
            {"CheckBox30",
             "Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  seltener im Tipp enthalten"},
            {"CheckBox9", "Tipp enspricht noch keiner Ziehung der Datenbank nit "},
            {"CheckBox34", "Tipp ergibt keine "},
            {"CheckBox28", "Tipp ergibt keine"},
            {"CheckBox23", "maximal zugelassene Anzahl von Zahlen der vorvorletzten Ziehung "},
            {"CheckBox18", "keine Dreier , Vierer... Paare"},
            {"CheckBox33", "Superzahlen der letzten Ziehungen nicht verwenden"},
        };
        for (const auto& [name, caption] : captions) {
            // The captions are compared exactly, trailing blanks and spelling included.
            QCOMPARE(find<QCheckBox>(name)->text(), QString::fromUtf8(caption));
        }
        QCOMPARE(find<QLabel>("Label88")->text(),
                 QString::fromUtf8("Die Quersummerverteilung der vergangenen Ziehungen sehen Sie "
                                   "im Diagramm unter QS  "));
        QCOMPARE(find<QSpinBox>("UpDown6")->toolTip(),
                 QString::fromUtf8("Setzen Sie den Wert auf 5 oder 6 falls Sie die komplette "
                                   "Datenbank verwenden"));
        QCOMPARE(find<QToolButton>("SpeedButton30")->toolTip(),
                 QString::fromUtf8("Diagramm der geraden Zahlen pro Tipp"));
    }

    // Every caption is shown whole and no two controls of a tab cover each other (the
    // cross-sum spinners sit in the blanks of their sentence on purpose).
    void captionsFitAndControlsDoNotOverlap() {
        auto* tabs = find<QTabWidget>("PageControl2");
        // Hidden pages of a tab control get their size only when shown; all share the shown one's.
        const QRect area(QPoint(0, 0), tabs->currentWidget()->size());
        for (int t = 0; t < tabs->count(); ++t) {
            QWidget* tab = tabs->widget(t);
            const auto children = tab->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* w : children) {
                const auto* label = qobject_cast<QLabel*>(w);
                // A wrapping label must fit its height at its width. Other labels and check boxes
                // must fit their width on one line.
                if (label != nullptr && label->wordWrap()) {
                    QVERIFY2(label->heightForWidth(w->width()) <= w->height(),
                             qPrintable(label->text()));
                } else if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w)) {
                    QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(w->objectName()));
                }
                QVERIFY2(area.contains(w->geometry()), qPrintable(w->objectName()));
                for (QWidget* other : children) {
                    // LabelQuersummen is skipped on both sides of each pair, because its spinners
                    // sit inside it on purpose.
                    if (other == w || w->objectName() == "LabelQuersummen" ||
                        other->objectName() == "LabelQuersummen") {
                        continue;
                    }
                    QVERIFY2(!w->geometry().intersects(other->geometry()),
                             qPrintable(w->objectName() + " / " + other->objectName() + " " +
                                        (label ? label->text() : QString())));
                }
            }
        }
    }

    // The cross-sum spinners sit in the blanks of their sentence, covering none of its words.
    void crossSumSpinnersSitInTheSentence() {
        auto* sentence = find<QLabel>("LabelQuersummen");
        const QFontMetrics fm(sentence->font());
        const QString text = sentence->text();
        auto start = [&](const QString& word) {
            // The start of a word is the label's x plus the pixel width of the text before that
            // word.
            return sentence->x() + fm.horizontalAdvance(text.left(text.indexOf(word)));
        };
        auto end = [&](const QString& word) { return start(word) + fm.horizontalAdvance(word); };
        const QRect low = find<QSpinBox>("UpDown1")->geometry();
        const QRect high = find<QSpinBox>("UpDown2")->geometry();
        // right() is the last covered pixel, so it must lie strictly before the next word starts.
        QVERIFY(low.left() >= end("von") && low.right() < start("bis"));
        QVERIFY(high.left() >= end("bis") && high.right() < start("im Tipp"));
    }

    void controlsWriteTheSettingsAndRenderReadsThemBack() {
        GenerationSettings& s = m_ctx->model.settings;
        QTest::mouseClick(find<QCheckBox>("CheckBox19"), Qt::LeftButton);
        QVERIFY(s.preferLastDrawNeighbours);
        // setValue emits the change, so the setting is written at once.
        find<QSpinBox>("UpDown21")->setValue(250);
        QCOMPARE(s.firstRecentDraws, 250);
        // The option groups write the one copy that is stored with the settings.
        find<QGroupBox>("RadioGroup1")->findChildren<QRadioButton*>()[2]->click();
        QCOMPARE(m_ctx->model.options.superzahlOption, 2);
        // Written straight into the model to check that render brings it back into the radio
        // group.
        m_ctx->model.options.lotteryGamesOption = 1;
        m_page->render();
        QVERIFY(find<QGroupBox>("RadioGroup2")->findChildren<QRadioButton*>()[1]->isChecked());

        // The run limit follows the position before the change.
        find<QSpinBox>("UpDown7")->setValue(80);
        QCOMPARE(s.maxRunsThousands, 80);
        // run.maxRuns remains 50000, not 80 × 1000 = 80000.
        QCOMPARE(m_ctx->model.run.maxRuns, 50000);

        // What the generator changes during a run shows after the next render.
        s.demandConsecutivePair = true;
        s.lastDrawLimit = 3;
        s.historyHits = 6;
        m_page->render();
        QVERIFY(find<QCheckBox>("CheckBox8")->isChecked());
        QCOMPARE(find<QSpinBox>("UpDown4")->value(), 3);
        QCOMPARE(find<QSpinBox>("UpDown6")->value(), 6);
    }

    void crossSumBoundPassingTheOtherIsRefusedWhereItIsTyped() {
        GenerationSettings& s = m_ctx->model.settings;
        struct Case {
            const char* spinner;
            const char* typed;
            int shown; ///< what the spinner shows afterwards
            const char* refusal;
        };
        // The limits start at 50 and 250. A refused bound leaves the spinner at its previous
        // value. After the third case both are 250, so 255 for the maximum is accepted.
        const Case cases[] = {
            {"UpDown1", "260", 50,
             "Die kleinste Quersumme (260) darf nicht über der größten (250) liegen"},
            {"UpDown2", "40", 250,
             "Die größte Quersumme (40) darf nicht unter der kleinsten (50) liegen"},
            {"UpDown1", "250", 250, ""}, // equal is allowed
            {"UpDown2", "255", 255, ""},
        };
        for (const Case& c : cases) {
            auto* spinner = find<QSpinBox>(c.spinner);
            spinner->setFocus();
            // Ctrl+A selects the spinner's text, so the typed digits replace it instead of adding
            // to it.
            QTest::keyClick(spinner, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(spinner, c.typed);
            QTest::keyClick(spinner, Qt::Key_Return);
            QCOMPARE(spinner->value(), c.shown);
            // The matching setting, minimum or maximum, must hold the same value the spinner
            // shows.
            QCOMPARE(std::string(c.spinner) == "UpDown1" ? s.crossSumMin : s.crossSumMax, c.shown);
            // Tooltip and status are checked only for refusals; accepted values leave them as they
            // were.
            if (*c.refusal != 0) {
                QCOMPARE(QToolTip::text(), QString(c.refusal));
                QCOMPARE(m_ctx->model.view.status[1], std::string(c.refusal));
            }
        }
        // The arrow stops there too.
        auto* lowest = find<QSpinBox>("UpDown1");
        // The minimum reaches 255 and equals the maximum, so stepping up is refused and nothing
        // changes.
        lowest->setValue(255);
        lowest->stepUp();
        QCOMPARE(s.crossSumMin, 255);
        QCOMPARE(lowest->value(), 255);
    }

    void spinnerCouplingOnMousePressAndRelease() {
        GenerationSettings& s = m_ctx->model.settings;
        auto* even = find<QSpinBox>("UpDown15");
        auto* odd = find<QSpinBox>("UpDown16");
        even->setValue(5);
        odd->setValue(4);
        // With odd at 4, pressing even lowers its maximum and its value to 2, and the setting
        // follows.
        QTest::mousePress(even, Qt::LeftButton);
        QCOMPARE(even->maximum(), 2);
        QCOMPARE(even->value(), 2);
        QCOMPARE(s.minEven, 2); // the generator reads what the spinner shows
        // Releasing on odd sets odd's maximum to 4.
        QTest::mouseRelease(odd, Qt::LeftButton);
        QCOMPARE(odd->maximum(), 4);

        auto* maxOverlap = find<QSpinBox>("UpDown3");
        auto* minOverlap = find<QSpinBox>("UpDown9");
        // Releasing minOverlap makes its value the minimum of maxOverlap, and pressing maxOverlap
        // makes its value the maximum of minOverlap.
        minOverlap->setValue(1);
        QTest::mouseRelease(minOverlap, Qt::LeftButton);
        QCOMPARE(maxOverlap->minimum(), 1);
        maxOverlap->setValue(3);
        QTest::mousePress(maxOverlap, Qt::LeftButton);
        QCOMPARE(minOverlap->maximum(), 3);
        QCOMPARE(maxOverlap->minimum(), 1);
        // Pressing minOverlap couples nothing; only its release does.
        minOverlap->setValue(2);
        QTest::mousePress(minOverlap, Qt::LeftButton);
        QCOMPARE(maxOverlap->minimum(), 1);
    }

    void chartButtonsRunTheirStatistic_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("captionPart");
        QTest::addColumn<bool>("chartPageShown");
        QTest::newRow("pairs button") << "SpeedButton18"
                                      << "Paare" << true;
        QTest::newRow("triples button") << "SpeedButton19"
                                        << "Dreier" << true;
        QTest::newRow("quadruples button") << "SpeedButton23"
                                           << "Vierer" << true;
        QTest::newRow("frequency button") << "SpeedButton24"
                                          << "Zahlenverteilung" << false;
        QTest::newRow("overdue button") << "SpeedButton25"
                                        << "überfällig" << true;
        QTest::newRow("cross sums text") << "Label88"
                                         << "Quersummenverteilung" << true;
        QTest::newRow("cross sums button") << "SpeedButton26"
                                           << "Quersummenverteilung" << true;
        QTest::newRow("primes button") << "SpeedButton29"
                                       << "Primzahlen" << true;
        QTest::newRow("even button") << "SpeedButton30"
                                     << "geraden" << true;
        QTest::newRow("odd button") << "SpeedButton31"
                                    << "ungeraden" << true;
        QTest::newRow("pairs text") << "Label89"
                                    << "Paare" << true;
        QTest::newRow("triples text") << "Label91"
                                      << "Dreier" << true;
        QTest::newRow("quadruples text") << "Label90"
                                         << "Vierer" << true;
        QTest::newRow("pairs, Mathematisch") << "SpeedButton21"
                                             << "Paare" << true;
        QTest::newRow("triples, Mathematisch") << "SpeedButton27"
                                               << "Dreier" << true;
        QTest::newRow("quadruples, Mathematisch") << "SpeedButton28"
                                                  << "Vierer" << true;
    }
    void chartButtonsRunTheirStatistic() {
        QFETCH(QString, control);
        QFETCH(QString, captionPart);
        QFETCH(bool, chartPageShown);
        auto* widget = m_page->findChild<QWidget*>(control);
        QVERIFY(widget);
        // The control's tab is shown first, so the click lands on a visible widget.
        find<QTabWidget>("PageControl2")->setCurrentWidget(widget->parentWidget());
        // The page is set to Conditions beforehand, so the final check shows whether the click
        // switched to the chart page.
        m_ctx->model.view.visiblePage = Page::Conditions;
        QTest::mouseClick(widget, Qt::LeftButton);
        // Each click must start exactly one statistic run and report no errors.
        QCOMPARE(m_ctx->runs, 1);
        QVERIFY2(m_ctx->errors.empty(), m_ctx->errors.empty() ? "" : m_ctx->errors[0].c_str());
        QVERIFY2(QString::fromStdString(m_ctx->model.view.chart.caption).contains(captionPart),
                 m_ctx->model.view.chart.caption.c_str());
        QCOMPARE(m_ctx->model.view.visiblePage == Page::Chart, chartPageShown);
    }
};

QTEST_MAIN(TestBerechnung)
#include "Berechnung_test.moc"
