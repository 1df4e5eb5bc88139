// The shape of past draws: the distribution of cross sums and how many primes, odd and even
// numbers the draws held. The bonus takes part in none of them.
#include "model/StatFrame.h"
#include "model/Statistics.h"

#include <algorithm>
#include <optional>

namespace tessaro {

using namespace stats;

namespace {

// Bit n set for each of the 15 primes up to 49.
constexpr uint64_t kPrimeMask = (uint64_t{1} << 2) | (uint64_t{1} << 3) | (uint64_t{1} << 5) |
                                (uint64_t{1} << 7) | (uint64_t{1} << 11) | (uint64_t{1} << 13) |
                                (uint64_t{1} << 17) | (uint64_t{1} << 19) | (uint64_t{1} << 23) |
                                (uint64_t{1} << 29) | (uint64_t{1} << 31) | (uint64_t{1} << 37) |
                                (uint64_t{1} << 41) | (uint64_t{1} << 43) | (uint64_t{1} << 47);

// The six largest main numbers sum to 44+45+46+47+48+49 = 279, so slots 0..279 hold every cross
// sum of valid numbers.
constexpr int kCrossSumSlots = 280;

bool isOdd(int n) {
    return n % 2 != 0;
}
bool isEven(int n) {
    return n % 2 == 0;
}

// One per-draw statistic: the test applied to each main number and the message indexes and
// separator its caption is built from.
struct PerDrawKind {
    bool (*property)(int);
    int firstMessage;
    const char* separator;
    int secondMessage;
};

// Counts, per draw, how many of its six main numbers pass the test (0..6, hence seven counters,
// plotted from x = 0). The caption's share is the passing numbers over all counted numbers: draws
// with 3 and 1 primes give 400 / 12, shown as "33"; without counted draws the share is "-".
Status countPerDraw(MainState& state, const PerDrawKind& kind) {
    BusyCursor busy(*state.host);
    std::array<int32_t, 7> counters{};
    int32_t counted = 0;
    std::optional<DrawRecord> last;
    const Status s = walkCountedDraws(
        state, state.DateTimePicker2.date, StartRule::Exclusive, [&](const DrawRecord& r) {
            ++counted;
            last = r;
            const auto k = std::count_if(r.Numbers.begin(), r.Numbers.end(),
                                         [&](uint8_t n) { return kind.property(n); });
            ++counters[static_cast<size_t>(k)];
        });
    if (!s) {
        return s;
    }
    // Zahl ends holding the last counted draw; when no draw counted it keeps its previous values.
    if (last) {
        loadZahl(state, *last);
    }

    // Sum of k times the draws with k passing numbers, which is the total of passing numbers over
    // the window.
    int64_t total = 0;
    for (size_t k = 0; k < counters.size(); ++k) {
        total += static_cast<int64_t>(k) * counters[k];
    }
    addBars(state.chart, 0, counters);
    fixRangeToBars(state.chart);
    const MessageTable& m = state.messages;
    state.chart.caption = m[kind.firstMessage] + " " + std::to_string(counted) + " " + m[1] +
                          kind.separator +
                          roundedRatioText(static_cast<double>(total * 100), counted * 6.0) + "% " +
                          m[kind.secondMessage] + ".";
    state.showPage(Page::Diagramm);
    return Status::Ok();
}

} // namespace

// The range test keeps the shift below 64, so negative or large values simply count as not prime.
bool isPrime(int n) {
    return n >= 0 && n < 64 && ((kPrimeMask >> n) & 1) != 0;
}

int primzahlen(const std::array<int, 6>& numbers) {
    return static_cast<int>(std::count_if(numbers.begin(), numbers.end(), isPrime));
}

Status SpeedButton9Click(MainState& state) {
    BusyCursor busy(*state.host);
    std::array<int32_t, kCrossSumSlots> counters{};
    // Starts above any stored sum (at most 279) and below it for largest, so smallest > largest
    // afterwards exactly when no sum was stored.
    int smallest = 500;
    int largest = 0;
    int32_t counted = 0;
    double total = 0;
    const Status s = walkCountedDraws(state, state.DateTimePicker2.date, StartRule::Exclusive,
                                      [&](const DrawRecord& r) {
                                          int sum = 0;
                                          for (const uint8_t n : r.Numbers) {
                                              sum += n;
                                          }
                                          ++counted;
                                          total += sum;
                                          // Only a damaged record sums past 279; it must not
                                          // stretch the chart past the counters.
                                          if (sum < kCrossSumSlots) {
                                              ++counters[static_cast<size_t>(sum)];
                                              smallest = std::min(smallest, sum);
                                              largest = std::max(largest, sum);
                                          }
                                      });
    if (!s) {
        return s;
    }
    // Set only after the draw file was read; a read error leaves dfb unchanged.
    state.dfb = state.DateTimePicker1.date;

    // Bars span only the occupied range: sums from 100 to 150 give 51 bars with x starting at 100,
    // zero-height gaps included. With no stored sum no bars are added.
    if (smallest <= largest) {
        addBars(state.chart, smallest,
                std::span(counters).subspan(static_cast<size_t>(smallest),
                                            static_cast<size_t>(largest - smallest + 1)));
    }
    // The range is automatic here, unlike the per-draw charts, which fix it to their bars.
    state.chart.automatic = true;
    const MessageTable& m = state.messages;
    state.chart.caption = m[13] + "     " + m[1] + ": " + std::to_string(counted) + "    " + m[14] +
                          ": " + roundedRatioText(total, counted);
    return Status::Ok();
}

// Each of these three runs the shared per-draw count; only the test, caption messages and
// separator differ.
Status Button9Click(MainState& state) {
    return countPerDraw(state, {isPrime, 44, ". ", 45});
}

Status Button10Click(MainState& state) {
    return countPerDraw(state, {isOdd, 46, ".  ", 47});
}

Status Button11Click(MainState& state) {
    return countPerDraw(state, {isEven, 48, ".  ", 49});
}

} // namespace tessaro
