// Plain implementations of the chart statistics, written as directly as their rules read: one
// counter update per number and draw, the ticket check of every run against every draw. The
// cross-check test compares the real statistics with them; the benchmarks time them as baseline.
#pragma once

#include "analysis/GenerationSettings.h"
#include "base/Date.h"
#include "history/DrawRecord.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/MainState.h"
#include "model/TicketCheck.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace tessaro::test::reference {

struct Window {
    DayNumber start = 0;
    DayNumber end = 0;
    bool inclusiveStart = false;
    bool saturday = true;
    bool wednesday = true;
};

/// The window a statistic of the state sees, from the given start date.
inline Window windowOf(const MainState& state, DayNumber start, bool inclusiveStart) {
    return {start, state.window.chosenDatePicker.date, inclusiveStart, state.settings.saturdayDraws,
            state.settings.wednesdayDraws};
}

inline bool counts(const Window& w, DayNumber date) {
    if (date > w.end) {
        return false;
    }
    if (w.inclusiveStart ? date < w.start : date <= w.start) {
        return false;
    }
    const int day = dayOfWeek(date);
    const bool saturdayDraw = day == 7 || day == 1;
    const bool wednesdayDraw = day == 4;
    if (w.saturday && w.wednesday) {
        return true;
    }
    if (w.saturday) {
        return saturdayDraw;
    }
    if (w.wednesday) {
        return wednesdayDraw;
    }
    return false;
}

inline bool isPrime(int n) {
    const std::array<int, 15> primes = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
    return std::find(primes.begin(), primes.end(), n) != primes.end();
}

/// Counters 0..49: how often each number was drawn as main number or bonus.
inline std::vector<int> frequency(const std::vector<DrawRecord>& draws, const Window& w) {
    std::vector<int> counters(50, 0);
    for (const DrawRecord& r : draws) {
        if (counts(w, r.date)) {
            for (int i = 0; i < 6; ++i) {
                counters[r.numbers[static_cast<size_t>(i)]] += 1;
            }
            counters[r.bonus] += 1;
        }
    }
    return counters;
}

/// Counters 0..49: all start at 1; each draw adds 1 to all, then sets its seven numbers to 1.
inline std::vector<int> overdue(const std::vector<DrawRecord>& draws, const Window& w) {
    std::vector<int> counters(50, 1);
    for (const DrawRecord& r : draws) {
        if (counts(w, r.date)) {
            for (int& c : counters) {
                c += 1;
            }
            for (int i = 0; i < 6; ++i) {
                counters[r.numbers[static_cast<size_t>(i)]] = 1;
            }
            counters[r.bonus] = 1;
        }
    }
    return counters;
}

/// Counters 0..49 of runs of `size` numbers starting at 1..lastStart, found by loading each
/// draw into currentNumbers and running the ticket check for every run. Leaves currentNumbers and
/// the check results as the last check left them.
inline std::vector<int> groups(MainState& state, const std::vector<DrawRecord>& draws,
                               const Window& w, int size, int lastStart) {
    std::vector<int> counters(50, 0);
    for (const DrawRecord& r : draws) {
        if (!counts(w, r.date)) {
            continue;
        }
        for (int i = 0; i < 6; ++i) {
            state.draw.numbers[static_cast<size_t>(i + 1)] = r.numbers[static_cast<size_t>(i)];
        }
        state.draw.numbers[7] = r.bonus;
        state.draw.numbers[8] = r.superDigit;
        for (int n = 1; n <= lastStart; ++n) {
            std::array<std::string, 6> row{"0", "0", "0", "0", "0", "0"};
            for (int i = 0; i < size; ++i) {
                row[static_cast<size_t>(i)] = std::to_string(n + i);
            }
            checkTipTexts(state, row);
            if (state.draw.mainHits == size) {
                counters[static_cast<size_t>(n)] += 1;
            }
        }
    }
    return counters;
}

/// Counters 0..279 of the sums of the six main numbers.
inline std::vector<int> crossSums(const std::vector<DrawRecord>& draws, const Window& w) {
    std::vector<int> counters(280, 0);
    for (const DrawRecord& r : draws) {
        if (counts(w, r.date)) {
            int sum = 0;
            for (int i = 0; i < 6; ++i) {
                sum += r.numbers[static_cast<size_t>(i)];
            }
            counters[static_cast<size_t>(sum)] += 1;
        }
    }
    return counters;
}

/// Counters 0..6: how many draws held k main numbers with the property.
inline std::vector<int> perDraw(const std::vector<DrawRecord>& draws, const Window& w,
                                bool (*property)(int)) {
    std::vector<int> counters(7, 0);
    for (const DrawRecord& r : draws) {
        if (counts(w, r.date)) {
            int k = 0;
            for (int i = 0; i < 6; ++i) {
                if (property(r.numbers[static_cast<size_t>(i)])) {
                    k += 1;
                }
            }
            counters[static_cast<size_t>(k)] += 1;
        }
    }
    return counters;
}

/// Counters 0..9: all start at 0; each draw adds 1 to all, then sets its Superzahl to 1.
inline std::vector<int> superzahl(const std::vector<DrawRecord>& draws, const Window& w) {
    std::vector<int> counters(10, 0);
    for (const DrawRecord& r : draws) {
        if (counts(w, r.date)) {
            for (int& c : counters) {
                c += 1;
            }
            counters[r.superDigit] = 1;
        }
    }
    return counters;
}

/// A plausible history: draws on Wednesdays and Saturdays (now and then on another day or twice
/// on one date), six different numbers 1..49 in drawn order, a bonus apart from them and a
/// Superzahl digit, from a fixed seed. drawsPerDate > 1 packs long histories into the years
/// the calendar covers (up to 9999).
inline std::vector<DrawRecord> generatedHistory(size_t count, DayNumber firstDate,
                                                uint32_t seed = 1, size_t drawsPerDate = 1) {
    uint32_t state = seed;
    auto next = [&state](uint32_t n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((uint64_t{state} * n) >> 32);
    };
    std::vector<DrawRecord> draws;
    draws.reserve(count);
    DayNumber date = firstDate;
    for (size_t i = 0; i < count; ++i) {
        DrawRecord r;
        r.date = date;
        std::array<bool, 50> used{};
        for (size_t k = 0; k < 7; ++k) {
            int n = 0;
            do {
                n = 1 + next(49);
            } while (used[static_cast<size_t>(n)]);
            used[static_cast<size_t>(n)] = true;
            if (k < 6) {
                r.numbers[k] = static_cast<uint8_t>(n);
            } else {
                r.bonus = static_cast<uint8_t>(n);
            }
        }
        r.superDigit = static_cast<uint8_t>(next(10));
        draws.push_back(r);
        if ((i + 1) % drawsPerDate != 0) {
            continue;
        }
        // Mostly on to the next Wednesday or Saturday; sometimes the next day or the same date.
        const int roll = next(20);
        if (roll == 1) {
            date += 1;
        } else if (roll > 1) {
            for (int step = 0; step < 7; ++step) {
                date += 1;
                if (dayOfWeek(date) == 4 || dayOfWeek(date) == 7) {
                    break;
                }
            }
        }
    }
    return draws;
}

} // namespace tessaro::test::reference
