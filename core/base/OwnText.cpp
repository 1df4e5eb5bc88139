#include "base/OwnText.h"

#include <functional>
#include <unordered_map>

namespace tessaro {

namespace {

/// Hashes keys and looked-up views alike, so a lookup builds no string.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using Catalog = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

Catalog& catalog() {
    static Catalog texts;
    return texts;
}

} // namespace

std::string ownText(std::string_view german, std::initializer_list<std::string_view> values) {
    std::string out;
    appendOwnText(out, german, values);
    return out;
}

void appendOwnText(std::string& out, std::string_view german,
                   std::initializer_list<std::string_view> values) {
    std::string_view text = german;
    if (const Catalog& texts = catalog(); !texts.empty()) { // German needs no lookup
        if (const auto found = texts.find(german); found != texts.end()) {
            text = found->second;
        }
    }
    size_t length = out.size() + text.size();
    for (const std::string_view value : values) {
        length += value.size();
    }
    out.reserve(length); // each value used once: no allocation while appending
    size_t i = 0;
    while (i < text.size()) {
        const size_t mark = text.find('%', i);
        if (mark == std::string_view::npos || mark + 1 == text.size()) {
            out += text.substr(i);
            break;
        }
        out += text.substr(i, mark - i);
        const char next = text[mark + 1];
        if (next >= '1' && next <= '9') {
            const auto index = static_cast<size_t>(next - '1');
            if (index < values.size()) {
                out += *(values.begin() + index);
            }
            i = mark + 2;
        } else {
            out += '%';
            i = mark + 1;
        }
    }
}

void setOwnTexts(const std::vector<std::string>& german,
                 const std::vector<std::string>& translated) {
    auto& texts = catalog();
    texts.clear();
    for (size_t i = 0; i < german.size() && i < translated.size(); ++i) {
        if (!translated[i].empty()) {
            texts.emplace(german[i], translated[i]);
        }
    }
}

} // namespace tessaro
