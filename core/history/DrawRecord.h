// One draw of the draw file: exactly 32 bytes, little-endian, no padding. The in-memory struct
// has the on-disk layout so a little-endian host reads records with one block copy.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace tessaro {

struct DrawRecord {
    double date = 0;                        ///< day number of the draw, whole day
    std::array<uint8_t, 6> numbers{};       ///< six main numbers, 1..49
    uint8_t bonus = 0;                      ///< bonus number (Zusatzzahl), 1..49
    uint8_t superDigit = 0;                 ///< Superzahl digit 0..9
    std::array<uint8_t, 7> spiel77Digits{}; ///< Spiel 77 digits, most significant first
    std::array<uint8_t, 6> super6Digits{};  ///< Super 6 digits, most significant first
    std::array<uint8_t, 3> reserved{};      ///< never interpreted

    bool operator==(const DrawRecord&) const = default;
};

inline constexpr size_t kDrawRecordSize = 32;

static_assert(sizeof(DrawRecord) == kDrawRecordSize, "a draw record is exactly 32 bytes");
static_assert(std::is_trivially_copyable_v<DrawRecord>);
static_assert(offsetof(DrawRecord, numbers) == 8 && offsetof(DrawRecord, bonus) == 14 &&
              offsetof(DrawRecord, superDigit) == 15 && offsetof(DrawRecord, spiel77Digits) == 16 &&
              offsetof(DrawRecord, super6Digits) == 23 && offsetof(DrawRecord, reserved) == 29);

/// Decodes 32 bytes of the file into a record.
DrawRecord decodeRecord(const uint8_t* bytes);
/// Encodes a record into 32 bytes of the file.
void encodeRecord(const DrawRecord& record, uint8_t* bytes);

} // namespace tessaro
