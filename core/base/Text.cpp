/*
 * Small text helpers used across the program: strict integer parsing, line splitting with any line
 * ending, whitespace trimming, UTF-8 validation, quoting of user input for messages, and thousands
 * separators. Each works on string_view input and keeps no state.
 */
#include "base/Text.h"

#include <limits>

namespace tessaro {

// Accepts leading spaces and tabs and an optional sign, then digits only; trailing blanks, an
// empty text or a lone sign give nothing.
std::optional<int32_t> toInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        // The bound is 2147483648, so "-2147483648" still parses while any longer digit run stops
        // before int64 could overflow.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) {
            return std::nullopt;
        }
    }
    if (negative) {
        value = -value;
    }
    // A positive 2147483648 passed the loop bound and is rejected here.
    if (value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

// Ends a line at "\n", "\r\n" or a lone "\r"; "a\r\nb" gives "a" then "b", and a final newline
// adds no empty line.
bool nextLine(std::string_view text, size_t& pos, std::string_view& line) {
    if (pos >= text.size()) {
        return false;
    }
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
        end = text.size();
    }
    line = text.substr(pos, end - pos);
    pos = end;
    if (pos < text.size()) {
        const bool crLf = text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n';
        pos += crLf ? 2u : 1u;
    }
    return true;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    std::string_view line;
    while (nextLine(text, pos, line)) {
        lines.emplace_back(line);
    }
    return lines;
}

std::string_view trimmedView(std::string_view text) {
    size_t b = 0;
    size_t e = text.size();
    // Every byte up to 0x20, control characters included, counts as blank.
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ') {
        ++b;
    }
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') {
        --e;
    }
    return text.substr(b, e - b);
}

std::string trim(std::string_view text) {
    return std::string(trimmedView(text));
}

// True for well-formed UTF-8 without NUL bytes.
bool isPlainText(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0) {
            return false;
        }
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence, and the least value it may encode (no overlong forms).
        size_t len = 0;
        uint32_t cp = 0;
        uint32_t least = 0;
        if ((c >> 5) == 0x6) {
            len = 2, cp = c & 0x1Fu, least = 0x80;
        } else if ((c >> 4) == 0xE) {
            len = 3, cp = c & 0x0Fu, least = 0x800;
        } else if ((c >> 3) == 0x1E) {
            len = 4, cp = c & 0x07u, least = 0x10000;
        } else {
            return false;
        }
        if (i + len > text.size()) {
            return false;
        }
        for (size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc >> 6) != 0x2) {
                return false;
            }
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        // Rejects overlong forms (C0 80 decodes to 0, below 0x80), surrogates (ED A0 80 is D800)
        // and values past U+10FFFF.
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += len;
    }
    return true;
}

std::string quoteInput(std::string_view input, size_t maxChars) {
    std::string out;
    appendQuotedInput(out, input, maxChars);
    return out;
}

// maxChars counts characters, not bytes.
void appendQuotedInput(std::string& out, std::string_view input, size_t maxChars) {
    size_t chars = 0;
    size_t i = 0;
    while (i < input.size() && chars < maxChars) {
        const auto c = static_cast<unsigned char>(input[i]);
        // Keep whole UTF-8 sequences together so a cut never splits a character.
        size_t len = c < 0x80           ? 1
                     : (c >> 5) == 0x6  ? 2
                     : (c >> 4) == 0xE  ? 3
                     : (c >> 3) == 0x1E ? 4
                                        : 1;
        if (i + len > input.size()) {
            len = 1;
        }
        // Control bytes, DEL and any byte not starting a complete sequence become '?', so a
        // message can never carry raw control characters.
        if (len == 1 && (c < 0x20 || c == 0x7F || c >= 0x80)) {
            out += '?';
        } else {
            out.append(input.substr(i, len));
        }
        i += len;
        ++chars;
    }
    // The ellipsis marks a cut: with maxChars 0, a non-empty input becomes just "…".
    if (i < input.size()) {
        out += "…";
    }
}

std::string withThousands(int64_t value) {
    const std::string digits = std::to_string(value);
    const size_t sign = value < 0 ? 1 : 0;
    std::string text = digits.substr(0, sign);
    for (size_t i = sign; i < digits.size(); ++i) {
        // A dot goes before every digit whose remaining count is a multiple of three: 1234567
        // gives "1.234.567" and -1234 gives "-1.234".
        if (i > sign && (digits.size() - i) % 3 == 0) {
            text += '.';
        }
        text += digits[i];
    }
    return text;
}

} // namespace tessaro
