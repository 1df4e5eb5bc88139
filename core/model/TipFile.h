// Tip files (".qtf"): twelve lines of six comma-separated slot texts and the lot number, CR LF.
// Saving proposes a name after the next draw day; loading splits each line leniently (missing
// commas leave boxes empty, a ":" ends the sixth box) and puts every text through the slot
// validation.
#pragma once

#include "model/MainState.h"

#include <array>
#include <string>
#include <string_view>

namespace tessaro {

/// The file type of the save and open dialogs and its extension.
inline constexpr const char* kTipFileFilter = "Tippdatei|*.qtf";
inline constexpr const char* kTipFileExtension = "qtf";

/// The proposed file name "yyyymmdd.qtf" for the draw after the chosen date: a Sunday or
/// Wednesday gives the date three days on, a Saturday four days on, any other day today.
std::string proposedTipFileName(DayNumber chosen, DayNumber today);
/// The file content for the sheet and lot number.
std::string tipFileText(const MainState& state);
/// Splits one row line into its six box texts as they come (before the slot validation).
std::array<std::string, 6> splitTipLine(std::string_view line);
/// Loads a tip file into the sheet (unlocked rows cleared first) and the lot number.
Status Textladen(MainState& state, const std::string& Dateiname);
/// Save button: asks for a file name and writes the tip file.
Status SpeedButton15Click(MainState& state);
/// Load button: asks for a tip file, loads it, then always runs the evaluation.
Status SpeedButton16Click(MainState& state);

} // namespace tessaro
