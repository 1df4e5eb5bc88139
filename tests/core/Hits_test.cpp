// The one hit comparison: the bit-mask count the history scans use must equal it on every row
// and record, awkward records included (repeated numbers, a bonus equal to a main number,
// values outside 1..49).
#include "GeneratorFixture.h"
#include "analysis/Hits.h"
#include "history/HistoryIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace tessaro {
namespace {

int expectedHits(const Candidate& row, const DrawRecord& record, bool bonusCounts) {
    std::array<int32_t, 6> tip{};
    std::copy(row.begin(), row.end(), tip.begin());
    const TicketHits h = ticketHits(drawNumbers(record), tip);
    return h.mainHits + (bonusCounts && h.bonusHit ? 1 : 0);
}

TEST(Hits, UnreadablePositionEndsTheComparisonAfterTheFirstMainNumber) {
    const DrawNumbers draw = {0, 5, 6, 7, 8, 9, 10, 11, 3};
    // Positions 0..1 readable: only the first main number (5) is compared with them.
    const TicketHits partial = ticketHits(draw, {5, 6, 0, 0, 0, 0}, 2);
    EXPECT_EQ(partial.mainHits, 1);
    EXPECT_EQ(partial.positionHits, (std::array<uint8_t, 9>{0, 1, 0, 0, 0, 0, 0, 0, 0}));
    const TicketHits full = ticketHits(draw, {5, 6, 1, 2, 3, 11});
    EXPECT_EQ(full.mainHits, 2);
    EXPECT_TRUE(full.bonusHit);
    EXPECT_EQ(full.positionHits, (std::array<uint8_t, 9>{0, 1, 1, 0, 0, 0, 2, 0, 0}));
}

TEST(Hits, ARepeatedTipNumberCountsOnce) {
    const DrawNumbers draw = {0, 7, 8, 9, 10, 11, 12, 5, 3};
    struct Case {
        std::array<int32_t, 6> row;
        int hits;
        bool bonus;
        std::array<uint8_t, 9> treffer;
    };
    const std::vector<Case> cases = {
        {{7, 7, 7, 7, 7, 7}, 1, false, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {{5, 5, 8, 1, 2, 3}, 1, true, {0, 2, 0, 1, 0, 0, 0, 0, 0}},
        {{1, 2, 3, 4, 9, 9}, 1, false, {0, 0, 0, 0, 0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const TicketHits h = ticketHits(draw, c.row);
        EXPECT_EQ(h.mainHits, c.hits);
        EXPECT_EQ(h.bonusHit, c.bonus);
        EXPECT_EQ(h.positionHits, c.treffer);
    }
}

TEST(Hits, BitMaskCountEqualsTheComparison) {
    std::vector<DrawRecord> records = test::fixtureHistory(120);
    // Records a damaged file could hold.
    records.push_back(test::draw(records.back().date + 3, {4, 4, 9, 9, 30, 31}, 4));
    records.push_back(test::draw(records.back().date + 4, {0, 50, 200, 1, 2, 3}, 255));
    std::mt19937 rng(99);
    // Rows as the generator makes them: six different numbers (a repeated tip number counts
    // once in the comparison; the bit mask never sees one).
    std::array<uint8_t, 49> all{};
    std::iota(all.begin(), all.end(), uint8_t{1});
    for (int i = 0; i < 2000; ++i) {
        std::shuffle(all.begin(), all.end(), rng);
        Candidate row{};
        std::copy_n(all.begin(), row.size(), row.begin());
        const DrawRecord& record = records[static_cast<size_t>(i) % records.size()];
        for (const bool bonus : {false, true}) {
            ASSERT_EQ(recordHits(row, record, bonus), expectedHits(row, record, bonus))
                << "case " << i;
        }
    }
}

} // namespace
} // namespace tessaro
