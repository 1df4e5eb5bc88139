// The date fields take a date typed as people type it: over a complete part, over the whole
// selected date, with or without points between the parts.
#include "DateField.h"

#include <QLineEdit>
#include <QtTest>

// Each data row starts a fresh field showing 19.11.2025, puts the cursor or a full selection in
// place, types the keys, presses Return and compares the date the field holds.
class TestDateField : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedDatesAreTaken_data() {
        QTest::addColumn<int>("cursor"); ///< where the click left the cursor; -1: all selected
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("date");
        QTest::newRow("digits only, cursor inside the day")
            << 1 << "07102015" << QDate(2015, 10, 7);
        QTest::newRow("with points, cursor before the day")
            << 0 << "7.10.2015" << QDate(2015, 10, 7);
        QTest::newRow("over the whole selected date") << -1 << "05.06.2016" << QDate(2016, 6, 5);
        QTest::newRow("short parts over the whole date") << -1 << "3.4.2017" << QDate(2017, 4, 3);
        QTest::newRow("slashes") << -1 << "7/10/2015" << QDate(2015, 10, 7);
        QTest::newRow("short day, then points") << 0 << "1.2.2018" << QDate(2018, 2, 1);
        // Cursor 4 lies between the month digits of "19.11.2025", so typing 02 changes only the
        // month, and day 19 and year 2025 stay.
        QTest::newRow("only the month") << 4 << "02" << QDate(2025, 2, 19);
        // Cursor 8 lies inside the year, so 2019 replaces only the year, giving 19.11.2019.
        QTest::newRow("only the year") << 8 << "2019" << QDate(2019, 11, 19);
    }
    void typedDatesAreTaken() {
        QFETCH(int, cursor);
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        tessaro::ui::DateField field;
        field.setMinimumDate(QDate(1994, 11, 19));
        // This date is the base for the rows that type a single part, and the Ctrl+A check below
        // also confirms the dd.MM.yyyy display.
        field.setDate(QDate(2025, 11, 19));
        field.show();
        field.setFocus();
        QLineEdit* edit = field.findChild<QLineEdit*>();
        QVERIFY(edit);
        if (cursor < 0) {
            QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(edit->selectedText(), QString("19.11.2025"));
        } else {
            // Setting focus may select text, so the selection is dropped before the cursor is
            // placed.
            edit->deselect();
            edit->setCursorPosition(cursor);
        }
        QTest::keyClicks(&field, keys);
        // Return ends the input, so the field has taken the typed text before date() is read.
        QTest::keyClick(&field, Qt::Key_Return);
        QCOMPARE(field.date(), date);
    }
};

QTEST_MAIN(TestDateField)
#include "DateField_test.moc"
