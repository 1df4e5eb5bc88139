// Tip files (".qtf"): twelve lines of six comma-separated slot texts and the lot number, CR LF.
// Saving proposes a name after the next draw day; loading splits each line leniently (missing
// commas leave boxes empty, a ":" ends the sixth box) and puts every text through the slot
// validation.
#pragma once

#include "base/Date.h"
#include "base/Status.h"
#include "model/MainState.h"
#include "model/TipSheet.h"

#include <array>
#include <string>
#include <string_view>

namespace tessaro {

/// The file type of the save and open dialogs, in the chosen language.
std::string tipFileFilter();
/// The extension of tip files.
inline constexpr const char* kTipFileExtension = "qtf";

/// The proposed file name "yyyymmdd.qtf" for the draw after the chosen date: a Sunday or
/// Wednesday gives the date three days on, a Saturday four days on, any other day today.
std::string proposedTipFileName(DayNumber chosen, DayNumber today);
/// The file content for the sheet and lot number.
std::string tipFileText(const MainState& state);
/// The file content for any sheet and lot number (a wheel's sheets are written this way).
std::string tipFileText(const TipSheet& sheet, const std::string& lotNumber);
/// Splits one row line into its six box texts as they come (before the slot validation).
std::array<std::string, 6> splitTipLine(std::string_view line);
/// What a load left out: box texts that are no number 1..49, lines after the lot number, a lot
/// number that is not 1 to 7 digits.
struct TipLoadReport {
    int droppedEntries = 0;
    /// "" or the status-bar text: how many entries were left out.
    std::string message() const;
};

/// The largest tip file read; a valid one has some 250 bytes.
inline constexpr size_t kMaxTipFileBytes = 64 * 1024;

/// A tip file's content as read: the rows of its lines (boxes through the slot validation),
/// how many lines held rows, the lot number line ("" when absent or left out).
struct ParsedTipFile {
    TipSheet sheet;
    int rowsRead = 0;
    bool hasLotLine = false;
    std::string lotNumber;
    TipLoadReport report;
};
/// Reads a tip file's bytes; an error (to follow the file's name) for bytes that are not text
/// or hold no readable row.
Status parseTipFile(std::string_view content, ParsedTipFile& parsed);
/// Reads and parses a tip file; the error names the file.
Status readTipFile(const std::string& path, ParsedTipFile& parsed);

/// Loads a tip file into the sheet (unlocked rows cleared first) and the lot number. A file
/// that is not text (NUL bytes, not UTF-8) or has no readable row is refused before anything
/// is cleared; left-out entries are counted in the report and said in status panel 1.
Status loadTips(MainState& state, const std::string& path, TipLoadReport* report = nullptr);
/// Save button: asks for a file name and writes the tip file.
Status onSaveTips(MainState& state);
/// Load button: asks for a tip file, loads it, then always runs the evaluation.
Status onLoadTips(MainState& state);

} // namespace tessaro
