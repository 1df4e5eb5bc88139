/*
 * Builds the tip printout and writes it out. The header names the current draw's date plus
 * daysToNextDraw, and each row whose first slot is filled becomes one line of right-aligned
 * numbers. onPrintTips encodes and writes that text, then opens it. The whole text is built before
 * the file is touched.
 */
#include "model/Printout.h"

#include "analysis/GenerationSettings.h"
#include "base/OwnText.h"
#include "base/Text.h"
#include "base/TextFile.h"
#include "model/CurrentDraw.h"
#include "model/Files.h"
#include "model/TipSheet.h"
#include "model/Wording.h"

#include <cstdio>

namespace tessaro {

int daysToNextDraw(const GenerationSettings& settings, DayNumber currentDate) {
    if (settings.saturdayDraws && settings.wednesdayDraws) {
        // With both days checked, Wednesday to Saturday is 3 days and Saturday to Wednesday is 4;
        // one checked day gives a week.
        return isWednesday(currentDate) ? 3 : 4;
    }
    return 7;
}

std::string printoutPath(const MainState& state) {
    return state.files.dataFolder + "Tipp.txt";
}

Status printoutText(const MainState& state, std::string& text) {
    // Cleared first, so an error return leaves the caller with an empty text.
    text.clear();
    std::string out = ownText(
        "Brandels Tessaro Tipp für %1",
        {formatLongWeekday(state.draw.date + daysToNextDraw(state.settings, state.draw.date),
                           state.wording.weekdayNames)});
    out += "\r\n" + std::string(46, '~') + "\r\n\r\n";
    for (int r = 1; r <= kRows; ++r) {
        const TipRow& row = state.sheet.row(r);
        if (row.slots[0].empty()) {
            continue;
        }
        char label[8];
        // The row number is padded to two columns: 3 gives " 3. " and 12 gives "12. ".
        std::snprintf(label, sizeof label, "%2d. ", r);
        out += label + state.wording.messages[Msg::Tip] + ": ";
        for (size_t p = 0; p < row.slots.size(); ++p) {
            const auto value = toInt(row.slots[p]);
            if (!value) {
                return Status::Error(
                    ownText("Tipp %1, Zahl %2: '%3' ist kein gültiger Integerwert",
                            {std::to_string(r), std::to_string(p + 1), row.slots[p]}));
            }
            char number[16];
            std::snprintf(number, sizeof number, "%2d", *value);
            // Each number takes two columns, three spaces apart: 5 then 12 gives " 5   12".
            out += (p > 0 ? "   " : "") + std::string(number);
        }
        out += "\r\n";
    }
    text = std::move(out);
    return Status::Ok();
}

Status onPrintTips(MainState& state) {
    std::string text;
    if (Status st = printoutText(state, text); !st) {
        return st;
    }
    const std::string path = printoutPath(state);
    // Reached only when every printed row parsed, so a bad row leaves any earlier Tipp.txt
    // unchanged.
    if (Status st = writeTextFile(path, encodeText(text)); !st) {
        return st;
    }
    state.host->openWithShell(path);
    return Status::Ok();
}

} // namespace tessaro
