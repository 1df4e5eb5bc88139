// The tip sheet's undo and redo: the numbers of the twelve rows as they were before each of the
// last few actions that changed them (a generation, a back-test, the similarity analysis,
// loading a tip file, clearing, a row edited in the number selection window, typing into a
// slot). Bringing a sheet back keeps the row locks as they are now.
#pragma once

#include "model/TipSheet.h"

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>

namespace tessaro {

/// What changed the sheet; the status and the menu name it.
enum class SheetAction { Generation, BackTest, Similarity, LoadTips, Clear, RowEdit, Typing };

/// The slot texts of the twelve rows in sheet order.
using SheetSlots = std::array<std::array<std::string, kSlots>, kRows>;
SheetSlots sheetSlots(const TipSheet& sheet);

/// The action's name in the chosen language, as the status and the menu show it.
std::string sheetActionName(SheetAction action);

class SheetHistory {
public:
    /// How many actions can be taken back.
    static constexpr size_t kDepth = 10;

    struct Step {
        SheetSlots numbers; ///< the sheet on the other side of the action
        SheetAction action;
    };

    /// An action left the sheet changed; `before` is how it was. Forgets what could be redone.
    void push(SheetSlots before, SheetAction action);
    /// Takes the last action back: the numbers to show, with `current` kept for a redo.
    std::optional<Step> undo(const SheetSlots& current);
    /// Does the last undone action again: the numbers to show.
    std::optional<Step> redo(const SheetSlots& current);
    std::optional<SheetAction> nextUndo() const;
    std::optional<SheetAction> nextRedo() const;

    /// Typing into a slot: the sheet as it was before the first change of this slot since the
    /// focus came to it is one step, whatever number of keys it took.
    void typed(const SheetSlots& before, int row, int position);
    /// The focus left a slot: the next change starts a new step. A step whose typing ended
    /// where it began is dropped.
    void endTyping(const SheetSlots& now);

    /// An action opens (nested actions, such as the generation runs inside a back-test, belong
    /// to the outermost one). True for the outermost.
    bool open() { return m_openActions++ == 0; }
    /// The action has ended; true for the outermost.
    bool close() { return --m_openActions == 0; }
    bool actionOpen() const { return m_openActions > 0; }

    /// The open action stops half way (an analysis stopped or answered No): until the sheet
    /// changes again after it, the sheet to keep is the one from before it.
    void interruptAction() { m_actionInterrupted = m_openActions > 0; }
    /// Whether the action that just closed was interrupted; asked once, by the outermost.
    bool takeInterrupted() { return std::exchange(m_actionInterrupted, false); }
    /// The action just recorded was interrupted.
    void markInterrupted() { m_interrupted = !m_undo.empty(); }
    /// The sheet from before an interrupted action, while the sheet still shows what it left.
    const SheetSlots* beforeInterrupted() const;

private:
    void forgetTyping() { m_typingSlot.reset(); }
    /// Takes the last step of `from` and keeps `current` as the last step of `to`.
    std::optional<Step> pass(std::deque<Step>& from, std::deque<Step>& to,
                             const SheetSlots& current);

    std::deque<Step> m_undo;
    std::deque<Step> m_redo;
    std::optional<std::pair<int, int>> m_typingSlot; ///< the slot whose typing is one step
    bool m_interrupted = false;
    bool m_actionInterrupted = false;
    int m_openActions = 0;
};

} // namespace tessaro
