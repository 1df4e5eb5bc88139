// The menu "Bearbeiten" of the main window: "Rückgängig" (Ctrl+Z) brings back the tip sheet as
// it was before its last change, "Wiederholen" makes that change again. The sheet's history is
// the model's; the menu only binds the keys and shows which items can act.
#pragma once

#include "PageContext.h"

class QAction;
class QMenuBar;

namespace tessaro::ui {

class EditMenu {
public:
    EditMenu(QMenuBar* bar, PageContext& context);
    /// Enables the items that have a step to take, and not while a run owns the sheet.
    void render();

private:
    PageContext& m_context;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
};

} // namespace tessaro::ui
