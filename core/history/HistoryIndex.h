// The draw history as the acceptance checks of one generation run scan it: read once, with a
// bit set over the records for every number (as main number and as bonus), so that the hits of
// a candidate in 64 records are counted at once. Windows of records are bit sets too.
#pragma once

#include "base/Date.h"
#include "history/DrawFile.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tessaro {

/// A candidate or stored row: six numbers, positions 1..6 at indices 0..5.
using Candidate = std::array<uint8_t, 6>;

/// Bit n set for every number n of the row that lies in 1..49.
uint64_t rowMask(const Candidate& row);

/// The ticket check's hits of a row in a record: main-number hits counted per pair of equal
/// positions, plus one when bonusCounts and some position equals the bonus.
int recordHits(const Candidate& row, const DrawRecord& record, bool bonusCounts);

class HistoryIndex {
public:
    /// A set of records, in file order.
    struct Window {
        std::vector<uint64_t> bits; ///< bit i of word w: record 64 w + i is inside
        size_t firstWord = 0;       ///< words before it are all zero
        size_t endWord = 0;         ///< words from it on are all zero
        int64_t lastIndex = -1;     ///< the last record inside, -1 for an empty window
    };

    /// Where a scan stopped: the first record reaching the limit (or -1), and the last record
    /// compared (the failing one, else the window's last record; -1 when nothing was compared).
    struct Scan {
        int64_t failing = -1;
        int64_t lastCompared = -1;
    };

    /// Reads the whole draw file once; an unreadable file is returned as an error.
    Status load(const DrawFile& file);
    /// Takes the records as they would be read from the file.
    void assign(std::vector<DrawRecord> records);

    size_t size() const { return m_records.size(); }
    const DrawRecord& record(size_t i) const { return m_records[i]; }

    /// The records dated after `after` (strictly) and on or before `end` that pass the standard
    /// weekday filter. The last few windows are kept, so asking again costs a compare.
    const Window& window(DayNumber after, DayNumber end, bool saturday, bool wednesday);

    /// Scans the window in file order for the first record where the row reaches `limit` hits.
    Scan firstReaching(const Window& window, const Candidate& row, int limit,
                       bool bonusCounts) const;

private:
    struct CachedWindow {
        DayNumber after = 0;
        DayNumber end = 0;
        bool saturday = false;
        bool wednesday = false;
        bool valid = false;
        uint64_t lastUse = 0;
        Window window;
    };

    const uint64_t* numberBits(const std::vector<uint64_t>& table, uint8_t n) const;
    void buildWindow(CachedWindow& slot) const;

    std::vector<DrawRecord> m_records;
    size_t m_words = 0;
    std::vector<uint64_t> m_main;      ///< [n * m_words + w]: records with main number n
    std::vector<uint64_t> m_bonus;     ///< [n * m_words + w]: records with bonus n
    std::vector<uint64_t> m_irregular; ///< records with a repeated main number: counted singly
    std::array<CachedWindow, 4> m_cache;
    uint64_t m_uses = 0;
};

} // namespace tessaro
