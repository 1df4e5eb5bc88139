#include "formats/RichText.h"

#include "base/Cp1252.h"

#include <cstdint>
#include <cstdio>

namespace tessaro {

namespace {

// Every branch appends only ASCII bytes, so the document stays 7-bit whatever the input.
void appendEscaped(std::string& out, char32_t c) {
    if (c == '\\' || c == '{' || c == '}') {
        out += '\\';
        out += static_cast<char>(c);
    } else if (c == '\t') {
        out += "\\tab ";
    } else if (c >= 0x20 && c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x20) {
        // Other control characters have no place in a report line.
    } else if (const auto byte = cp1252Byte(c)) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\'%02x", *byte);
        out += hex;
    } else {
        // \uN takes a signed 16-bit value; characters beyond the BMP go as a surrogate pair.
        auto unit = [&](uint32_t u) {
            out += "\\u" + std::to_string(static_cast<int16_t>(static_cast<uint16_t>(u))) + "?";
        };
        if (c > 0xFFFF) {
            const uint32_t v = static_cast<uint32_t>(c) - 0x10000u;
            unit(0xD800u + (v >> 10));
            unit(0xDC00u + (v & 0x3FFu));
        } else {
            unit(static_cast<uint32_t>(c));
        }
    }
}

} // namespace

std::string richTextDocument(const std::vector<std::string>& lines) {
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"
                      "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
                      "\\pard\\f0\\fs20 ";
    for (const std::string& line : lines) {
        forEachCodePoint(line, [&](char32_t c) { appendEscaped(out, c); });
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

} // namespace tessaro
