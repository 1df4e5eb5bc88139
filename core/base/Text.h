// Small text helpers shared by the core: the integer conversion every slot and answer goes
// through, and splitting and joining lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

/// Converts a decimal integer text the way the program's input conversions do: leading blanks
/// allowed, an optional sign, at least one digit, nothing after the digits, within 32 bits.
std::optional<int32_t> toInt(std::string_view text);

/// Splits text at CR LF, a lone LF or a lone CR; a line break at the very end starts no line.
std::vector<std::string> splitLines(std::string_view text);

/// The line of text starting at pos, as a view into text without its line break, and pos moved
/// past the break; false when pos is at the end. The lines are those of splitLines.
bool nextLine(std::string_view text, size_t& pos, std::string_view& line);

/// text without leading and trailing blanks and control characters, as a view into it.
std::string_view trimmedView(std::string_view text);

/// Text a person wrote: no NUL bytes and valid UTF-8 (plain ASCII included). Binary data,
/// UTF-16 and 8-bit (Latin-1) text are not.
bool isPlainText(std::string_view text);

/// Quotes at most maxChars characters of outside input for a message, marking a cut with "…"
/// and showing control bytes and broken UTF-8 as '?', so a huge or binary field cannot flood
/// a message.
std::string quoteInput(std::string_view input, size_t maxChars = 80);
/// How much of a path a message quotes: enough to name any real file.
inline constexpr size_t kQuotedPathChars = 400;
/// quoteInput appended to out, for messages built in place.
void appendQuotedInput(std::string& out, std::string_view input, size_t maxChars = 80);

/// Removes leading and trailing blanks and control characters.
std::string trim(std::string_view text);

/// A whole number with "." between groups of three digits, as the program shows counts:
/// 30000000 is "30.000.000".
std::string withThousands(int64_t value);

} // namespace tessaro
