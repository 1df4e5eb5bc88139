/*
 * Reads and writes the update server's draw lines. parseUpdateLine walks a line with takeField,
 * which cuts at the next separator and moves a shared position, so the fields must be taken in
 * order: the dropped first field, six numbers, then the bonus. readNumber and the duplicate check
 * write into result.error, and parsing stops at the first problem. updateRecord turns a line that
 * reads ok into a record, and formatUpdateLine writes the same shape back out.
 */
#include "formats/UpdateAnswer.h"

#include "base/Text.h"

#include <optional>
#include <span>

namespace tessaro {

namespace {

constexpr int kLowest = 1;
constexpr int kHighest = 49;

/// The text up to the separator at or after pos; pos moves past the separator. nullopt when
/// the separator does not come.
std::optional<std::string_view> takeField(std::string_view line, size_t& pos, char separator) {
    // The search starts at pos, so an empty field such as ",," gives an empty view, which toInt
    // must then refuse.
    const size_t end = line.find(separator, pos);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view field = line.substr(pos, end - pos);
    pos = end + 1;
    return field;
}

/// The field as a number 1..49, or the reason it is not one.
std::optional<uint8_t> readNumber(std::string_view field, const std::string& name,
                                  std::string& error) {
    const auto value = toInt(field);
    if (!value) {
        error = name + " \"" + quoteInput(field, 20) + "\" is not a whole number";
        return std::nullopt;
    }
    if (*value < kLowest || *value > kHighest) {
        error = name + " " + std::to_string(*value) + " is outside 1..49";
        return std::nullopt;
    }
    return static_cast<uint8_t>(*value);
}

void appendDigits(std::string& out, std::span<const uint8_t> digits) {
    for (const uint8_t d : digits) {
        out += std::to_string(d);
    }
    out += ';';
}

} // namespace

std::string updateRequestTarget(DayNumber day) {
    return std::string(kUpdatePath) + "?Programm=Quintar&Datum=" + formatCompact(day);
}

std::vector<std::string> splitUpdateAnswer(std::string_view body) {
    return splitLines(body);
}

UpdateLine parseUpdateLine(std::string_view line) {
    UpdateLine result;
    size_t pos = 0;
    // The first field's text is never looked at; only its closing comma is required.
    if (!takeField(line, pos, ',')) {
        result.error = "no \",\" after the first field";
        return result;
    }
    // A failure leaves the numbers read so far in result, but callers must go by ok() alone.
    for (size_t i = 0; i < result.numbers.size(); ++i) {
        const std::string name = "main number " + std::to_string(i + 1);
        const auto field = takeField(line, pos, ',');
        if (!field) {
            result.error = "no \",\" after " + name;
            return result;
        }
        const auto number = readNumber(*field, name, result.error);
        if (!number) {
            return result;
        }
        result.numbers[i] = *number;
    }
    // Only the bonus ends with ";"; whatever follows it, such as the Spiel 77 and Super 6 digits,
    // is not read.
    const auto bonusField = takeField(line, pos, ';');
    if (!bonusField) {
        result.error = "no \";\" after the bonus number";
        return result;
    }
    const auto bonus = readNumber(*bonusField, "bonus number", result.error);
    if (!bonus) {
        return result;
    }
    result.bonus = *bonus;

    // The numbers have already been checked to lie in 1..49, so indexing an array of 50 is in
    // range.
    std::array<bool, kHighest + 1> seen{};
    for (const uint8_t n : result.numbers) {
        if (seen[n]) {
            result.error = "number " + std::to_string(n) + " appears twice";
            return result;
        }
        seen[n] = true;
    }
    // The duplicate check runs only once all seven values are known to be in range, so "42 is
    // outside 1..49" is reported before any "appears twice".
    if (seen[result.bonus]) {
        result.error = "bonus number " + std::to_string(result.bonus) + " is also a main number";
    }
    return result;
}

DrawRecord updateRecord(const UpdateLine& line, DayNumber day) {
    DrawRecord record;
    record.date = day;
    record.numbers = line.numbers;
    record.bonus = line.bonus;
    return record;
}

// Example: 06.01.2024 with 3,7,19,25,33,48, bonus 11, gives "06.01.2024,3,7,19,25,33,48,11;"
// followed by the two digit groups.
std::string formatUpdateLine(const DrawRecord& record) {
    std::string out = formatDate(record.date);
    for (const uint8_t n : record.numbers) {
        out += ',';
        out += std::to_string(n);
    }
    out += ',';
    out += std::to_string(record.bonus);
    out += ';';
    // Each digit is written as its decimal value with no separator, so each group is its digits
    // run together and closed by ";".
    appendDigits(out, record.spiel77Digits);
    appendDigits(out, record.super6Digits);
    return out;
}

} // namespace tessaro
