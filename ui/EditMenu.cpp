/*
 * Adds the "Bearbeiten" menu with undo and redo actions that run undoSheet and redoSheet through
 * runHandler. render() enables each action from the sheet history and the run state.
 */
#include "EditMenu.h"

#include "Binding.h"
#include "model/RunState.h"
#include "model/SheetHistory.h"
#include "model/SheetOperations.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tessaro::ui {

EditMenu::EditMenu(QMenuBar* bar, PageContext& context) : m_context(context) {
    QMenu* menu = bar->addMenu("Bearbeiten");
    menu->setObjectName("Bearbeiten1");
    m_undo = menu->addAction("Rückgängig");
    m_undo->setObjectName("Rueckgaengig1");
    m_undo->setShortcuts(QKeySequence::Undo);
    QObject::connect(m_undo, &QAction::triggered, menu,
                     [this] { runHandler(m_context, undoSheet); });
    m_redo = menu->addAction("Wiederholen");
    m_redo->setObjectName("Wiederholen1");
    // The platform's redo keys, and Ctrl+Y everywhere.
    QList<QKeySequence> redo = QKeySequence::keyBindings(QKeySequence::Redo);
    // keyBindings may already hold Ctrl+Y on some platforms; the check keeps it from being listed
    // twice.
    if (!redo.contains(QKeySequence(Qt::CTRL | Qt::Key_Y))) {
        redo.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    }
    m_redo->setShortcuts(redo);
    QObject::connect(m_redo, &QAction::triggered, menu,
                     [this] { runHandler(m_context, redoSheet); });
}

void EditMenu::render() {
    const MainState& state = m_context.state();
    // Both actions stay disabled while a run or an analysis is active, even when the history has
    // steps to take.
    const bool idle = !state.run.runActive && !state.run.analysisActive;
    m_undo->setEnabled(idle && state.sheetHistory.nextUndo().has_value());
    m_redo->setEnabled(idle && state.sheetHistory.nextRedo().has_value());
}

} // namespace tessaro::ui
