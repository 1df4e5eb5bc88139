#include "model/Language.h"

#include "base/DataFolder.h"
#include "base/OwnText.h"
#include "base/SystemError.h"
#include "base/Text.h"
#include "base/TextFile.h"
#include "model/Files.h"
#include "model/RunState.h"
#include "model/Startup.h"
#include "model/StoredOptions.h"
#include "model/View.h"
#include "model/Wording.h"

#include <algorithm>
#include <filesystem>

namespace tessaro {

namespace {

// The biggest language file shipped is some 40 KB; anything far beyond is not one.
constexpr size_t kMaxLanguageFileBytes = 4 * 1024 * 1024;
// The search for an element's entry looks at the last match and the ten entries after it.
constexpr size_t kSearchWindow = 11;

// Each language is named in its own language, whichever is chosen.
constexpr std::array<Language, 9> kLanguages = {{
    {0, "Deutsch1", "Deutsch", "de", "de_DE"},
    {1, "Englisch1", "English", "en", "en_GB"},         // literal: own name
    {2, "Franzsisch1", "Français", "fr", "fr_FR"},      // literal: own name
    {3, "Spanisch1", "Español", "sp", "es_ES"},         // literal: own name
    {4, "Trkisch1", "Türkçe", "tr", "tr_TR"},           // literal: own name
    {5, "Russisch1", "Русский", "ru", "ru_RU"},         // literal: own name
    {6, "Niederlndisch1", "Nederlands", "nl", "nl_NL"}, // literal: own name
    {7, "schechisch1", "Čeština", "cz", "cs_CZ"},       // literal: own name
    {8, "Polnisch1", "Polski", "pl", "pl_PL"},          // literal: own name
}};

/// Line n of a list; a line past the end reads as empty.
const std::string& lineAt(const std::vector<std::string>& lines, size_t n) {
    static const std::string empty;
    return n < lines.size() ? lines[n] : empty;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

/// Replaces a group's items; the selected index stays, or moves to the last item of a shorter
/// list (none when the list is empty).
void replaceItems(OptionGroupItems& group, std::vector<std::string> items) {
    group.items = std::move(items);
    const int count = static_cast<int>(group.items.size());
    if (group.selected >= count) {
        group.selected = count - 1;
    }
}

/// The model keeps some captions and option indices itself; they follow what a language set.
void followInModel(MainState& state, UiTexts& ui) {
    if (const UiElement* calc = ui.find("Form1", "TippsBerechnen"); calc && !state.run.runActive) {
        state.view.calcCaption = calc->caption;
    }
    if (const OptionGroupItems* g = ui.group("RadioGroup1"); g && g->selected >= 0) {
        state.options.superzahlOption = g->selected;
    }
    if (const OptionGroupItems* g = ui.group("RadioGroup2"); g && g->selected >= 0) {
        state.options.lotteryGamesOption = g->selected;
    }
}

/// A language file's lines, or none when the file is missing or unreadable.
std::vector<std::string> linesOrNone(const std::string& path) {
    std::vector<std::string> lines;
    if (!readLanguageFile(path, lines)) {
        lines.clear();
    }
    return lines;
}

/// The language files of our own beside the base file: system error wordings, own texts
/// (translated line by line against the German list) and weekday names.
void applyOwnFiles(MainState& state, const std::string& folder, const std::string& code) {
    setSystemErrorTexts(linesOrNone(folder + "systemfehler.txt." + code));
    const std::vector<std::string> own = linesOrNone(folder + "texte.txt." + code);
    setOwnTexts(own.empty() ? own : linesOrNone(folder + "texte.txt"), own, code);
    const std::vector<std::string> days = linesOrNone(folder + "wochentage.txt." + code);
    state.wording.weekdayNames = WeekdayNames::german();
    if (days.size() >= 14) {
        for (size_t d = 0; d < 7; ++d) {
            state.wording.weekdayNames.shortNames[d] = days[d];
            state.wording.weekdayNames.longNames[d] = days[7 + d];
        }
    }
}

} // namespace

UiElement* UiTexts::find(const std::string& owner, const std::string& name) {
    for (UiElement& e : elements) {
        if (e.owner == owner && e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

OptionGroupItems* UiTexts::group(const std::string& name) {
    for (OptionGroupItems& g : optionGroups) {
        if (g.name == name) {
            return &g;
        }
    }
    return nullptr;
}

const std::array<Language, 9>& languages() {
    return kLanguages;
}

const std::array<Language, 9>& languagesInMenuOrder() {
    static const std::array<Language, 9> order = {kLanguages[0], kLanguages[1], kLanguages[2],
                                                  kLanguages[3], kLanguages[4], kLanguages[5],
                                                  kLanguages[8], kLanguages[7], kLanguages[6]};
    return order;
}

const Language* languageOf(int storedValue) {
    return storedValue >= 0 && storedValue < static_cast<int>(kLanguages.size())
               ? &kLanguages[static_cast<size_t>(storedValue)]
               : nullptr;
}

const Language* languageOfCode(const std::string& code) {
    for (const Language& l : kLanguages) {
        if (code == l.code) {
            return &l;
        }
    }
    return nullptr;
}

std::string languageFolder(const MainState& state) {
    // Without one anywhere, the data folder's: what reads it then says the files are missing.
    return findShipped(state.files.dataFolder, "land/")
        .value_or(withTrailingSlash(state.files.dataFolder) + "land/");
}

std::string baseCaptionFile(const MainState& state) {
    return languageFolder(state) + "bezeich.txt";
}

bool readLanguageFile(const std::string& path, std::vector<std::string>& lines) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return false;
    }
    std::string bytes;
    if (!readTextFile(path, bytes, kMaxLanguageFileBytes)) {
        return false;
    }
    lines = splitLines(decodeText(bytes));
    return true;
}

void applyCaptionLines(UiTexts& ui, const std::vector<std::string>& base,
                       const std::vector<std::string>* translation) {
    const bool translated = translation != nullptr;
    size_t p = 0;
    for (UiElement& element : ui.elements) {
        size_t found = 0;
        bool matched = false;
        for (size_t i = p; i < p + kSearchWindow && !matched; ++i) {
            if (trim(lineAt(base, 5 * i)) == element.owner &&
                trim(lineAt(base, 5 * i + 1)) == element.name) {
                found = i;
                matched = true;
            }
        }
        if (!matched) {
            continue;
        }
        p = found;
        const std::string& caption =
            translated ? lineAt(*translation, 2 * found) : lineAt(base, 5 * found + 2);
        const std::string& hint =
            translated ? lineAt(*translation, 2 * found + 1) : lineAt(base, 5 * found + 3);
        if (element.kind != ElementKind::Edit) {
            element.caption = caption;
        }
        element.hint = hint;
        if (!translated) {
            if (const auto charset = toInt(lineAt(base, 5 * found + 4))) {
                element.charset = *charset;
            }
        }
    }
}

void applyLanguageFiles(MainState& state, UiTexts& ui, const std::string& baseFile,
                        const std::string& code) {
    std::vector<std::string> base;
    if (!readLanguageFile(baseFile, base)) {
        return;
    }
    std::vector<std::string> translation;
    const bool translated = readLanguageFile(baseFile + "." + code, translation);

    applyCaptionLines(ui, base, translated ? &translation : nullptr);

    const std::string folder = folderOf(baseFile);
    const struct {
        const char* file;
        std::vector<const char*> groups;
    } optionFiles[] = {
        {"Radio1.txt.", {"RadioGroup1"}},
        {"Radio2.txt.", {"RadioGroup2"}},
        {"Radio3.txt.", {"RadioGroup3", "RadioGroup4"}},
    };
    for (const auto& f : optionFiles) {
        std::vector<std::string> items;
        if (!readLanguageFile(folder + f.file + code, items)) {
            continue;
        }
        for (const char* name : f.groups) {
            if (OptionGroupItems* group = ui.group(name)) {
                replaceItems(*group, items);
            }
        }
    }

    std::vector<std::string> messages;
    if (readLanguageFile(folder + "meldungen.txt." + code, messages)) {
        state.wording.messages.replace(std::move(messages));
    }
}

void chooseLanguage(MainState& state, UiTexts& ui, int storedValue) {
    const Language* language = languageOf(storedValue);
    if (language == nullptr) {
        return;
    }
    const std::string baseFile = baseCaptionFile(state);
    applyLanguageFiles(state, ui, baseFile, language->code);
    state.options.languageIndex = storedValue;

    // Beyond the captions and messages: the wording of system errors, the program's own texts
    // and the weekday names follow the language (German where it has no file of its own), and
    // the labels built from messages are rebuilt.
    applyOwnFiles(state, folderOf(baseFile), language->code);
    state.view.lotLabel = lotNumberLabel(state);
    followInModel(state, ui);
}

void chooseGerman(MainState& state, UiTexts& ui) {
    chooseLanguage(state, ui, 0);
}
void chooseEnglish(MainState& state, UiTexts& ui) {
    chooseLanguage(state, ui, 1);
}
void chooseFrench(MainState& state, UiTexts& ui) {
    chooseLanguage(state, ui, 2);
}
void chooseSpanish(MainState& state, UiTexts& ui) {
    chooseLanguage(state, ui, 3);
}
void chooseTurkish(MainState& state, UiTexts& ui) {
    chooseLanguage(state, ui, 4);
}
void chooseRussian(MainState& state, UiTexts& ui) {
    chooseLanguage(state, ui, 5);
}
void chooseDutch(MainState& state, UiTexts& ui) {
    chooseLanguage(state, ui, 6);
}
void chooseCzech(MainState& state, UiTexts& ui) {
    chooseLanguage(state, ui, 7);
}
void choosePolish(MainState& state, UiTexts& ui) {
    chooseLanguage(state, ui, 8);
}

void applyStoredLanguage(MainState& state, UiTexts& ui) {
    if (languageOf(state.options.languageIndex) != nullptr) {
        chooseLanguage(state, ui, state.options.languageIndex);
    }
}

std::vector<std::string> languageFilesPresent(const std::string& folder, const Language& language) {
    std::vector<std::string> present;
    // German captions are the base file's own.
    const std::string base = withTrailingSlash(folder) + "bezeich.txt";
    std::error_code baseError;
    if (std::string(language.code) == "de" && std::filesystem::is_regular_file(base, baseError)) {
        present.emplace_back("bezeich.txt");
    }
    for (const char* name :
         {"bezeich.txt.", "Radio1.txt.", "Radio2.txt.", "Radio3.txt.", "meldungen.txt.",
          "systemfehler.txt.", "texte.txt.", "wochentage.txt."}) {
        const std::string file = std::string(name) + language.code;
        std::error_code ec;
        if (std::filesystem::is_regular_file(withTrailingSlash(folder) + file, ec)) {
            present.push_back(file);
        }
    }
    return present;
}

} // namespace tessaro
