// Where the program keeps its data: the program's own folder when it is writable (portable
// use), otherwise the per-user data folder.
#pragma once

#include <string>

namespace tessaro {

/// The folder of the running executable.
std::string programFolder();
/// The program's folder when writable, else $XDG_DATA_HOME/Tessaro or ~/.local/share/Tessaro.
std::string defaultDataFolder();
/// Appends '/' when missing.
std::string withTrailingSlash(std::string folder);

} // namespace tessaro
