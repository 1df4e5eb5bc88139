// Weight lists (".qnl"): the number selection window's ticks and weights as 49 lines, one per
// number, CR LF. An empty line is an unticked number; any other line is the ticked number's
// weight exactly as the window holds it.
#pragma once

#include "base/Date.h"
#include "base/Status.h"
#include "model/MainState.h"
#include "model/NumberSelection.h"

#include <string>
#include <string_view>

namespace tessaro {

/// The file type of the save and open dialogs, in the chosen language.
std::string weightListFilter();
inline constexpr const char* kWeightListExtension = "qnl";

/// The proposed file name "yyyymmdd.qnl" for today.
std::string proposedWeightListName(DayNumber today);
/// The file content. A ticked number with an empty weight is written as "1" and keeps "1".
std::string weightListText(NumberSelection& sel);
/// Takes a file's content: line n ticks n with that weight; an empty or missing line unticks n
/// and sets its weight to "1". Returns how many lines were odd: a weight that is not a whole
/// number 0 or more (taken as it is), or a line after the 49th (left out).
int applyWeightList(NumberSelection& sel, std::string_view text);

/// Writes the list to a file (created or overwritten).
Status saveWeightList(NumberSelection& sel, const std::string& path);
/// Reads a list from a file into the selection; the selection is unchanged when reading fails
/// or the file is not text. oddLines, when given, receives applyWeightList's count.
Status loadWeightList(NumberSelection& sel, const std::string& path, int* oddLines = nullptr);

// The number selection window's own buttons, named as in its unit.
namespace selectionWindow {
/// "Speichern der Liste": asks for a file name (proposal for today) and saves.
Status onSaveList(MainState& state, NumberSelection& sel);
/// "Laden der Liste": asks for a file and loads it.
Status onLoadList(MainState& state, NumberSelection& sel);
} // namespace selectionWindow

} // namespace tessaro
