// Where the program keeps its data: the program's own folder when it is writable and not an
// installed program (portable use), otherwise the per-user data folder; and where an installed
// program finds the files it ships (sound, guide, language files).
#pragma once

#include <optional>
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
/// Where a file or folder the program ships is: the first of, in this order, the data folder
/// (a user's own copy wins), the installed share folder and the executable's folder that holds
/// it (a folder when name ends in '/', else a file), or nothing. Every shipped file is found this
/// one way: language files, sample history, sounds, the guide.
std::optional<std::string> findShipped(const std::string& home, const std::string& name);
/// Appends '/' when missing.
std::string withTrailingSlash(std::string folder);

} // namespace tessaro
