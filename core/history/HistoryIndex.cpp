/*
 * Builds one bit column per number over the records, where bit i of word w stands for record
 * 64w+i, so firstReaching counts a candidate's hits in 64 records at once with bit-sliced
 * three-bit counters. assign fills the columns and invalidates every cached window. window returns
 * a cached or freshly built bit set of the records in a date and weekday window, and firstReaching
 * walks that set word by word. Records with a repeated valid main number get no column bits and
 * are counted one at a time with recordHits.
 */
#include "history/HistoryIndex.h"

#include "history/HistoryFilter.h"

#include <algorithm>
#include <bit>

namespace tessaro {

namespace {

constexpr uint64_t kAll = ~uint64_t{0};

/// Adds a one-bit addend to the three-bit counters (s0 lowest); counts never pass 7.
inline void addBits(uint64_t x, uint64_t& s0, uint64_t& s1, uint64_t& s2) {
    // Bit-sliced ripple add: c0 is the carry out of bit 0 and c1 the carry out of bit 1. A lane at
    // 3 (s0=1, s1=1) plus one becomes 4 (s2=1). A lane at 7 would wrap to 0, but six main bits
    // plus one bonus bit reach at most 7.
    const uint64_t c0 = s0 & x;
    s0 ^= x;
    const uint64_t c1 = s1 & c0;
    s1 ^= c0;
    s2 ^= c1;
}

/// The lanes whose three-bit counter is at least limit.
inline uint64_t atLeast(uint64_t s0, uint64_t s1, uint64_t s2, int limit) {
    // A limit of 0 or below is reached by every lane; a limit above 7 by none, since no count
    // exceeds 7.
    if (limit <= 0) {
        return kAll;
    }
    if (limit > 7) {
        return 0;
    }
    // Compares each lane's three-bit value with limit from the top bit down. Where limit has a 1
    // the lane must have it to stay equal; where limit has a 0, a lane with a 1 is already
    // greater. Limit 5 (101) against lane 6 (110): bit 2 keeps it equal, bit 1 makes it greater.
    const std::array<uint64_t, 3> s = {s0, s1, s2};
    uint64_t greater = 0;
    uint64_t equal = kAll;
    for (int b = 2; b >= 0; --b) {
        const uint64_t bit = s[static_cast<size_t>(b)];
        if (((limit >> b) & 1) != 0) {
            equal &= bit;
        } else {
            greater |= equal & bit;
            equal &= ~bit;
        }
    }
    return greater | equal;
}

bool hasRepeatedNumber(const DrawRecord& r) {
    for (size_t i = 0; i < 6; ++i) {
        for (size_t j = i + 1; j < 6; ++j) {
            // Only a repeat of a valid number matters: repeated out-of-range values get no bits
            // anyway, while a repeated valid number would set one bit yet count twice in
            // recordHits.
            if (r.numbers[i] == r.numbers[j] && r.numbers[i] >= 1 && r.numbers[i] <= 49) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

uint64_t rowMask(const Candidate& row) {
    uint64_t mask = 0;
    for (const uint8_t n : row) {
        if (n >= 1 && n <= 49) {
            // Bit 0 and bits above 49 stay clear, so out-of-range numbers never appear in the
            // mask.
            mask |= uint64_t{1} << n;
        }
    }
    return mask;
}

int recordHits(const Candidate& row, const DrawRecord& record, bool bonusCounts) {
    int hits = 0;
    bool bonus = false;
    for (const uint8_t number : record.numbers) {
        // Counts every pair of a record number and an equal row number, so a row with a repeated
        // number scores more than once for one record number.
        hits += static_cast<int>(std::count(row.begin(), row.end(), number));
    }
    for (const uint8_t n : row) {
        bonus = bonus || n == record.bonus;
    }
    return hits + (bonusCounts && bonus ? 1 : 0);
}

Status HistoryIndex::load(const DrawFile& file) {
    std::vector<DrawRecord> records;
    if (Status s = file.readAll(records); !s) {
        return s;
    }
    assign(std::move(records));
    return Status::Ok();
}

void HistoryIndex::assign(std::vector<DrawRecord> records) {
    m_records = std::move(records);
    // Rounds up: 65 records need two words.
    m_words = (m_records.size() + 63) / 64;
    // Row n holds number n for n in 0..49; row 0 never receives a bit.
    m_main.assign(50 * m_words, 0);
    m_bonus.assign(50 * m_words, 0);
    m_irregular.assign(m_words, 0);
    for (size_t i = 0; i < m_records.size(); ++i) {
        const DrawRecord& r = m_records[i];
        const size_t w = i / 64;
        const uint64_t bit = uint64_t{1} << (i % 64);
        if (hasRepeatedNumber(r)) {
            m_irregular[w] |= bit;
            continue;
        }
        // Numbers outside 1..49 can never equal a candidate's number and get no bit.
        for (const uint8_t n : r.numbers) {
            if (n >= 1 && n <= 49) {
                m_main[n * m_words + w] |= bit;
            }
        }
        if (r.bonus >= 1 && r.bonus <= 49) {
            m_bonus[r.bonus * m_words + w] |= bit;
        }
    }
    // Cached windows index the old records and must be rebuilt.
    for (auto& slot : m_cache) {
        slot.valid = false;
    }
}

const uint64_t* HistoryIndex::numberBits(const std::vector<uint64_t>& table, uint8_t n) const {
    // Row 0 never holds a bit, so it stands for every value that cannot be hit.
    return table.data() + (n <= 49 ? n : 0) * m_words;
}

void HistoryIndex::buildWindow(CachedWindow& slot) const {
    Window& win = slot.window;
    win.bits.assign(m_words, 0);
    // Starts from an empty range; firstWord and endWord then narrow to the words that hold window
    // records, so scans skip the rest.
    win.firstWord = m_words;
    win.endWord = 0;
    win.lastIndex = -1;
    for (size_t i = 0; i < m_records.size(); ++i) {
        const DayNumber d = m_records[i].date;
        if (d > slot.after && d <= slot.end &&
            passesWeekday(d, slot.saturday, slot.wednesday, WeekdayRule::Standard)) {
            win.bits[i / 64] |= uint64_t{1} << (i % 64);
            win.firstWord = std::min(win.firstWord, i / 64);
            win.endWord = i / 64 + 1;
            win.lastIndex = static_cast<int64_t>(i);
        }
    }
    // With no record inside, firstWord would stay at m_words; setting both to 0 makes the scan
    // loop do nothing.
    if (win.lastIndex < 0) {
        win.firstWord = win.endWord = 0;
    }
}

const HistoryIndex::Window& HistoryIndex::window(DayNumber after, DayNumber end, bool saturday,
                                                 bool wednesday) {
    ++m_uses;
    // The slot to replace is an invalid one or the one with the smallest lastUse; m_uses grows on
    // every call to rank them.
    CachedWindow* oldest = &m_cache[0];
    for (auto& slot : m_cache) {
        if (slot.valid && slot.after == after && slot.end == end && slot.saturday == saturday &&
            slot.wednesday == wednesday) {
            slot.lastUse = m_uses;
            return slot.window;
        }
        if (!slot.valid || slot.lastUse < oldest->lastUse) {
            oldest = &slot;
        }
    }
    oldest->after = after;
    oldest->end = end;
    oldest->saturday = saturday;
    oldest->wednesday = wednesday;
    oldest->valid = true;
    oldest->lastUse = m_uses;
    buildWindow(*oldest);
    return oldest->window;
}

HistoryIndex::Scan HistoryIndex::firstReaching(const Window& window, const Candidate& row,
                                               int limit, bool bonusCounts) const {
    std::array<const uint64_t*, 6> main{};
    std::array<const uint64_t*, 6> bonus{};
    for (size_t k = 0; k < 6; ++k) {
        // The pointers are resolved once per call; a row value of 0 or above 49 maps to the empty
        // row 0.
        main[k] = numberBits(m_main, row[k]);
        bonus[k] = numberBits(m_bonus, row[k]);
    }
    for (size_t w = window.firstWord; w < window.endWord; ++w) {
        const uint64_t inside = window.bits[w];
        if (inside == 0) {
            continue;
        }
        uint64_t s0 = 0;
        uint64_t s1 = 0;
        uint64_t s2 = 0;
        for (size_t k = 0; k < 6; ++k) {
            addBits(main[k][w], s0, s1, s2);
        }
        if (bonusCounts) {
            // The bonus adds at most one hit however many row positions equal it, so the six bonus
            // columns are ORed into a single addend.
            addBits(bonus[0][w] | bonus[1][w] | bonus[2][w] | bonus[3][w] | bonus[4][w] |
                        bonus[5][w],
                    s0, s1, s2);
        }
        // Irregular records have no column bits, so their lane counts are wrong; they are masked
        // out of the bit result and checked one by one.
        const uint64_t irregular = m_irregular[w] & inside;
        uint64_t reached = atLeast(s0, s1, s2, limit) & inside & ~irregular;
        for (uint64_t rest = irregular; rest != 0; rest &= rest - 1) {
            const size_t i = w * 64 + static_cast<size_t>(std::countr_zero(rest));
            if (recordHits(row, m_records[i], bonusCounts) >= limit) {
                // rest & (0 - rest) isolates the lowest set bit, the record just checked.
                reached |= rest & (0 - rest);
            }
        }
        if (reached != 0) {
            // The lowest set bit is the earliest record of this word in file order, and no earlier
            // word had a match.
            const auto first = static_cast<int64_t>(w * 64) + std::countr_zero(reached);
            return {first, first};
        }
    }
    // No record reached the limit, so the whole window was compared and lastCompared is its last
    // record, or -1 for an empty window.
    return {-1, window.lastIndex};
}

} // namespace tessaro
