// Every control of a window has an accessible name: a screen reader reads it, and the tests that
// drive the real program find controls by it. Captioned buttons, check boxes and labels carry
// their caption already; everything else is named here, in one place, from what a sighted user
// reads beside it, so the pages need no names of their own.
#pragma once

class QWidget;

namespace tessaro::ui {

/// Names the controls of window that have no name of their own: the tip slots "Tipp 3, Zahl 2"
/// and their edit buttons, a field by the label on its left (made its buddy, so the name follows
/// the language) or by the part of a label it sits in or by the check box before it, and a button
/// without a word on it by its hint. Names set here are set anew on every call.
void nameControls(QWidget* window);

} // namespace tessaro::ui
