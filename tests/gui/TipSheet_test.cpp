// The tip sheet on the "Lottotipp" page: slot validation while typing, locking rows, the check
// when a slot is left, the navigator redrawing the sheet, and the buttons bound to the sheet.
#include "WindowFixture.h"
#include "model/CurrentDraw.h"
#include "model/TipSheet.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace tessaro;
using tessaro::test::StartedWindow;

namespace {

// Lime marks a hit slot, yellow the bonus hit; red text marks a locked row label and a hit count
// of three.
const QColor kLimeBase(0, 255, 0);
const QColor kYellowBase(255, 255, 0);
const QColor kRedText(255, 0, 0);

// The later draw, 2024-01-10, is the one the sheet is first checked against.
std::vector<DrawRecord> twoDraws() {
    return {test::draw(test::ymd(2024, 1, 6), {1, 2, 3, 4, 5, 6}, 7),
            test::draw(test::ymd(2024, 1, 10), {3, 11, 19, 27, 35, 44}, 8)};
}

// Maps row and position to the field "Edit" plus editNumber; row 7, position 1 gives Edit43.
QLineEdit* slot(const StartedWindow& w, int row, int position) {
    return w.find<QLineEdit>("Edit" + QString::number(editNumber(row, position)));
}

// The Base role is the text field's background, where hits are coloured.
QColor background(const QLineEdit* edit) {
    return edit->palette().color(QPalette::Base);
}

/// Types a row into the sheet, then leaves the last slot as a user would (Tab).
void typeRow(const StartedWindow& w, int row, const QStringList& numbers) {
    for (int p = 1; p <= numbers.size(); ++p) {
        QLineEdit* edit = slot(w, row, p);
        edit->setFocus(Qt::TabFocusReason);
        // Selecting all first makes the typed text replace whatever the slot held.
        edit->selectAll();
        QTest::keyClicks(edit, numbers[p - 1]);
    }
    // Tab moves focus away from the last typed slot, and leaving that slot triggers the sheet
    // check.
    QTest::keyClick(slot(w, row, static_cast<int>(numbers.size())), Qt::Key_Tab);
}

} // namespace

class TestTipSheet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingKeepsOnlyNumbersFrom1To49_data();
    void typingKeepsOnlyNumbersFrom1To49();
    void tabOrderRunsRowByRow();
    void rowLabelClickTogglesTheLock();
    void leavingASlotChecksTheSheetAndSteppingRedrawsIt();
    void leavingASlotDuringStartOrRunChecksNothing();
    void clearButtonKeepsLockedRowsAndEditButtonOpensTheSelection();
};

// An empty expected text means the input was rejected: "50", "ab" and "123" all leave the slot
// empty.
void TestTipSheet::typingKeepsOnlyNumbersFrom1To49_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("expected");
    QTest::newRow("5 then 0 leaves the range") << "50" << false << "";
    QTest::newRow("4 then 9") << "49" << false << "49";
    QTest::newRow("leading zero typed") << "07" << false << "7";
    QTest::newRow("pasted 007") << "007" << true << "7";
    QTest::newRow("minus sign") << "-5" << false << "5";
    QTest::newRow("letters") << "ab" << false << "";
    QTest::newRow("third digit") << "123" << false << "";
}

void TestTipSheet::typingKeepsOnlyNumbersFrom1To49() {
    QFETCH(QString, keys);
    QFETCH(bool, paste);
    QFETCH(QString, expected);
    StartedWindow w;
    QLineEdit* edit = slot(w, 7, 1);
    QCOMPARE(edit->objectName(), QString("Edit43"));
    edit->setFocus();
    if (paste) {
        // Pasting inserts the whole string at once instead of key by key; "007" still ends as "7".
        edit->insert(keys);
    } else {
        QTest::keyClicks(edit, keys);
    }
    QCOMPARE(edit->text(), expected);
    // The model's slot text must match the field, so typing updates the sheet as it goes.
    QCOMPARE(QString::fromStdString(w.state().sheet.row(7).slots[0]), expected);
}

void TestTipSheet::tabOrderRunsRowByRow() {
    // Each row: its lock label, slot 1 to slot 6, its edit button; then the next row.
    StartedWindow w;
    QList<QWidget*> order;
    for (int r = 1; r <= kRows; ++r) {
        order << w.find<QWidget>(QString::fromStdString(rowLabelName(r)));
        for (int p = 1; p <= kSlots; ++p) {
            order << slot(w, r, p);
        }
        order << w.find<QWidget>("Tipp" + QString::number(r) + "Edit");
    }
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        QWidget* after = order[i]->nextInFocusChain();
        // Widgets with NoFocus sit in the focus chain too, so they are skipped before comparing.
        while (after->focusPolicy() == Qt::NoFocus) {
            after = after->nextInFocusChain();
        }
        QCOMPARE(after, order[i + 1]);
    }
}

// Label30 belongs to row 2; each click toggles that row's lock and switches its text between red
// and normal.
void TestTipSheet::rowLabelClickTogglesTheLock() {
    StartedWindow w;
    auto* label = w.find<QLabel>("Label30");
    QCOMPARE(label->text(), QString("2. Tipp"));
    const QColor normal = label->palette().color(QPalette::WindowText);
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(w.state().sheet.row(2).locked);
    QCOMPARE(label->palette().color(QPalette::WindowText), kRedText);
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(!w.state().sheet.row(2).locked);
    QCOMPARE(label->palette().color(QPalette::WindowText), normal);
}

void TestTipSheet::leavingASlotChecksTheSheetAndSteppingRedrawsIt() {
    StartedWindow w(twoDraws());
    // Typed unsorted; the check sorts the row when the last slot is left.
    typeRow(w, 1, {"19", "2", "3", "7", "11", "1"});
    const QStringList sorted = {"1", "2", "3", "7", "11", "19"};
    for (int p = 1; p <= kSlots; ++p) {
        QCOMPARE(slot(w, 1, p)->text(), sorted[p - 1]);
    }
    // Against the latest draw 3 11 19 27 35 44 (bonus 8): 3, 11 and 19 hit.
    const QColor normal = background(slot(w, 2, 1));
    // The sorted row 1 2 3 7 11 19 hits 3, 11 and 19, at positions 3, 5 and 6.
    const QList<QColor> latest = {normal, normal, kLimeBase, normal, kLimeBase, kLimeBase};
    for (int p = 1; p <= kSlots; ++p) {
        QCOMPARE(background(slot(w, 1, p)), latest[p - 1]);
    }
    auto* hits = w.find<QLabel>("Label22");
    QCOMPARE(hits->text(), QString("3"));
    QCOMPARE(hits->palette().color(QPalette::WindowText), kRedText);
    QCOMPARE(w.find<QLabel>("Label36")->text(), QString("43"));
    QCOMPARE(w.host->sounds, std::vector<std::string>{"yippee.wav"});

    // One step back: the draw 1 2 3 4 5 6 with bonus 7.
    QTest::mouseClick(w.find<QWidget>("SpeedButton6"), Qt::LeftButton);
    QVERIFY(w.find<QLabel>("Label35")->text().startsWith("Sa 06.01.24"));
    // 21 is the sum 1+2+3+4+5+6 of the earlier draw.
    QCOMPARE(w.find<QLabel>("Label13")->text(), QString("QS: 21"));
    // Against 1 2 3 4 5 6 with bonus 7, slots 1 to 3 hit and 7 is yellow as the bonus, giving "3 +
    // B".
    const QList<QColor> previous = {kLimeBase, kLimeBase, kLimeBase, kYellowBase, normal, normal};
    for (int p = 1; p <= kSlots; ++p) {
        QCOMPARE(background(slot(w, 1, p)), previous[p - 1]);
    }
    QCOMPARE(hits->text(), QString("3 + B"));
    QCOMPARE(w.find<QDateEdit>("DateTimePicker1")->date(), QDate(2024, 1, 6));

    // A row with fewer than three hits has a black count.
    typeRow(w, 2, {"1", "20", "21", "22", "23", "24"});
    // Against 1 2 3 4 5 6, row 2 hits only 1, so Label23, its count, reads "1" in black.
    QCOMPARE(w.find<QLabel>("Label23")->text(), QString("1"));
    QCOMPARE(w.find<QLabel>("Label23")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

void TestTipSheet::leavingASlotDuringStartOrRunChecksNothing() {
    StartedWindow w(twoDraws());
    // With sheetLive false, leaving a slot neither sorts nor colours nor counts.
    w.state().draw.sheetLive = false;
    typeRow(w, 1, {"19", "2", "3", "7", "11", "1"});
    QCOMPARE(slot(w, 1, 1)->text(), QString("19"));
    QCOMPARE(background(slot(w, 1, 3)), background(slot(w, 2, 1)));
    QCOMPARE(w.find<QLabel>("Label22")->text(), QString());
}

void TestTipSheet::clearButtonKeepsLockedRowsAndEditButtonOpensTheSelection() {
    StartedWindow w(twoDraws());
    typeRow(w, 1, {"1", "2", "3", "4", "5", "6"});
    typeRow(w, 2, {"7", "8", "9", "10", "12", "13"});
    QTest::mouseClick(w.find<QLabel>("Label30"), Qt::LeftButton);

    // The yes answer is queued before the clear button asks its question.
    w.host->yesNoAnswers = {true};
    QTest::mouseClick(w.find<QPushButton>("Loeschendertipp"), Qt::LeftButton);
    QCOMPARE(w.host->questions, std::vector<std::string>{"Sollen alle Tipps gelöscht werden??"});
    QCOMPARE(slot(w, 1, 1)->text(), QString());
    QCOMPARE(w.find<QLabel>("Label22")->text(), QString());
    // Row 2 was locked by the Label30 click, so it keeps its numbers and its red label.
    QCOMPARE(slot(w, 2, 1)->text(), QString("7"));
    QCOMPARE(w.find<QLabel>("Label30")->palette().color(QPalette::WindowText), kRedText);

    QTest::mouseClick(w.find<QPushButton>("Tipp5Edit"), Qt::LeftButton);
    // The edit button of row 5 asks the host for exactly one number selection.
    QCOMPARE(w.host->numberSelections, 1);
}

QTEST_MAIN(TestTipSheet)
#include "TipSheet_test.moc"
