// The exact odds of a set of tip rows: over every possible draw (each of the 13,983,816 sets of
// six numbers with each of the 43 bonus numbers left, 601,304,088 outcomes) how often the rows'
// best class is 6, 5 + bonus, 5, 4 + bonus, 4, 3 + bonus, 3 or nothing. Counted exactly, not
// sampled, with the numbers of a row as bits of a 64-bit mask.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tessaro {

/// A row's numbers as bits: bit n stands for number n (1..49).
using NumberMask = uint64_t;

/// The winning classes from the best down; a row's class is its hits and, below six hits,
/// whether the bonus number is one of its other numbers.
enum class WinClass { Six, FiveBonus, Five, FourBonus, Four, ThreeBonus, Three, None };
inline constexpr size_t kWinClasses = 8;

/// Every outcome of one draw: 13,983,816 sets of six times 43 bonus numbers.
inline constexpr uint64_t kDrawOutcomes = 601'304'088;

/// The class's short name as the command line writes it: "6", "5+B", ... "3", "none".
std::string_view winClassKey(WinClass winClass);

/// The mask of six numbers 1..49; 0 unless they are six different numbers in range.
NumberMask rowMask(std::span<const int> numbers);

struct SheetOdds {
    /// Outcomes whose best class over the rows is the class, indexed by WinClass.
    std::array<uint64_t, kWinClasses> best{};
    /// Outcomes where at least one row wins (reaches three hits).
    uint64_t any = 0;
    /// Winning rows summed over every outcome: the mean number of winning rows per draw is
    /// this over kDrawOutcomes.
    uint64_t winningRowOutcomes = 0;
    /// Different rows counted (a repeated row counts once).
    int rows = 0;

    double expectedWinningRows() const {
        return static_cast<double>(winningRowOutcomes) / static_cast<double>(kDrawOutcomes);
    }
};

/// The exact odds of the rows (masks of six numbers; repeated rows count once). Enumerates the
/// draws that meet the rows' numbers; every draw outside them is counted in one step.
SheetOdds sheetOdds(std::span<const NumberMask> rows);

/// The same figures for as many different rows drawn at random, as probabilities: the mean over
/// every set of rowCount different rows, exactly (for a fixed outcome the number of rows that
/// reach a class is the same for every outcome, so the chance that none of rowCount rows drawn
/// without repetition reaches it is a ratio of binomials).
struct RandomRowsOdds {
    std::array<double, kWinClasses> best{}; ///< chance of each best class
    double any = 0;                         ///< chance that some row wins
    double expectedWinningRows = 0;         ///< rowCount times the chance of one row
};
RandomRowsOdds randomRowsOdds(int rowCount);

} // namespace tessaro
