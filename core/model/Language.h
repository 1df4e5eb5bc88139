// Languages: the language menu's nine handlers and applyLanguageFiles, which replaces the captions,
// hints and font character sets of the windows' labelled elements, the items of the four option
// groups and the whole message table from the files in the language folder "land".
//
// The windows are not touched here: the window exports its elements as a flat list in walk
// order (windows in creation order, inside each its components in layout order, a container
// before what it holds), the handlers change that list, and the window applies it back. So the
// algorithm and its tests need no widgets.
#pragma once

#include "model/MainState.h"

#include <array>
#include <string>
#include <vector>

namespace tessaro {

/// The kinds of element a language changes, and what each takes.
enum class ElementKind {
    MenuItem,    ///< caption, hint
    Label,       ///< caption, hint, character set
    Panel,       ///< caption, hint, character set
    Button,      ///< push and bitmap buttons: caption, hint, character set
    SpeedButton, ///< caption, hint, character set
    CheckBox,    ///< caption, hint, character set
    RadioButton, ///< caption, hint, character set
    TabSheet,    ///< caption, hint, character set
    RadioGroup,  ///< its caption (not its items), hint, character set
    Edit,        ///< a plain single-line edit: hint and character set; its text is user data
};

/// One labelled element as the window exports it.
struct UiElement {
    std::string owner; ///< the owning window's name: "Form1", "Form3", "Form6", "Form8"
    std::string name;  ///< the component name
    ElementKind kind = ElementKind::Label;
    std::string caption;
    std::string hint;
    int charset = 1; ///< the font's Windows character-set number (1: default)
};

/// The items of an option group and its selected index (-1: none).
struct OptionGroupItems {
    std::string name; ///< "RadioGroup1" .. "RadioGroup4"
    std::vector<std::string> items;
    int selected = -1;
};

/// Everything a language changes in the windows.
struct UiTexts {
    std::vector<UiElement> elements; ///< in walk order
    std::vector<OptionGroupItems> optionGroups;

    UiElement* find(const std::string& owner, const std::string& name);
    OptionGroupItems* group(const std::string& name);
};

/// One language of the menu.
struct Language {
    int storedValue;        ///< the stored value
    const char* menuItem;   ///< the menu item's component name
    const char* caption;    ///< its German caption
    const char* code;       ///< the file-name suffix ("sp" and "cz", not the ISO codes)
    const char* localeName; ///< the locale of the system texts (Qt's dialogs, calendars)
};

/// The nine languages by Sprache (0 Deutsch .. 8 Polnisch).
const std::array<Language, 9>& languages();
/// The languages in the order the menu lists them.
const std::array<Language, 9>& languagesInMenuOrder();
/// The language of a Sprache value; nullptr outside 0..8.
const Language* languageOf(int storedValue);
/// The language of a code ("en", "sp", ...); nullptr for an unknown code.
const Language* languageOfCode(const std::string& code);

/// The language folder: "land" in the data folder when the user put one there, else the one
/// installed with the program, else the one beside the executable. Ends with '/'.
std::string languageFolder(const MainState& state);
/// The base caption file "bezeich.txt" in the language folder.
std::string baseCaptionFile(const MainState& state);

/// Applies a language: baseFile is the base caption file's full path, Sprache the language
/// code. A missing base file changes nothing. The option-item and message files are looked up
/// beside the base file.
void applyLanguageFiles(MainState& state, UiTexts& ui, const std::string& baseFile,
                        const std::string& code);

/// The walk of applyLanguageFiles over the lines of the base caption file and, in translation
/// mode, of the translation file (nullptr: base mode).
void applyCaptionLines(UiTexts& ui, const std::vector<std::string>& base,
                       const std::vector<std::string>* translation);

/// A language menu item: applies the language, then sets Sprache (the window moves the check
/// mark from it). Also follows the system error wordings and the model-held captions.
void chooseLanguage(MainState& state, UiTexts& ui, int storedValue);

void chooseGerman(MainState& state, UiTexts& ui);
void chooseEnglish(MainState& state, UiTexts& ui);
void chooseFrench(MainState& state, UiTexts& ui);
void chooseSpanish(MainState& state, UiTexts& ui);
void chooseTurkish(MainState& state, UiTexts& ui);
void chooseRussian(MainState& state, UiTexts& ui);
void choosePolish(MainState& state, UiTexts& ui);
void chooseCzech(MainState& state, UiTexts& ui);
void chooseDutch(MainState& state, UiTexts& ui);

/// Start-up: applies the stored Sprache through its menu handler; a value outside 0..8 applies
/// nothing.
void applyStoredLanguage(MainState& state, UiTexts& ui);

/// The files of the language folder that exist for a language, by their names
/// ("bezeich.txt.en", "Radio1.txt.en", ...).
std::vector<std::string> languageFilesPresent(const std::string& folder, const Language& language);

/// Reads a language file into lines: a UTF-8 or UTF-16 byte-order mark selects the encoding,
/// a file without one is Windows-1252; CR LF, LF or CR end a line. False when the file is
/// missing, unreadable or larger than a language file can be.
bool readLanguageFile(const std::string& path, std::vector<std::string>& lines);

} // namespace tessaro
