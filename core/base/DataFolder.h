// Where the program keeps its data: the program's own folder when it is writable and not an
// installed program (portable use), otherwise the per-user data folder; and where an installed
// program finds the files it ships (sound, guide, language files).
#pragma once

#include <string>

namespace tessaro {

/// The folder of the running executable.
std::string programFolder();
/// The installed program's shared files, ../share/tessaro beside its binary folder; empty when
/// the program is not installed that way.
std::string sharedDataFolder();
/// The program's folder when writable and not installed, else $XDG_DATA_HOME/Tessaro or
/// ~/.local/share/Tessaro.
std::string defaultDataFolder();
/// Appends '/' when missing.
std::string withTrailingSlash(std::string folder);

} // namespace tessaro
