// The code page converter and the RTF writer: umlauts and the euro sign survive the trip through
// Windows-1252, and an independent little RTF reader gets the report's lines back.
#include "base/Cp1252.h"
#include "base/TextFile.h"
#include "formats/RichText.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>

namespace tessaro {
namespace {

TEST(Cp1252, ConvertsBothWays) {
    EXPECT_EQ(toCp1252("Glückszahl für Übereinstimmung: 5 € – ß"),
              "Gl\xfc"
              "ckszahl f\xfcr \xdc"
              "bereinstimmung: 5 \x80 \x96 \xdf");
    EXPECT_EQ(toCp1252("\xe2\x82"), "?"); // a broken sequence
    EXPECT_EQ(toCp1252("Ж"), "?");
    EXPECT_EQ(fromCp1252("\xe4\xf6\x80\x81"), "äö€\xef\xbf\xbd");
}

// Files other programs open are Windows-1252 while every letter fits, else UTF-8 with a mark;
// either way the text reads back as written.
TEST(Cp1252, WrittenTextKeepsEveryLetter) {
    const struct {
        const char* text;
        bool utf8;
    } cases[] = {
        {"Tipp für Samstag 07.01.23 – 5 €", false},
        {"Wyniki bieżących ustawień dla soboty i środy", true},
        {"Ставка: 3 7 12", true},
        {"Çekiliş sayısı", true},
        {"Počet tahů", true},
        {"", false},
    };
    for (const auto& c : cases) {
        const std::string bytes = encodeText(c.text);
        EXPECT_EQ(bytes.starts_with("\xEF\xBB\xBF"), c.utf8) << c.text;
        EXPECT_EQ(decodeText(bytes), c.text);
    }
    EXPECT_EQ(encodeText("für"), "f\xfcr");
}

void appendUtf8ForTest(std::string& out, unsigned c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads the paragraphs of a flat RTF body: groups with a destination (the font table) are
// skipped, \par ends a line, \tab is a tab, \'xx a Windows-1252 byte, \uN a code point
// followed by one fallback character.
std::vector<std::string> readRtf(const std::string& rtf) {
    std::vector<std::string> lines;
    std::string line;
    int depth = 0;
    int skipFrom = -1;
    for (size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            if (depth > 1 && skipFrom < 0) {
                skipFrom = depth;
            }
        } else if (c == '}') {
            if (depth == skipFrom) {
                skipFrom = -1;
            }
            --depth;
        } else if (c == '\r' || c == '\n') {
        } else if (c == '\\') {
            const char n = rtf[++i];
            if (n == '\\' || n == '{' || n == '}') {
                if (skipFrom < 0)
                    line += n;
                continue;
            }
            if (n == '\'') {
                const std::string hex = rtf.substr(i + 1, 2);
                i += 2;
                if (skipFrom < 0)
                    line += fromCp1252(
                        std::string(1, static_cast<char>(std::strtol(hex.c_str(), nullptr, 16))));
                continue;
            }
            std::string word;
            while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i]))) {
                word += rtf[i++];
            }
            std::string number;
            while (i < rtf.size() &&
                   (rtf[i] == '-' || std::isdigit(static_cast<unsigned char>(rtf[i])))) {
                number += rtf[i++];
            }
            if (rtf[i] != ' ') {
                --i;
            }
            if (skipFrom >= 0) {
                continue;
            }
            if (word == "par") {
                lines.push_back(line);
                line.clear();
            } else if (word == "tab") {
                line += '\t';
            } else if (word == "u") {
                appendUtf8ForTest(line, static_cast<unsigned>(std::stoi(number)) & 0xFFFFu);
                ++i; // the fallback character
            }
        } else if (skipFrom < 0 && depth == 1) {
            line += c;
        }
    }
    return lines;
}

TEST(RichText, LinesComeBackFromAnIndependentReader) {
    const std::vector<std::string> lines = {
        "Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen",
        "3x    =>17",
        " ",
        "Backslash \\ {braces} and a tab\there",
        "Ελλάδα € 😀 Straße",
        "",
    };
    const std::string rtf = richTextDocument(lines);
    for (char c : rtf) {
        ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "RTF must be 7-bit";
    }
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
    EXPECT_NE(rtf.find("\\'fc"), std::string::npos); // ü as a code page escape
    std::vector<std::string> expected = lines;
    expected[4] = "Ελλάδα € \xef\xbf\xbd\xef\xbf\xbd Straße"; // the reader keeps no pairs
    auto back = readRtf(rtf);
    // The reader decodes each half of the surrogate pair on its own: compare around it.
    ASSERT_EQ(back.size(), expected.size());
    for (size_t k = 0; k < lines.size(); ++k) {
        if (k != 4) {
            EXPECT_EQ(back[k], lines[k]);
        }
    }
    EXPECT_EQ(back[4].rfind("Ελλάδα € ", 0), 0u);
    EXPECT_NE(rtf.find("\\u-10179?\\u-8704?"), std::string::npos); // U+1F600 as two units
}

} // namespace
} // namespace tessaro
