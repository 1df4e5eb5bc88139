// Wheels ("Systeme"): rows of six over a player's 7 to 20 numbers such that whenever m of those
// numbers are drawn, some row holds at least t of them (the guarantee "t if m"). In the
// literature a wheel is a lotto design LD(n, 6, m, t), and a covering design C(n, 6, t) when
// t = m. Here the numbers are positions 0..n-1 and a row is a bit mask of six positions.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace tessaro {

inline constexpr int kWheelMinNumbers = 7;
inline constexpr int kWheelMaxNumbers = 20;
inline constexpr int kWheelRowSize = 6;

/// Positions of the player's numbers as bits, position 0 for the smallest number.
using PositionMask = uint32_t;

/// "t if m": when `drawn` (m) of the numbers are among the six drawn, some row has `hits` (t).
struct WheelGuarantee {
    int hits = 3;
    int drawn = 3;
    friend bool operator==(const WheelGuarantee&, const WheelGuarantee&) = default;
};

/// Every set of `size` positions out of n, in ascending order of their masks.
std::vector<PositionMask> positionSets(int n, int size);

/// Every row of six out of n: the full wheel, which keeps every guarantee.
std::vector<PositionMask> fullWheel(int n);

/// The exact check: walks every set of `drawn` positions out of n and looks for `hits` of them
/// that lie together in one row. Shares nothing with the search, so it proves what the search
/// built. False also for a row that is not six positions below n.
bool keepsGuarantee(int n, std::span<const PositionMask> rows, WheelGuarantee guarantee);

/// What a running search tells its caller now and then.
struct WheelProgress {
    int greedyRows = 0; ///< 0 while the greedy wheel is still being built
    int bestRows = 0;   ///< the smallest wheel found so far (0: none yet)
    int lowerBound = 0; ///< no wheel can be smaller
    double elapsed = 0; ///< seconds since the start
    double budget = 0;  ///< seconds the search may take
};
/// Returns false to stop the search; it then ends with the best wheel found so far.
using WheelProgressCallback = std::function<bool(const WheelProgress&)>;

struct WheelSearchResult {
    std::vector<PositionMask> rows;
    int greedyRows = 0;        ///< the plain greedy wheel's size, never below rows.size()
    bool stopped = false;      ///< the caller stopped the search
    bool reachedBound = false; ///< rows.size() is the lower bound: no smaller wheel exists
};

/// Builds a small wheel: first the plain greedy covering (take the row that covers the most
/// uncovered sets of `drawn`, repeat), then a local search that tries one row fewer at a time
/// within the budget. Returns nothing when stopped before the greedy wheel was complete.
/// The budget counts the seconds of the clock on the wall, or of the processor for this program
/// (a table made on a busy machine then shows what the search reaches, not what it was left).
enum class BudgetClock { Wall, Processor };
std::optional<WheelSearchResult> searchWheel(int n, WheelGuarantee guarantee, double budgetSeconds,
                                             const WheelProgressCallback& progress = {},
                                             uint64_t seed = 1,
                                             BudgetClock clock = BudgetClock::Wall);

/// The plain greedy wheel alone. Of rows that meet equally many unmet sets it takes the one
/// whose highest position is lowest, then its second highest, and so on (the smallest mask).
std::vector<PositionMask> greedyWheel(int n, WheelGuarantee guarantee);

} // namespace tessaro
