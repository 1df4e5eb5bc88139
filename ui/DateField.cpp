#include "DateField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace tessaro::ui {

namespace {

/// The digits a complete part of "dd.MM.yyyy" holds.
qsizetype partLength(QDateTimeEdit::Section section) {
    return section == QDateTimeEdit::YearSection ? 4 : 2;
}

} // namespace

DateField::DateField(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat("dd.MM.yyyy");
    setCalendarPopup(true);
}

void DateField::focusInEvent(QFocusEvent* event) {
    QDateEdit::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason) {
        // After the click has placed the cursor: a date typed now replaces the whole date.
        QTimer::singleShot(0, this, [this] {
            if (hasFocus()) {
                lineEdit()->selectAll();
            }
        });
    }
}

void DateField::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (typed.size() == 1 && QStringLiteral(".,/- ").contains(typed[0])) {
        const QLineEdit* edit = lineEdit();
        if (edit->hasSelectedText() && edit->selectedText() == sectionText(currentSection())) {
            // The part before was complete and the field went on by itself: the point typed
            // after it is already done.
            return;
        }
        if (typed[0] != '.') {
            QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, event->modifiers(), ".");
            QDateEdit::keyPressEvent(&point);
            return;
        }
    }
    if (typed.size() == 1 && typed[0].isDigit()) {
        const QLineEdit* edit = lineEdit();
        if (edit->hasSelectedText() && edit->selectedText() == edit->text()) {
            setSelectedSection(sectionAt(0));
        } else if (!edit->hasSelectedText()) {
            // A complete part would refuse the digit: it starts the part again.
            const Section part = currentSection();
            if (sectionText(part).size() >= partLength(part)) {
                setSelectedSection(part);
            }
        }
    }
    QDateEdit::keyPressEvent(event);
}

} // namespace tessaro::ui
