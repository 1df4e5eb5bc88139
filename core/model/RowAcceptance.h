// The row acceptance check of the generation run: an ordered list of tests over a candidate row
// (overlap with earlier rows, runs, cross sum, the last draws, even and odd, the recent and
// date windows of the history, primes). The first failing test rejects; the order is binding.
#pragma once

#include "history/HistoryIndex.h"
#include "model/NumberPool.h"
#include "model/MainState.h"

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

/// True if no draw of the recent window (the last Ziehzahl / 2 weeks up to the end date) gives
/// Gewinner or more hits. Leaves dfb, Datum1, Zahl and the ticket-check results on the last
/// record compared, and the chart empty.
bool dreierodervierer(MainState& state, HistoryIndex& history, const Candidate& candidate,
                      int Gewinner, int Ziehzahl);
/// True if no draw after the chart start date and up to dfb gives UpDown6 or more hits. Leaves
/// aktDatum, Datum1, Zahl and the ticket-check results on the last record compared.
bool Secheroderfuenfer(MainState& state, HistoryIndex& history, const Candidate& candidate);

class RowAcceptance {
public:
    RowAcceptance(MainState& state, const RecentDraws& recent, HistoryIndex& history);

    /// Runs the tests on a sorted candidate of six different numbers; settings are read at
    /// each call, so a relaxation takes effect at the next candidate.
    bool accept(const Candidate& candidate, int crossSum, std::span<const StoredRow> earlier);

private:
    int matches(size_t draw, const Candidate& candidate, bool withBonus) const;

    MainState& m_state;
    HistoryIndex& m_history;
    /// [draw][with bonus][n]: how often n is among the draw's first six or seven values.
    std::array<std::array<std::array<uint8_t, 256>, 2>, 3> m_counts{};
};

} // namespace tessaro
