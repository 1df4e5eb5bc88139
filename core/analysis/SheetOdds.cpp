#include "analysis/SheetOdds.h"

#include "base/Binomial.h"

#include <algorithm>
#include <bit>

namespace tessaro {

namespace {

constexpr int kNumbers = 49;
constexpr int kDrawn = 6;
constexpr uint64_t kBonusChoices = 43; // the numbers left after a draw of six

// The hits of up to sixteen rows travel in one 64-bit word, four bits per row. A row has at most
// six hits, so adding up to 5 to every field never carries into the next one: bit 3 of a field
// is set after adding (8 - h) exactly when the row has at least h hits.
constexpr int kRowsPerWord = 16;
constexpr uint64_t kOnes = 0x1111'1111'1111'1111ULL;
constexpr uint64_t kEights = 0x8888'8888'8888'8888ULL;

constexpr uint64_t atLeast(uint64_t packedHits, int hits) {
    return (packedHits + static_cast<uint64_t>(8 - hits) * kOnes) & kEights;
}

constexpr WinClass withBonus(int hits) {
    return hits == 5 ? WinClass::FiveBonus : hits == 4 ? WinClass::FourBonus : WinClass::ThreeBonus;
}
constexpr WinClass withoutBonus(int hits) {
    return hits == 5 ? WinClass::Five : hits == 4 ? WinClass::Four : WinClass::Three;
}

constexpr size_t index(WinClass c) {
    return static_cast<size_t>(c);
}

bool isRowMask(NumberMask mask) {
    constexpr NumberMask kValid = ((NumberMask{1} << (kNumbers + 1)) - 1) & ~NumberMask{1};
    return std::popcount(mask) == kDrawn && (mask & ~kValid) == 0;
}

// Walks every set T of up to six of the rows' numbers S. A draw that meets S in exactly T is T
// plus 6 - |T| numbers outside S, C(49 - |S|, 6 - |T|) draws that all score alike: the rows only
// hold numbers of S. Of the 43 bonus numbers left, only those of S \ T can be a row's bonus hit.
// With twelve rows on 49 numbers this is the plain walk over all sets of six.
template <int kFixedWords> class OddsWalk {
public:
    OddsWalk(std::span<const NumberMask> rows, NumberMask numbers)
        : m_rows(rows), m_words(static_cast<int>((rows.size() + kRowsPerWord - 1) / kRowsPerWord)) {
        for (int n = 1; n <= kNumbers; ++n) {
            if ((numbers >> n) & 1U) {
                m_numbers.push_back(n);
            }
        }
        const int count = static_cast<int>(m_numbers.size());
        m_increments.assign(static_cast<size_t>(count * words()), 0);
        for (size_t r = 0; r < rows.size(); ++r) {
            const auto field = static_cast<uint64_t>(1) << (4 * (r % kRowsPerWord));
            for (int i = 0; i < count; ++i) {
                if ((rows[r] >> m_numbers[static_cast<size_t>(i)]) & 1U) {
                    increment(i)[r / kRowsPerWord] += field;
                }
            }
        }
        for (int size = 0; size <= kDrawn; ++size) {
            m_drawsPerSet[static_cast<size_t>(size)] = binomial(kNumbers - count, kDrawn - size);
        }
        m_sums.assign(static_cast<size_t>((kDrawn + 1) * words()), 0);
    }

    SheetOdds run() {
        visit(0, 0, 0);
        SheetOdds odds;
        odds.best = m_best;
        uint64_t counted = 0;
        for (uint64_t n : m_best) {
            counted += n;
        }
        odds.best[index(WinClass::None)] = kDrawOutcomes - counted;
        odds.any = counted;
        odds.winningRowOutcomes = m_winningRows;
        odds.rows = static_cast<int>(m_rows.size());
        return odds;
    }

private:
    int words() const { return kFixedWords > 0 ? kFixedWords : m_words; }
    uint64_t* increment(int position) {
        return &m_increments[static_cast<size_t>(position * words())];
    }
    uint64_t* sums(int size) { return &m_sums[static_cast<size_t>(size * words())]; }

    void visit(int size, int from, NumberMask drawn) {
        const uint64_t* current = sums(size);
        if (const uint64_t draws = m_drawsPerSet[static_cast<size_t>(size)]; draws != 0) {
            score(current, drawn, draws);
        }
        if (size == kDrawn) {
            return;
        }
        const int count = static_cast<int>(m_numbers.size());
        uint64_t* next = sums(size + 1);
        for (int i = from; i < count; ++i) {
            const uint64_t* add = increment(i);
            for (int w = 0; w < words(); ++w) {
                next[w] = current[w] + add[w];
            }
            const NumberMask with = drawn | NumberMask{1} << m_numbers[static_cast<size_t>(i)];
            if (size + 1 == kDrawn) {
                // The innermost level runs some fourteen million times: most draws leave every
                // row below three hits and are settled by this one test.
                uint64_t winners = 0;
                for (int w = 0; w < words(); ++w) {
                    winners |= atLeast(next[w], 3);
                }
                if (winners != 0) {
                    score(next, with, 1);
                }
            } else {
                visit(size + 1, i + 1, with);
            }
        }
    }

    // Books the draws that meet the rows' numbers in `drawn`, each with its 43 bonus numbers.
    void score(const uint64_t* packedHits, NumberMask drawn, uint64_t draws) {
        int best = 2;
        uint64_t winningRows = 0;
        for (int w = 0; w < words(); ++w) {
            winningRows += static_cast<uint64_t>(std::popcount(atLeast(packedHits[w], 3)));
            for (int hits = std::max(best + 1, 3); hits <= kDrawn; ++hits) {
                if (atLeast(packedHits[w], hits) == 0) {
                    break;
                }
                best = hits;
            }
        }
        if (best < 3) {
            return;
        }
        m_winningRows += draws * kBonusChoices * winningRows;
        if (best == kDrawn) {
            m_best[index(WinClass::Six)] += draws * kBonusChoices;
            return;
        }
        // The bonus number lifts the best class when it is another number of a best row.
        NumberMask bonusHits = 0;
        for (int w = 0; w < words(); ++w) {
            for (uint64_t rows = atLeast(packedHits[w], best); rows != 0; rows &= rows - 1) {
                const auto r = static_cast<size_t>(w * kRowsPerWord + std::countr_zero(rows) / 4);
                bonusHits |= m_rows[r];
            }
        }
        const auto lifted = static_cast<uint64_t>(std::popcount(bonusHits & ~drawn));
        m_best[index(withBonus(best))] += draws * lifted;
        m_best[index(withoutBonus(best))] += draws * (kBonusChoices - lifted);
    }

    std::span<const NumberMask> m_rows;
    int m_words;
    std::vector<int> m_numbers;         ///< the rows' numbers, ascending
    std::vector<uint64_t> m_increments; ///< per number: one field up for each row holding it
    std::vector<uint64_t> m_sums;       ///< packed hits of the set at each size
    std::array<uint64_t, kDrawn + 1> m_drawsPerSet{};
    std::array<uint64_t, kWinClasses> m_best{};
    uint64_t m_winningRows = 0;
};

} // namespace

std::string_view winClassKey(WinClass winClass) {
    static constexpr std::array<std::string_view, kWinClasses> kKeys = {"6", "5+B", "5", "4+B",
                                                                        "4", "3+B", "3", "none"};
    return kKeys[index(winClass)];
}

NumberMask rowMask(std::span<const int> numbers) {
    NumberMask mask = 0;
    for (int n : numbers) {
        if (n < 1 || n > kNumbers) {
            return 0;
        }
        mask |= NumberMask{1} << n;
    }
    return numbers.size() == kDrawn && std::popcount(mask) == kDrawn ? mask : 0;
}

SheetOdds sheetOdds(std::span<const NumberMask> rows) {
    std::vector<NumberMask> distinct;
    for (NumberMask row : rows) {
        if (isRowMask(row)) {
            distinct.push_back(row);
        }
    }
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    NumberMask numbers = 0;
    for (NumberMask row : distinct) {
        numbers |= row;
    }
    if (distinct.size() <= kRowsPerWord) {
        return OddsWalk<1>(distinct, numbers).run();
    }
    return OddsWalk<0>(distinct, numbers).run();
}

RandomRowsOdds randomRowsOdds(int rowCount) {
    // For one outcome, the rows that reach each class or a better one: the drawn six; five of
    // them with the bonus; five with any of the 42 other numbers; and so on down to three.
    constexpr std::array<uint64_t, kWinClasses - 1> kRowsReaching = {
        1,
        1 + 6,
        1 + 6 + 6 * 42,
        1 + 6 + 6 * 42 + 15 * 42,
        1 + 6 + 6 * 42 + 15 * 42 + 15 * 861,
        1 + 6 + 6 * 42 + 15 * 42 + 15 * 861 + 20 * 861,
        1 + 6 + 6 * 42 + 15 * 42 + 15 * 861 + 20 * 861 + 20 * 11480,
    };
    constexpr double kAllRows = static_cast<double>(binomial(kNumbers, kDrawn));
    RandomRowsOdds odds;
    const double count = std::max(rowCount, 0);
    double previous = 0;
    for (size_t c = 0; c < kRowsReaching.size(); ++c) {
        const double reaching = static_cast<double>(kRowsReaching[c]);
        double noneReaches = 1;
        for (int i = 0; i < rowCount && noneReaches > 0; ++i) {
            noneReaches *= std::max(0.0, (kAllRows - reaching - i) / (kAllRows - i));
        }
        const double atLeastThis = 1 - noneReaches;
        odds.best[c] = atLeastThis - previous;
        previous = atLeastThis;
    }
    odds.any = previous;
    odds.best[index(WinClass::None)] = 1 - previous;
    odds.expectedWinningRows = count * static_cast<double>(kRowsReaching.back()) / kAllRows;
    return odds;
}

} // namespace tessaro
