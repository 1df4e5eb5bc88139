// The hits of a tip row against a draw: the one comparison every check, statistic, search and
// acceptance test is built on.
#pragma once

#include "history/DrawRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tessaro {

/// A draw as the checks read it: [1..6] the numbers, [7] the bonus, [8] the Superzahl digit;
/// [0] is unused.
using DrawNumbers = std::array<int32_t, 9>;

/// The record's numbers, bonus and Superzahl digit as DrawNumbers.
DrawNumbers drawNumbers(const DrawRecord& record);

/// What one row scored: per position 0 none, 1 main hit, 2 bonus hit ([1..6]; [0], [7], [8]
/// unused), the main-number hits, and whether the bonus was hit.
struct TicketHits {
    std::array<uint8_t, 9> positionHits{};
    uint8_t mainHits = 0;
    bool bonusHit = false;
};

/// Compares the first `readable` positions of the row with the draw. Main numbers are compared
/// one after the other over the positions; a row with an unreadable position (readable < 6)
/// ends the comparison after the first main number and never reaches the bonus, which is what
/// a check that stops at the first unreadable text leaves behind. A number that stands twice in
/// the row counts once: its later positions score nothing (positionHits 0).
TicketHits ticketHits(const DrawNumbers& draw, const std::array<int32_t, 6>& row,
                      size_t readable = 6);

} // namespace tessaro
