/*
 * Converts between 32 file bytes and a record with one block copy. Only on a big-endian host is
 * the date's double then rebuilt from, or written as, its eight little-endian bytes; the
 * single-byte fields need no swap.
 */
#include "history/DrawRecord.h"

#include <cstring>

namespace tessaro {

DrawRecord decodeRecord(const uint8_t* bytes) {
    DrawRecord r;
    std::memcpy(&r, bytes, kDrawRecordSize);
    if constexpr (std::endian::native != std::endian::little) {
        uint64_t bits = 0;
        for (int i = 7; i >= 0; --i) {
            bits = (bits << 8) | bytes[i];
        }
        r.date = std::bit_cast<double>(bits);
    }
    return r;
}

void encodeRecord(const DrawRecord& record, uint8_t* bytes) {
    std::memcpy(bytes, &record, kDrawRecordSize);
    if constexpr (std::endian::native != std::endian::little) {
        auto bits = std::bit_cast<uint64_t>(record.date);
        for (int i = 0; i < 8; ++i) {
            bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
        }
    }
}

} // namespace tessaro
