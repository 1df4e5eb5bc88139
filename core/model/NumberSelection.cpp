#include "model/NumberSelection.h"

#include "base/OwnText.h"
#include "base/Text.h"
#include "model/SheetOperations.h"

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

/// Finds the row whose first slot is the edit box Anfang; 0 when no row starts there.
int rowOfEdit(int Anfang) {
    for (int r = 1; r <= kRows; ++r) {
        if (editNumber(r, 1) == Anfang) {
            return r;
        }
    }
    return 0;
}

} // namespace

void CheckBox1Click(NumberSelection& sel, int n) {
    if (n < 1 || n > kNumbers) {
        return;
    }
    std::string& weight = sel.weight[static_cast<size_t>(n)];
    const int d = sel.Minus ? -1 : 1;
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

void CheckBox17MouseDown(NumberSelection& sel, int n, bool rightButton) {
    sel.Minus = rightButton;
    if (rightButton) {
        CheckBox1Click(sel, n);
    }
}

std::string weightSentence(const NumberSelection& sel, int n) {
    const std::string weight = n >= 1 && n <= kNumbers ? sel.weight[static_cast<size_t>(n)] : "";
    return ownText("Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein",
                   {std::to_string(n), weight});
}

void BitBtn4Click(NumberSelection& sel) {
    if (!sel.timerOn) {
        sel.timerOn = true;
        clearMarks(sel);
        sel.Tippreihe.fill(0);
        sel.Losgeht = 1;
    } else if (sel.Losgeht < sel.MaxTipp) {
        ++sel.Losgeht;
    } else {
        sel.timerOn = false;
        sel.zufallCaption = withoutAccelerator(sel.zufallDesign);
        sel.Losgeht = 1;
    }
}

void Timer1Timer(NumberSelection& sel, RandomGenerator& random) {
    // The picks live in Tippreihe[1..26]; more than that (or than 49 different numbers) cannot
    // be picked, so MaxTipp is bounded here rather than trusted.
    const int maxTipp = std::clamp(sel.MaxTipp, 0, static_cast<int>(sel.Tippreihe.size()) - 1);
    sel.zufallCaption = ownText("%1 Stopp", {std::to_string(sel.Losgeht)});
    clearMarks(sel);
    for (int i = 1; i < sel.Losgeht && i <= maxTipp; ++i) {
        const int a = sel.Tippreihe[static_cast<size_t>(i)];
        if (a >= 1 && a <= kNumbers) {
            sel.ticked[static_cast<size_t>(a)] = true;
            sel.yellow[static_cast<size_t>(a)] = true;
        }
    }
    int i = std::max(sel.Losgeht, 1);
    while (i <= maxTipp) {
        const int a = static_cast<int>(random.next(kNumbers)) + 1;
        sel.Tippreihe[static_cast<size_t>(i)] = a;
        if (sel.ticked[static_cast<size_t>(a)]) {
            continue;
        }
        sel.ticked[static_cast<size_t>(a)] = true;
        sel.yellow[static_cast<size_t>(a)] = true;
        ++i;
    }
}

void FormClose(NumberSelection& sel) {
    sel.timerOn = false;
    sel.zufallCaption = withoutAccelerator(sel.zufallDesign);
    sel.Losgeht = 1;
}

void TippEdit(MainState& state, NumberSelection& sel, int Anfang, int Ende) {
    const int row = rowOfEdit(Anfang);
    const int slots = std::min(Ende - Anfang + 1, kSlots);
    if (row == 0 || slots < 1) {
        return;
    }

    sel.mode = NumberSelection::Mode::TipForm;
    sel.rechnenVisible = false;
    sel.zufallVisible = true;
    sel.MaxTipp = 6;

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
        Edit1Exit(state);
    }

    sel.mode = NumberSelection::Mode::List;
    sel.rechnenVisible = true;
    sel.zufallVisible = false;
    sel.yellow.fill(false);
    sel.caption = state.messages[36];
}

void TippEditClick(MainState& state, NumberSelection& sel, int row) {
    if (row < 1 || row > kRows) {
        return;
    }
    sel.caption = std::to_string(row) + ". " + state.messages[24];
    TippEdit(state, sel, editNumber(row, 1), editNumber(row, kSlots));
}

} // namespace tessaro
