// The wording of tessaro-cli without --language: its lines as scripts have always read them
// (English, with the German of the program's texts), kept apart from the language files.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace tessaro::cli {

/// Each own text the command line prints differently without --language: the German key and
/// its plain wording.
const std::vector<std::pair<std::string_view, std::string_view>>& plainWording();

/// Makes the own texts speak the plain wording; --language replaces it with a language's.
void usePlainWording();

} // namespace tessaro::cli
