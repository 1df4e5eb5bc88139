#include "model/GenerationRun.h"

#include "analysis/RowAcceptance.h"
#include "base/OwnText.h"
#include "base/Text.h"
#include "history/HistoryIndex.h"
#include "model/PoolBuilder.h"

#include "analysis/GenerationSettings.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Evaluation.h"
#include "model/Navigator.h"
#include "model/RunState.h"
#include "model/SheetHistory.h"
#include "model/SheetOperations.h"
#include "model/TicketCheck.h"
#include "model/TipSheet.h"
#include "model/View.h"
#include "model/Wording.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace tessaro {

namespace {

/// How often the attempts count is written while a run goes on (the window shows it some 25
/// times a second anyway).
constexpr int32_t kAttemptsPerProgress = 64;

/// The four controls a run may relax, as they were before it.
struct RelaxedSettings {
    bool demandConsecutivePair;
    int lastDrawLimit;
    int secondLastDrawLimit;
    int historyHits;

    static RelaxedSettings of(const GenerationSettings& s) {
        return {s.demandConsecutivePair, s.lastDrawLimit, s.secondLastDrawLimit, s.historyHits};
    }
    void restore(GenerationSettings& s) const {
        s.demandConsecutivePair = demandConsecutivePair;
        s.lastDrawLimit = lastDrawLimit;
        s.secondLastDrawLimit = secondLastDrawLimit;
        s.historyHits = historyHits;
    }
};

RecentDraws::Values currentValues(const MainState& state) {
    RecentDraws::Values v{};
    for (size_t i = 0; i < v.size(); ++i) {
        v[i] = static_cast<uint8_t>(state.draw.numbers[i + 1]);
    }
    return v;
}

/// The chosen draw and the two before it, through the evaluation and two steps back; the end
/// date and the chosen draw are shown again afterwards. A draw file the run had to create has
/// no draw to evaluate the first time.
void captureRecentDraws(MainState& state, const History& history, bool created,
                        DayNumber chosenDate, RecentDraws& recent) {
    if (!created) {
        evaluateChosenDraw(state, history);
    }
    recent.draws[0] = currentValues(state);
    stepBack(state, history);
    recent.draws[1] = currentValues(state);
    stepBack(state, history);
    recent.draws[2] = currentValues(state);
    (void)state.window.chosenDatePicker.set(chosenDate); // a refused date is ignored
    evaluateChosenDraw(state, history);
}

/// The relaxation schedule: each change at most once per run, at an exact attempt number.
class Relaxation {
public:
    void apply(MainState& state, int row) {
        const int64_t n = state.run.runCounter;
        const int64_t max = state.run.maxRuns;
        GenerationSettings& s = state.settings;
        if (once(0, 2 * n == max)) {
            s.demandConsecutivePair = false;
        }
        if (row < 3) {
            return;
        }
        if (once(1, n == max - 20000)) {
            s.historyHits = 6;
        }
        if (once(2, n == max - 10000)) {
            s.secondLastDrawLimit = 2;
            s.lastDrawLimit = 1;
        }
        if (once(3, n == max - 5000)) {
            s.secondLastDrawLimit = 3;
            s.lastDrawLimit = 2;
        }
    }

private:
    bool once(int step, bool due) {
        const unsigned bit = 1u << step;
        if (!due || (m_done & bit) != 0) {
            return false;
        }
        m_done |= bit;
        return true;
    }
    unsigned m_done = 0;
};

/// Draws six different numbers from the pool, sorts them and returns their sum.
int drawCandidate(const NumberPool& pool, RandomGenerator& random, Candidate& c) {
    uint64_t taken = 0;
    size_t pos = 0;
    while (pos < c.size()) {
        const uint8_t v = pool.draw(random);
        const uint64_t bit = uint64_t{1} << v; // pool values lie in 1..49
        if (v == 0 || (taken & bit) != 0) {
            continue;
        }
        taken |= bit;
        c[pos++] = v;
    }
    std::sort(c.begin(), c.end());
    return std::accumulate(c.begin(), c.end(), 0);
}

void appendNumber(std::string& text, int value) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

/// "3.Tipp:  4 9  17  23  38  41    QS: 132" into panel 1, reusing the panel's buffer.
void showAttempt(MainState& state, int row, const Candidate& c, int crossSum) {
    std::string& text = state.view.status[1];
    text.clear();
    appendNumber(text, row);
    text += '.';
    text += state.wording.messages.get(Msg::Tip);
    text += ":  ";
    for (size_t k = 0; k < c.size(); ++k) {
        appendNumber(text, c[k]);
        if (k + 1 < c.size()) {
            text += k == 0 ? " " : "  ";
        }
    }
    text += row == 3 ? "    " : (row == 2 || row == 4) ? "   " : "  ";
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, crossSum).ptr;
    appendOwnText(text, "QS: %1", {std::string_view(digits, static_cast<size_t>(end - digits))});
    state.host->statusChanged(1, text);
}

/// The attempts so far against the run limit, in status panel 0.
void showAttempts(MainState& state) {
    state.setStatus(0, ownText("Versuch %1 von %2", {withThousands(state.run.runCounter),
                                                     withThousands(state.run.maxRuns)}));
}

/// Why a run gave up: the test that rejected the most candidates (the first of equals), with
/// its share of the attempts; "" when no test rejected any.
std::string giveUpReason(const GenerationSettings& s, const RowAcceptance& acceptance,
                         int64_t attempts) {
    const auto& rejected = acceptance.rejections();
    const auto most = std::max_element(rejected.begin(), rejected.end());
    if (attempts <= 0 || *most == 0) {
        return {};
    }
    const std::string share = std::to_string(*most * 100 / attempts);
    const auto recent = [&](int hits, int draws) {
        return ownText("„keine %2 Richtigen in den letzten %3 Ziehungen“ verwarf %1 % der Versuche",
                       {share, std::to_string(hits), std::to_string(draws)});
    };
    switch (static_cast<RowTest>(most - rejected.begin())) {
    case RowTest::Overlap:
        return ownText("die Grenzen für Übereinstimmungen mit anderen Tipps verwarfen %1 % der "
                       "Versuche",
                       {share});
    case RowTest::ForcedPair:
        return ownText("die erzwungene Paarbildung verwarf %1 % der Versuche", {share});
    case RowTest::RunOfThree:
        return ownText("das Verbot von Dreier- und Viererfolgen verwarf %1 % der Versuche",
                       {share});
    case RowTest::CrossSum:
        return ownText("die Quersummen-Grenzen verwarfen %1 % der Versuche", {share});
    case RowTest::LastDraw:
        return ownText("die Grenze für Zahlen der letzten Ziehung verwarf %1 % der Versuche",
                       {share});
    case RowTest::SecondLastDraw:
        return ownText("die Grenze für Zahlen der vorletzten Ziehung verwarf %1 % der Versuche",
                       {share});
    case RowTest::ThirdLastDraw:
        return ownText("die Grenze für Zahlen der vorvorletzten Ziehung verwarf %1 % der "
                       "Versuche",
                       {share});
    case RowTest::Even:
        return ownText("die Mindestzahl gerader Zahlen verwarf %1 % der Versuche", {share});
    case RowTest::Odd:
        return ownText("die Mindestzahl ungerader Zahlen verwarf %1 % der Versuche", {share});
    case RowTest::RecentWindow:
        return recent(s.secondRecentHits, s.secondRecentDraws);
    case RowTest::SecondRecentWindow:
        return recent(s.firstRecentHits, s.firstRecentDraws);
    case RowTest::DateWindow:
        return ownText("„noch keine Ziehung mit %2 Richtigen“ verwarf %1 % der Versuche",
                       {share, std::to_string(s.historyHits)});
    case RowTest::Primes:
        return ownText("die Mindestzahl von Primzahlen verwarf %1 % der Versuche", {share});
    }
    return {};
}

/// Ends a run that never reached the rows: caption and sheet back to idle.
Status endEarly(MainState& state, const std::string& caption, Status status) {
    state.view.calcCaption = caption;
    state.draw.sheetLive = true;
    state.run.runActive = false;
    state.run.runStopRequested = false;
    return status;
}

} // namespace

void applyTrail(MainState& state, const HistoryIndex& history, const HistoryTrail& trail) {
    if (trail.chartEmptied) {
        state.view.statisticSeriesActive = true;
        state.view.otherSeriesActive = false;
        state.view.chart.points.clear();
    }
    if (trail.endSet) {
        state.window.windowEnd = trail.endDate;
    }
    if (trail.startSet) {
        state.window.windowStart = trail.startDate;
    }
    if (trail.lastCompared >= 0) {
        const DrawRecord& record = history.record(static_cast<size_t>(trail.lastCompared));
        state.draw.date = record.date;
        state.draw.numbers = drawNumbers(record);
        std::array<int32_t, 6> row{};
        std::copy(trail.lastCandidate.begin(), trail.lastCandidate.end(), row.begin());
        state.draw.applyHits(ticketHits(state.draw.numbers, row));
    }
}

bool recentWindowTest(MainState& state, HistoryIndex& history, const Candidate& candidate,
                      int minHits, int drawCount) {
    HistoryTrail trail;
    const bool clear =
        recentWindowClear(history, state.settings, state.window.chosenDatePicker.date, candidate,
                          minHits, drawCount, trail);
    applyTrail(state, history, trail);
    return clear;
}

bool dateWindowTest(MainState& state, HistoryIndex& history, const Candidate& candidate) {
    HistoryTrail trail;
    const bool clear = dateWindowClear(history, state.settings, state.window.chartStartPicker.date,
                                       state.window.windowEnd, candidate, trail);
    applyTrail(state, history, trail);
    return clear;
}

void updateMaxRuns(MainState& state) {
    state.run.maxRuns = state.settings.maxRunsThousands * 1000;
}

namespace {

Status generationRun(MainState& state, const History* given);

} // namespace

Status onCalculate(MainState& state) {
    return generationRun(state, nullptr);
}

Status onCalculate(MainState& state, const History& history) {
    return generationRun(state, &history);
}

namespace {

Status generationRun(MainState& state, const History* given) {
    if (state.run.runActive) {
        // The running loop sees the request at its next attempt and stops; the button's
        // caption goes blank until then. A back-test would start its next pass at once, so
        // the stop ends the analysis that runs the generator too.
        state.view.calcCaption.clear();
        state.run.runStopRequested = true;
        if (state.run.analysisActive) {
            state.run.analysisStopRequested = true;
        }
        return Status::Ok();
    }
    const SheetChange change(state, SheetAction::Generation);
    const std::string caption = state.view.calcCaption;
    state.view.calcCaption = state.wording.messages.get(Msg::Stop);
    state.run.runActive = true;
    state.run.runStopRequested = false;
    BusyCursor busy(*state.host);

    state.draw.sheetLive = false;
    updateMaxRuns(state);
    const RelaxedSettings saved = RelaxedSettings::of(state.settings);

    // The whole run works on one snapshot of the history: its own, or its caller's.
    History own;
    bool created = false;
    if (given == nullptr) {
        if (Status s = openHistory(state, own, created); !s) {
            return endEarly(state, caption, s);
        }
    }
    const History& snapshot = given != nullptr ? *given : own;
    RecentDraws recent;
    captureRecentDraws(state, snapshot, created, state.window.chosenDatePicker.date, recent);
    clearUnlockedRows(state);
    NumberPool pool;
    if (buildNumberPool(state, snapshot, recent, pool) == PoolOutcome::Abandoned) {
        return endEarly(state, caption, Status::Ok());
    }
    HistoryIndex history;
    history.assign(std::vector<DrawRecord>(snapshot.records().begin(), snapshot.records().end()));
    state.setStatus(1, state.wording.messages.get(Msg::RunStarted));
    state.showPage(Page::TipSheet);
    state.run.runCounter = 0;

    // A pool of fewer than six different numbers can never complete a row: the run ends as if
    // the run limit had been reached, without an attempt.
    const bool poolTooSmall = pool.distinctNumbers() < 6;
    auto limitReached = [&] { return poolTooSmall || state.run.runCounter >= state.run.maxRuns; };
    // The dates the history tests read are those the run started with; the window may show
    // other draws meanwhile without changing the rows.
    RowAcceptance acceptance(recent, history, state.window.chosenDatePicker.date,
                             state.window.chartStartPicker.date);
    Relaxation relaxation;
    std::array<StoredRow, kRows> stored{};
    Host& host = *state.host;
    // The attempts show in panel 0, unless an analysis shows its passes there.
    const bool showProgress = !state.run.analysisActive;

    // The loop reaches these parts at every attempt: through locals, not through the state.
    RunState& run = state.run;
    TipSheet& sheet = state.sheet;
    const GenerationSettings& settings = state.settings;
    for (int r = 1; r <= kRows; ++r) {
        Candidate c{};
        TipRow& row = sheet.row(r);
        if (row.locked) {
            // An empty or unreadable slot of a locked row reads as 0.
            for (int p = 1; p <= kSlots; ++p) {
                c[static_cast<size_t>(p - 1)] = static_cast<uint8_t>(sheet.value(r, p));
            }
        } else {
            const bool computed = r == 1 || (!limitReached() && r <= settings.tipCount);
            bool accepted = false;
            while (computed && !accepted && !limitReached() && !run.runStopRequested) {
                host.processEvents();
                ++run.runCounter;
                if (showProgress && run.runCounter % kAttemptsPerProgress == 1) {
                    showAttempts(state);
                }
                relaxation.apply(state, r);
                const int crossSum = drawCandidate(pool, run.random, c);
                showAttempt(state, r, c, crossSum);
                if (r >= 2) {
                    host.repaint();
                }
                accepted = acceptance.accept(settings, c, crossSum,
                                             std::span(stored).first(static_cast<size_t>(r - 1)));
                if (!accepted) {
                    c = {};
                }
            }
            if (limitReached()) {
                c = {}; // also a row accepted on the very last allowed attempt
            }
            std::sort(c.begin(), c.end());
            row.crossSum = std::to_string(std::accumulate(c.begin(), c.end(), 0));
        }
        for (int p = 1; p <= kSlots; ++p) {
            sheet.setValue(r, p, c[static_cast<size_t>(p - 1)]);
        }
        stored[static_cast<size_t>(r - 1)].set(c);
        host.repaint();
    }
    applyTrail(state, history, acceptance.trail());

    state.draw.sheetLive = true;
    if (showProgress) {
        showAttempts(state);
    }
    saved.restore(state.settings);
    if (state.run.runStopRequested) {
        state.setStatus(1, ownText("Tippberechnung abgebrochen nach %1 Versuchen",
                                   {withThousands(state.run.runCounter)}));
    } else if (limitReached()) {
        // Names the setting that refused most, with the values the user set.
        const std::string reason =
            poolTooSmall ? ownText("der Zahlenvorrat hat weniger als sechs verschiedene Zahlen")
                         : giveUpReason(state.settings, acceptance, state.run.runCounter);
        state.setStatus(1, reason.empty()
                               ? state.wording.messages.get(Msg::RunLimitReached)
                               : state.wording.messages.get(Msg::RunLimitReached) + " – " + reason);
    } else {
        state.setStatus(1, state.wording.messages.get(Msg::RunComplete));
    }
    state.view.calcCaption = caption;
    state.run.runActive = false;
    state.run.runStopRequested = false;
    evaluateChosenDraw(state, snapshot);
    (void)checkSheet(state);
    host.repaint();
    return Status::Ok();
}

} // namespace

} // namespace tessaro
