// The one hit comparison: the bit-mask count the history scans use must equal it on every row
// and record, awkward records included (repeated numbers, a bonus equal to a main number,
// values outside 1..49).
#include "GeneratorFixture.h"
#include "analysis/Hits.h"
#include "history/HistoryIndex.h"

#include <gtest/gtest.h>

#include <random>

namespace tessaro {
namespace {

int expectedHits(const Candidate& row, const DrawRecord& record, bool bonusCounts) {
    std::array<int32_t, 6> tip{};
    std::copy(row.begin(), row.end(), tip.begin());
    const TicketHits h = ticketHits(drawNumbers(record), tip);
    return h.Gewinn + (bonusCounts && h.Zusatz ? 1 : 0);
}

TEST(Hits, UnreadablePositionEndsTheComparisonAfterTheFirstMainNumber) {
    const DrawNumbers draw = {0, 5, 6, 7, 8, 9, 10, 11, 3};
    // Positions 0..1 readable: only the first main number (5) is compared with them.
    const TicketHits partial = ticketHits(draw, {5, 6, 0, 0, 0, 0}, 2);
    EXPECT_EQ(partial.Gewinn, 1);
    EXPECT_EQ(partial.Treffer, (std::array<uint8_t, 9>{0, 1, 0, 0, 0, 0, 0, 0, 0}));
    const TicketHits full = ticketHits(draw, {5, 6, 1, 2, 3, 11});
    EXPECT_EQ(full.Gewinn, 2);
    EXPECT_TRUE(full.Zusatz);
    EXPECT_EQ(full.Treffer, (std::array<uint8_t, 9>{0, 1, 1, 0, 0, 0, 2, 0, 0}));
}

TEST(Hits, BitMaskCountEqualsTheComparison) {
    std::vector<DrawRecord> records = test::fixtureHistory(120);
    // Records a damaged file could hold.
    records.push_back(test::draw(records.back().Date + 3, {4, 4, 9, 9, 30, 31}, 4));
    records.push_back(test::draw(records.back().Date + 4, {0, 50, 200, 1, 2, 3}, 255));
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> number(1, 49);
    for (int i = 0; i < 2000; ++i) {
        Candidate row{};
        for (auto& v : row) {
            v = static_cast<uint8_t>(number(rng));
        }
        const DrawRecord& record = records[static_cast<size_t>(i) % records.size()];
        for (const bool bonus : {false, true}) {
            ASSERT_EQ(recordHits(row, record, bonus), expectedHits(row, record, bonus))
                << "case " << i;
        }
    }
}

} // namespace
} // namespace tessaro
