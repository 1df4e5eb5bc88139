// libFuzzer target for tip files: any bytes are read or refused without a crash; every box of a
// read file is empty or a number 1..49 in its canonical text, the lot number is at most seven
// digits, and the sheet written as a tip file reads back the same with nothing left out.
#include "model/TipFile.h"

#include "model/Host.h"
#include "model/TipSheet.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool canonicalSlot(const std::string& s) {
    if (s.empty()) {
        return true;
    }
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
        v = v * 10 + (c - '0');
    }
    return v >= 1 && v <= 49 && std::to_string(v) == s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessaro;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ParsedTipFile parsed;
    if (!parseTipFile(bytes, parsed).ok()) {
        return 0;
    }
    if (parsed.rowsRead < 1 || parsed.rowsRead > kRows || parsed.lotNumber.size() > 7 ||
        parsed.report.droppedEntries < 0) {
        std::abort();
    }
    std::string text;
    for (const TipRow& row : parsed.sheet.rows) {
        for (size_t p = 0; p < row.slots.size(); ++p) {
            if (!canonicalSlot(row.slots[p])) {
                std::abort();
            }
            text += (p > 0 ? "," : "") + row.slots[p];
        }
        text += "\r\n";
    }
    text += parsed.lotNumber + "\r\n";
    ParsedTipFile again;
    if (!parseTipFile(text, again).ok() || again.report.droppedEntries != 0 ||
        again.lotNumber != parsed.lotNumber) {
        std::abort();
    }
    for (int r = 1; r <= kRows; ++r) {
        if (again.sheet.row(r).slots != parsed.sheet.row(r).slots) {
            std::abort();
        }
    }
    return 0;
}
