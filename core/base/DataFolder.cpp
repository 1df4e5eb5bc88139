/*
 * Locates the executable's folder through the /proc/self/exe link, the installed share folder
 * beside it, and the per-user data folder. Whether ../share/tessaro exists decides both where
 * defaultDataFolder writes and which places shippedPlaces lists. findShipped takes the first of
 * those places that exists.
 */
#include "base/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace tessaro {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> shippedPlaces(const std::string& home, const std::string& name) {
    // The data folder comes first so a user's copy shadows the installed one; the share folder is
    // listed only when it exists.
    std::vector<std::string> places = {withTrailingSlash(home) + name};
    if (const std::string shared = sharedDataFolder(); !shared.empty()) {
        places.push_back(withTrailingSlash(shared) + name);
    }
    places.push_back(withTrailingSlash(programFolder()) + name);
    return places;
}

} // namespace

std::string programFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the working directory stands in for the executable's folder.
    return ec ? fs::current_path(ec).string() : exe.parent_path().string();
}

std::string sharedDataFolder() {
    const fs::path own = programFolder();
    std::error_code ec;
    const fs::path shared = own.parent_path() / "share" / "tessaro";
    return fs::is_directory(shared, ec) ? shared.string() : std::string();
}

std::string defaultDataFolder() {
    const std::string own = programFolder();
    // An installed program (its files in ../share/tessaro) never writes beside its binary, even
    // when that folder happens to be writable.
    if (sharedDataFolder().empty() && ::access(own.c_str(), W_OK) == 0) {
        return own;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return (fs::path(xdg) / "Tessaro").string();
    }
    const char* home = std::getenv("HOME");
    // Without HOME the path becomes relative to the working directory: ./.local/share/Tessaro.
    return (fs::path(home != nullptr ? home : ".") / ".local/share/Tessaro").string();
}

std::optional<std::string> findShipped(const std::string& home, const std::string& name) {
    // A trailing '/' selects the directory check, so "sounds/" must be a folder while "guide.html"
    // must be a regular file; an error from either check counts as not found.
    const bool folder = !name.empty() && name.back() == '/';
    for (const std::string& place : shippedPlaces(home, name)) {
        std::error_code ec;
        if (folder ? fs::is_directory(place, ec) : fs::is_regular_file(place, ec)) {
            return place;
        }
    }
    return std::nullopt;
}

std::string withTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

} // namespace tessaro
