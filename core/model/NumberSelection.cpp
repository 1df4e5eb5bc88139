#include "model/NumberSelection.h"

#include "base/OwnText.h"
#include "base/Text.h"
#include "model/SheetHistory.h"
#include "model/SheetOperations.h"
#include "model/TipSheet.h"
#include "model/Wording.h"

#include <algorithm>
#include <optional>

namespace tessaro {

namespace {

/// A caption as it reads without its accelerator mark ("&&" stays one "&").
std::string withoutAccelerator(const std::string& caption) {
    std::string text;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        text += caption[i];
    }
    return text;
}

constexpr int kNumbers = 49;

void clearMarks(NumberSelection& sel) {
    sel.ticked.fill(false);
    sel.yellow.fill(false);
}

/// Finds the row whose first slot is the edit box firstEdit; 0 when no row starts there.
int rowOfEdit(int firstEdit) {
    for (int r = 1; r <= kRows; ++r) {
        if (editNumber(r, 1) == firstEdit) {
            return r;
        }
    }
    return 0;
}

} // namespace

void onWeightBoxClicked(NumberSelection& sel, int n) {
    if (n < 1 || n > kNumbers) {
        return;
    }
    std::string& weight = sel.weight[static_cast<size_t>(n)];
    const int d = sel.lastReleaseRight ? -1 : 1;
    if (sel.ticked[static_cast<size_t>(n)]) {
        // An empty weight counts as 0 here, so ticking a fresh box gives it weight 1 instead of
        // unticking it again at once; any other text that is no whole number still becomes 0.
        const auto value = weight.empty() ? std::optional<int32_t>{0} : toInt(weight);
        if (value) {
            weight = std::to_string(int64_t{*value} + d);
        }
    }
    const auto value = toInt(weight);
    if (!value || *value < 0) {
        weight = "0";
    }
    if (weight == "0") {
        sel.ticked[static_cast<size_t>(n)] = false;
    }
    sel.statusText = weightSentence(sel, n);
}

void onWeightBoxReleased(NumberSelection& sel, int n, bool rightButton) {
    sel.lastReleaseRight = rightButton;
    if (rightButton) {
        onWeightBoxClicked(sel, n);
    }
}

std::string weightSentence(const NumberSelection& sel, int n) {
    const std::string weight = n >= 1 && n <= kNumbers ? sel.weight[static_cast<size_t>(n)] : "";
    return ownText("Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein",
                   {std::to_string(n), weight});
}

void onRandomButton(NumberSelection& sel) {
    if (!sel.timerOn) {
        sel.timerOn = true;
        clearMarks(sel);
        sel.animationNumbers.fill(0);
        sel.firstMoving = 1;
    } else if (sel.firstMoving < sel.numbersToPick) {
        ++sel.firstMoving;
    } else {
        sel.timerOn = false;
        sel.randomCaption = withoutAccelerator(sel.zufallDesign);
        sel.firstMoving = 1;
    }
}

void animationTick(NumberSelection& sel, RandomGenerator& random) {
    // The picks live in animationNumbers[1..26]; more than that (or than 49 different numbers)
    // cannot be picked, so numbersToPick is bounded here rather than trusted.
    const int pickCount =
        std::clamp(sel.numbersToPick, 0, static_cast<int>(sel.animationNumbers.size()) - 1);
    sel.randomCaption = ownText("%1 Stopp", {std::to_string(sel.firstMoving)});
    clearMarks(sel);
    for (int i = 1; i < sel.firstMoving && i <= pickCount; ++i) {
        const int a = sel.animationNumbers[static_cast<size_t>(i)];
        if (a >= 1 && a <= kNumbers) {
            sel.ticked[static_cast<size_t>(a)] = true;
            sel.yellow[static_cast<size_t>(a)] = true;
        }
    }
    int i = std::max(sel.firstMoving, 1);
    while (i <= pickCount) {
        const int a = static_cast<int>(random.next(kNumbers)) + 1;
        sel.animationNumbers[static_cast<size_t>(i)] = a;
        if (sel.ticked[static_cast<size_t>(a)]) {
            continue;
        }
        sel.ticked[static_cast<size_t>(a)] = true;
        sel.yellow[static_cast<size_t>(a)] = true;
        ++i;
    }
}

void onSelectionClosed(NumberSelection& sel) {
    sel.timerOn = false;
    sel.randomCaption = withoutAccelerator(sel.zufallDesign);
    sel.firstMoving = 1;
}

void editRowInSelection(MainState& state, NumberSelection& sel, int firstEdit, int lastEdit) {
    const int row = rowOfEdit(firstEdit);
    const int slots = std::min(lastEdit - firstEdit + 1, kSlots);
    if (row == 0 || slots < 1) {
        return;
    }

    sel.mode = NumberSelection::Mode::TipForm;
    sel.calculateVisible = false;
    sel.randomVisible = true;
    sel.numbersToPick = 6;

    clearMarks(sel);
    for (int p = 1; p <= slots; ++p) {
        const int v = state.sheet.value(row, p);
        if (v < 1 || v > kNumbers) {
            break;
        }
        sel.ticked[static_cast<size_t>(v)] = true;
        sel.yellow[static_cast<size_t>(v)] = true;
    }

    if (state.host->showNumberSelection(sel) == ModalResult::Ok) {
        const SheetChange change(state, SheetAction::RowEdit);
        int p = 1;
        for (int n = 1; n <= kNumbers && p <= slots; ++n) {
            if (sel.ticked[static_cast<size_t>(n)]) {
                state.sheet.setValue(row, p++, n);
            }
        }
        // The row's hits, colours and cross sum follow the new numbers at once, as when the
        // user leaves a slot after typing.
        onSlotLeft(state);
    }

    sel.mode = NumberSelection::Mode::List;
    sel.calculateVisible = true;
    sel.randomVisible = false;
    sel.yellow.fill(false);
    sel.caption = state.wording.messages[Msg::SelectNumbers];
}

void onEditRow(MainState& state, NumberSelection& sel, int row) {
    if (row < 1 || row > kRows) {
        return;
    }
    sel.caption = std::to_string(row) + ". " + state.wording.messages[Msg::Tip];
    editRowInSelection(state, sel, editNumber(row, 1), editNumber(row, kSlots));
}

} // namespace tessaro
