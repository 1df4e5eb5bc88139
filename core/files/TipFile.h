// Tip files (".qtf"): twelve lines of six comma-separated slot texts and the lot number, CR LF.
#pragma once

#include "model/MainState.h"

#include <string>

namespace tessaro {

/// The proposed file name "yyyymmdd.qtf" for the draw after the chosen date.
std::string proposedTipFileName(DayNumber chosen, DayNumber today);
/// The file content for the sheet and lot number.
std::string tipFileText(const MainState& state);
/// Loads a tip file into the sheet (unlocked rows cleared first) and the lot number.
Status Textladen(MainState& state, const std::string& Dateiname);
/// Save button: asks for a file name and writes the tip file.
Status SpeedButton15Click(MainState& state);
/// Load button: asks for a tip file, loads it, then always runs the evaluation.
Status SpeedButton16Click(MainState& state);

} // namespace tessaro
