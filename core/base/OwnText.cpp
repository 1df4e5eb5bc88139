/*
 * Turns a German literal into the shown text. A process-wide catalog maps German to the
 * translation, and an empty catalog means German. Plural blocks are then resolved by the current
 * language's rule, and finally %1..%9 are filled from the values. setOwnTexts replaces the catalog
 * and the plural language together, so it must run before texts are built for the new language.
 */
#include "base/OwnText.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tessaro {

namespace {

/// Hashes keys and looked-up views alike, so a lookup builds no string.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using Catalog = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

// A function-local static, so the catalog exists on first use whatever the order of static
// initialisation.
Catalog& catalog() {
    static Catalog texts;
    return texts;
}

/// The language whose plural rule the counts follow.
std::string& pluralLanguage() {
    static std::string code = "de";
    return code;
}

/// The form a plural block "{%N|form|form...}" at text[start] chooses; end is set past its '}'.
/// Nothing (end unchanged) when text[start] does not open a well-formed block.
std::optional<std::string_view> pluralBlock(std::string_view text, size_t start, size_t& end,
                                            std::initializer_list<std::string_view> values) {
    // A block must open as "{%N|" with N from 1 to 9; "{%0|" or "{%1}" is not a block and stays
    // literal text.
    if (start + 4 > text.size() || text[start + 1] != '%' || text[start + 2] < '1' ||
        text[start + 2] > '9' || text[start + 3] != '|') {
        return std::nullopt;
    }
    // The first '}' ends the block, so no form can contain a '}'.
    const size_t close = text.find('}', start);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const auto index = static_cast<size_t>(text[start + 2] - '1');
    // A missing value or one that is not a whole integer ("3 %", "") is not counted and takes the
    // last form.
    const std::string_view value = index < values.size() ? *(values.begin() + index) : "";
    long long n = 0;
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), n);
    const bool whole = error == std::errc() && rest == value.data() + value.size();
    std::vector<std::string_view> forms;
    for (size_t from = start + 4;;) {
        const size_t bar = std::min(text.find('|', from), close);
        forms.push_back(text.substr(from, bar - from));
        if (bar == close) {
            break;
        }
        from = bar + 1;
    }
    // Example: Russian with value "5" gives pluralForm 2, and "{%1|Ziehung|Ziehungen}" has two
    // forms, so the clamp below picks form 1.
    const size_t form = whole ? pluralForm(pluralLanguage(), n) : forms.size() - 1;
    end = close + 1;
    return forms[std::min(form, forms.size() - 1)];
}

/// The text with every plural block replaced by its chosen form.
std::string expandPluralBlocks(std::string_view text,
                               std::initializer_list<std::string_view> values) {
    std::string out;
    size_t i = 0;
    for (size_t open = text.find("{%"); open != std::string_view::npos;
         open = text.find("{%", open + 1)) {
        size_t end = open;
        if (const auto form = pluralBlock(text, open, end, values)) {
            out += text.substr(i, open - i);
            out += *form;
            i = end;
            // Setting open to end - 1 makes the next search start just past the block's '}'; a
            // "{%" that is not a block is skipped one character on.
            open = end - 1;
        }
    }
    out += text.substr(i);
    return out;
}

} // namespace

size_t pluralForm(std::string_view language, long long n) {
    // Negative counts take the form of their magnitude.
    const long long a = n < 0 ? -n : n;
    const long long last = a % 10;
    const long long lastTwo = a % 100;
    // Example: 23 has last digit 3 and last two digits 23, so it is a "few" ending; 13 is not,
    // since 12..14 are excluded.
    const bool fewEnding = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
    if (language == "ru") {
        // Russian: 21 gives 0, 22 gives 1, 11 and 25 give 2.
        return last == 1 && lastTwo != 11 ? 0 : fewEnding ? 1 : 2;
    }
    if (language == "pl") {
        return a == 1 ? 0 : fewEnding ? 1 : 2;
    }
    if (language == "cz") {
        // Czech looks at the whole number only, so 22 takes form 2, unlike Polish, where it takes
        // form 1.
        return a == 1 ? 0 : a >= 2 && a <= 4 ? 1 : 2;
    }
    if (language == "fr") {
        return a <= 1 ? 0 : 1;
    }
    // German, English and every code not named above use one/other.
    return a == 1 ? 0 : 1;
}

std::string withPercentSign(std::string_view number) {
    // The trailing "%" has nothing after it and is copied as is, so German gives "31 %".
    return ownText("%1 %", {number});
}

std::string ownText(std::string_view german, std::initializer_list<std::string_view> values) {
    std::string out;
    appendOwnText(out, german, values);
    return out;
}

void appendOwnText(std::string& out, std::string_view german,
                   std::initializer_list<std::string_view> values) {
    std::string_view text = german;
    // Without a catalog, or without an entry for this literal, the German text itself is used.
    if (const Catalog& texts = catalog(); !texts.empty()) { // German needs no lookup
        if (const auto found = texts.find(german); found != texts.end()) {
            text = found->second;
        }
    }
    std::string expanded;
    // Plural blocks are resolved before placeholders, so a chosen form may itself contain %1.
    if (text.find("{%") != std::string_view::npos) {
        expanded = expandPluralBlocks(text, values);
        text = expanded;
    }
    size_t length = out.size() + text.size();
    for (const std::string_view value : values) {
        length += value.size();
    }
    out.reserve(length); // each value used once: no allocation while appending
    size_t i = 0;
    while (i < text.size()) {
        const size_t mark = text.find('%', i);
        // A '%' at the very end is copied literally.
        if (mark == std::string_view::npos || mark + 1 == text.size()) {
            out += text.substr(i);
            break;
        }
        out += text.substr(i, mark - i);
        const char next = text[mark + 1];
        if (next >= '1' && next <= '9') {
            const auto index = static_cast<size_t>(next - '1');
            // A placeholder without a value is dropped: "%3" with two values adds nothing.
            if (index < values.size()) {
                out += *(values.begin() + index);
            }
            i = mark + 2;
        } else {
            // Any other character keeps the '%' and scanning resumes at that character, so "%%1"
            // with value "31" gives "%31".
            out += '%';
            i = mark + 1;
        }
    }
}

void setOwnTexts(const std::vector<std::string>& german, const std::vector<std::string>& translated,
                 std::string_view language) {
    // The plural language is set even when both lists are empty.
    pluralLanguage() = language;
    auto& texts = catalog();
    texts.clear();
    for (size_t i = 0; i < german.size() && i < translated.size(); ++i) {
        // Empty translations are left out so the lookup falls back to German; for a repeated
        // German line emplace keeps the first translation.
        if (!translated[i].empty()) {
            texts.emplace(german[i], translated[i]);
        }
    }
}

} // namespace tessaro
