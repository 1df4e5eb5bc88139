// tessaro-captions FOLDER: writes the German language files from the real windows, so they
// cannot drift from the layout: "bezeich.txt" (five lines per labelled element in walk order:
// owner, component name, caption, hint, character set) and the German option items, messages
// and error wordings with the code "de", which choosing "Deutsch" after another language reads
// back, and the weekday names. UTF-8 with a byte-order mark, CR LF after every line.
#include "MainWindow.h"

#include "base/DataFolder.h"
#include "base/Date.h"
#include "base/MessageTable.h"
#include "base/SystemError.h"
#include "base/TextFile.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using tessaro::Status;

Status writeLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text = "\xEF\xBB\xBF";
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return tessaro::writeTextFile(path, text);
}

/// The short weekday names, Sunday first, then the long ones.
std::vector<std::string> weekdays() {
    const tessaro::WeekdayNames& names = tessaro::WeekdayNames::german();
    std::vector<std::string> lines(names.shortNames.begin(), names.shortNames.end());
    lines.insert(lines.end(), names.longNames.begin(), names.longNames.end());
    return lines;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: tessaro-captions ORDNER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string folder = tessaro::withTrailingSlash(argv[1]);

    tessaro::ui::MainWindow window(tessaro::StartupOptions{});
    window.renderAll(); // the captions the model holds, such as the run button's
    const tessaro::ui::LanguageTree tree(window.languageWindows());
    const tessaro::UiTexts& ui = tree.texts();

    std::vector<std::string> base;
    for (const tessaro::UiElement& e : ui.elements) {
        base.insert(base.end(), {e.owner, e.name, e.caption, e.hint, std::to_string(e.charset)});
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> files = {
        {"bezeich.txt", base},
        {"meldungen.txt.de", tessaro::MessageTable::germanDefaults()},
        {"systemfehler.txt.de", tessaro::germanSystemErrorTexts()},
        {"wochentage.txt.de", weekdays()},
        // The frequency statistic's two views.
        {"Radio3.txt.de", {"wie oft", "ausstehend"}},
    };
    for (const tessaro::OptionGroupItems& g : ui.optionGroups) {
        files.push_back({"Radio" + g.name.substr(g.name.size() - 1) + ".txt.de", g.items});
    }
    for (const auto& [name, lines] : files) {
        if (const Status s = writeLines(folder + name, lines); !s) {
            std::fprintf(stderr, "%s\n", s.message().c_str());
            return 1;
        }
    }
    return 0;
}
