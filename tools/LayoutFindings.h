// What a look at a window in one language finds wrong with its layout: texts wider than their
// control, controls drawn over another control's words, and two keyboard accelerators of one
// window on the same letter. Shared by the screen tool, which lists them, and the window test,
// which fails on them.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tessaro::tools {

/// Visible single-line texts wider than their control: "window/name: "text" needs N px, has M".
QStringList clippedTexts(QWidget* window);

/// Visible controls drawn over a word of another visible control's text: "window/name: "word"
/// covered by other". Blanks a sentence leaves for a field may be covered; letters may not.
QStringList coveredTexts(QWidget* window);

/// Accelerator letters reachable at the same time that appear twice: among the menu bar, the
/// tabs and the visible controls of the window, and among the items of each menu:
/// "window: Alt+X on "A" and "B"".
QStringList acceleratorClashes(QWidget* window);

} // namespace tessaro::tools
