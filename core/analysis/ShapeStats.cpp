// The shape of past draws: the distribution of cross sums and how many primes, odd and even
// numbers the draws held. The bonus takes part in none of them.
#include "analysis/StatBars.h"
#include "analysis/Statistics.h"
#include "base/OwnText.h"

#include <algorithm>

namespace tessaro {

using namespace stats;

namespace {

// Bit n set for each of the 15 primes up to 49.
constexpr uint64_t kPrimeMask = (uint64_t{1} << 2) | (uint64_t{1} << 3) | (uint64_t{1} << 5) |
                                (uint64_t{1} << 7) | (uint64_t{1} << 11) | (uint64_t{1} << 13) |
                                (uint64_t{1} << 17) | (uint64_t{1} << 19) | (uint64_t{1} << 23) |
                                (uint64_t{1} << 29) | (uint64_t{1} << 31) | (uint64_t{1} << 37) |
                                (uint64_t{1} << 41) | (uint64_t{1} << 43) | (uint64_t{1} << 47);

// Room for the cross sums 0..279. The largest sum six different numbers up to 49 can reach is 44 +
// 45 + 46 + 47 + 48 + 49 = 279.
constexpr int kCrossSumSlots = 280;

bool isOdd(int n) {
    return n % 2 != 0;
}
bool isEven(int n) {
    return n % 2 == 0;
}

// What one per-draw statistic counts, and the two table messages with the separator that frame its
// caption.
struct PerDrawKind {
    bool (*property)(int);
    Msg firstMessage;
    const char* separator;
    Msg secondMessage;
};

// Even has no return inside the switch: it and any value other than Prime or Odd reach the even
// kind after it.
PerDrawKind kindOf(PerDrawProperty property) {
    switch (property) {
    case PerDrawProperty::Prime:
        return {isPrime, Msg::PrimesPerDraw, ". ", Msg::WerePrimes};
    case PerDrawProperty::Odd:
        return {isOdd, Msg::OddPerDraw, ".  ", Msg::WereOdd};
    case PerDrawProperty::Even:
        break;
    }
    return {isEven, Msg::EvenPerDraw, ".  ", Msg::WereEven};
}

} // namespace

// The range test comes before the shift, because shifting a 64-bit value by 64 or more is
// undefined. Negative values and values of 64 or more are never prime here.
bool isPrime(int n) {
    return n >= 0 && n < 64 && ((kPrimeMask >> n) & 1) != 0;
}

int countPrimes(const std::array<int, 6>& numbers) {
    return static_cast<int>(std::count_if(numbers.begin(), numbers.end(), isPrime));
}

// Sums each counted draw's numbers. The mean in the caption divides the total of every counted sum
// by walk.counted, while the bars hold only the sums that fit the counters.
StatResult crossSums(std::span<const DrawRecord> records, const HistoryWindow& window,
                     const MessageTable& messages) {
    std::array<int32_t, kCrossSumSlots> counters{};
    // Starts above any slot, so when no sum lands in the counters smallest stays above largest and
    // no bars are drawn.
    int smallest = 500;
    int largest = 0;
    double total = 0;
    const WindowWalk walk =
        walkWindow(records, window, StartRule::Exclusive, [&](const DrawRecord& r, int32_t) {
            int sum = 0;
            for (const uint8_t n : r.numbers) {
                sum += n;
            }
            total += sum;
            // Only a damaged record sums past 279; it must not stretch the chart past the
            // counters.
            if (sum < kCrossSumSlots) {
                ++counters[static_cast<size_t>(sum)];
                smallest = std::min(smallest, sum);
                largest = std::max(largest, sum);
            }
        });

    StatResult result = windowResult(window, walk);
    // The bars run from the smallest to the largest sum seen, gaps included. Sums from 120 to 200
    // give 81 bars, the first at x = 120.
    if (smallest <= largest) {
        addBars(result.chart, smallest,
                std::span(counters).subspan(static_cast<size_t>(smallest),
                                            static_cast<size_t>(largest - smallest + 1)));
    }
    // The cross-sum chart keeps an automatic range, unlike the per-draw charts, whose range is
    // fixed to the bars.
    result.chart.automatic = true;
    const MessageTable& m = messages;
    result.chart.caption = m[Msg::CrossSumDistribution] + "     " + m[Msg::Draws] + ": " +
                           std::to_string(walk.counted) + "    " + m[Msg::CrossSumMean] + ": " +
                           roundedRatioText(total, walk.counted);
    return result;
}

StatResult numbersPerDraw(std::span<const DrawRecord> records, const HistoryWindow& window,
                          PerDrawProperty property, const MessageTable& messages) {
    const PerDrawKind kind = kindOf(property);
    // One counter for each possible count k of matching numbers in a draw, 0 to 6.
    std::array<int32_t, 7> counters{};
    const WindowWalk walk =
        walkWindow(records, window, StartRule::Exclusive, [&](const DrawRecord& r, int32_t) {
            const auto k = std::count_if(r.numbers.begin(), r.numbers.end(),
                                         [&](uint8_t n) { return kind.property(n); });
            ++counters[static_cast<size_t>(k)];
        });

    // The total is the number of matching numbers over all draws. The percent is total * 100 over
    // counted * 6: 10 draws holding 22 primes give 2200 / 60 = 36.67, written as 37.
    int64_t total = 0;
    for (size_t k = 0; k < counters.size(); ++k) {
        total += static_cast<int64_t>(k) * counters[k];
    }
    StatResult result = windowResult(window, walk);
    addBars(result.chart, 0, counters);
    // Turns off the automatic range and pins it to the lowest and highest bar.
    fixRangeToBars(result.chart);
    const MessageTable& m = messages;
    // One sentence whose frame each language words: the count's form and the percent sign's
    // place differ between languages, the two messages stay the table's.
    result.chart.caption =
        ownText("%1 {%2|%2 Ziehung|%2 Ziehungen}%3%4% %5.",
                {m[kind.firstMessage], std::to_string(walk.counted), kind.separator,
                 roundedRatioText(static_cast<double>(total * 100), walk.counted * 6.0),
                 m[kind.secondMessage]});
    return result;
}

} // namespace tessaro
