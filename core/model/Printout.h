// The tip printout "Tipp.txt": a header naming the next draw and one aligned line per filled
// row of the tip sheet, written in Windows-1252 and opened with the desktop's text program.
#pragma once

#include "analysis/GenerationSettings.h"
#include "base/Date.h"
#include "model/MainState.h"

#include <string>

namespace tessaro {

/// Days from the current draw to the next one: 3 after a Wednesday and 4 after any other day
/// while both weekday boxes are checked, a week otherwise.
int daysToNextDraw(const GenerationSettings& settings, DayNumber currentDate);

/// The printout's lines (UTF-8), each followed by CR LF. A printed row (first box filled) with
/// a box that is not a number is an error naming the row; text is then left empty.
Status printoutText(const MainState& state, std::string& text);

/// onPrintTips ("Tipp"): replaces dataFolder + "Tipp.txt" in one step and opens it with the shell.
/// A bad row writes nothing and opens nothing.
Status onPrintTips(MainState& state);

/// The printout's path in the data folder.
std::string printoutPath(const MainState& state);

} // namespace tessaro
