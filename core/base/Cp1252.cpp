/*
 * Converts between UTF-8 and the Windows-1252 single-byte code page, one character at a time.
 * Encoding walks the text with forEachCodePoint, which calls detail::decodeUtf8 repeatedly, and
 * maps each code point with cp1252Byte. Decoding maps each byte to a code point and writes it with
 * appendUtf8. Both directions share one table for the 32 bytes 0x80..0x9F, read by byte one way
 * and searched by code point the other; every other byte equals its code point.
 */
#include "base/Cp1252.h"

#include <array>

namespace tessaro {

namespace {

// Code points of the bytes 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char32_t kReplacement = 0xFFFD;

} // namespace

void appendUtf8(std::string& out, char32_t c) {
    // The number of bytes follows the code point's size: U+00E9 is below 0x800, so it gives
    // 0xC0|(0xE9>>6) = 0xC3 and then 0x80|(0xE9&0x3F) = 0xA9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

namespace detail {

char32_t decodeUtf8(std::string_view text, size_t& i) {
    // The lead byte is always consumed, so each call advances i by at least one and
    // forEachCodePoint ends even on broken input.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    int more = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        more = 1;
        c = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        c = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        c = lead & 0x07u;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < more; ++k) {
        // A missing or non-continuation byte ends the character without being consumed, so the
        // next call reads it as a new lead byte.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return kReplacement;
        }
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3Fu);
    }
    return c;
}

} // namespace detail

std::optional<unsigned char> cp1252Byte(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<unsigned char>(codePoint);
    }
    // Table index k stands for byte 0x80 + k.
    for (size_t k = 0; k < kHighControls.size(); ++k) {
        if (kHighControls[k] != 0 && kHighControls[k] == codePoint) {
            return static_cast<unsigned char>(0x80 + k);
        }
    }
    return std::nullopt;
}

std::string toCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    forEachCodePoint(utf8,
                     [&](char32_t c) { out += static_cast<char>(cp1252Byte(c).value_or('?')); });
    return out;
}

std::string fromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b < 0xA0) {
            const char32_t c = kHighControls[b - 0x80u];
            appendUtf8(out, c == 0 ? kReplacement : c);
        } else {
            appendUtf8(out, b);
        }
    }
    return out;
}

} // namespace tessaro
