// Texts the window shows that were written in the language of their moment: the draw captions,
// the chart's caption, legend and notice, the status panels and the message line. A language
// switch writes them anew, so no text of the old language stays behind.
#pragma once

#include "model/MainState.h"

namespace tessaro {

/// Writes the draw captions and the chart's texts in the current language; the status panels
/// and the message line, which tell of an operation in the old language, are emptied.
void rewriteShownTexts(MainState& state);

} // namespace tessaro
