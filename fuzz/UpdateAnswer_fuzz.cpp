// libFuzzer target for the update answer: any answer must split and parse without a crash,
// every line it reads must be a valid draw, and that draw written as a line must read back
// the same.
#include "formats/UpdateAnswer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessaro;
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    for (const std::string& text : splitUpdateAnswer(body)) {
        const UpdateLine line = parseUpdateLine(text);
        if (!line.ok()) {
            continue;
        }
        std::array<bool, 50> seen{};
        for (uint8_t n : line.numbers) {
            if (n < 1 || n > 49 || seen[n]) {
                std::abort();
            }
            seen[n] = true;
        }
        if (line.bonus < 1 || line.bonus > 49 || seen[line.bonus]) {
            std::abort();
        }
        const UpdateLine again = parseUpdateLine(formatUpdateLine(updateRecord(line, 46000)));
        if (!again.ok() || again.numbers != line.numbers || again.bonus != line.bonus) {
            std::abort();
        }
    }
    return 0;
}
