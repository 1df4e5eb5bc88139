#include "FeedExport.h"

#include "base/Date.h"
#include "base/TextFile.h"
#include "formats/UpdateAnswer.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string_view>
#include <utility>

namespace tessaro {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDayFolder = "lotto";
constexpr const char* kBlockFile = "nginx-location.conf";

bool isDayFileName(const std::string& name) {
    return name.size() == 12 && name.ends_with(".txt") &&
           std::all_of(name.begin(), name.begin() + 8, [](char c) { return c >= '0' && c <= '9'; });
}

/// Why the export must not write at path: a symbolic link there (writing would change its
/// target, which may lie anywhere) or something that is not a regular file (or not a folder,
/// for the day folder). Empty when path is free or holds what the export itself writes.
std::string whyNotWritable(const fs::path& path, bool folder) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status)) {
        return {};
    }
    if (fs::is_symlink(status)) {
        return path.string() + " is a symbolic link";
    }
    if (folder ? !fs::is_directory(status) : !fs::is_regular_file(status)) {
        return path.string() + (folder ? " is not a folder" : " is not a regular file");
    }
    return {};
}

/// Refuses the export before anything is written when a link or a foreign kind of file stands
/// where it would write or delete, so nothing outside the folder is ever changed.
Status checkExportPlaces(const fs::path& root, const fs::path& dayFolder) {
    std::string problem = whyNotWritable(root / kBlockFile, false);
    if (problem.empty()) {
        problem = whyNotWritable(dayFolder, true);
    }
    std::error_code ec;
    if (problem.empty() && fs::is_directory(fs::symlink_status(dayFolder, ec))) {
        for (const auto& entry : fs::directory_iterator(dayFolder, ec)) {
            if (isDayFileName(entry.path().filename().string())) {
                problem = whyNotWritable(entry.path(), false);
                if (!problem.empty()) {
                    break;
                }
            }
        }
    }
    if (problem.empty()) {
        return Status::Ok();
    }
    return Status::Error("Cannot export to " + root.string() + ": " + problem +
                         "; the export writes through no link and replaces only its own files. "
                         "Remove it and export again.");
}

} // namespace

std::string nginxLocationBlock(const std::string& root) {
    std::string block = R"(# The update feed: @PATH@?Programm=Quintar&Datum=yyyymmdd answers the
# draws of that day from @DAYS@/yyyymmdd.txt, 500 when the day has no draw, 400 when
# Datum is not a date.
location = @PATH@ {
    root "@ROOT@";
    types { }
    default_type "text/plain; charset=us-ascii";
    if ($arg_datum !~ "^[0-9]{4}(0[1-9]|1[0-2])(0[1-9]|[12][0-9]|3[01])$") {
        return 400;
    }
    try_files /@DAYS@/$arg_datum.txt =500;
}
)";
    const std::pair<std::string_view, std::string> fills[] = {
        {"@PATH@", std::string(kUpdatePath)}, {"@DAYS@", kDayFolder}, {"@ROOT@", root}};
    for (const auto& [mark, text] : fills) {
        for (size_t at = block.find(mark); at != std::string::npos; at = block.find(mark, at)) {
            block.replace(at, mark.size(), text);
            at += text.size();
        }
    }
    return block;
}

Status exportFeed(const FeedDays& days, const std::string& dir, size_t& count) {
    count = 0;
    std::error_code ec;
    const fs::path root = fs::absolute(dir, ec);
    const std::string rootText = root.string();
    // The root goes into a quoted nginx string, where these would end or change it.
    if (ec || rootText.find_first_of("\"\\$;{}\r\n") != std::string::npos) {
        return Status::Error("The folder \"" + dir + "\" cannot be named in an nginx block.");
    }
    const fs::path dayFolder = root / kDayFolder;
    if (Status places = checkExportPlaces(root, dayFolder); !places) {
        return places;
    }
    fs::create_directories(dayFolder, ec);
    if (ec) {
        return Status::Error("Cannot create " + dayFolder.string() + ": " + ec.message());
    }
    std::set<std::string> written;
    for (const auto& [day, answer] : days.all()) {
        const std::string name = formatCompact(day) + ".txt";
        if (Status status = writeTextFile((dayFolder / name).string(), answer); !status) {
            return status;
        }
        written.insert(name);
    }
    // Day files of an earlier export that this history no longer has would answer 200.
    for (const auto& entry : fs::directory_iterator(dayFolder, ec)) {
        const std::string name = entry.path().filename().string();
        if (isDayFileName(name) && !written.contains(name) &&
            fs::is_regular_file(entry.symlink_status(ec))) {
            fs::remove(entry.path(), ec);
        }
    }
    count = written.size();
    return writeTextFile((root / kBlockFile).string(), nginxLocationBlock(rootText));
}

} // namespace tessaro
