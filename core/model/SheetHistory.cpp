/*
 * Keeps two bounded stacks of whole-sheet snapshots, each tagged with the action it belongs to.
 * push records the sheet from before an action and empties the redo side. undo and redo move the
 * newest step across through pass, storing the sheet shown now on the opposite stack. Typing is
 * folded into one step per slot until endTyping, and the interrupted flag refers to the newest
 * undo step until the next push, undo or redo.
 */
#include "model/SheetHistory.h"

#include "base/OwnText.h"
#include "model/TipSheet.h"

namespace tessaro {

SheetSlots sheetSlots(const TipSheet& sheet) {
    SheetSlots numbers;
    for (size_t r = 0; r < numbers.size(); ++r) {
        numbers[r] = sheet.rows[r].slots;
    }
    return numbers;
}

std::string sheetActionName(SheetAction action) {
    switch (action) {
    case SheetAction::Generation:
        return ownText("Tipps berechnen");
    case SheetAction::BackTest:
        return ownText("Historische Analyse der Parameter");
    case SheetAction::Similarity:
        return ownText("Historische Analyse der Ziehungen");
    case SheetAction::LoadTips:
        return ownText("Tipps laden");
    case SheetAction::Clear:
        return ownText("Tipps löschen");
    case SheetAction::RowEdit:
        return ownText("Tippformular");
    case SheetAction::Typing:
        return ownText("Eingabe");
    }
    return {};
}

// Past kDepth the oldest step is dropped, so at most ten remain. A new action empties the redo
// side and forgets the typing slot, so the next keystroke starts a step of its own.
void SheetHistory::push(SheetSlots before, SheetAction action) {
    m_undo.push_back({std::move(before), action});
    if (m_undo.size() > kDepth) {
        m_undo.pop_front();
    }
    m_redo.clear();
    m_interrupted = false;
    forgetTyping();
}

std::optional<SheetHistory::Step> SheetHistory::undo(const SheetSlots& current) {
    return pass(m_undo, m_redo, current);
}

std::optional<SheetHistory::Step> SheetHistory::redo(const SheetSlots& current) {
    return pass(m_redo, m_undo, current);
}

std::optional<SheetHistory::Step> SheetHistory::pass(std::deque<Step>& from, std::deque<Step>& to,
                                                     const SheetSlots& current) {
    forgetTyping();
    m_interrupted = false;
    if (from.empty()) {
        return std::nullopt;
    }
    // Example: after push(A, Generation), undo with sheet C shown returns A, and redo then holds C
    // tagged Generation; redo shows C again and puts A back on the undo side.
    Step step = std::move(from.back());
    from.pop_back();
    to.push_back({current, step.action});
    return step;
}

std::optional<SheetAction> SheetHistory::nextUndo() const {
    return m_undo.empty() ? std::nullopt : std::optional(m_undo.back().action);
}

std::optional<SheetAction> SheetHistory::nextRedo() const {
    return m_redo.empty() ? std::nullopt : std::optional(m_redo.back().action);
}

void SheetHistory::typed(const SheetSlots& before, int row, int position) {
    const std::pair slot{row, position};
    // Further keys in the same slot add no step, so the step keeps the sheet from before the first
    // key.
    if (m_typingSlot == slot) {
        return;
    }
    push(before, SheetAction::Typing);
    m_typingSlot = slot;
}

void SheetHistory::endTyping(const SheetSlots& now) {
    // The step is dropped only while the typing step is still the newest one and the sheet equals
    // its stored before-state.
    if (m_typingSlot && !m_undo.empty() && m_undo.back().numbers == now) {
        m_undo.pop_back(); // typed and taken back by hand: nothing to undo
    }
    forgetTyping();
}

const SheetSlots* SheetHistory::beforeInterrupted() const {
    return m_interrupted && !m_undo.empty() ? &m_undo.back().numbers : nullptr;
}

} // namespace tessaro
