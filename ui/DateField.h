// A date field that takes a date typed the way people type it: a click that brings the focus
// selects the whole date, a digit typed over the whole date starts with the day, a digit typed
// into a day, month or year that is already complete starts that part afresh instead of being
// refused, and the parts follow each other as they fill or at a typed point, comma, slash,
// dash or blank ("07102015", "7.10.2015", "7/10/2015").
#pragma once

#include <QDateEdit>

namespace tessaro::ui {

class DateField : public QDateEdit {
public:
    explicit DateField(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tessaro::ui
