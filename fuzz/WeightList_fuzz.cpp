// libFuzzer target for weight lists: any text is taken without a crash; number n is ticked
// exactly when line n is not empty, an unticked number holds weight "1", and the list written
// back and read again gives the same ticks and weights.
#include "model/WeightList.h"

#include "base/Text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessaro;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!isPlainText(text)) {
        return 0; // refused on loading
    }
    NumberSelection sel;
    const int odd = applyWeightList(sel, text);
    if (odd < 0) {
        std::abort();
    }
    const std::vector<std::string> lines = splitLines(text);
    for (size_t n = 1; n <= 49; ++n) {
        const bool lineHasText = n <= lines.size() && !lines[n - 1].empty();
        if (sel.ticked[n] != lineHasText || (!sel.ticked[n] && sel.weight[n] != "1")) {
            std::abort();
        }
    }
    NumberSelection copy = sel;
    NumberSelection back;
    (void)applyWeightList(back, weightListText(copy));
    for (size_t n = 1; n <= 49; ++n) {
        // A weight holding a line break cannot exist: splitLines cut the text there.
        if (back.ticked[n] != sel.ticked[n] || (sel.ticked[n] && back.weight[n] != sel.weight[n])) {
            std::abort();
        }
    }
    return 0;
}
