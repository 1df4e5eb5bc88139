// libFuzzer target for the draw CSV parser: any input must parse without a crash, every draw it
// accepts must be a valid draw, and exporting the accepted draws must parse back to the same.
#include "formats/Csv.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessaro;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CsvDraws parsed = parseDrawCsv(text);
    if (parsed.draws.size() != parsed.lines.size()) {
        std::abort();
    }
    for (const DrawRecord& r : parsed.draws) {
        std::array<bool, 50> seen{};
        for (uint8_t n : r.numbers) {
            if (n < 1 || n > 49 || seen[n]) {
                std::abort();
            }
            seen[n] = true;
        }
        if (r.bonus < 1 || r.bonus > 49 || seen[r.bonus] || r.superDigit > 9) {
            std::abort();
        }
    }
    if (parsed.problems.empty()) {
        const CsvDraws back = parseDrawCsv(exportDrawCsv(parsed.draws, {}));
        if (!back.problems.empty() || back.draws != parsed.draws) {
            std::abort();
        }
    }
    return 0;
}
