// The row acceptance check of the generation run: an ordered list of tests over a candidate row
// (overlap with earlier rows, runs, cross sum, the last draws, even and odd, the recent and
// date windows of the history, primes). The first failing test rejects; the order is binding.
// The checks only read; what the history tests leave behind for the window is collected in a
// trail that the run applies when it ends.
#pragma once

#include "analysis/GenerationSettings.h"
#include "analysis/NumberPool.h"
#include "base/Date.h"
#include "history/HistoryIndex.h"

#include <array>
#include <cstdint>
#include <span>

namespace tessaro {

/// A row the run has stored (generated or locked) as the overlap test reads it.
struct StoredRow {
    Candidate numbers{};
    uint64_t mask = 0;
    bool plain = true; ///< no number twice: the overlap is the count of common bits

    void set(const Candidate& row);
};

/// The overlap of two rows: pairs of positions holding the same number.
int overlap(const Candidate& candidate, const StoredRow& row);

/// Count of primes among the six numbers, from a bit mask of the primes up to 49.
int primeCount(uint64_t mask);

/// What the history tests leave behind: each test empties the chart and sets its start or end
/// date field, and the last record compared (with the candidate it was compared with) becomes
/// the current draw with that candidate's check result.
struct HistoryTrail {
    bool chartEmptied = false;
    bool endSet = false; ///< windowEnd := endDate
    DayNumber endDate = 0;
    bool startSet = false; ///< windowStart := startDate
    DayNumber startDate = 0;
    int64_t lastCompared = -1; ///< record index, -1 when none was compared
    Candidate lastCandidate{};
};

/// True if no draw of the recent window (the last drawCount / 2 weeks up to `end`) gives minHits
/// or more hits.
bool recentWindowClear(HistoryIndex& history, const GenerationSettings& settings, DayNumber end,
                       const Candidate& candidate, int minHits, int drawCount, HistoryTrail& trail);
/// True if no draw after `start` and up to `end` gives historyHits or more hits.
bool dateWindowClear(HistoryIndex& history, const GenerationSettings& settings, DayNumber start,
                     DayNumber end, const Candidate& candidate, HistoryTrail& trail);

/// The acceptance tests in the order they run.
enum class RowTest {
    Overlap,            ///< overlap with the earlier rows
    ForcedPair,         ///< "eine Paarbildung pro Tipp erzwingen"
    RunOfThree,         ///< "keine Dreier , Vierer... Paare"
    CrossSum,           ///< the cross-sum bounds
    LastDraw,           ///< numbers of the last draw
    SecondLastDraw,     ///< numbers of the second-last draw
    ThirdLastDraw,      ///< numbers of the third-last draw
    Even,               ///< minimum of even numbers
    Odd,                ///< minimum of odd numbers
    RecentWindow,       ///< no secondRecentHits hits in the last secondRecentDraws draws
    SecondRecentWindow, ///< no firstRecentHits hits in the last firstRecentDraws draws
    DateWindow,         ///< no historyHits hits since the chart start date
    Primes,             ///< minimum of primes
};
inline constexpr size_t kRowTests = static_cast<size_t>(RowTest::Primes) + 1;

class RowAcceptance {
public:
    /// `end` is the chosen draw's date and `chartStart` the chart start date, both as the run
    /// found them when it started.
    RowAcceptance(const RecentDraws& recent, HistoryIndex& history, DayNumber end,
                  DayNumber chartStart);

    /// Runs the tests on a sorted candidate of six different numbers under the settings as
    /// they are now (a relaxation takes effect at the next candidate).
    bool accept(const GenerationSettings& settings, const Candidate& candidate, int crossSum,
                std::span<const StoredRow> earlier);

    const HistoryTrail& trail() const { return m_trail; }
    /// How many candidates each test rejected so far.
    const std::array<int64_t, kRowTests>& rejections() const { return m_rejections; }

private:
    int matches(size_t draw, const Candidate& candidate, bool withBonus) const;
    /// Counts a rejection by `test`; false.
    bool reject(RowTest test) {
        ++m_rejections[static_cast<size_t>(test)];
        return false;
    }

    HistoryIndex& m_history;
    DayNumber m_end;
    DayNumber m_chartStart;
    HistoryTrail m_trail;
    /// [draw][with bonus][n]: how often n is among the draw's first six or seven values.
    std::array<std::array<std::array<uint8_t, 256>, 2>, 3> m_counts{};
    std::array<int64_t, kRowTests> m_rejections{};
};

} // namespace tessaro
