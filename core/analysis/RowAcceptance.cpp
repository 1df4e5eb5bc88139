/*
 * Decides whether a candidate row may join the tip, testing in a fixed order. The order is:
 * overlap with earlier stored rows, consecutive runs, cross sum, matches with the last three
 * draws, even and odd counts, then the history windows and primes. The first failing test ends
 * accept through reject with its RowTest. The constructor counts the recent draws once, so each
 * draw test is six lookups, and StoredRow caches a mask so overlap is usually one popcount. The
 * history tests share m_trail, which notes the window dates and the last record compared.
 */
#include "analysis/RowAcceptance.h"

#include <algorithm>
#include <bit>
#include <initializer_list>

namespace tessaro {

namespace {

constexpr uint64_t maskOf(std::initializer_list<int> numbers) {
    uint64_t m = 0;
    for (const int n : numbers) {
        m |= uint64_t{1} << n;
    }
    return m;
}

// Bit n stands for number n, so the even, odd and prime counts are each one popcount of the row
// mask.
constexpr uint64_t kPrimes = maskOf({2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47});
constexpr uint64_t kEven = maskOf(
    {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48});
constexpr uint64_t kOdd = maskOf({1,  3,  5,  7,  9,  11, 13, 15, 17, 19, 21, 23, 25,
                                  27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49});

int bits(uint64_t x) {
    return std::popcount(x);
}

/// The common part of the two history tests: the window is scanned and the trail notes the
/// last record compared.
bool noRecordReaches(HistoryIndex& history, const HistoryIndex::Window& window,
                     const Candidate& candidate, int limit, bool bonusCounts, HistoryTrail& trail) {
    trail.chartEmptied = true;
    const auto scan = history.firstReaching(window, candidate, limit, bonusCounts);
    // A scan that compared nothing leaves the trail's last record and candidate as they were. A
    // negative failing index means no record reached limit hits.
    if (scan.lastCompared >= 0) {
        trail.lastCompared = scan.lastCompared;
        trail.lastCandidate = candidate;
    }
    return scan.failing < 0;
}

} // namespace

void StoredRow::set(const Candidate& row) {
    numbers = row;
    mask = rowMask(row);
    plain = true;
    // Example: a row holding 4 twice is not plain, so overlap counts both 4s where a single mask
    // bit would count one. Zeros keep a row plain.
    for (size_t i = 0; i < 6; ++i) {
        const bool hittable = row[i] >= 1 && row[i] <= 49;
        const bool repeated = std::count(row.begin(), row.end(), row[i]) > 1;
        // Values that no candidate holds (0, above 49) add nothing to a count of bits.
        if ((!hittable && row[i] != 0) || (hittable && repeated)) {
            plain = false;
        }
    }
}

int overlap(const Candidate& candidate, const StoredRow& row) {
    if (row.plain) {
        return bits(rowMask(candidate) & row.mask);
    }
    int o = 0;
    // Adds, for each candidate number, how often it stands in the stored row.
    for (const uint8_t a : candidate) {
        o += static_cast<int>(std::count(row.numbers.begin(), row.numbers.end(), a));
    }
    return o;
}

int primeCount(uint64_t mask) {
    return bits(mask & kPrimes);
}

bool recentWindowClear(HistoryIndex& history, const GenerationSettings& s, DayNumber end,
                       const Candidate& candidate, int minHits, int drawCount,
                       HistoryTrail& trail) {
    trail.endSet = true;
    trail.endDate = end;
    // The window is meant to hold the last drawCount draws at two draws a week.
    const DayNumber start = end - (drawCount / 2.0) * 7.0;
    // Example: drawCount 10 reaches 35 days before end; 100 reaches 350 days.
    const auto& window = history.window(start, end, s.saturdayDraws, s.wednesdayDraws);
    return noRecordReaches(history, window, candidate, minHits, s.bonusCountsAsHit, trail);
}

bool dateWindowClear(HistoryIndex& history, const GenerationSettings& s, DayNumber start,
                     DayNumber end, const Candidate& candidate, HistoryTrail& trail) {
    trail.startSet = true;
    trail.startDate = start;
    const auto& window = history.window(start, end, s.saturdayDraws, s.wednesdayDraws);
    return noRecordReaches(history, window, candidate, s.historyHits, s.bonusCountsAsHit, trail);
}

RowAcceptance::RowAcceptance(const RecentDraws& recent, HistoryIndex& history, DayNumber end,
                             DayNumber chartStart)
    : m_history(history), m_end(end), m_chartStart(chartStart) {
    // Table [d][0] counts the six numbers of draw d, and [d][1] adds its bonus. Index 7, the
    // Superzahl digit, is never counted.
    for (size_t d = 0; d < 3; ++d) {
        for (size_t j = 0; j < 7; ++j) {
            const uint8_t v = recent.draws[d][j];
            if (j < 6) {
                ++m_counts[d][0][v];
            }
            ++m_counts[d][1][v];
        }
    }
}

int RowAcceptance::matches(size_t draw, const Candidate& c, bool withBonus) const {
    const auto& counts = m_counts[draw][withBonus ? 1 : 0];
    // Example: a candidate holding 7 and 20, against a last draw with 7 as a number and 20 as its
    // bonus, gives 1 without the bonus and 2 with it.
    return counts[c[0]] + counts[c[1]] + counts[c[2]] + counts[c[3]] + counts[c[4]] + counts[c[5]];
}

bool RowAcceptance::accept(const GenerationSettings& s, const Candidate& c, int crossSum,
                           std::span<const StoredRow> earlier) {
    const uint64_t mask = rowMask(c);

    if (!earlier.empty()) {
        // Starting at 6 and 0 lets the first earlier row set both extremes.
        int largest = 0;
        int smallest = 6;
        for (const StoredRow& row : earlier) {
            const int o = row.plain ? bits(mask & row.mask) : overlap(c, row);
            largest = std::max(largest, o);
            smallest = std::min(smallest, o);
            if (s.overlapEveryPair && (o > s.maxOverlap || o < s.minOverlap)) {
                return reject(RowTest::Overlap);
            }
        }
        // Without overlapEveryPair, limitOverlap rejects only when every earlier row overlaps more
        // than maxOverlap. demandOverlap rejects only when no earlier row reaches minOverlap.
        // Example: overlaps 3 and 1 with maxOverlap 2 pass.
        if ((s.limitOverlap && smallest > s.maxOverlap) ||
            (s.demandOverlap && largest < s.minOverlap)) {
            return reject(RowTest::Overlap);
        }
    }
    const uint64_t pairs = mask & (mask >> 1); // bit n: n and n + 1 both in the row
    if (s.demandConsecutivePair && pairs == 0) {
        return reject(RowTest::ForcedPair);
    }
    // pairs & (pairs >> 1) has bit n when n, n+1 and n+2 are all in the row, as with 4, 5, 6.
    if (s.forbidConsecutiveTriple && (pairs & (pairs >> 1)) != 0) {
        return reject(RowTest::RunOfThree);
    }
    if (crossSum < s.crossSumMin || crossSum > s.crossSumMax) {
        return reject(RowTest::CrossSum);
    }
    const bool bonus = s.bonusCountsAsHit;
    // A limit of 0 is skipped here; with that limit, applyRemovals has already emptied that draw's
    // numbers from the pool.
    if (s.limitLastDraw && s.lastDrawLimit > 0 && matches(0, c, bonus) > s.lastDrawLimit) {
        return reject(RowTest::LastDraw);
    }
    if (s.limitSecondLastDraw && s.secondLastDrawLimit > 0 &&
        matches(1, c, bonus) > s.secondLastDrawLimit) {
        return reject(RowTest::SecondLastDraw);
    }
    if (s.limitThirdLastDraw && s.thirdLastDrawLimit > 0 &&
        matches(2, c, bonus) > s.thirdLastDrawLimit) {
        return reject(RowTest::ThirdLastDraw);
    }
    if (s.demandEven && bits(mask & kEven) < s.minEven) {
        return reject(RowTest::Even);
    }
    if (s.demandOdd && bits(mask & kOdd) < s.minOdd) {
        return reject(RowTest::Odd);
    }
    // With secondRecentTest off, every later test, the primes test included, is skipped.
    if (!s.secondRecentTest) {
        return true;
    }
    // The second recent-draws settings are tested first and report RowTest::RecentWindow; the
    // first test follows and reports RowTest::SecondRecentWindow.
    if (!recentWindowClear(m_history, s, m_end, c, s.secondRecentHits, s.secondRecentDraws,
                           m_trail)) {
        return reject(RowTest::RecentWindow);
    }
    if (s.firstRecentTest && !recentWindowClear(m_history, s, m_end, c, s.firstRecentHits,
                                                s.firstRecentDraws, m_trail)) {
        return reject(RowTest::SecondRecentWindow);
    }
    // The date window runs from m_chartStart to m_end with historyHits as its limit.
    if (s.avoidHistoryHits && !dateWindowClear(m_history, s, m_chartStart, m_end, c, m_trail)) {
        return reject(RowTest::DateWindow);
    }
    if (s.demandPrimes && primeCount(mask) < s.minPrimes) {
        return reject(RowTest::Primes);
    }
    return true;
}

} // namespace tessaro
