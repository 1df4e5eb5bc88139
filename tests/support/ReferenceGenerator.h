// A plain generation run, written step by step as the run is described and without any of the
// fast paths: every history test reads the draw file again and compares through the string
// Zettelcheck. Tests and benchmarks run it beside Label28Click and demand the same results.
#pragma once

#include "model/Evaluation.h"
#include "model/TicketCheck.h"
#include "history/HistoryFilter.h"
#include "model/Navigator.h"
#include "model/PoolBuilder.h"
#include "model/MainState.h"
#include "model/SheetOperations.h"
#include "model/Statistics.h"

#include <array>
#include <string>
#include <vector>

// The plain run indexes its arrays with the int counters of the loops it follows.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-conversion"

namespace tessaro::test::reference {

using Row = std::array<int, 6>;

// Gives each number its decimal text, the form the string check Zettelcheck takes.
inline std::array<std::string, 6> texts(const Row& row) {
    std::array<std::string, 6> t;
    for (int k = 0; k < 6; ++k) {
        t[k] = std::to_string(row[k]);
    }
    return t;
}

/// Hits of the row in the draw now held in Zahl: Gewinn, plus one for the bonus with CheckBox35.
inline int hits(MainState& state, const Row& row) {
    // The check leaves its result in Gewinn and Zusatz, which are read right after it.
    Zettelcheck(state, texts(row));
    int h = state.Gewinn;
    if (state.settings.CheckBox35 && state.Zusatz) {
        h = h + 1;
    }
    return h;
}

/// Reads the draw file and compares the row with every record dated after `after` and up to dfb;
/// false at the first record with `limit` or more hits.
inline bool noDrawReaches(MainState& state, const Row& row, double after, int limit) {
    // The file is read anew on every call, and the read status is ignored. An empty record list
    // returns true.
    std::vector<DrawRecord> records;
    (void)state.drawFile().readAll(records);
    for (const DrawRecord& rec : records) {
        // The window is open at after and closed at dfb. passesWeekday then filters the dates by
        // CheckBox16 and CheckBox17.
        if (rec.Date > after && rec.Date <= state.dfb &&
            passesWeekday(rec.Date, state.settings.CheckBox16, state.settings.CheckBox17,
                          WeekdayRule::Standard)) {
            // Each record is loaded into Datum1 and Zahl[1..8]: six numbers, the bonus at 7 and
            // the super digit at 8. The state therefore keeps the last record compared, including
            // the one that stopped the loop.
            state.Datum1 = rec.Date;
            for (int i = 0; i < 6; ++i) {
                state.Zahl[i + 1] = rec.Numbers[i];
            }
            state.Zahl[7] = rec.Bonus;
            state.Zahl[8] = rec.SuperDigit;
            if (hits(state, row) >= limit) {
                return false;
            }
        }
    }
    return true;
}

inline void emptyChart(MainState& state) {
    state.series2Active = true;
    state.series1Active = false;
    state.chart.points.clear();
}

// Sets dfb to DateTimePicker1 and looks back Ziehzahl/2 weeks. For example, Ziehzahl 10 gives
// start = dfb - 35 days. Returns true when no draw in that window has Gewinner or more hits.
inline bool dreierodervierer(MainState& state, const Row& row, int Gewinner, int Ziehzahl) {
    emptyChart(state);
    state.dfb = state.DateTimePicker1.date;
    double start = state.dfb - (Ziehzahl / 2.0) * 7.0;
    return noDrawReaches(state, row, start, Gewinner);
}

// Compares the row against the draws after DateTimePicker2, up to whatever dfb holds; in accept,
// that is the date the dreierodervierer call set. It fails at UpDown6 or more hits and overwrites
// aktDatum on the way.
inline bool Secheroderfuenfer(MainState& state, const Row& row) {
    int limit = state.settings.UpDown6;
    emptyChart(state);
    state.aktDatum = state.DateTimePicker2.date;
    return noDrawReaches(state, row, state.aktDatum, limit);
}

// Counts equal pairs across the two rows. With six distinct values per row, this is the number of
// shared values, 0..6.
inline int overlap(const Row& a, const Row& b) {
    int o = 0;
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            if (a[i] == b[j]) {
                o = o + 1;
            }
        }
    }
    return o;
}

// Compares against the first six draw values, or the first seven with CheckBox35. zahl puts
// Zahl[1..8] at draw[0..7], so index 6 is the bonus.
inline int matches(const GenerationSettings& s, const Row& c, const RecentDraws::Values& draw) {
    int f = s.CheckBox35 ? 7 : 6;
    int m = 0;
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < f; ++j) {
            if (c[i] == draw[j]) {
                m = m + 1;
            }
        }
    }
    return m;
}

// Tests the candidate against the rules in order and returns false at the first one that fails.
// Only with CheckBox28 set does it reach the history tests, which read the draw file and change
// Zahl, Datum1, dfb, aktDatum and the chart.
inline bool accept(MainState& state, const Row& c, int crossSum, const std::vector<Row>& earlier,
                   const RecentDraws& recent) {
    const GenerationSettings& s = state.settings;
    // 1. overlap with the earlier rows
    if (!earlier.empty()) {
        // The starting values are the bounds of overlap, so the first earlier row sets both.
        int largest = 0;
        int smallest = 6;
        for (const Row& b : earlier) {
            int o = overlap(c, b);
            if (o > largest) {
                largest = o;
            }
            if (o < smallest) {
                smallest = o;
            }
            // With CheckBox27, every earlier row must share between UpDown9 and UpDown3 numbers.
            // For example, with UpDown3 2 and UpDown9 0, sharing three numbers with any row
            // rejects the candidate.
            if (s.CheckBox27 && (o > s.UpDown3 || o < s.UpDown9)) {
                return false;
            }
        }
        // CheckBox3 only asks that some earlier row shares at most UpDown3 numbers; CheckBox24
        // asks that some row shares at least UpDown9.
        if (s.CheckBox3 && smallest > s.UpDown3) {
            return false;
        }
        if (s.CheckBox24 && largest < s.UpDown9) {
            return false;
        }
    }
    // 2. forced pair
    if (s.CheckBox8) {
        bool pair = false;
        // Looks for two consecutive values next to each other in the sorted row, such as 12 13.
        for (int k = 0; k < 5; ++k) {
            if (c[k] + 1 == c[k + 1]) {
                pair = true;
            }
        }
        if (!pair) {
            return false;
        }
    }
    // 3. no run of three
    if (s.CheckBox18) {
        // Any three consecutive values next to each other, such as 7 8 9, reject the row.
        for (int k = 0; k < 4; ++k) {
            if (c[k] + 1 == c[k + 1] && c[k + 1] + 1 == c[k + 2]) {
                return false;
            }
        }
    }
    // 4. cross sum
    if (crossSum < s.UpDown1 || crossSum > s.UpDown2) {
        return false;
    }
    // 5. to 7. the last draws
    if (matches(s, c, recent.draws[0]) > s.UpDown4 && s.UpDown4 > 0 && s.CheckBox4) {
        // A limit of 0 switches each of these three match checks off; otherwise, more matches than
        // the limit rejects.
        return false;
    }
    if (s.CheckBox5 && s.UpDown5 > 0 && matches(s, c, recent.draws[1]) > s.UpDown5) {
        return false;
    }
    if (s.CheckBox23 && s.UpDown11 > 0 && matches(s, c, recent.draws[2]) > s.UpDown11) {
        return false;
    }
    // 8., 9. even and odd
    int even = 0;
    for (int k = 0; k < 6; ++k) {
        if (c[k] % 2 == 0) {
            even = even + 1;
        }
    }
    if (s.CheckBox25 && even < s.UpDown15) {
        return false;
    }
    // 6 - even is the count of odd numbers.
    if (s.CheckBox26 && 6 - even < s.UpDown16) {
        return false;
    }
    // 10. to 14.
    if (!s.CheckBox28) {
        return true;
    }
    // The first window test runs whenever CheckBox28 is set, the second only with CheckBox34. Each
    // uses its own hit limit and draw count.
    if (!dreierodervierer(state, c, s.UpDown17, s.UpDown18)) {
        return false;
    }
    if (s.CheckBox34 && !dreierodervierer(state, c, s.UpDown20, s.UpDown21)) {
        return false;
    }
    if (s.CheckBox9 && !Secheroderfuenfer(state, c)) {
        return false;
    }
    if (s.CheckBox22 && primzahlen(c) < s.UpDown10) {
        return false;
    }
    return true;
}

// Exchange sort into ascending order. Zeros of an empty row stay in front.
inline void sortRow(Row& c) {
    for (int i = 0; i < 6; ++i) {
        for (int j = i; j < 6; ++j) {
            if (c[i] > c[j]) {
                int t = c[i];
                c[i] = c[j];
                c[j] = t;
            }
        }
    }
}

// Copies Zahl[1..8] into values 0..7, keeping only the low byte of each.
inline RecentDraws::Values zahl(const MainState& state) {
    RecentDraws::Values v{};
    for (int i = 0; i < 8; ++i) {
        v[i] = static_cast<uint8_t>(state.Zahl[i + 1]);
    }
    return v;
}

/// The generation run, step by step.
inline Status Label28Click(MainState& state) {
    // 1., 2. start or stop
    if (state.runActive) {
        // While a run is active, processEvents inside the loop can deliver this click. Clearing
        // the caption and setting the stop flag both end the attempt loop of the running call.
        state.calcCaption = "";
        state.runStopRequested = true;
        return Status::Ok();
    }
    // The caption doubles as a run marker: the attempt loop keeps going only while it still equals
    // message 16.
    std::string savedCaption = state.calcCaption;
    state.calcCaption = state.messages.get(16);
    state.runActive = true;
    state.runStopRequested = false;

    // 3. preparation
    state.sortieren = false;
    // UpDown7 counts thousands of attempts; for example, 50 gives LaufMax 50000.
    state.LaufMax = state.settings.UpDown7 * 1000;
    // These four settings may be relaxed during the run and are restored after the last row.
    bool savedCheckBox8 = state.settings.CheckBox8;
    int savedUpDown4 = state.settings.UpDown4;
    int savedUpDown5 = state.settings.UpDown5;
    int savedUpDown6 = state.settings.UpDown6;
    state.host->setBusy(true);
    // The date is saved so it can be set back after the three SpeedButton calls that read the
    // recent draws.
    double savedDate = state.DateTimePicker1.date;

    // 4. recent draws
    RecentDraws recent;
    (void)SpeedButton5Click(state);
    recent.draws[0] = zahl(state);
    (void)SpeedButton6Click(state);
    recent.draws[1] = zahl(state);
    (void)SpeedButton6Click(state);
    recent.draws[2] = zahl(state);
    (void)state.DateTimePicker1.set(savedDate);
    (void)SpeedButton5Click(state);

    // 5., 6. clear, build the pool
    SpeedButton11Click(state);
    NumberPool pool;
    PoolOutcome outcome = PoolOutcome::Ready;
    // Settings are still untouched here, so only the start state is undone. An abandoned pool with
    // a successful build returns that successful status.
    Status built = buildNumberPool(state, History(), recent, pool, outcome);
    if (!built || outcome == PoolOutcome::Abandoned) {
        state.calcCaption = savedCaption;
        state.sortieren = true;
        state.runActive = false;
        state.host->setBusy(false);
        return built;
    }
    // 7., 8.
    state.setStatus(1, state.messages.get(23));
    state.showPage(Page::Lottotipp);
    state.runCounter = 0;

    // Counts the distinct nonzero values in slots 0..last. Fewer than six cannot fill a row, and
    // every row that is not locked then stays empty.
    std::array<bool, 50> inPool{};
    int different = 0;
    for (int i = 0; i <= pool.last; ++i) {
        int v = pool.slots[i];
        if (v != 0 && !inPool[v]) {
            inPool[v] = true;
            different = different + 1;
        }
    }
    bool poolTooSmall = different < 6;

    // Holds each finished row, empty or locked ones included, so that later rows are tested
    // against all rows before them.
    std::vector<Row> stored(12, Row{});
    bool relaxedHalf = false;
    bool relaxed20000 = false;
    bool relaxed10000 = false;
    bool relaxed5000 = false;
    for (int r = 1; r <= 12; ++r) {
        // 9.
        Row c{};
        int position = 1;
        if (state.sheet.row(r).locked) {
            // 10.
            for (int p = 1; p <= 6; ++p) {
                c[p - 1] = state.sheet.value(r, p);
            }
        } else {
            // 11.
            bool computed = r == 1 || (state.runCounter < state.LaufMax && !poolTooSmall &&
                                       r <= state.settings.UpDown8);
            // 12.
            while (computed && position < 7 && state.runCounter < state.LaufMax && !poolTooSmall &&
                   state.calcCaption == state.messages.get(16) && !state.runStopRequested) {
                // Each pass is one attempt and counts against LaufMax, and the counter runs on
                // across rows. Rows after UpDown8, except row 1, never enter the loop and end up
                // empty.
                state.host->processEvents();
                state.runCounter = state.runCounter + 1;
                // Each relaxation fires once, at an exact count. With LaufMax 50000, the forced
                // pair is dropped at attempt 25000; from row 3 on, UpDown6 becomes 6 at 30000 and
                // the match limits change at 40000 and 45000. With LaufMax below 20000, the
                // negative targets are never reached.
                if (!relaxedHalf && state.runCounter == state.LaufMax / 2.0) {
                    relaxedHalf = true;
                    state.settings.CheckBox8 = false;
                }
                if (r >= 3 && !relaxed20000 && state.runCounter == state.LaufMax - 20000) {
                    relaxed20000 = true;
                    state.settings.UpDown6 = 6;
                }
                if (r >= 3 && !relaxed10000 && state.runCounter == state.LaufMax - 10000) {
                    relaxed10000 = true;
                    state.settings.UpDown5 = 2;
                    state.settings.UpDown4 = 1;
                }
                if (r >= 3 && !relaxed5000 && state.runCounter == state.LaufMax - 5000) {
                    relaxed5000 = true;
                    state.settings.UpDown5 = 3;
                    state.settings.UpDown4 = 2;
                }
                // Draws pool slots until all six positions are filled. A zero slot or a value
                // already in the row is discarded, and the same position is drawn again.
                while (c[5] == 0) {
                    int v = pool.slots[state.random.next(static_cast<uint32_t>(pool.last + 1))];
                    c[position - 1] = v;
                    bool repeated = false;
                    for (int k = 1; k < position; ++k) {
                        if (c[k - 1] == v) {
                            repeated = true;
                        }
                    }
                    if (v == 0 || repeated) {
                        c[position - 1] = 0;
                    } else {
                        position = position + 1;
                    }
                }
                // Taken before sorting, which does not change the sum.
                int crossSum = c[0] + c[1] + c[2] + c[3] + c[4] + c[5];
                sortRow(c);
                std::string qs = "  QS: ";
                if (r == 2 || r == 4) {
                    qs = "   QS: ";
                }
                if (r == 3) {
                    qs = "    QS: ";
                }
                state.setStatus(1, std::to_string(r) + "." + state.messages.get(24) + ":  " +
                                       std::to_string(c[0]) + " " + std::to_string(c[1]) + "  " +
                                       std::to_string(c[2]) + "  " + std::to_string(c[3]) + "  " +
                                       std::to_string(c[4]) + "  " + std::to_string(c[5]) + qs +
                                       std::to_string(crossSum));
                if (r >= 2) {
                    state.host->repaint();
                }
                // Only the rows before r are compared, rebuilt from stored on each pass.
                std::vector<Row> earlier(stored.begin(), stored.begin() + (r - 1));
                // A rejected candidate goes back to an empty row at position 1, so the next pass
                // draws all six values anew.
                if (!accept(state, c, crossSum, earlier, recent)) {
                    c = Row{};
                    position = 1;
                }
            }
            // 13.
            if (state.runCounter >= state.LaufMax || poolTooSmall) {
                c = Row{};
            }
            // 14.
            sortRow(c);
            // Stored as text; an empty row gets "0".
            state.sheet.row(r).crossSum = std::to_string(c[0] + c[1] + c[2] + c[3] + c[4] + c[5]);
        }
        // 15.
        for (int p = 1; p <= 6; ++p) {
            // Locked rows are written back with the values they were read from.
            state.sheet.setValue(r, p, c[p - 1]);
        }
        stored[r - 1] = c;
        state.host->repaint();
    }

    // 16. to 19.
    state.sortieren = true;
    state.host->setBusy(false);
    // A stop request alone still leaves budget, so it gets message 26 as well.
    if (state.runCounter < state.LaufMax && !poolTooSmall) {
        state.setStatus(1, state.messages.get(26));
    } else {
        state.setStatus(1, state.messages.get(25));
    }
    state.settings.CheckBox8 = savedCheckBox8;
    state.settings.UpDown4 = savedUpDown4;
    state.settings.UpDown5 = savedUpDown5;
    state.settings.UpDown6 = savedUpDown6;
    state.calcCaption = savedCaption;
    state.runActive = false;
    state.runStopRequested = false;
    // The run returns SpeedButton5Click's status; Komplettcheck's result is dropped.
    Status s = SpeedButton5Click(state);
    (void)Komplettcheck(state);
    state.host->repaint();
    return s;
}

} // namespace tessaro::test::reference

#pragma GCC diagnostic pop
