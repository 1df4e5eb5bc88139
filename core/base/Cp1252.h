// The single-byte code page of the text files the program hands to other programs (the
// printout and the back-test report): UTF-8 in, Windows-1252 out, and the way back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

/// The Windows-1252 byte of a code point, nullopt when the code page has none.
std::optional<unsigned char> cp1252Byte(char32_t codePoint);
/// Converts UTF-8 text to Windows-1252; a character the code page lacks (or a broken UTF-8
/// sequence) becomes '?'.
std::string toCp1252(std::string_view utf8);
/// Converts Windows-1252 text to UTF-8; the five unassigned bytes become U+FFFD.
std::string fromCp1252(std::string_view bytes);

/// Appends one character to UTF-8 text.
void appendUtf8(std::string& out, char32_t c);

/// Calls f(code point) for each character of UTF-8 text; a broken sequence gives U+FFFD.
template <typename F> void forEachCodePoint(std::string_view utf8, F&& f);

namespace detail {
/// Decodes one UTF-8 character at text[i]; advances i.
char32_t decodeUtf8(std::string_view text, size_t& i);
} // namespace detail

template <typename F> void forEachCodePoint(std::string_view utf8, F&& f) {
    size_t i = 0;
    while (i < utf8.size()) {
        f(detail::decodeUtf8(utf8, i));
    }
}

} // namespace tessaro
