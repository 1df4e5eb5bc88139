// Wheels: every wheel of the table keeps its guarantee (checked the plain way) and is no larger
// than the greedy covering, which agrees with a plain greedy; the exact check refuses a broken
// wheel; bad requests; the bounds; sheets, files and the cost.
#include "PlainWheel.h"
#include "Sanitizers.h"
#include "TestSupport.h"

#include "analysis/Wheel.h"
#include "analysis/WheelBounds.h"
#include "model/TipFile.h"
#include "model/TipSheet.h"
#include "model/WheelBuild.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tessaro {
namespace {

// Returns n numbers starting at 1 with the given gap. The default gap of 2 gives 1, 3, 5 and so
// on, so even 20 numbers end at 39, inside 1..49. firstNumbers(9, 5) gives 1, 6, …, 41.
std::vector<int> firstNumbers(int n, int step = 2) {
    std::vector<int> numbers;
    for (int i = 0; i < n; ++i) {
        numbers.push_back(1 + i * step);
    }
    return numbers;
}

// Builds one plain::WheelRow from each wheel row, in order, so the independent checker sees
// exactly the rows that buildWheel chose.
std::vector<plain::WheelRow> plainRows(const Wheel& wheel) {
    return {wheel.rows.begin(), wheel.rows.end()};
}

// Under the sanitizers (a debug build) the largest wheels take minutes: there the sweeps stop
// at fewer numbers; the release build goes through the whole table.
constexpr int kSweepUpTo = test::kUnderSanitizers ? 12 : kWheelMaxNumbers;
constexpr int kPlainGreedyUpTo = test::kUnderSanitizers ? 9 : 11;

// The guarantees of the table in docs/wheels.md.
const std::vector<WheelGuarantee> kTableGuarantees = {{3, 3}, {3, 4}, {3, 5}, {3, 6}, {4, 4},
                                                      {4, 5}, {4, 6}, {5, 5}, {5, 6}};

// For each size and each guarantee of the table, the wheel must be verified, must lie between the
// computed lower bound and the greedy size, and must pass the plain check.
TEST(Wheel, EveryWheelOfTheTableKeepsItsGuaranteeAndIsNoLargerThanGreedy) {
    for (int n = kWheelMinNumbers; n <= kSweepUpTo; ++n) {
        for (WheelGuarantee g : kTableGuarantees) {
            SCOPED_TRACE(std::to_string(n) + " numbers, " + std::to_string(g.hits) + " if " +
                         std::to_string(g.drawn));
            // The third field, false, asks for a covering with the given guarantee; the full-wheel
            // test passes true there instead.
            WheelRequest request{firstNumbers(n), g, false, 0.02};
            Wheel wheel;
            ASSERT_TRUE(buildWheel(request, {}, wheel));
            EXPECT_TRUE(wheel.verified);
            // The greedy size is an upper bound that the built wheel may not exceed, and
            // lowerBound is a floor it cannot go under.
            EXPECT_LE(static_cast<int>(wheel.rows.size()), wheel.greedyRows);
            EXPECT_GE(static_cast<int>(wheel.rows.size()), wheel.lowerBound);
            EXPECT_TRUE(
                plain::plainKeepsGuarantee(wheel.numbers, plainRows(wheel), g.hits, g.drawn));
        }
    }
}

TEST(Wheel, GreedyAgreesWithAPlainGreedy) {
    for (int n = kWheelMinNumbers; n <= kPlainGreedyUpTo; ++n) {
        for (WheelGuarantee g : kTableGuarantees) {
            SCOPED_TRACE(std::to_string(n) + " numbers, " + std::to_string(g.hits) + " if " +
                         std::to_string(g.drawn));
            // greedyWheel takes only the count of numbers and the guarantee, and only its row
            // count is compared with the plain greedy, not the rows themselves.
            EXPECT_EQ(static_cast<int>(greedyWheel(n, g).size()),
                      plain::plainGreedySize(n, g.hits, g.drawn));
        }
    }
}

TEST(Wheel, TheFullWheelHasEveryRowOfSix) {
    // The full wheel is every set of six: C(7,6) = 7, C(8,6) = 28 and C(12,6) = 924 rows, and its
    // guarantee is 6 if 6.
    for (const auto& [n, rows] : {std::pair{7, 7}, std::pair{8, 28}, std::pair{12, 924}}) {
        Wheel wheel;
        ASSERT_TRUE(buildWheel({firstNumbers(n), {}, true}, {}, wheel));
        EXPECT_EQ(static_cast<int>(wheel.rows.size()), rows);
        EXPECT_EQ(wheel.guarantee, (WheelGuarantee{6, 6}));
        EXPECT_TRUE(wheel.verified);
    }
}

TEST(Wheel, TheExactCheckRefusesABrokenWheel) {
    // fullWheel(7) returns the seven six-position masks over positions 0..6.
    std::vector<PositionMask> rows = fullWheel(7);
    EXPECT_TRUE(keepsGuarantee(7, rows, {6, 6}));
    // With one row gone, the six positions of that row are a draw that no row matches completely.
    rows.pop_back();
    EXPECT_FALSE(keepsGuarantee(7, rows, {6, 6})) << "one set of six has no row";
    // Any two different sets of six out of seven share five positions, so each six that is drawn
    // still meets some remaining row in five.
    EXPECT_TRUE(keepsGuarantee(7, rows, {5, 6}));
    // The mask sets positions 0..5. A drawn three that includes position 6 meets the row in at
    // most two, so 3 if 3 fails.
    EXPECT_FALSE(keepsGuarantee(7, {{0b0111111}}, {3, 3})) << "one row misses {4,5,6}+";
    // The mask sets eight bits, and a row must hold exactly six positions.
    EXPECT_FALSE(keepsGuarantee(7, {{0b11111111}}, {1, 1})) << "a row of eight positions";
    // The set bits are positions 7..12, but with n = 7 only positions 0..6 exist.
    EXPECT_FALSE(keepsGuarantee(7, {{0b1111110000000}}, {1, 1})) << "a position beyond n";
}

// Each case must be refused with a message containing its reason. The messages show the allowed
// range of 7 to 20 numbers, each number in 1..49 and no duplicates, hits from 1 up to the drawn
// count, and a drawn count that may not be 7.
TEST(Wheel, ABadRequestIsRefusedWithItsReason) {
    const struct {
        std::vector<int> numbers;
        WheelGuarantee guarantee;
        const char* reason;
    } cases[] = {
        {firstNumbers(6), {3, 3}, "7 bis 20 Zahlen, gewählt sind 6"},
        {firstNumbers(21), {3, 3}, "7 bis 20 Zahlen, gewählt sind 21"},
        {{1, 2, 3, 4, 5, 6, 6}, {3, 3}, "Die Zahl 6 ist doppelt"},
        {{1, 2, 3, 4, 5, 6, 50}, {3, 3}, "Die Zahl 50 liegt nicht zwischen 1 und 49"},
        {{0, 2, 3, 4, 5, 6, 7}, {3, 3}, "Die Zahl 0 liegt nicht"},
        {firstNumbers(9), {4, 3}, "4 Richtige, wenn 3 gezogen werden"},
        {firstNumbers(9), {0, 3}, "0 Richtige"},
        {firstNumbers(9), {3, 7}, "nicht 7"},
    };
    for (const auto& c : cases) {
        Wheel wheel;
        // -1 is a marker value: if it survives, a refused request left the wheel untouched.
        wheel.greedyRows = -1;
        const Status s = buildWheel({c.numbers, c.guarantee, false, 0.01}, {}, wheel);
        ASSERT_FALSE(s) << c.reason;
        EXPECT_NE(s.message().find(c.reason), std::string::npos) << s.message();
        EXPECT_EQ(wheel.greedyRows, -1) << "a refused request leaves the wheel";
    }
}

TEST(Wheel, StoppingKeepsTheBestWheelFoundOrNoneBeforeGreedyEnds) {
    Wheel wheel;
    // A progress callback that returns false stops the build at its first report, before greedy
    // has given any wheel, so the build fails with a message containing "abgebrochen".
    const Status early = buildWheel(
        {firstNumbers(14), {4, 4}, false, 10}, [](const WheelProgress&) { return false; }, wheel);
    EXPECT_FALSE(early);
    EXPECT_NE(early.message().find("abgebrochen"), std::string::npos);

    int reports = 0;
    ASSERT_TRUE(buildWheel(
        {firstNumbers(14), {4, 4}, false, 10},
        [&](const WheelProgress& p) { return p.greedyRows == 0 || ++reports < 3; }, wheel));
    EXPECT_TRUE(wheel.stopped);
    EXPECT_TRUE(wheel.verified);
    EXPECT_LE(static_cast<int>(wheel.rows.size()), wheel.greedyRows);
}

// Each row lists v numbers, row size 6, guarantee t and the expected Schönheim bound.
TEST(WheelBounds, SchoenheimAndThePublishedSizes) {
    const struct {
        int v, t, bound;
    } schoenheim[] = {{7, 5, 6}, {12, 3, 14}, {13, 5, 245}, {10, 4, 19}, {20, 5, 2624}};
    for (const auto& c : schoenheim) {
        EXPECT_EQ(schoenheimBound(c.v, 6, c.t), c.bound) << c.v << "," << c.t;
    }
    // 9 numbers, 4 if 5: C(9,5) = 126 sets, a row meets 45 + 6 = 51 of them.
    EXPECT_EQ(wheelLowerBound(9, {4, 5}), 3);
    for (int n = kWheelMinNumbers; n <= kWheelMaxNumbers; ++n) {
        for (WheelGuarantee g : kTableGuarantees) {
            // publishedWheelSize is empty where the table has no size. Where it has one, that size
            // may not be below the computed lower bound, and it must name its source.
            if (const auto published = publishedWheelSize(n, g)) {
                EXPECT_GE(published->rows, wheelLowerBound(n, g)) << n;
                EXPECT_FALSE(published->source.empty());
            }
        }
    }
}

TEST(WheelSheets, TwelveRowsASheetSavedAsNumberedTipFilesAndPutOnTheSheet) {
    Wheel wheel;
    // With 12 rows to a sheet, 84 rows fill exactly 84 / 12 = 7 sheets.
    ASSERT_TRUE(buildWheel({firstNumbers(9, 5), {}, true}, {}, wheel)); // 84 rows, 7 sheets
    ASSERT_EQ(wheelSheetCount(wheel), 7);
    // The sheet number is padded to the width of the count: 3 of 7 gives "3", and 3 of 12 gives
    // "03".
    EXPECT_EQ(wheelSheetFileName("System", 3, 7), "System-3.qtf");
    EXPECT_EQ(wheelSheetFileName("System", 3, 12), "System-03.qtf");

    test::ScriptedModel model;
    const auto paths = wheelSheetPaths(wheel, model.dir.home(), "System");
    ASSERT_EQ(paths.size(), 7u);
    // Each file carries the given lot number, which is checked on reading each file back.
    ASSERT_TRUE(saveWheelSheets(wheel, paths, "1234567"));
    size_t row = 0;
    for (const std::string& path : paths) {
        ParsedTipFile parsed;
        ASSERT_TRUE(readTipFile(path, parsed));
        EXPECT_EQ(parsed.lotNumber, "1234567");
        // row runs across all files, so together the sheets must hold the wheel's rows in order,
        // kRows to a sheet with kSlots values each, stopping at the wheel's end.
        for (int r = 1; r <= kRows && row < wheel.rows.size(); ++r, ++row) {
            for (int p = 1; p <= kSlots; ++p) {
                EXPECT_EQ(parsed.sheet.value(r, p), wheel.rows[row][static_cast<size_t>(p - 1)]);
            }
        }
    }
    EXPECT_EQ(row, wheel.rows.size());

    MainState& state = model.state;
    // A value placed beforehand in row 12 must be overwritten by the sheet's last row.
    state.sheet.setValue(12, 1, 5);
    ASSERT_TRUE(placeWheelSheet(state, wheel, 7)); // the last sheet: rows 73..84
    for (int p = 1; p <= kSlots; ++p) {
        // Sheet 7 begins at zero-based wheel row 72 and ends at row 83.
        EXPECT_EQ(state.sheet.value(1, p), wheel.rows[72][static_cast<size_t>(p - 1)]);
        EXPECT_EQ(state.sheet.value(12, p), wheel.rows[83][static_cast<size_t>(p - 1)]);
    }
    // Only sheets 1 to 7 exist, so sheet 8 is refused.
    EXPECT_FALSE(placeWheelSheet(state, wheel, 8));
}

// The cost is price times rows, written with a decimal comma and two places. The price may use a
// comma or a dot and may have surrounding spaces; for example "0,5" times 3 gives "1,50". Three
// decimal places, words and an empty price are refused.
TEST(WheelSheets, TheCostAtThePriceOfARow) {
    const struct {
        const char* price;
        size_t rows;
        const char* cost;
    } cases[] = {{"1,00", 20, "20,00"}, {"0,5", 3, "1,50"},    {" 2 ", 7, "14,00"},
                 {"0.75", 4, "3,00"},   {"1,005", 1, nullptr}, {"zwei", 1, nullptr},
                 {"", 1, nullptr}};
    for (const auto& c : cases) {
        std::string cost;
        const Status s = wheelCost(c.price, c.rows, cost);
        EXPECT_EQ(s.ok(), c.cost != nullptr) << c.price;
        if (c.cost != nullptr) {
            EXPECT_EQ(cost, c.cost) << c.price;
        }
    }
}

} // namespace
} // namespace tessaro
