// The exact odds of a sheet: one row against the hypergeometric counts, repeated rows, the
// counts against a plain enumeration of every outcome, and the random-rows comparison.
#include "PlainOdds.h"
#include "Sanitizers.h"

#include "analysis/SheetOdds.h"
#include "model/Chances.h"
#include "model/TipSheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace tessaro {
namespace {

using Row = std::array<int, 6>;

std::vector<NumberMask> masks(const std::vector<Row>& rows) {
    std::vector<NumberMask> out;
    for (const Row& row : rows) {
        out.push_back(rowMask(row));
    }
    return out;
}

// One row: six drawn (43 bonus numbers each); five of six with the bonus being the sixth
// (6 x 43 draws, 1 bonus); five without (x 42); four with one of its two others as bonus
// (15 x C(43,2) draws x 2); and so on.
TEST(SheetOdds, OneRowHasTheHypergeometricCounts) {
    const SheetOdds odds = sheetOdds(masks({{4, 9, 17, 23, 38, 41}}));
    const std::array<uint64_t, kWinClasses> expected = {43,      258,     10'836,    27'090,
                                                        555'345, 740'460, 9'872'800, 590'097'256};
    EXPECT_EQ(odds.best, expected);
    EXPECT_EQ(odds.any, 11'206'832u);
    EXPECT_EQ(odds.winningRowOutcomes, 11'206'832u);
    EXPECT_EQ(odds.rows, 1);
    EXPECT_EQ(std::accumulate(odds.best.begin(), odds.best.end(), uint64_t{0}), kDrawOutcomes);
}

TEST(SheetOdds, ARowRepeatedTwelveTimesCountsOnce) {
    const Row row = {1, 2, 3, 4, 5, 6};
    const std::vector<Row> twelve(12, row);
    const SheetOdds once = sheetOdds(masks({row}));
    const SheetOdds repeated = sheetOdds(masks(twelve));
    EXPECT_EQ(repeated.best, once.best);
    EXPECT_EQ(repeated.winningRowOutcomes, once.winningRowOutcomes);
    EXPECT_EQ(repeated.rows, 1);
}

// Sheets chosen to reach every path: rows apart and overlapping, few numbers (draws that meet
// them in fewer than six numbers are counted in bulk) and more than sixteen rows (the hits no
// longer fit one word).
TEST(SheetOdds, AgreesWithAPlainEnumerationOfEveryOutcome) {
    // Seventeen different rows on the numbers 1..13: six in a row around the circle, and four
    // rows of every second number.
    std::vector<Row> many;
    for (int step : {1, 2}) {
        for (int start = 0; start < (step == 1 ? 13 : 4); ++start) {
            Row row{};
            for (int i = 0; i < 6; ++i) {
                row[static_cast<size_t>(i)] = 1 + (start + i * step) % 13;
            }
            many.push_back(row);
        }
    }
    const std::vector<std::pair<const char*, std::vector<Row>>> sheets = {
        {"two rows apart", {{1, 2, 3, 4, 5, 6}, {44, 45, 46, 47, 48, 49}}},
        {"two rows sharing three", {{3, 11, 19, 27, 38, 45}, {3, 11, 19, 30, 31, 32}}},
        {"a wheel on nine numbers", {{1, 2, 3, 4, 5, 6}, {4, 5, 6, 7, 8, 9}, {1, 2, 3, 7, 8, 9}}},
        {"seventeen rows on thirteen numbers", many},
    };
    for (const auto& [name, rows] : sheets) {
        SCOPED_TRACE(name);
        const SheetOdds fast = sheetOdds(masks(rows));
        EXPECT_EQ(std::accumulate(fast.best.begin(), fast.best.end(), uint64_t{0}), kDrawOutcomes);
        // Under the sanitizers the plain enumeration takes minutes per sheet: there the fast
        // count's memory use is what is checked.
        if (test::kUnderSanitizers) {
            continue;
        }
        const plain::PlainOdds reference =
            plain::plainSheetOdds(std::vector<plain::PlainRow>(rows.begin(), rows.end()));
        EXPECT_EQ(fast.best, reference.best);
        EXPECT_EQ(fast.winningRowOutcomes, reference.winningRowOutcomes);
        EXPECT_EQ(fast.any, kDrawOutcomes - reference.best[7]);
    }
}

TEST(SheetOdds, RandomRowsOfOneAreOneRowAndTheMeanCountGrowsWithTheRows) {
    const SheetOdds one = sheetOdds(masks({{1, 2, 3, 4, 5, 6}}));
    const RandomRowsOdds random = randomRowsOdds(1);
    for (size_t c = 0; c < kWinClasses; ++c) {
        EXPECT_NEAR(random.best[c],
                    static_cast<double>(one.best[c]) / static_cast<double>(kDrawOutcomes), 1e-12)
            << winClassKey(static_cast<WinClass>(c));
    }
    EXPECT_NEAR(randomRowsOdds(12).expectedWinningRows, 12 * one.expectedWinningRows(), 1e-12);
    // Different random rows rarely share a winning outcome: the chance of some win is almost
    // that of twelve independent rows, 1 - (1 - p)^12, and below 12 p.
    const double p = random.any;
    EXPECT_NEAR(randomRowsOdds(12).any, 1 - std::pow(1 - p, 12), 1e-6);
    EXPECT_LT(randomRowsOdds(12).any, 12 * p);
}

TEST(SheetChances, OnlyCompleteRowsTakePartAndAnEmptySheetIsRefused) {
    TipSheet sheet;
    for (int p = 1; p <= 6; ++p) {
        sheet.setValue(1, p, p);      // complete
        sheet.setValue(2, p, 10 + p); // complete
    }
    for (int p = 1; p <= 5; ++p) {
        sheet.setValue(3, p, 20 + p); // one slot empty
    }
    for (int p = 1; p <= 6; ++p) {
        sheet.setValue(4, p, p == 6 ? 31 : 30 + p); // 31 typed twice
    }
    EXPECT_EQ(filledRows(sheet), masks({{1, 2, 3, 4, 5, 6}, {11, 12, 13, 14, 15, 16}}));

    OddsReport report;
    const Status empty = oddsOfRows(filledRows(TipSheet{}), report);
    EXPECT_FALSE(empty);
    EXPECT_NE(empty.message().find("keine vollständige Reihe"), std::string::npos);
}

TEST(SheetChances, RatiosAndPercentagesReadTheGermanWay) {
    const struct {
        double chance;
        const char* ratio;
        const char* percent;
    } cases[] = {
        {43.0 / 601'304'088.0, "1 : 13.983.816", "0,0000072 %"},
        {11'206'832.0 / 601'304'088.0, "1 : 53,66", "1,86 %"},
        {0.005, "1 : 200", "0,50 %"},
        {0, "–", "0 %"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(oddsRatioText(c.chance), c.ratio);
        EXPECT_EQ(oddsPercentText(c.chance), c.percent);
    }
}

} // namespace
} // namespace tessaro
