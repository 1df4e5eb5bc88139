// The shipped translations against the German files: same line layout, nothing left empty or
// German by mistake, and the blanks, accelerators and gaps the program relies on kept.
#include "base/Cp1252.h"
#include "base/Text.h"
#include "base/TextFile.h"
#include "model/Language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tessaro {
namespace {

const std::string kLand = std::string(TESSARO_LAND) + "/";

std::vector<std::string> linesOf(const std::string& name) {
    std::string bytes;
    EXPECT_TRUE(readTextFile(kLand + name, bytes).ok()) << name;
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF")) << name << ": UTF-8 with a byte-order mark";
    for (size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1)) {
        if (i == 0 || bytes[i - 1] != '\r') {
            ADD_FAILURE() << name << ": a line that does not end in CR LF";
            break;
        }
    }
    return splitLines(decodeText(bytes));
}

/// Latin (with its accented letters) and Cyrillic letters; symbols such as "✓" are none.
bool isLetter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x400 && c <= 0x52F);
}

bool hasLetters(const std::string& text) {
    bool any = false;
    forEachCodePoint(text, [&any](char32_t c) { any = any || isLetter(c); });
    return any;
}

/// Words with letters: a text of one word ("Datum:", "Stoppen") may well be the same in a
/// neighbouring language, a sentence may not.
size_t wordsWithLetters(const std::string& text) {
    size_t words = 0;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find(' ', start), text.size());
        words += hasLetters(text.substr(start, end - start)) ? 1U : 0U;
        start = end + 1;
    }
    return words;
}

size_t leadingBlanks(const std::string& t) {
    return t.find_first_not_of(' ') == std::string::npos ? t.size() : t.find_first_not_of(' ');
}

size_t trailingBlanks(const std::string& t) {
    const size_t last = t.find_last_not_of(' ');
    return last == std::string::npos ? t.size() : t.size() - last - 1;
}

/// Runs of at least eight blanks: the gaps a sentence leaves for spinners.
size_t gaps(const std::string& t) {
    size_t count = 0;
    for (size_t i = t.find("        "); i != std::string::npos; i = t.find("        ", i)) {
        ++count;
        i = t.find_first_not_of(' ', i);
    }
    return count;
}

// Names stay the same in every language.
const std::set<std::string> kNames = {
    "Sprache/Language/Langue", "Super6", "Spiel 77", "Spiel77", "OK", "Super6 und Spiel77"};

/// Checks one translated file against its German lines.
void compare(const std::string& file, const std::vector<std::string>& german,
             const std::vector<std::string>& translated) {
    ASSERT_EQ(translated.size(), german.size()) << file << ": one line per German line";
    for (size_t i = 0; i < german.size(); ++i) {
        const std::string& de = german[i];
        const std::string& tr = translated[i];
        const std::string where = file + " line " + std::to_string(i + 1) + " \"" + de + "\"";
        if (de.empty() || !hasLetters(de)) {
            continue;
        }
        EXPECT_FALSE(trim(tr).empty()) << where << ": not translated";
        if (wordsWithLetters(de) > 1) {
            EXPECT_NE(tr, de) << where << ": left German";
        }
        EXPECT_EQ(leadingBlanks(tr), leadingBlanks(de)) << where << ": leading blanks";
        EXPECT_EQ(trailingBlanks(tr), trailingBlanks(de)) << where << ": trailing blanks";
        EXPECT_EQ(std::count(tr.begin(), tr.end(), '&'), std::count(de.begin(), de.end(), '&'))
            << where << ": accelerator";
        EXPECT_EQ(gaps(tr), gaps(de)) << where << ": the gaps for the spinners";
        // Only the own texts have placeholders; elsewhere "%30" is Turkish for 30 %.
        for (const char* placeholder : {"%1", "%2", "%3"}) {
            if (!file.starts_with("texte.txt")) {
                break;
            }
            EXPECT_EQ(tr.find(placeholder) == std::string::npos,
                      de.find(placeholder) == std::string::npos)
                << where << ": placeholder " << placeholder;
        }
    }
}

TEST(LanguageFiles, EveryTranslationFollowsTheGermanFiles) {
    const std::vector<std::string> base = linesOf("bezeich.txt");
    ASSERT_EQ(base.size() % 5, 0u) << "five lines per element";
    std::vector<std::string> germanTexts;
    for (size_t i = 0; i < base.size(); i += 5) {
        germanTexts.push_back(base[i + 2]);
        germanTexts.push_back(base[i + 3]);
    }
    for (const Language& language : languages()) {
        const std::string code = language.code;
        if (code == "de") {
            continue;
        }
        SCOPED_TRACE(code);
        compare("bezeich.txt." + code, germanTexts, linesOf("bezeich.txt." + code));
        for (const char* name :
             {"Radio1.txt.", "Radio2.txt.", "Radio3.txt.", "meldungen.txt.", "systemfehler.txt."}) {
            compare(name + code, linesOf(name + std::string("de")), linesOf(name + code));
        }
    }
}

TEST(LanguageFiles, TheOwnTextListHoldsEveryOwnTextOfTheSources) {
    // Literal pieces of ownText("..." "...") and appendOwnText(out, "...") calls; a text of its
    // own on every line of the list.
    const std::regex call(
        R"re([oO]wnText\(\s*(?:[\w.]+(?:\([^()]*\))?\s*,\s*)?((?:"(?:[^"\\]|\\.)*"\s*)+))re");
    const std::regex piece(R"re("((?:[^"\\]|\\.)*)")re");
    std::set<std::string> inSources;
    for (const char* folder : {"core", "ui", "cli"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 std::string(TESSARO_SOURCE) + "/" + folder)) {
            std::string source;
            if (!entry.is_regular_file() || !readTextFile(entry.path().string(), source).ok()) {
                continue;
            }
            for (std::sregex_iterator c(source.begin(), source.end(), call), end; c != end; ++c) {
                const std::string pieces = (*c)[1];
                std::string text;
                for (std::sregex_iterator p(pieces.begin(), pieces.end(), piece); p != end; ++p) {
                    text += (*p)[1];
                }
                inSources.insert(std::regex_replace(text, std::regex(R"(\\")"), "\""));
            }
        }
    }
    const std::vector<std::string> listed = linesOf("texte.txt");
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), inSources)
        << "run scripts/make-translations.py --own, then the translations";
    EXPECT_EQ(listed.size(), inSources.size()) << "each text once";
}

} // namespace
} // namespace tessaro
