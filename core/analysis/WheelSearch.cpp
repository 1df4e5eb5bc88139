// The search for small wheels: a greedy covering first, then simulated annealing over the rows
// (after K. J. Nurmela and P. R. J. Östergård, Upper bounds for covering designs by simulated
// annealing, Congressus Numerantium 96 (1993)), which tries one row fewer each time it has
// found a complete wheel. A set of `drawn` positions is "met" by a row that holds `hits` of it.
#include "analysis/Wheel.h"
#include "analysis/WheelBounds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>

namespace tessaro {

namespace {

using Clock = std::chrono::steady_clock;

/// Calls visit(mask) for every subset of `set` with `size` bits.
template <typename Visit> void forEachSubset(PositionMask set, int size, Visit&& visit) {
    std::array<PositionMask, 32> bits{};
    int count = 0;
    for (PositionMask rest = set; rest != 0; rest &= rest - 1) {
        bits[static_cast<size_t>(count++)] = rest & (~rest + 1);
    }
    if (size < 0 || size > count) {
        return;
    }
    std::array<int, 8> pick{};
    for (int i = 0; i < size; ++i) {
        pick[static_cast<size_t>(i)] = i;
    }
    while (true) {
        PositionMask subset = 0;
        for (int i = 0; i < size; ++i) {
            subset |= bits[static_cast<size_t>(pick[static_cast<size_t>(i)])];
        }
        visit(subset);
        int i = size - 1;
        while (i >= 0 && pick[static_cast<size_t>(i)] == count - size + i) {
            --i;
        }
        if (i < 0) {
            return;
        }
        ++pick[static_cast<size_t>(i)];
        for (int j = i + 1; j < size; ++j) {
            pick[static_cast<size_t>(j)] = pick[static_cast<size_t>(j - 1)] + 1;
        }
    }
}

/// Calls visit(mask) for every set of `total` positions out of `all` that shares at least
/// `least` positions with `core`.
template <typename Visit>
void forEachMeeting(PositionMask core, PositionMask all, int least, int total, Visit&& visit) {
    const int coreSize = std::popcount(core);
    std::vector<PositionMask> outside;
    for (int inside = least; inside <= std::min(coreSize, total); ++inside) {
        // The outside parts are the same for every inside part: list them once.
        outside.clear();
        forEachSubset(all & ~core, total - inside,
                      [&](PositionMask out) { outside.push_back(out); });
        forEachSubset(core, inside, [&](PositionMask in) {
            for (PositionMask out : outside) {
                visit(in | out);
            }
        });
    }
}

/// A small, fast generator for the annealing's choices (splitmix64).
class Chance {
public:
    explicit Chance(uint64_t seed) : m_state(seed) {}
    uint64_t next() {
        uint64_t z = (m_state += 0x9E37'79B9'7F4A'7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBULL;
        return z ^ (z >> 31);
    }
    /// 0 .. bound-1
    size_t below(size_t bound) { return static_cast<size_t>(next() % bound); }
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    /// One set bit of a non-empty mask, chosen at random.
    PositionMask bitOf(PositionMask mask) {
        auto skip = below(static_cast<size_t>(std::popcount(mask)));
        for (; skip > 0; --skip) {
            mask &= mask - 1;
        }
        return mask & (~mask + 1);
    }

private:
    uint64_t m_state;
};

/// The clock, the budget and the caller's progress callback of one search.
class SearchControl {
public:
    SearchControl(double budget, BudgetClock clock, const WheelProgressCallback& callback)
        : m_clock(clock), m_start(seconds()), m_budget(budget), m_callback(callback) {}

    double elapsed() const { return seconds() - m_start; }
    bool outOfTime() const { return elapsed() >= m_budget; }
    /// Reports at most every 50 ms; false once the caller wants to stop.
    bool report(WheelProgress progress, bool force = false) {
        if (m_stopped) {
            return false;
        }
        const auto now = Clock::now();
        if (!force && now - m_lastReport < std::chrono::milliseconds(50)) {
            return true;
        }
        m_lastReport = now;
        if (m_callback) {
            progress.elapsed = elapsed();
            progress.budget = m_budget;
            m_stopped = !m_callback(progress);
        }
        return !m_stopped;
    }
    bool stopped() const { return m_stopped; }

private:
    double seconds() const {
        if (m_clock == BudgetClock::Processor) {
            return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
        }
        return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    }

    BudgetClock m_clock;
    double m_start;
    Clock::time_point m_lastReport{};
    double m_budget;
    const WheelProgressCallback& m_callback;
    bool m_stopped = false;
};

/// Dense numbers for the rows of six out of n (n <= 20): the colex rank of a mask, split at bit
/// 10 so that two small tables give it. The low half's bits come first in the order; the high
/// half's part depends only on how many bits lie below it.
class RowRank {
public:
    explicit RowRank(int n) {
        std::array<std::array<int32_t, kWheelRowSize + 1>, 32> choose{};
        for (int a = 0; a < 32; ++a) {
            choose[static_cast<size_t>(a)][0] = 1;
            for (int b = 1; b <= kWheelRowSize && a > 0; ++b) {
                choose[static_cast<size_t>(a)][static_cast<size_t>(b)] =
                    choose[static_cast<size_t>(a - 1)][static_cast<size_t>(b - 1)] +
                    choose[static_cast<size_t>(a - 1)][static_cast<size_t>(b)];
            }
        }
        // rank = sum over the mask's bits, ascending, of C(position, index + 1).
        const auto part = [&](PositionMask bits, int shift, int before) {
            int32_t rank = 0;
            int index = before;
            for (; bits != 0 && index < kWheelRowSize; bits &= bits - 1, ++index) {
                const int position = std::countr_zero(bits) + shift;
                rank += choose[static_cast<size_t>(position)][static_cast<size_t>(index + 1)];
            }
            return rank;
        };
        const PositionMask halves = PositionMask{1} << kHalf;
        for (PositionMask low = 0; low < halves; ++low) {
            m_low[low] = part(low, 0, 0);
            m_lowCount[low] = static_cast<uint8_t>(std::popcount(low));
        }
        for (int before = 0; before <= kWheelRowSize; ++before) {
            for (PositionMask high = 0; high < (PositionMask{1} << std::max(n - kHalf, 0));
                 ++high) {
                m_high[static_cast<size_t>(before)][high] = part(high, kHalf, before);
            }
        }
    }
    int32_t operator()(PositionMask row) const {
        const PositionMask low = row & ((PositionMask{1} << kHalf) - 1);
        return m_low[low] + m_high[m_lowCount[low]][row >> kHalf];
    }

private:
    static constexpr int kHalf = 10;
    std::array<int32_t, 1U << kHalf> m_low{};
    std::array<uint8_t, 1U << kHalf> m_lowCount{};
    std::array<std::array<int32_t, 1U << kHalf>, kWheelRowSize + 1> m_high{};
};

/// The greedy covering. Every candidate row keeps how many unmet sets it would meet; taking a
/// row lowers that count for every row that meets one of the sets it met first.
std::optional<std::vector<PositionMask>> greedy(int n, WheelGuarantee g,
                                                const std::function<bool()>& keepGoing) {
    const PositionMask all = (PositionMask{1} << n) - 1;
    const std::vector<PositionMask> candidates = positionSets(n, kWheelRowSize);
    const auto rank = std::make_unique<RowRank>(n);
    int32_t metByOne = 0;
    forEachMeeting(candidates.front(), all, g.hits, g.drawn, [&](PositionMask) { ++metByOne; });
    // Indexed like `candidates`: positionSets lists the rows in colex order.
    std::vector<int32_t> gain(candidates.size(), metByOne);
    std::vector<uint8_t> met(size_t{1} << n, 0);
    auto unmet = static_cast<int64_t>(positionSets(n, g.drawn).size());

    std::vector<PositionMask> rows;
    int sinceCheck = 0;
    bool going = true;
    while (unmet > 0 && going) {
        const auto best =
            static_cast<size_t>(std::max_element(gain.begin(), gain.end()) - gain.begin());
        rows.push_back(candidates[best]);
        forEachMeeting(candidates[best], all, g.hits, g.drawn, [&](PositionMask drawn) {
            if (met[drawn] != 0 || !going) {
                return;
            }
            met[drawn] = 1;
            --unmet;
            forEachMeeting(drawn, all, g.hits, kWheelRowSize,
                           [&](PositionMask row) { --gain[static_cast<size_t>((*rank)(row))]; });
            if (++sinceCheck == 16) {
                sinceCheck = 0;
                going = keepGoing();
            }
        });
    }
    if (!going) {
        return std::nullopt;
    }
    return rows;
}

/// Rows and how often each set of `drawn` positions is met, with the unmet sets in a list that
/// finds, adds and removes a set in constant time.
class Cover {
public:
    Cover(int n, WheelGuarantee g, std::vector<PositionMask> rows)
        : m_all((PositionMask{1} << n) - 1), m_guarantee(g), m_rows(std::move(rows)),
          m_count(size_t{1} << n, 0), m_where(size_t{1} << n, -1) {
        for (PositionMask drawn : positionSets(n, g.drawn)) {
            addUnmet(drawn);
        }
        for (PositionMask row : m_rows) {
            forEachMeeting(row, m_all, g.hits, g.drawn, [&](PositionMask drawn) { meet(drawn); });
        }
    }

    const std::vector<PositionMask>& rows() const { return m_rows; }
    size_t unmet() const { return m_unmet.size(); }
    PositionMask unmetAt(size_t i) const { return m_unmet[i]; }

    /// Sets that only this row meets.
    int metOnlyBy(size_t row) const {
        int only = 0;
        forEachMeeting(m_rows[row], m_all, m_guarantee.hits, m_guarantee.drawn,
                       [&](PositionMask drawn) { only += m_count[drawn] == 1 ? 1 : 0; });
        return only;
    }
    void removeRow(size_t row) {
        forEachMeeting(m_rows[row], m_all, m_guarantee.hits, m_guarantee.drawn,
                       [&](PositionMask drawn) { unmeet(drawn); });
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row));
    }
    /// Drops rows whose every set is also met by another row.
    void dropRedundantRows() {
        for (size_t r = m_rows.size(); r-- > 0;) {
            if (metOnlyBy(r) == 0) {
                removeRow(r);
            }
        }
    }

    // A move swaps position `out` of a row for `in`. Only sets that hold exactly `hits` of the
    // row's positions change: those with `out` but not `in` lose the row, those with `in` but
    // not `out` gain it. Both are the same base sets plus `out` or `in`.
    template <typename Visit>
    void forEachChangedBase(PositionMask row, PositionMask out, PositionMask in, Visit&& visit) {
        const PositionMask others = m_all & ~(row | in);
        forEachSubset(row & ~out, m_guarantee.hits - 1, [&](PositionMask kept) {
            forEachSubset(others, m_guarantee.drawn - m_guarantee.hits,
                          [&](PositionMask rest) { visit(kept | rest); });
        });
    }
    /// How many more sets would be unmet after the move (negative: fewer).
    int moveCost(size_t row, PositionMask out, PositionMask in) {
        int cost = 0;
        forEachChangedBase(m_rows[row], out, in, [&](PositionMask base) {
            cost += m_count[base | out] == 1 ? 1 : 0;
            cost -= m_count[base | in] == 0 ? 1 : 0;
        });
        return cost;
    }
    void move(size_t row, PositionMask out, PositionMask in) {
        forEachChangedBase(m_rows[row], out, in, [&](PositionMask base) {
            unmeet(base | out);
            meet(base | in);
        });
        m_rows[row] = (m_rows[row] & ~out) | in;
    }

private:
    void meet(PositionMask drawn) {
        if (m_count[drawn]++ == 0) {
            removeUnmet(drawn);
        }
    }
    void unmeet(PositionMask drawn) {
        if (--m_count[drawn] == 0) {
            addUnmet(drawn);
        }
    }
    void addUnmet(PositionMask drawn) {
        m_where[drawn] = static_cast<int32_t>(m_unmet.size());
        m_unmet.push_back(drawn);
    }
    void removeUnmet(PositionMask drawn) {
        const auto at = static_cast<size_t>(m_where[drawn]);
        m_unmet[at] = m_unmet.back();
        m_where[m_unmet[at]] = static_cast<int32_t>(at);
        m_unmet.pop_back();
        m_where[drawn] = -1;
    }

    PositionMask m_all;
    WheelGuarantee m_guarantee;
    std::vector<PositionMask> m_rows;
    std::vector<uint16_t> m_count; ///< by set of `drawn` positions: rows meeting it
    std::vector<int32_t> m_where;  ///< by set: its index in m_unmet, or -1
    std::vector<PositionMask> m_unmet;
};

/// Anneals the rows until every set is met; false when the time ran out or the caller stopped.
/// Each move takes an unmet set and a row closest to meeting it and brings one more of the
/// set's positions into the row, accepted when it leaves fewer unmet sets or, with a chance that
/// shrinks as the temperature falls, more.
bool anneal(Cover& cover, Chance& chance, SearchControl& control, WheelProgress& progress) {
    constexpr double kHot = 0.4;
    constexpr double kCold = 0.01;
    constexpr double kCooling = 0.995;
    constexpr int kMovesPerStep = 200;
    double temperature = kHot;
    for (int moves = 0; cover.unmet() > 0; ++moves) {
        if ((moves & 255) == 0 && (control.outOfTime() || !control.report(progress))) {
            return false;
        }
        const PositionMask target = cover.unmetAt(chance.below(cover.unmet()));
        // A row that shares the most positions with the unmet set: one swap makes it meet it.
        size_t row = 0;
        int shared = -1;
        int ties = 0;
        for (size_t r = 0; r < cover.rows().size(); ++r) {
            const int common = std::popcount(cover.rows()[r] & target);
            if (common > shared) {
                shared = common;
                ties = 0;
            }
            if (common == shared && chance.below(static_cast<size_t>(++ties)) == 0) {
                row = r;
            }
        }
        const PositionMask current = cover.rows()[row];
        const PositionMask out = chance.bitOf(current & ~target);
        const PositionMask in = chance.bitOf(target & ~current);
        const int cost = cover.moveCost(row, out, in);
        if (cost <= 0 || chance.unit() < std::exp(-cost / temperature)) {
            cover.move(row, out, in);
        }
        if (moves % kMovesPerStep == kMovesPerStep - 1) {
            temperature *= kCooling;
            if (temperature < kCold) {
                temperature = kHot;
            }
        }
    }
    return true;
}

} // namespace

std::vector<PositionMask> greedyWheel(int n, WheelGuarantee guarantee) {
    return *greedy(n, guarantee, [] { return true; });
}

std::optional<WheelSearchResult> searchWheel(int n, WheelGuarantee g, double budgetSeconds,
                                             const WheelProgressCallback& callback, uint64_t seed,
                                             BudgetClock clock) {
    SearchControl control(budgetSeconds, clock, callback);
    WheelProgress progress;
    progress.lowerBound = wheelLowerBound(n, g);
    const auto greedyRows = greedy(n, g, [&] { return control.report(progress); });
    if (!greedyRows) {
        return std::nullopt;
    }
    WheelSearchResult result;
    result.greedyRows = static_cast<int>(greedyRows->size());
    Cover cover(n, g, *greedyRows);
    cover.dropRedundantRows();
    result.rows = cover.rows();
    progress.greedyRows = result.greedyRows;
    progress.bestRows = static_cast<int>(result.rows.size());

    Chance chance(seed);
    while (static_cast<int>(result.rows.size()) > progress.lowerBound && !control.outOfTime() &&
           control.report(progress)) {
        // One row fewer: drop the row that alone meets the fewest sets, then anneal.
        size_t weakest = 0;
        int weakestOnly = 0;
        for (size_t r = 0; r < cover.rows().size(); ++r) {
            const int only = cover.metOnlyBy(r);
            if (r == 0 || only < weakestOnly) {
                weakest = r;
                weakestOnly = only;
            }
        }
        cover.removeRow(weakest);
        if (!anneal(cover, chance, control, progress)) {
            break;
        }
        cover.dropRedundantRows();
        result.rows = cover.rows();
        progress.bestRows = static_cast<int>(result.rows.size());
    }
    result.stopped = control.stopped();
    result.reachedBound = static_cast<int>(result.rows.size()) <= progress.lowerBound;
    (void)control.report(progress, true);
    return result;
}

} // namespace tessaro
