#include "model/TipFile.h"

#include "base/Text.h"
#include "base/TextFile.h"
#include "model/Evaluation.h"
#include "model/SheetOperations.h"

namespace tessaro {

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
    std::string text;
    for (const TipRow& row : state.sheet.rows) {
        for (size_t p = 0; p < row.slots.size(); ++p) {
            if (p > 0) {
                text += ',';
            }
            text += row.slots[p];
        }
        text += "\r\n";
    }
    text += state.LosNr + "\r\n";
    return text;
}

std::array<std::string, 6> splitTipLine(std::string_view line) {
    std::array<std::string, 6> boxes;
    std::string_view rest = line;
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

Status Textladen(MainState& state, const std::string& Dateiname) {
    SpeedButton11Click(state);
    std::string content;
    if (Status st = readTextFile(Dateiname, content); !st) {
        return st;
    }
    const std::vector<std::string> lines = splitLines(content);
    size_t next = 0;
    for (int r = 1; r <= kRows && next < lines.size(); ++r, ++next) {
        const auto boxes = splitTipLine(lines[next]);
        for (int p = 1; p <= kSlots; ++p) {
            state.sheet.setText(r, p, boxes[static_cast<size_t>(p - 1)]);
        }
    }
    if (next < lines.size()) {
        state.LosNr = lines[next];
    }
    return Status::Ok();
}

Status SpeedButton15Click(MainState& state) {
    const auto path =
        state.host->chooseSaveFile(proposedTipFileName(state.DateTimePicker1.date, state.today()),
                                   kTipFileFilter, kTipFileExtension);
    if (!path) {
        return Status::Ok();
    }
    return writeTextFile(*path, tipFileText(state));
}

Status SpeedButton16Click(MainState& state) {
    Status loaded;
    if (const auto path = state.host->chooseOpenFile(kTipFileFilter, kTipFileExtension)) {
        loaded = Textladen(state, *path);
    }
    // The evaluation runs in every case: a failed load has already cleared the unlocked rows.
    const Status evaluated = SpeedButton5Click(state);
    return loaded ? evaluated : loaded;
}

} // namespace tessaro
