#include "model/WeightList.h"

#include "base/Text.h"
#include "base/TextFile.h"

namespace tessaro {

namespace {

constexpr size_t kNumbers = 49;

} // namespace

std::string proposedWeightListName(DayNumber today) {
    return formatCompact(today) + "." + kWeightListExtension;
}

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

void applyWeightList(NumberSelection& sel, std::string_view text) {
    const std::vector<std::string> lines = splitLines(text);
    for (size_t n = 1; n <= kNumbers; ++n) {
        const std::string line = n <= lines.size() ? lines[n - 1] : std::string();
        sel.ticked[n] = !line.empty();
        sel.weight[n] = line.empty() ? "1" : line;
    }
}

Status saveWeightList(NumberSelection& sel, const std::string& path) {
    return writeTextFile(path, weightListText(sel));
}

Status loadWeightList(NumberSelection& sel, const std::string& path) {
    std::string text;
    Status read = readTextFile(path, text);
    if (!read) {
        return read;
    }
    applyWeightList(sel, text);
    return Status::Ok();
}

namespace Zahlenwahl {

Status SpeedButton1Click(MainState& state, NumberSelection& sel) {
    const auto path = state.host->chooseSaveFile(proposedWeightListName(state.today()),
                                                 kWeightListFilter, kWeightListExtension);
    if (!path) {
        return Status::Ok();
    }
    return saveWeightList(sel, *path);
}

Status SpeedButton2Click(MainState& state, NumberSelection& sel) {
    const auto path = state.host->chooseOpenFile(kWeightListFilter, kWeightListExtension);
    if (!path) {
        return Status::Ok();
    }
    return loadWeightList(sel, *path);
}

} // namespace Zahlenwahl

} // namespace tessaro
