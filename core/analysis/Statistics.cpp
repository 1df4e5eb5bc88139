// The statistics of the chart page over the draws of the date window.
#include "analysis/Statistics.h"

#include "analysis/StatBars.h"
#include "base/OwnText.h"

#include <algorithm>
#include <bit>

namespace tessaro {

// Number frequency and overdue numbers over the draws of the date window, and the distribution
// of a list of numbers.
using namespace stats;

namespace {

/// "title     Ziehungen: 701    mean: 150.2": a distribution's caption with its draws and the
/// mean of what it counts.
std::string countCaption(const MessageTable& m, Msg title, int32_t counted, Msg mean,
                         double total) {
    return m[title] + "     " + m[Msg::Draws] + ": " + std::to_string(counted) + "    " + m[mean] +
           ": " + roundedRatioText(total, counted);
}

/// Applies f to each of the seven numbers of a draw (six main numbers and bonus) that can index
/// a counter; a damaged record's value above 49 is not counted.
template <class F> void forSevenNumbers(const DrawRecord& r, F&& f) {
    for (const uint8_t n : r.numbers) {
        if (n <= 49) {
            f(n);
        }
    }
    if (r.bonus <= 49) {
        f(r.bonus);
    }
}

} // namespace

StatResult numberFrequency(std::span<const DrawRecord> records, const HistoryWindow& window,
                           const MessageTable& messages) {
    std::array<int32_t, 50> counters{};
    double crossSumTotal = 0;
    const WindowWalk walk =
        walkWindow(records, window, StartRule::Inclusive, [&](const DrawRecord& r, int32_t) {
            forSevenNumbers(r, [&](uint8_t n) { ++counters[n]; });
            int crossSum = 0;
            for (const uint8_t n : r.numbers) {
                crossSum += n;
            }
            crossSumTotal += crossSum;
        });

    StatResult result = windowResult(window, walk);
    plotNumberBars(result.chart, counters);
    result.chart.caption =
        countCaption(messages, Msg::NumberDistribution, walk.counted, Msg::CrossSum, crossSumTotal);
    return result;
}

StatResult overdueNumbers(std::span<const DrawRecord> records, const HistoryWindow& window,
                          const MessageTable& messages) {
    // Instead of adding 1 to every counter per draw, remember the ordinal of the draw that last
    // held each number: the distance to the final ordinal is the overdue count.
    std::array<int32_t, 50> lastSeen{};
    const WindowWalk walk = walkWindow(
        records, window, StartRule::Exclusive, [&](const DrawRecord& r, int32_t ordinal) {
            forSevenNumbers(r, [&](uint8_t n) { lastSeen[n] = ordinal; });
        });

    // A number not drawn in the window shows the number of counted draws plus 1.
    std::array<int32_t, 50> counters{};
    for (size_t n = 0; n < counters.size(); ++n) {
        counters[n] = walk.counted - lastSeen[n] + 1;
    }
    StatResult result = windowResult(window, walk);
    plotNumberBars(result.chart, counters);
    result.chart.caption = messages[Msg::OverdueQuestion];
    return result;
}

StatChart numberDistribution(std::span<const int> numbers, const MessageTable& messages) {
    std::array<int32_t, 50> counters{};
    for (const int n : numbers) {
        if (n >= 0 && n <= 49) {
            ++counters[static_cast<size_t>(n)];
        }
    }
    StatChart chart;
    plotNumberBars(chart, counters);
    chart.caption = messages[Msg::TipDistribution];
    return chart;
}

// Runs of consecutive numbers drawn together: pairs, triples and quadruples. A run counts in a
// draw when all its numbers are among the six main numbers; the bonus never completes one.
using namespace stats;

namespace {

struct GroupKind {
    int size;        ///< numbers per run
    int lastStart;   ///< the highest starting number tested
    int bars;        ///< bars plotted, from starting number 1
    Msg captionWord; ///< the caption word
    bool fixedRange; ///< range fixed to the bars, else automatic
};

constexpr GroupKind kPairs{2, 48, 48, Msg::Pairs, true};
constexpr GroupKind kTriples{3, 47, 47, Msg::Triples, true};
constexpr GroupKind kQuadruples{4, 47, 49, Msg::Quadruples, false};

const GroupKind& kindOf(GroupSize size) {
    switch (size) {
    case GroupSize::Pairs:
        return kPairs;
    case GroupSize::Triples:
        return kTriples;
    case GroupSize::Quadruples:
        break;
    }
    return kQuadruples;
}

/// Bit n set when the run n .. n+size-1 lies wholly in the mask.
uint64_t runStarts(uint64_t mask, int size) {
    uint64_t starts = mask;
    for (int i = 1; i < size; ++i) {
        starts &= mask >> i;
    }
    return starts;
}

std::array<std::string, 6> groupRow(int start, int size) {
    std::array<std::string, 6> row{"0", "0", "0", "0", "0", "0"};
    for (int i = 0; i < size; ++i) {
        row[static_cast<size_t>(i)] = std::to_string(start + i);
    }
    return row;
}

} // namespace

GroupResult numberGroups(std::span<const DrawRecord> records, const HistoryWindow& window,
                         GroupSize size, const MessageTable& messages) {
    const GroupKind& kind = kindOf(size);
    // Starting numbers 1 .. lastStart.
    const uint64_t tested = ((uint64_t{1} << (kind.lastStart + 1)) - 1) & ~uint64_t{1};
    std::array<int32_t, 50> counters{};
    int32_t found = 0;
    const WindowWalk walk =
        walkWindow(records, window, StartRule::Exclusive, [&](const DrawRecord& r, int32_t) {
            for (uint64_t starts = runStarts(numberMask(r), kind.size) & tested; starts != 0;
                 starts &= starts - 1) {
                ++counters[static_cast<size_t>(std::countr_zero(starts))];
                ++found;
            }
        });

    GroupResult result{windowResult(window, walk), groupRow(kind.lastStart, kind.size)};
    StatChart& chart = result.chart;
    addBars(chart, 1, std::span(counters).subspan(1, static_cast<size_t>(kind.bars)));
    if (kind.fixedRange) {
        fixRangeToBars(chart);
    } else {
        chart.automatic = true;
    }
    const MessageTable& m = messages;
    chart.caption = m[Msg::Draws] + ": " + std::to_string(walk.counted) + "     " +
                    m[kind.captionWord] + " " + m[Msg::Found] + " : " + std::to_string(found);
    return result;
}

// The shape of past draws: the distribution of cross sums and how many primes, odd and even
// numbers the draws held. The bonus takes part in none of them.
using namespace stats;

namespace {

// Bit n set for each of the 15 primes up to 49.
constexpr uint64_t kPrimeMask = (uint64_t{1} << 2) | (uint64_t{1} << 3) | (uint64_t{1} << 5) |
                                (uint64_t{1} << 7) | (uint64_t{1} << 11) | (uint64_t{1} << 13) |
                                (uint64_t{1} << 17) | (uint64_t{1} << 19) | (uint64_t{1} << 23) |
                                (uint64_t{1} << 29) | (uint64_t{1} << 31) | (uint64_t{1} << 37) |
                                (uint64_t{1} << 41) | (uint64_t{1} << 43) | (uint64_t{1} << 47);

constexpr int kCrossSumSlots = 280;

bool isOdd(int n) {
    return n % 2 != 0;
}
bool isEven(int n) {
    return n % 2 == 0;
}

struct PerDrawKind {
    bool (*property)(int);
    Msg firstMessage;
    const char* separator;
    Msg secondMessage;
};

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

bool isPrime(int n) {
    return n >= 0 && n < 64 && ((kPrimeMask >> n) & 1) != 0;
}

int countPrimes(const std::array<int, 6>& numbers) {
    return static_cast<int>(std::count_if(numbers.begin(), numbers.end(), isPrime));
}

StatResult crossSums(std::span<const DrawRecord> records, const HistoryWindow& window,
                     const MessageTable& messages) {
    std::array<int32_t, kCrossSumSlots> counters{};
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
    if (smallest <= largest) {
        addBars(result.chart, smallest,
                std::span(counters).subspan(static_cast<size_t>(smallest),
                                            static_cast<size_t>(largest - smallest + 1)));
    }
    result.chart.automatic = true;
    result.chart.caption =
        countCaption(messages, Msg::CrossSumDistribution, walk.counted, Msg::CrossSumMean, total);
    return result;
}

StatResult numbersPerDraw(std::span<const DrawRecord> records, const HistoryWindow& window,
                          PerDrawProperty property, const MessageTable& messages) {
    const PerDrawKind kind = kindOf(property);
    std::array<int32_t, 7> counters{};
    const WindowWalk walk =
        walkWindow(records, window, StartRule::Exclusive, [&](const DrawRecord& r, int32_t) {
            const auto k = std::count_if(r.numbers.begin(), r.numbers.end(),
                                         [&](uint8_t n) { return kind.property(n); });
            ++counters[static_cast<size_t>(k)];
        });

    int64_t total = 0;
    for (size_t k = 0; k < counters.size(); ++k) {
        total += static_cast<int64_t>(k) * counters[k];
    }
    StatResult result = windowResult(window, walk);
    addBars(result.chart, 0, counters);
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

// For how many draws each Superzahl digit has not been drawn.
using namespace stats;

StatResult superzahlOverdue(std::span<const DrawRecord> records, const HistoryWindow& window,
                            const MessageTable& messages) {
    HistoryWindow fromAugust1995 = window;
    fromAugust1995.start = std::max(window.start, dayNumber(1995, 8, 1));
    // Ordinal of the counted draw that last had each digit; 0 = not in the window.
    std::array<int32_t, 10> lastSeen{};
    const WindowWalk walk = walkWindow(records, fromAugust1995, StartRule::Exclusive,
                                       [&](const DrawRecord& r, int32_t ordinal) {
                                           if (r.superDigit <= 9) {
                                               lastSeen[r.superDigit] = ordinal;
                                           }
                                       });

    // A digit never drawn shows the number of counted draws (its counter starts at 0, not 1).
    std::array<int32_t, 10> counters{};
    for (size_t d = 0; d < counters.size(); ++d) {
        counters[d] = lastSeen[d] == 0 ? walk.counted : walk.counted - lastSeen[d] + 1;
    }
    StatResult result = windowResult(fromAugust1995, walk);
    addBars(result.chart, 0, counters);
    fixRangeToBars(result.chart);
    result.chart.caption = messages[Msg::SuperzahlOverdueQuestion];
    // A history brought in without the digit (a CSV of eight columns) stores 0 in every draw;
    // its bars would show one digit drawn every time and all others never. A real history of
    // more than a few draws has other digits, so a file holding nothing but 0 has none.
    const bool anyDigit = std::any_of(records.begin(), records.end(), [](const DrawRecord& r) {
        return r.superDigit >= 1 && r.superDigit <= 9;
    });
    if (!anyDigit && !records.empty()) {
        result.chart.notice = ownText("Die gespeicherten Ziehungen enthalten keine Superzahl.");
    }
    return result;
}

} // namespace tessaro
