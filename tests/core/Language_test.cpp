/*
 * Tests reading the language files and applying them: decoding by byte-order mark; matching
 * five-line entries of the base caption file to UI elements; translation files of two lines per
 * entry; option items and message tables taken from their own files; the menu handlers that set
 * the stored language index and refresh the view. It also covers the own-text table that fills
 * %1..%9 placeholders and picks plural forms per language. setOwnTexts changes state shared across
 * calls, so each test that sets it resets it with empty tables before it ends.
 */
#include "base/OwnText.h"
#include "base/SystemError.h"
#include "base/TextFile.h"
#include "model/Language.h"

#include "TestSupport.h"
#include "model/Files.h"
#include "model/StoredOptions.h"
#include "model/View.h"
#include "model/Wording.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace tessaro {
namespace {

using namespace test;

// decodeText picks the encoding from a leading byte-order mark and drops the mark. Without a mark,
// each byte is read as Windows-1252, even when the bytes would form valid UTF-8. In UTF-16, a
// surrogate without its partner and a trailing odd byte each become one replacement character.
TEST(LanguageFile, ByteOrderMarksSelectTheEncodingAndWindows1252IsTheFallback) {
    const struct {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"UTF-8 mark", "\xEF\xBB\xBF\xC3\xA4\xE2\x82\xAC", "ä€"},
        {"UTF-16 LE mark", std::string("\xFF\xFE\xE4\x00\xAC\x20\x3D\xD8\x00\xDE", 10), "ä€😀"},
        {"UTF-16 BE mark", std::string("\xFE\xFF\x00\xE4\x20\xAC\xD8\x3D\xDE\x00", 10), "ä€😀"},
        {"lone surrogate and odd byte", std::string("\xFF\xFE\x00\xD8\x41\x00\x42", 7),
         "\xEF\xBF\xBD"
         "A\xEF\xBF\xBD"},
        {"no mark: Windows-1252", "\xE4\x80\x9F", "ä€Ÿ"},
        {"no mark, UTF-8 bytes are read as Windows-1252", "\xC3\xA4", "Ã¤"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeText(c.bytes), c.text) << c.name;
    }
}

/// A language folder with a base caption file and whatever else a test writes into it.
struct LanguageFolder {
    TempDir dir;
    ScriptedHost host;
    // state is built from host, so it must stay declared after host: members are constructed in
    // declaration order.
    MainState state{host};

    LanguageFolder() {
        // The language files are looked up in a "land" folder under the data folder, which path()
        // and base() point at.
        state.files.dataFolder = dir.home();
        std::filesystem::create_directory(dir.file("land"));
    }
    std::string path(const std::string& name) const { return dir.home() + "land/" + name; }
    /// Writes the lines with CR LF, as UTF-8 with a byte-order mark.
    void write(const std::string& name, const std::vector<std::string>& lines) const {
        // Binary mode writes "\r\n" byte for byte, so the file has CR LF on every platform.
        std::ofstream out(path(name), std::ios::binary);
        out << "\xEF\xBB\xBF";
        for (const std::string& l : lines) {
            out << l << "\r\n";
        }
    }
    std::string base() const { return path("bezeich.txt"); }
};

/// Five lines per entry: owner, name, caption, hint, character set.
std::vector<std::string> entries(const std::vector<std::array<std::string, 5>>& list) {
    std::vector<std::string> lines;
    for (const auto& e : list) {
        lines.insert(lines.end(), e.begin(), e.end());
    }
    return lines;
}

// Each element starts with the caption "alt <name>", so a caption still showing it means no file
// text reached that element.
UiElement element(const char* owner, const char* name, ElementKind kind = ElementKind::Label) {
    return {owner, name, kind, std::string("alt ") + name, "", 1};
}

// The search for each element starts at the entry of the last match, p, and reaches p + 10. Label1
// matches at entry 0 and Label2 at entry 10. Form3's Label1 at entry 11 becomes the new p, which
// puts Label3 at entry 22, one entry too far.
TEST(Language, SearchesElevenEntriesForwardFromTheLastMatch) {
    LanguageFolder f;
    std::vector<std::array<std::string, 5>> list;
    list.push_back({"Form1", "Label1", "Eins", "Hinweis 1", "0"});
    for (int i = 0; i < 9; ++i) { // entries of elements that no longer exist
        list.push_back({"Form1", "Gone" + std::to_string(i), "x", "x", "0"});
    }
    list.push_back({"Form1", "Label2", "Zwei", "", "204"}); // at p + 10
    // Owner and name carry blanks and a tab, so matching must trim them. The caption, hint and "
    // 0" character set keep their blanks.
    list.push_back({" Form3\t", "  Label1 ", "  mit Blanks ", " Hinweis ", " 0"});
    for (int i = 0; i < 10; ++i) {
        list.push_back({"Form1", "Gone" + std::to_string(10 + i), "x", "x", "0"});
    }
    list.push_back({"Form1", "Label3", "Drei", "", "0"}); // at p + 11
    f.write("bezeich.txt", entries(list));

    UiTexts ui;
    ui.elements = {element("Form1", "Label1"), element("Form1", "Label2"),
                   element("Form3", "Label1"), element("Form1", "Label3"),
                   element("Form1", "Label1")}; // its entry lies before the last match
    applyLanguageFiles(f.state, ui, f.base(), "de");

    EXPECT_EQ(ui.elements[0].caption, "Eins");
    EXPECT_EQ(ui.elements[0].hint, "Hinweis 1");
    EXPECT_EQ(ui.elements[0].charset, 0);
    EXPECT_EQ(ui.elements[1].caption, "Zwei") << "p + 10 is still searched";
    EXPECT_EQ(ui.elements[1].charset, 204);
    EXPECT_EQ(ui.elements[2].caption, "  mit Blanks ") << "names are trimmed, texts are not";
    EXPECT_EQ(ui.elements[2].hint, " Hinweis ");
    EXPECT_EQ(ui.elements[2].charset, 0) << "the character set is read as a number";
    EXPECT_EQ(ui.elements[3].caption, "alt Label3") << "p + 11 is out of reach";
    EXPECT_EQ(ui.elements[4].caption, "alt Label1") << "entries behind the last match are not seen";
}

// A translation file holds caption and hint for each base entry, in base-file order, and no
// character set. The four base entries need eight lines; only six are written.
TEST(Language, TranslationModeTakesTwoLinesPerEntryAndKeepsCharacterSets) {
    LanguageFolder f;
    f.write("bezeich.txt", entries({{"Form1", "Label1", "Eins", "H1", "0"},
                                    {"Form1", "Edit1", "", "Eingabe", "0"},
                                    {"Form1", "CheckBox1", "Kasten", "H3", "abc"},
                                    {"Form1", "Label2", "Zwei", "H4", "0"}}));
    // Three entries translated; the fourth lies past the end of the file.
    f.write("bezeich.txt.en", {"One", "Hint 1", "", "Input", "Box", "Hint 3"});

    UiTexts ui;
    ui.elements = {element("Form1", "Label1"), element("Form1", "Edit1", ElementKind::Edit),
                   element("Form1", "CheckBox1", ElementKind::CheckBox),
                   element("Form1", "Label2")};
    ui.elements[0].charset = 7;
    applyLanguageFiles(f.state, ui, f.base(), "en");
    EXPECT_EQ(ui.elements[0].caption, "One");
    EXPECT_EQ(ui.elements[0].charset, 7) << "translation files carry no character set";
    // An edit keeps its own text as caption but still takes the translated hint.
    EXPECT_EQ(ui.elements[1].caption, "alt Edit1") << "an edit's text is the user's";
    EXPECT_EQ(ui.elements[1].hint, "Input");
    EXPECT_EQ(ui.elements[2].caption, "Box");
    EXPECT_EQ(ui.elements[3].caption, "") << "past the end of a short translation: empty";
    EXPECT_EQ(ui.elements[3].hint, "");

    // Base mode: a character set that is no number leaves the element's as it was.
    ui.elements[2].charset = 5;
    // "xx" has no translation file, so the base file's captions and character sets apply again.
    // Entry 0's set returns to 0, while "abc" is no number and keeps 5.
    applyLanguageFiles(f.state, ui, f.base(), "xx");
    EXPECT_EQ(ui.elements[2].caption, "Kasten");
    EXPECT_EQ(ui.elements[2].charset, 5);
    EXPECT_EQ(ui.elements[0].charset, 0);
}

// Each RadioN.txt file replaces the items of RadioGroupN. The selection is clamped to the new
// list: 2 becomes 1 for two items, and it becomes -1 for none.
TEST(Language, OptionItemsAndMessagesComeFromTheirOwnFiles) {
    LanguageFolder f;
    f.write("bezeich.txt", {});
    f.write("Radio1.txt.en", {"random", "overdue"});
    f.write("Radio2.txt.en", {});
    f.write("Radio3.txt.en", {"how often", "overdue"});
    std::vector<std::string> messages;
    for (int i = 0; i < 10; ++i) {
        messages.push_back("message " + std::to_string(i));
    }
    f.write("meldungen.txt.en", messages);

    UiTexts ui;
    ui.optionGroups = {{"RadioGroup1", {"a", "b", "c"}, 2},
                       {"RadioGroup2", {"a", "b", "c", "d"}, 1},
                       {"RadioGroup3", {"a", "b"}, 0}};
    applyLanguageFiles(f.state, ui, f.base(), "en");
    EXPECT_EQ(ui.optionGroups[0].items, (std::vector<std::string>{"random", "overdue"}));
    EXPECT_EQ(ui.optionGroups[0].selected, 1) << "a shorter list selects its last item";
    EXPECT_TRUE(ui.optionGroups[1].items.empty());
    EXPECT_EQ(ui.optionGroups[1].selected, -1) << "an empty list selects nothing";
    EXPECT_EQ(ui.optionGroups[2].items[0], "how often");
    EXPECT_EQ(ui.optionGroups[2].selected, 0);
    EXPECT_EQ(f.state.wording.messages[9], "message 9");
    // Only ten message lines were written, so index 12 is empty: the earlier table is not kept
    // underneath.
    EXPECT_EQ(f.state.wording.messages[12], "") << "the table is replaced whole, not merged";

    // A language without files changes none of it, and nothing reverts.
    applyLanguageFiles(f.state, ui, f.base(), "fr");
    EXPECT_EQ(ui.optionGroups[0].items[0], "random");
    EXPECT_EQ(f.state.wording.messages[9], "message 9");
}

TEST(Language, WithoutTheBaseFileOnlySpracheChanges) {
    // Without the base caption file, chooseEnglish still stores index 1, but captions, option
    // items and message 12 keep their previous texts.
    ScriptedModel m; // no folder "land" anywhere near the data folder
    UiTexts ui;
    ui.elements = {element("Form1", "Label1")};
    ui.optionGroups = {{"RadioGroup1", {"a"}, 0}};
    chooseEnglish(m.state, ui);
    EXPECT_EQ(m.state.options.languageIndex, 1);
    EXPECT_EQ(ui.elements[0].caption, "alt Label1");
    EXPECT_EQ(ui.optionGroups[0].items[0], "a");
    EXPECT_EQ(m.state.wording.messages[12], "Schein Nr ");
}

// choosePolish stores index 8 and rebuilds the view from the new texts. lotLabel is message 12
// followed by ": " and the lot number, giving "Kupon nr : 42". The system error texts come from
// systemfehler.txt.pl line by line.
TEST(Language, MenuHandlersSetSpracheAndTheModelFollows) {
    LanguageFolder f;
    f.write("bezeich.txt", entries({{"Form1", "TippsBerechnen", "Tipps &berechnen", "", "0"}}));
    f.write("bezeich.txt.pl", {"&Oblicz typy", ""});
    std::vector<std::string> messages(56);
    messages[12] = "Kupon nr ";
    f.write("meldungen.txt.pl", messages);
    // The error file has one line per German error text, with only the first filled; the empty
    // rest keep German.
    std::vector<std::string> errors(germanSystemErrorTexts().size());
    errors[0] = "Nie znaleziono pliku ani folderu";
    f.write("systemfehler.txt.pl", errors);
    f.state.options.lotNumber = "42";

    UiTexts ui;
    ui.elements = {element("Form1", "TippsBerechnen", ElementKind::Button)};
    choosePolish(f.state, ui);
    EXPECT_EQ(f.state.options.languageIndex, 8);
    EXPECT_EQ(f.state.view.calcCaption, "&Oblicz typy");
    EXPECT_EQ(f.state.view.lotLabel, "Kupon nr : 42");
    EXPECT_EQ(systemErrorText(ENOENT), "Nie znaleziono pliku ani folderu");
    EXPECT_EQ(systemErrorText(EACCES), "Zugriff verweigert") << "an empty line keeps German";

    // No meldungen.txt.de is written, so switching back to German leaves the Polish messages,
    // while captions and system errors return to German.
    chooseGerman(f.state, ui);
    EXPECT_EQ(f.state.options.languageIndex, 0);
    EXPECT_EQ(f.state.view.calcCaption, "Tipps &berechnen");
    EXPECT_EQ(f.state.wording.messages[12], "Kupon nr ") << "no German message file: messages stay";
    EXPECT_EQ(systemErrorText(ENOENT), "Datei oder Ordner nicht gefunden");

    f.state.options.languageIndex = 9;
    // Stored index 9 matches no language, so nothing is applied and the index is left as it was.
    applyStoredLanguage(f.state, ui);
    EXPECT_EQ(f.state.options.languageIndex, 9) << "a stored value outside 0..8 applies nothing";
}

// ownText looks the German text up in the table from setOwnTexts, where the first list holds
// German texts and the second their translations by position. An empty translation falls back to
// German. Values go wherever the translation places %1..%9, so the order can change.
TEST(OwnText, PlaceholdersTakeTheValuesInTheTranslationsOrder) {
    EXPECT_EQ(ownText("Zeile %1: %2", {"7", "kaputt"}), "Zeile 7: kaputt");
    setOwnTexts({"Zeile %1: %2", "Keine Internetquelle"}, {"%2 (line %1)", ""});
    EXPECT_EQ(ownText("Zeile %1: %2", {"7", "broken"}), "broken (line 7)");
    EXPECT_EQ(ownText("Keine Internetquelle"), "Keine Internetquelle") << "no translation: German";
    EXPECT_EQ(ownText("100%"), "100%");
    EXPECT_EQ(ownText("%% %0 %1%", {"a"}), "%% %0 a%") << "only %1..%9 stand for values";
    setOwnTexts({}, {});
    EXPECT_EQ(ownText("Zeile %1: %2", {"7"}), "Zeile 7: ") << "a missing value is empty";
}

// pluralForm returns which form a count takes. In Russian, 21 and 701 take form 0, 24 and 3622
// form 1, and 11, 12 and 111 form 2. In Polish, 22 takes form 1 but 21 takes form 2. French puts 0
// with 1, and Czech puts 22 in form 2.
TEST(OwnText, CountsTakeTheFormTheirLanguageNeeds) {
    const struct {
        const char* language;
        long long n;
        size_t form;
    } cases[] = {
        {"de", 1, 0},  {"de", 0, 1},   {"de", 21, 1},   {"en", 1, 0},   {"fr", 0, 0},
        {"fr", 1, 0},  {"fr", 2, 1},   {"ru", 1, 0},    {"ru", 21, 0},  {"ru", 701, 0},
        {"ru", 11, 2}, {"ru", 2, 1},   {"ru", 24, 1},   {"ru", 12, 2},  {"ru", 5, 2},
        {"ru", 0, 2},  {"ru", 111, 2}, {"ru", 3622, 1}, {"pl", 1, 0},   {"pl", 21, 2},
        {"pl", 22, 1}, {"pl", 12, 2},  {"pl", 5, 2},    {"pl", 104, 1}, {"cz", 1, 0},
        {"cz", 2, 1},  {"cz", 4, 1},   {"cz", 5, 2},    {"cz", 22, 2},  {"tr", 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pluralForm(c.language, c.n), c.form) << c.language << " " << c.n;
    }
}

// A group {%N|...|...} picks the form for the count in value N. In German, 1 takes the first form
// and 701 the second. A group with one form always uses it.
TEST(OwnText, TranslationsPlaceTheCountsFormAndThePercentSign) {
    const std::string frame = "%1 {%2|%2 Ziehung|%2 Ziehungen}: %3% {%4|Treffer}";
    EXPECT_EQ(ownText(frame, {"bei", "1", "31", "x"}), "bei 1 Ziehung: 31% Treffer");
    EXPECT_EQ(ownText(frame, {"bei", "701", "31", "x"}), "bei 701 Ziehungen: 31% Treffer");
    EXPECT_EQ(withPercentSign("31"), "31 %");

    // The Russian frame drops the fourth value and its group. 701 takes form 0 and 5 takes form 2.
    // withPercentSign now follows the translated "%%1", which puts the sign first.
    setOwnTexts({frame, "%1 %"}, {"%1 {%2|%2 тиража|%2 тиражей|%2 тиражей}. %3%", "%%1"}, "ru");
    EXPECT_EQ(ownText(frame, {"по данным", "701", "31"}), "по данным 701 тиража. 31%");
    EXPECT_EQ(ownText(frame, {"по данным", "5", "31"}), "по данным 5 тиражей. 31%");
    EXPECT_EQ(ownText(frame, {"по данным", "1,5", "31"}), "по данным 1,5 тиражей. 31%")
        << "a value that is no whole number takes the last form";
    EXPECT_EQ(withPercentSign("31"), "%31");

    // The Czech translation gives two forms, so 7, which needs form 2, falls back to the last form
    // given.
    setOwnTexts({frame}, {"{%2|%2 tah|%2 tahy}"}, "cz");
    EXPECT_EQ(ownText(frame, {"", "7"}), "7 tahy") << "a missing form is the last one given";
    setOwnTexts({}, {});
}

TEST(Language, MenuOrderAndCodes) {
    std::string order;
    // Menu order differs from stored value order: pl (8), cz (7) and nl (6) come last in
    // descending value.
    for (const Language& l : languagesInMenuOrder()) {
        order += std::string(l.code) + std::to_string(l.storedValue) + " ";
    }
    EXPECT_EQ(order, "de0 en1 fr2 sp3 tr4 ru5 pl8 cz7 nl6 ");
    EXPECT_EQ(languageOf(9), nullptr);
    EXPECT_EQ(languageOfCode("es"), nullptr) << "Spanish is \"sp\"";
}

} // namespace
} // namespace tessaro
