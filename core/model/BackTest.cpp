/*
 * Replays the draw history with the generator's settings and counts hits per class, then plays the
 * same passes with random rows as a baseline. parameterBackTest asks for a seed and, per pass,
 * reseeds the generator and regenerates via onCalculate. It then advances the chosen date,
 * evaluates, adds the hit counts into BackTestTotals and records the pass's date and row count in
 * the schedule. Afterwards it writes the CR LF report, runs randomBaseline over that schedule with
 * the same seed, and shows backTestAnalysisReport built from baselineClasses. requestAnalysisStop
 * sets the flags that the loop polls between passes.
 */
#include "model/BackTest.h"

#include "analysis/GenerationSettings.h"
#include "analysis/Hits.h"
#include "base/OwnText.h"
#include "base/Text.h"
#include "base/TextFile.h"
#include "model/AnalysisRun.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Evaluation.h"
#include "model/Files.h"
#include "model/GenerationRun.h"
#include "model/RunState.h"
#include "model/SheetHistory.h"
#include "model/SheetOperations.h"
#include "model/Wording.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tessaro {

namespace {

/// Restores the list check box however the back-test ends.
class ListBoxGuard {
public:
    // Saves editPoolFirst and clears it for the run. The destructor puts the saved value back,
    // also on every early return.
    explicit ListBoxGuard(GenerationSettings& settings)
        : m_settings(settings), m_saved(settings.editPoolFirst) {
        m_settings.editPoolFirst = false;
    }
    ~ListBoxGuard() { m_settings.editPoolFirst = m_saved; }
    ListBoxGuard(const ListBoxGuard&) = delete;
    ListBoxGuard& operator=(const ListBoxGuard&) = delete;

private:
    GenerationSettings& m_settings;
    bool m_saved;
};

} // namespace

namespace {

/// "701 Ziehungen" in the chosen language, the word in the form the count takes.
std::string drawCountText(int draws) {
    return ownText("{%1|%1 Ziehung|%1 Ziehungen}", {std::to_string(draws)});
}

} // namespace

void requestAnalysisStop(MainState& state) {
    // Outside an analysis no stop flag is set.
    if (state.run.analysisActive) {
        state.run.analysisStopRequested = true;
        // A pass of the back-test may be inside a long generation run: it ends too.
        if (state.run.runActive) {
            state.run.runStopRequested = true;
        }
    }
}

std::string backTestReportPath(const MainState& state) {
    return state.files.dataFolder + "Test.txt";
}

std::string joinCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += "\r\n";
        }
        text += lines[i];
    }
    return text;
}

// Lines for k 0..5 come as "kx" then "kx + Bonus", and 6x has no bonus line, giving 13 class
// lines. Each line holds the label, the Saturday count and the Wednesday count, separated by tab,
// "=>", tab.
std::vector<std::string> backTestReport(const MessageTable& messages, const BackTestTotals& t) {
    using C = BackTestTotals::Column;
    std::vector<std::string> lines{messages[Msg::BackTestHeading]};
    auto line = [](const std::string& hits, int32_t saturday, int32_t wednesday) {
        return hits + "\t=>\t" + std::to_string(saturday) + "\t=>\t" + std::to_string(wednesday);
    };
    for (int k = 0; k <= 6; ++k) {
        const auto& c = t.counts[static_cast<size_t>(k)];
        lines.push_back(line(std::to_string(k) + "x", c[C::Saturday], c[C::Wednesday]));
        if (k <= 5) {
            lines.push_back(line(ownText("%1x + Bonus", {std::to_string(k)}), c[C::SaturdayBonus],
                                 c[C::WednesdayBonus]));
        }
    }
    lines.emplace_back();
    lines.push_back(drawCountText(t.passes));
    return lines;
}

Status parameterBackTest(MainState& state) {
    BackTestResult result;
    return parameterBackTest(state, result);
}

Status parameterBackTest(MainState& state, BackTestResult& result) {
    // The result is reset first, so a stop or an error never leaves counts from an earlier run.
    // The guards below unwind in reverse order: scope, sheet change, list box.
    result = {};
    ListBoxGuard listBox(state.settings);
    const SheetChange change(state, SheetAction::BackTest);
    AnalysisScope scope(state);
    DayNumber current = state.window.chosenDatePicker.date;

    History history;
    if (Status st = openAndEvaluate(state, history); !st) {
        return st;
    }

    // This proposal is used when the query returns no value.
    const std::string proposal = std::to_string(state.run.random.next(99999));
    const std::string answer =
        state.host
            ->inputQuery(state.wording.messages[Msg::LuckyNumber] + " (1-99999999)?",
                         state.wording.messages[Msg::LuckyNumberPrompt], proposal)
            .value_or(proposal);
    // A non-numeric answer ends the run before anything is generated, with message BadSeed.
    const auto seed = toInt(answer);
    if (!seed) {
        return Status::Error(state.wording.messages[Msg::BadSeed]);
    }
    state.setStatus(1,
                    state.wording.messages[Msg::LuckyNumberPrompt] + " " + std::to_string(*seed));

    BusyCursor busy(*state.host);
    BackTestTotals& totals = result.totals;
    // A nonzero mainHits makes the first pass generate even with regenerateAfterThreeOnly set.
    state.draw.mainHits = 4;
    // Starting from today, the loop runs no pass when the chosen date is today.
    DayNumber previous = state.today();
    // Step in days per pass: 3 with both draw days on, otherwise 6. The break check below stops
    // the run when the step lands on no draw.
    const int advance = state.settings.saturdayDraws && state.settings.wednesdayDraws ? 3 : 6;
    while (current != previous) {
        // Polled once per pass, before anything of the pass runs, so a stop keeps the totals of
        // the finished passes.
        if (state.run.analysisStopRequested) {
            result.stopped = true;
            noteAnalysisStopped(state, totals.passes);
            return Status::Ok();
        }
        previous = current;
        // Every pass reseeds with the same seed, so each generation starts from the same random
        // state.
        state.run.random.setState(static_cast<uint32_t>(*seed));
        // With regenerateAfterThreeOnly set, a pass regenerates only if the previous one had a row
        // with 3 or more hits. Otherwise the sheet stays as it is.
        if (!state.settings.regenerateAfterThreeOnly || state.draw.mainHits > 0) {
            if (Status st = onCalculate(state, history); !st) {
                return Status::Error(state.wording.messages[Msg::BadSeed] + "\n" + st.message());
            }
        }
        (void)state.window.chosenDatePicker.set(state.window.chosenDatePicker.date + advance);
        evaluateChosenDraw(state, history);
        ++totals.passes;
        int flag = 0;
        const bool saturday = isSaturdayDraw(state.window.chosenDatePicker.date);
        for (size_t k = 0; k <= 6; ++k) {
            auto& c = totals.counts[k];
            const auto& s = state.draw.hitCounts[k];
            // Saturday draws go to columns 0/1 and Wednesday draws to 2/3. s[0] is added as rows
            // without a bonus hit and s[1] as rows with one.
            c[saturday ? 0 : 2] += s[0];
            c[saturday ? 1 : 3] += s[1];
            if (k >= 3) {
                flag += s[0] + s[1];
            }
        }
        // The sum of rows with 3 to 6 hits becomes the next pass's reason to regenerate.
        state.draw.mainHits = static_cast<uint8_t>(flag);
        // Rows of every class add up to all rows checked. The schedule keeps this count so the
        // baseline plays as many random rows.
        int32_t rows = 0;
        for (const auto& s : state.draw.hitCounts) {
            rows += s[0] + s[1];
        }
        result.schedule.push_back({state.draw.date, rows});
        current = state.window.chosenDatePicker.date;

        // Repainting and processing events lets "Stoppen" and Escape run between passes, which is
        // how analysisStopRequested gets set.
        state.setStatus(0, formatDate(current));
        state.setStatus(1, drawCountText(totals.passes));
        state.host->repaint();
        state.host->processEvents();
        // Without a draw to land on, the chosen date would advance for ever.
        if (history.empty() || state.window.chosenDatePicker.date != state.draw.date) {
            break;
        }
    }

    // A stop during the last pass (its generator cut short) ends as stopped, without a report.
    if (state.run.analysisStopRequested) {
        result.stopped = true;
        noteAnalysisStopped(state, totals.passes);
        return Status::Ok();
    }
    // A failed write returns BadSeed with the reason, and no baseline is computed or shown.
    result.report = joinCrLf(backTestReport(state.wording.messages, totals));
    const std::string path = backTestReportPath(state);
    if (Status st = writeTextFile(path, encodeText(result.report)); !st) {
        return Status::Error(state.wording.messages[Msg::BadSeed] + "\n" + st.message());
    }
    // The baseline reuses the seed but runs its own generator, so the state's generator is not
    // touched.
    result.random = randomBaseline(history, result.schedule, static_cast<uint32_t>(*seed));
    state.host->showReport(backTestAnalysisReport(state.wording.messages, result, path));
    return Status::Ok();
}

BackTestTotals randomBaseline(const History& history, const std::vector<BackTestPass>& schedule,
                              uint32_t seed) {
    RandomGenerator random(seed);
    const std::span<const DrawRecord> records = history.records();
    BackTestTotals t;
    for (const BackTestPass& pass : schedule) {
        // The binary search needs records sorted by ascending date.
        const auto at =
            std::lower_bound(records.begin(), records.end(), pass.date,
                             [](const DrawRecord& r, DayNumber d) { return r.date < d; });
        if (at == records.end() || at->date != pass.date) {
            continue; // a pass that landed on no draw checked nothing
        }
        const DrawNumbers draw = drawNumbers(*at);
        const bool saturday = isSaturdayDraw(pass.date);
        ++t.passes;
        for (int32_t r = 0; r < pass.rows; ++r) {
            std::array<int32_t, 6> row{};
            uint64_t taken = 0;
            // Rejection sampling: a number already set in `taken` (bit n, with 1..49 fitting in 64
            // bits) is drawn again, so the row holds six different numbers.
            for (size_t p = 0; p < row.size();) {
                const uint32_t n = random.next(49) + 1;
                if ((taken & (uint64_t{1} << n)) == 0) {
                    taken |= uint64_t{1} << n;
                    row[p++] = static_cast<int32_t>(n);
                }
            }
            const TicketHits hits = ticketHits(draw, row);
            // Same column layout as the settings totals: Saturday 0/1, Wednesday 2/3, plus 1 for a
            // bonus hit.
            const size_t column = (saturday ? 0u : 2u) + (hits.bonusHit ? 1u : 0u);
            ++t.counts[std::min<size_t>(hits.mainHits, 6)][column];
        }
    }
    return t;
}

namespace {

// All rows of all classes and columns, held as a double for the share arithmetic.
double rowCount(const BackTestTotals& t) {
    double n = 0;
    for (const auto& c : t.counts) {
        n += c[0] + c[1] + c[2] + c[3];
    }
    return n;
}

} // namespace

// A class's share is its Saturday plus Wednesday rows over all rows of that side. The error is
// that of a difference of two independent binomial shares. Example: 30 of 1000 against 20 of 1000
// gives a difference of 0.01 and an error of sqrt(0.0291/1000 + 0.0196/1000) ≈ 0.00698. That is
// 1.43 errors, so the class does not depart.
std::vector<BaselineClass> baselineClasses(const BackTestTotals& settings,
                                           const BackTestTotals& random) {
    const double n1 = rowCount(settings);
    const double n2 = rowCount(random);
    std::vector<BaselineClass> classes;
    auto add = [&](std::string name, size_t k, size_t bonus) {
        const auto& a = settings.counts[k];
        const auto& b = random.counts[k];
        // A side with no rows gets share 0 and adds no error term, so nothing is divided by zero.
        const double p1 = n1 > 0 ? (a[bonus] + a[2 + bonus]) / n1 : 0;
        const double p2 = n2 > 0 ? (b[bonus] + b[2 + bonus]) / n2 : 0;
        const double se =
            std::sqrt((n1 > 0 ? p1 * (1 - p1) / n1 : 0) + (n2 > 0 ? p2 * (1 - p2) / n2 : 0));
        // judged keeps its default of true, so every class here is judged.
        ChanceTest test{name, p1 - p2, se};
        // The test already holds a copy of the name, so moving the name here leaves the test's
        // name intact.
        classes.push_back(
            {std::move(name), {a[bonus], a[2 + bonus]}, {b[bonus], b[2 + bonus]}, std::move(test)});
    };
    for (size_t k = 0; k <= 6; ++k) {
        add(std::to_string(k) + "x", k, 0);
        if (k <= 5) {
            add(ownText("%1x + Bonus", {std::to_string(k)}), k, 1);
        }
    }
    return classes;
}

std::vector<std::string> baselineComparison(const BackTestTotals& settings,
                                            const BackTestTotals& random) {
    std::vector<std::string> lines{
        ownText("Einstellung gegen Zufall (gleiche Ziehungen, gleich viele Tipps)"),
        ownText("Klasse") + "\t" + ownText("Sa.") + "\t" + ownText("Mi.") + "\t|\t" +
            ownText("Zufall Sa.") + "\t" + ownText("Zufall Mi.") + "\t|\t" + ownText("Differenz") +
            "\t" + ownText("Standardfehler")};
    for (const BaselineClass& c : baselineClasses(settings, random)) {
        char difference[32];
        // Printed with a decimal point, unlike the comma of percentText in the window report.
        std::snprintf(difference, sizeof difference, "%+.3f", 100 * c.test.difference);
        char standardError[32];
        std::snprintf(standardError, sizeof standardError, "%.3f", 100 * c.test.standardError);
        lines.push_back(c.name + "\t" + std::to_string(c.settings[0]) + "\t" +
                        std::to_string(c.settings[1]) + "\t|\t" + std::to_string(c.random[0]) +
                        "\t" + std::to_string(c.random[1]) + "\t|\t" + withPercentSign(difference) +
                        "\t" + withPercentSign(standardError));
    }
    lines.emplace_back();
    // The tip count is the settings' row total, cast to a whole number.
    lines.push_back(ownText("{%1|%1 Tipp|%1 Tipps}",
                            {std::to_string(static_cast<long long>(rowCount(settings)))}));
    return lines;
}

AnalysisReport backTestAnalysisReport(const MessageTable& messages, const BackTestResult& result,
                                      const std::string& reportPath) {
    AnalysisReport report;
    report.title = ownText("Historische Analyse der Parameter");
    report.heading = messages[Msg::BackTestHeading];
    report.table.columns = {ownText("Treffer"),       ownText("Sa."),        ownText("Mi."),
                            ownText("Zufall Sa."),    ownText("Zufall Mi."), ownText("Differenz"),
                            ownText("Standardfehler")};
    std::vector<ChanceTest> tests;
    for (const BaselineClass& c : baselineClasses(result.totals, result.random)) {
        // The difference cell carries the mark of a departing class; the standard error cell never
        // does.
        report.table.rows.push_back({c.name, std::to_string(c.settings[0]),
                                     std::to_string(c.settings[1]), std::to_string(c.random[0]),
                                     std::to_string(c.random[1]),
                                     markedCell(percentText(c.test.difference, true), c.test),
                                     percentText(c.test.standardError)});
        tests.push_back(c.test);
    }
    // The settings' rows are the comparisons, so a run that checked no row gets the "too little
    // compared" verdict.
    const auto rows = static_cast<int64_t>(rowCount(result.totals));
    report.notes = {
        ownText("{%1|%1 Ziehung|%1 Ziehungen}, {%2|%2 Tipp|%2 Tipps} geprüft",
                {std::to_string(result.totals.passes), std::to_string(rows)}),
        ownText("Zufall: dieselben Ziehungen mit gleich vielen Tipps aus zufälligen Zahlen"),
        markNote(),
        ownText("Bericht gespeichert unter %1", {reportPath}),
    };
    report.verdict = chanceVerdict(tests, rows);
    return report;
}

} // namespace tessaro
