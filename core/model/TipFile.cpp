/*
 * Writes and reads tip files; loading parses into a scratch ParsedTipFile and only a parsed file
 * reaches the state, where unlocked rows are cleared, the read rows and lot number taken, and
 * dropped entries shown in status panel 1.
 */
#include "model/TipFile.h"

#include "base/OwnText.h"
#include "base/Text.h"
#include "base/TextFile.h"
#include "model/DateWindow.h"
#include "model/Evaluation.h"
#include "model/SheetHistory.h"
#include "model/SheetOperations.h"
#include "model/StoredOptions.h"
#include "model/TipSheet.h"

namespace tessaro {

std::string tipFileFilter() {
    return ownText("Tippdatei|*.qtf");
}

// A Saturday chosen (dayOfWeek 7) gives chosen + 4, the Wednesday after; a Monday gives today's
// date, whatever was chosen.
std::string proposedTipFileName(DayNumber chosen, DayNumber today) {
    DayNumber next = today;
    switch (dayOfWeek(chosen)) {
    case 1: // Sunday: the Wednesday after
    case 4: // Wednesday: the Saturday after
        next = chosen + 3;
        break;
    case 7: // Saturday: the Wednesday after
        next = chosen + 4;
        break;
    default:
        break;
    }
    return formatCompact(next) + ".qtf";
}

std::string tipFileText(const MainState& state) {
    return tipFileText(state.sheet, state.options.lotNumber);
}

// Each row becomes one line of its six slot texts joined by commas, empty slots as empty fields,
// then the lot number; every line ends CR LF, the last too.
std::string tipFileText(const TipSheet& sheet, const std::string& lotNumber) {
    std::string text;
    for (const TipRow& row : sheet.rows) {
        for (size_t p = 0; p < row.slots.size(); ++p) {
            if (p > 0) {
                text += ',';
            }
            text += row.slots[p];
        }
        text += "\r\n";
    }
    text += lotNumber + "\r\n";
    return text;
}

std::array<std::string, 6> splitTipLine(std::string_view line) {
    std::array<std::string, 6> boxes;
    std::string_view rest = line;
    // Example: "3,7,,12:x" gives "3", "7" and "" for the first three boxes; the fourth and fifth
    // find no comma and stay empty, and the sixth takes "12", cut at the ':'.
    for (size_t p = 0; p < 5; ++p) {
        const size_t comma = rest.find(',');
        // Without a comma the box stays empty and the rest is kept for the boxes after it.
        if (comma != std::string_view::npos) {
            boxes[p] = std::string(rest.substr(0, comma));
            rest.remove_prefix(comma + 1);
        }
    }
    boxes[5] = std::string(rest.substr(0, rest.find(':')));
    return boxes;
}

std::string TipLoadReport::message() const {
    if (droppedEntries == 0) {
        return {};
    }
    return droppedEntries == 1
               ? ownText("Ein Eintrag der Tippdatei wurde nicht übernommen (keine Zahl 1..49 "
                         "oder überzählig)")
               : ownText("%1 Einträge der Tippdatei wurden nicht übernommen (keine Zahl 1..49 "
                         "oder überzählig)",
                         {std::to_string(droppedEntries)});
}

namespace {

/// A lot number as the lotteries print it: one to seven digits.
bool isLotNumber(std::string_view text) {
    return !text.empty() && text.size() <= 7 &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

Status parseTipFile(std::string_view content, ParsedTipFile& parsed) {
    parsed = {};
    if (content.starts_with("\xEF\xBB\xBF")) {
        content.remove_prefix(3); // a UTF-8 byte order mark
    }
    if (!isPlainText(content)) {
        return Status::Error(ownText("ist keine Tippdatei (keine Textdatei)"));
    }
    const std::vector<std::string> lines = splitLines(content);
    bool anyNumber = false;
    size_t next = 0;
    // Each line up to the twelfth fills one row, a blank line included; a file with fewer lines
    // ends the loop early and then has no lot line.
    for (int r = 1; r <= kRows && next < lines.size(); ++r, ++next) {
        const auto boxes = splitTipLine(lines[next]);
        for (int p = 1; p <= kSlots; ++p) {
            const std::string& box = boxes[static_cast<size_t>(p - 1)];
            parsed.sheet.setText(r, p, box);
            // A box counts as dropped only when non-blank text was emptied by the slot validation,
            // such as "0", "50" or "x"; a blank box loses nothing.
            const bool kept = !parsed.sheet.row(r).slots[static_cast<size_t>(p - 1)].empty();
            anyNumber = anyNumber || kept;
            if (!kept && !trim(box).empty()) {
                ++parsed.report.droppedEntries;
            }
        }
        parsed.rowsRead = r;
    }
    if (!anyNumber) {
        return Status::Error(ownText("enthält keine lesbare Tippreihe"));
    }
    // An empty lot line still sets hasLotLine, so loading it clears the stored lot number.
    if (next < lines.size()) {
        parsed.hasLotLine = true;
        const std::string lot = trim(lines[next]);
        if (isLotNumber(lot) || lot.empty()) {
            parsed.lotNumber = lot;
        } else {
            ++parsed.report.droppedEntries;
        }
        ++next;
    }
    // Every further non-blank line counts as one dropped entry.
    for (; next < lines.size(); ++next) {
        parsed.report.droppedEntries += trim(lines[next]).empty() ? 0 : 1;
    }
    return Status::Ok();
}

Status readTipFile(const std::string& path, ParsedTipFile& parsed) {
    std::string content;
    if (Status st = readTextFile(path, content, kMaxTipFileBytes); !st) {
        return st;
    }
    if (Status st = parseTipFile(content, parsed); !st) {
        // The quoted path goes in front of the parse message, which is worded to follow a file
        // name.
        return Status::Error("\"" + quoteInput(path, kQuotedPathChars) + "\" " + st.message());
    }
    return Status::Ok();
}

Status loadTips(MainState& state, const std::string& path, TipLoadReport* report) {
    // The rows are read into a scratch sheet first: a file that is refused leaves the sheet.
    ParsedTipFile parsed;
    if (Status st = readTipFile(path, parsed); !st) {
        return st;
    }
    clearUnlockedRows(state);
    // Only rows 1..rowsRead are written; rows past a short file keep what clearUnlockedRows left.
    for (int r = 1; r <= parsed.rowsRead; ++r) {
        for (int p = 1; p <= kSlots; ++p) {
            state.sheet.setText(r, p, parsed.sheet.row(r).slots[static_cast<size_t>(p - 1)]);
        }
    }
    if (parsed.hasLotLine) {
        state.options.lotNumber = parsed.lotNumber;
    }
    if (parsed.report.droppedEntries > 0) {
        state.setStatus(1, parsed.report.message());
    }
    if (report != nullptr) {
        *report = parsed.report;
    }
    return Status::Ok();
}

Status onSaveTips(MainState& state) {
    const auto path = state.host->chooseSaveFile(
        proposedTipFileName(state.window.chosenDatePicker.date, state.today()), tipFileFilter(),
        kTipFileExtension);
    // A cancelled dialog writes nothing and is no error.
    if (!path) {
        return Status::Ok();
    }
    return writeTextFile(*path, tipFileText(state));
}

Status onLoadTips(MainState& state) {
    const SheetChange change(state, SheetAction::LoadTips);
    Status loaded;
    if (const auto path = state.host->chooseOpenFile(tipFileFilter(), kTipFileExtension)) {
        loaded = loadTips(state, *path);
    }
    // The evaluation runs in every case, also after a refused file (the sheet is unchanged).
    const Status evaluated = evaluateChosenDraw(state);
    // A failed load's error wins over the evaluation's status.
    return loaded ? evaluated : loaded;
}

} // namespace tessaro
