#include "base/OwnText.h"

#include <unordered_map>

namespace tessaro {

namespace {

std::unordered_map<std::string, std::string>& catalog() {
    static std::unordered_map<std::string, std::string> texts;
    return texts;
}

} // namespace

std::string ownText(std::string_view german, std::initializer_list<std::string_view> values) {
    const auto& texts = catalog();
    const auto found = texts.find(std::string(german));
    const std::string_view text = found != texts.end() ? std::string_view(found->second) : german;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && next <= '9') {
            const auto index = static_cast<size_t>(next - '1');
            if (index < values.size()) {
                out += *(values.begin() + index);
            }
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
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
