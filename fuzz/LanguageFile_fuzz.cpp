// libFuzzer target for language files: any bytes decode (by their byte-order mark, else as
// Windows-1252) to UTF-8 that decodes to itself again; the caption walk over any base and
// translation file never changes which element is which, never touches an edit's text, keeps
// the character sets in translation mode, and takes every text it sets from a line of its file.
#include "base/Text.h"
#include "base/TextFile.h"
#include "model/Language.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace tessaro;

UiTexts elements() {
    UiTexts ui;
    const char* names[] = {"Label1", "Edit1", "CheckBox1", "Label2", "Button1", "Label1"};
    const ElementKind kinds[] = {ElementKind::Label, ElementKind::Edit,   ElementKind::CheckBox,
                                 ElementKind::Label, ElementKind::Button, ElementKind::Label};
    for (const char* owner : {"Form1", "Form3"}) {
        for (size_t i = 0; i < std::size(names); ++i) {
            ui.elements.push_back({owner, names[i], kinds[i], "caption", "hint", 7});
        }
    }
    return ui;
}

bool isLineOf(const std::string& text, const std::vector<std::string>& lines) {
    return text.empty() || std::find(lines.begin(), lines.end(), text) != lines.end();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first byte picks the mode, a 0xFF byte splits base and translation.
    const bool translated = !bytes.empty() && (bytes[0] & 1) != 0;
    const std::string_view rest = bytes.empty() ? bytes : bytes.substr(1);
    const size_t split = rest.find('\xFF');
    const std::string base = decodeText(rest.substr(0, split));
    const std::string translation =
        decodeText(split == std::string_view::npos ? std::string_view() : rest.substr(split + 1));

    // Decoded text is UTF-8: marked as such, it decodes to itself.
    if (decodeText("\xEF\xBB\xBF" + base) != base) {
        std::abort();
    }

    const std::vector<std::string> baseLines = splitLines(base);
    const std::vector<std::string> translationLines = splitLines(translation);
    const UiTexts before = elements();
    UiTexts ui = before;
    applyCaptionLines(ui, baseLines, translated ? &translationLines : nullptr);
    const std::vector<std::string>& source = translated ? translationLines : baseLines;
    for (size_t i = 0; i < ui.elements.size(); ++i) {
        const UiElement& was = before.elements[i];
        const UiElement& now = ui.elements[i];
        if (now.owner != was.owner || now.name != was.name || now.kind != was.kind) {
            std::abort();
        }
        if (now.kind == ElementKind::Edit && now.caption != was.caption) {
            std::abort();
        }
        if (translated && now.charset != was.charset) {
            std::abort();
        }
        if ((now.caption != was.caption && !isLineOf(now.caption, source)) ||
            (now.hint != was.hint && !isLineOf(now.hint, source))) {
            std::abort();
        }
    }
    return 0;
}
