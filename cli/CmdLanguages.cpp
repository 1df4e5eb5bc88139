// tessaro-cli languages: the nine languages with their codes and the files of the language
// folder each has.
#include "CliContext.h"
#include "Json.h"

#include "base/DataFolder.h"
#include "base/OwnText.h"
#include "base/Text.h"
#include "model/Files.h"
#include "model/Language.h"

#include <iostream>
#include <memory>

namespace tessaro::cli {

namespace {

// An empty ctx.language means no language was given. A code that languageOfCode does not know is
// rejected before any folder is looked at.
void listLanguages(CliContext& ctx, bool json) {
    if (!ctx.language.empty() && languageOfCode(ctx.language) == nullptr) {
        throw CommandError{ownText("unbekannte Sprache %1", {quoteInput(ctx.language)})};
    }
    // Only looks: the data folder is neither created nor required.
    MainState state(ctx.host);
    // The data folder is set directly from ctx.dataDir or the default, with a trailing slash,
    // instead of through ctx.makeState().
    state.files.dataFolder =
        withTrailingSlash(ctx.dataDir.empty() ? defaultDataFolder() : ctx.dataDir);
    const std::string folder = languageFolder(state);

    Json list = Json::array();
    for (const Language& l : languagesInMenuOrder()) {
        // Each language gets the list of its files that exist in the language folder, which may be
        // empty.
        std::vector<std::string> files = languageFilesPresent(folder, l);
        if (json) {
            list.push(Json::object({{"code", l.code},
                                    {"sprache", l.storedValue},
                                    {"name", l.caption},
                                    {"files", Json::arrayOf(files)}}));
            continue;
        }
        // The caption is padded to 15 characters so the file names line up.
        std::string line = std::string(l.code) + "  " + std::to_string(l.storedValue) + "  " +
                           padded(l.caption, 15);
        for (const std::string& f : files) {
            line += " " + f;
        }
        // Trailing spaces are cut, so a language with no files does not end in the caption's
        // padding.
        std::cout << line.erase(line.find_last_not_of(' ') + 1) << "\n";
    }
    // The JSON form prints one object at the end, after all languages are collected. The text form
    // ends with the folder line.
    if (json) {
        std::cout << Json::object({{"folder", folder}, {"languages", list}}).dump() << "\n";
    } else {
        std::cout << ownText("Sprachdateien: %1", {folder}) << "\n";
    }
}

} // namespace

void registerLanguageCommands(Command program, CliContext& ctx) {
    Command languages = program.subcommand(
        "languages", "List the nine languages in menu order: code, the stored Sprache value, "
                     "the name, and the files of the language folder that exist for it");
    auto json = std::make_shared<bool>(false);
    languages.flag("--json", *json,
                   "Print {\"folder\",\"languages\":[{\"code\",\"sprache\",\"name\",\"files\"}]}");
    languages.callback([&ctx, json] { listLanguages(ctx, *json); });
}

} // namespace tessaro::cli
