// tessaro-names: writes docs/names.md, the table of the generation settings' names as the
// settings file and `tessaro-cli --set` know them, as the window's elements (and the language
// files) know them, and as the code knows them. The table is the one in the core; this tool only
// prints it, and `--check FILE` says whether FILE is still what it would print.
#include "analysis/GenerationSettings.h"
#include "base/TextFile.h"

#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string namesTable() {
    std::ostringstream out;
    out << "# Names of the generation settings\n\n"
           "Written by `tessaro-names docs/names.md` from the table of settings in the core "
           "(`core/analysis/GenerationSettings.cpp`); a test fails when this file is out of "
           "date.\n\n"
           "- **Stored name**: the value's name in the settings file and in `tessaro-cli --set "
           "NAME=VALUE`. It never changes, so stored settings and scripts keep working.\n"
           "- **Window element**: the element's object name in the window, by which the "
           "language files (`bezeich.txt`) address its caption.\n"
           "- **Name in the code**: the field of `GenerationSettings`; `--set` accepts it too.\n\n"
           "| Stored name | Window element | Name in the code | Kind | Range |\n"
           "|---|---|---|---|---|\n";
    for (const tessaro::SettingField& f : tessaro::settingFields()) {
        out << "| `" << f.name << "` | `" << tessaro::windowElementName(f) << "` | `"
            << f.domainName << "` | " << (f.flag != nullptr ? "check box" : "spinner") << " | "
            << f.minimum << ".." << f.maximum << " |\n";
    }
    return out.str();
}

} // namespace

int main(int argc, char** argv) {
    const std::string table = namesTable();
    if (argc == 3 && std::string(argv[1]) == "--check") {
        std::string current;
        if (!tessaro::readTextFile(argv[2], current, 1 << 20) || current != table) {
            std::cerr << argv[2] << " is out of date: run tessaro-names " << argv[2] << "\n";
            return 1;
        }
        return 0;
    }
    if (argc != 2) {
        std::cerr << "usage: tessaro-names FILE | tessaro-names --check FILE\n";
        return 2;
    }
    if (const tessaro::Status st = tessaro::writeTextFile(argv[1], table); !st) {
        std::cerr << st.message() << "\n";
        return 1;
    }
    return 0;
}
