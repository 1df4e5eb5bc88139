/*
 * Converts the number selection window's ticks and weights to and from weight-list text, with one
 * CR LF line for each number from 1 to 49. It also wraps that text in file reads and writes, and
 * in the host's save and open dialogs. Writing changes the selection too: a ticked number with an
 * empty weight gets "1". Loading checks that the file can be read and is plain text before
 * anything in the selection changes.
 */
#include "model/WeightList.h"

#include "base/OwnText.h"
#include "base/Text.h"
#include "base/TextFile.h"

namespace tessaro {

std::string weightListFilter() {
    return ownText("Werteliste|*.qnl");
}

namespace {

constexpr size_t kNumbers = 49;

} // namespace

std::string proposedWeightListName(DayNumber today) {
    return formatCompact(today) + "." + kWeightListExtension;
}

// The selection is taken non-const so that an empty weight of a ticked number becomes "1" in the
// window as well as in the file. Every number always adds one CR LF, so the text always has 49
// lines.
std::string weightListText(NumberSelection& sel) {
    std::string text;
    for (size_t n = 1; n <= kNumbers; ++n) {
        if (sel.ticked[n]) {
            if (sel.weight[n].empty()) {
                sel.weight[n] = "1";
            }
            text += sel.weight[n];
        }
        text += "\r\n";
    }
    return text;
}

int applyWeightList(NumberSelection& sel, std::string_view text) {
    const std::vector<std::string> lines = splitLines(text);
    int odd = 0;
    for (size_t n = 1; n <= kNumbers; ++n) {
        // Lines missing at the end of a short file count as empty, so their numbers are unticked.
        const std::string line = n <= lines.size() ? lines[n - 1] : std::string();
        sel.ticked[n] = !line.empty();
        sel.weight[n] = line.empty() ? "1" : line;
        // The line is kept as the weight even when it is odd. For example, "-3" or "abc" each add
        // one to the count, while "0" adds nothing.
        if (const auto v = toInt(line); !line.empty() && (!v || *v < 0)) {
            ++odd;
        }
    }
    // Only non-blank lines after the 49th are counted, so a trailing empty or whitespace-only line
    // does not count as odd.
    for (size_t n = kNumbers + 1; n <= lines.size(); ++n) {
        odd += trim(lines[n - 1]).empty() ? 0 : 1;
    }
    return odd;
}

Status saveWeightList(NumberSelection& sel, const std::string& path) {
    return writeTextFile(path, weightListText(sel));
}

Status loadWeightList(NumberSelection& sel, const std::string& path, int* oddLines) {
    std::string text;
    // A valid list has 49 short lines; 64 KiB leaves room for any hand-edited one.
    Status read = readTextFile(path, text, 64 * 1024);
    if (!read) {
        return read;
    }
    // This check comes before applyWeightList, so a file that is not text leaves the selection
    // unchanged.
    if (!isPlainText(text)) {
        return Status::Error(ownText("\"%1\" ist keine Werteliste (keine Textdatei)",
                                     {quoteInput(path, kQuotedPathChars)}));
    }
    const int odd = applyWeightList(sel, text);
    if (oddLines != nullptr) {
        *oddLines = odd;
    }
    return Status::Ok();
}

namespace selectionWindow {

Status onSaveList(MainState& state, NumberSelection& sel) {
    const auto path = state.host->chooseSaveFile(proposedWeightListName(state.today()),
                                                 weightListFilter(), kWeightListExtension);
    // A cancelled dialog is not an error: nothing is written and Ok is returned.
    if (!path) {
        return Status::Ok();
    }
    return saveWeightList(sel, *path);
}

Status onLoadList(MainState& state, NumberSelection& sel) {
    const auto path = state.host->chooseOpenFile(weightListFilter(), kWeightListExtension);
    if (!path) {
        return Status::Ok();
    }
    int odd = 0;
    Status loaded = loadWeightList(sel, *path, &odd);
    // The hint goes to status panel 1 only after a successful load that found odd lines. A failed
    // load returns its error instead.
    if (loaded && odd > 0) {
        state.setStatus(
            1, odd == 1 ? ownText("Eine Zeile der Werteliste ist kein Gewicht (ganze Zahl ab 0)")
                        : ownText("%1 Zeilen der Werteliste sind kein Gewicht (ganze Zahl ab 0)",
                                  {std::to_string(odd)}));
    }
    return loaded;
}

} // namespace selectionWindow

} // namespace tessaro
