// Runs the generation run and a plain reference run, which shares no code with it, side by side
// over random settings, seeds, locks, dates, list-window answers and stop points on a small
// history, and demands the same sheet, status texts, random state, run counter, chart and
// left-behind fields.
#include "GeneratorFixture.h"
#include "PlainGenerator.h"
#include "ReadBack.h"
#include "TestSupport.h"
#include "analysis/GenerationSettings.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/GenerationRun.h"
#include "model/NumberSelection.h"
#include "model/RunState.h"
#include "model/TipSheet.h"
#include "model/View.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace tessaro {
namespace {

using test::ScriptedHost;

/// Stops the run from inside the message pump at a chosen attempt and answers the list window.
class DiffHost : public ScriptedHost {
public:
    int stopAt = -1;
    std::function<void()> stop;
    ModalResult listAnswer = ModalResult::Ok;
    int untick = 0; ///< with Retry: this number is unticked, the next one gets weight 5

    void processEvents() override {
        ScriptedHost::processEvents();
        if (pumps == stopAt) {
            stop();
        }
    }
    ModalResult showNumberSelection(NumberSelection& sel) override {
        if (listAnswer == ModalResult::Retry) {
            sel.ticked[static_cast<size_t>(untick)] = false;
            sel.weight[static_cast<size_t>(untick + 1)] = "5";
        }
        return listAnswer;
    }
};

struct RunCase {
    uint32_t seed = 0;
    GenerationSettings settings;
    DayNumber end = 0;
    DayNumber start = 0;
    std::array<bool, kRows> locked{};
    std::array<std::array<std::string, 6>, kRows> slots{};
    int stopAt = -1;
    ModalResult listAnswer = ModalResult::Ok;
    int untick = 1;
};

/// How far the random dates reach past the first draw, in days.
struct DateReach {
    int end = 800;
    int start = 500;
};

RunCase randomCase(std::mt19937& rng, DateReach reach = {}) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto chance = [&](int percent) { return pick(1, 100) <= percent; };
    RunCase k;
    k.seed = static_cast<uint32_t>(rng());
    GenerationSettings& s = k.settings;
    for (const SettingField& f : settingFields()) {
        if (f.flag != nullptr) {
            s.*(f.flag) = chance(45);
        } else if (f.name != "UpDown7") {
            s.*(f.number) = pick(f.minimum, f.maximum);
        }
    }
    // The list window sometimes; the history tests often.
    s.editPoolFirst = chance(20);
    s.secondRecentTest = chance(80);
    s.avoidHistoryHits = chance(70);
    // Mostly sensible windows so that rows get accepted and the history tests do work.
    if (chance(70)) {
        s.crossSumMin = pick(21, 120);
        s.crossSumMax = pick(160, 279);
    }
    if (chance(60)) {
        s.secondRecentDraws = pick(4, 30);
        s.firstRecentDraws = pick(4, 60);
    }
    if (chance(70)) {
        s.maxOverlap = pick(2, 5);
        s.minOverlap = pick(0, 1);
    }
    if (chance(60)) {
        s.saturdayDraws = s.wednesdayDraws = true;
    }
    // Small run limits, and large ones cut short by a stop so that the late relaxations happen.
    s.maxRunsThousands = chance(75) ? 1 : pick(6, 21);
    k.stopAt = s.maxRunsThousands > 1 ? pick(1, 2500) : (chance(25) ? pick(1, 900) : -1);
    const std::array answers{ModalResult::Ok, ModalResult::Retry, ModalResult::Abort};
    k.listAnswer = answers[static_cast<size_t>(pick(0, 2))];
    k.untick = pick(1, 48);
    k.end = test::kFixtureFirst + pick(-20, reach.end);
    k.start = test::kFixtureFirst + pick(-20, reach.start);
    for (size_t r = 0; r < kRows; ++r) {
        k.locked[r] = chance(15);
        for (auto& slot : k.slots[r]) {
            slot = chance(8) ? "" : std::to_string(pick(1, 49));
        }
    }
    return k;
}

// ---- The adapter: the only part of this test that knows the model's types. ----

/// The case as plain data for the reference.
plain::PlainInput plainInput(const RunCase& k, const std::string& drawBytes) {
    plain::PlainInput in;
    in.drawFile = drawBytes;
    in.values = test::storedValues(k.settings);
    in.seed = k.seed;
    in.end = k.end;
    in.start = k.start;
    in.today = ScriptedHost{}.fixedToday;
    in.locked = k.locked;
    in.slots = k.slots;
    in.stopAtPump = k.stopAt;
    in.listAnswer = k.listAnswer == ModalResult::Ok      ? plain::ListAnswer::Ok
                    : k.listAnswer == ModalResult::Retry ? plain::ListAnswer::Retry
                                                         : plain::ListAnswer::Abort;
    in.unticked = {k.untick};
    in.weights[k.untick + 1] = "5";
    return in;
}

/// Runs the production click through the model and reads back what the reference reports.
plain::PlainOutput runProduction(const RunCase& k, const std::string& home) {
    DiffHost host;
    MainState state(host);
    state.files.dataFolder = home;
    state.draw.sheetLive = true;
    state.settings = k.settings;
    state.run.random.setState(k.seed);
    (void)state.window.chosenDatePicker.set(k.end);
    (void)state.window.chartStartPicker.set(k.start);
    for (int r = 1; r <= kRows; ++r) {
        state.sheet.row(r).locked = k.locked[static_cast<size_t>(r - 1)];
        for (int p = 1; p <= kSlots; ++p) {
            state.sheet.setText(r, p,
                                k.slots[static_cast<size_t>(r - 1)][static_cast<size_t>(p - 1)]);
        }
    }
    host.stopAt = k.stopAt;
    host.stop = [&] { (void)onCalculate(state); };
    host.listAnswer = k.listAnswer;
    host.untick = k.untick;
    EXPECT_TRUE(onCalculate(state).ok());

    plain::PlainOutput o = test::windowOutcome(state);
    o.statusTexts = host.status[1];
    o.status = state.view.status[1];
    o.caption = state.view.calcCaption;
    o.runCounter = state.run.runCounter;
    for (const ChartPoint& p : state.view.chart.points) {
        const Rgb c = p.colour.value_or(Rgb{});
        o.chart.push_back({p.x, p.y, !p.colour.has_value(), c.r, c.g, c.b});
    }
    o.chartAutomatic = state.view.chart.automatic;
    o.chartMinimum = state.view.chart.minimum;
    o.chartMaximum = state.view.chart.maximum;
    return o;
}

// ---- Comparison ----

std::vector<std::string> pointTexts(const plain::PlainOutput& o) {
    std::vector<std::string> texts;
    for (const plain::PlainPoint& p : o.chart) {
        texts.push_back(std::to_string(p.x) + ":" + std::to_string(p.y) +
                        (p.defaultColour ? std::string(" default")
                                         : " rgb " + std::to_string(p.r) + "," +
                                               std::to_string(p.g) + "," + std::to_string(p.b)));
    }
    return texts;
}

void expectSame(const plain::PlainOutput& fast, const plain::PlainOutput& ref) {
    EXPECT_EQ(fast.slots, ref.slots);
    EXPECT_EQ(fast.crossSums, ref.crossSums);
    EXPECT_EQ(fast.hits, ref.hits);
    EXPECT_EQ(fast.statusTexts, ref.statusTexts);
    EXPECT_EQ(fast.status, ref.status);
    EXPECT_EQ(fast.caption, ref.caption);
    EXPECT_EQ(fast.randomState, ref.randomState);
    EXPECT_EQ(fast.runCounter, ref.runCounter);
    EXPECT_EQ(fast.Zahl, ref.Zahl);
    EXPECT_EQ(fast.Datum1, ref.Datum1);
    EXPECT_EQ(fast.dfb, ref.dfb);
    EXPECT_EQ(fast.aktDatum, ref.aktDatum);
    EXPECT_EQ(fast.endPicker, ref.endPicker);
    EXPECT_EQ(fast.Position, ref.Position);
    EXPECT_EQ(fast.Treffer, ref.Treffer);
    EXPECT_EQ(fast.Gewinn, ref.Gewinn);
    EXPECT_EQ(fast.Zusatz, ref.Zusatz);
    EXPECT_EQ(pointTexts(fast), pointTexts(ref));
    EXPECT_EQ(fast.chartAutomatic, ref.chartAutomatic);
    if (!ref.chartAutomatic) {
        EXPECT_EQ(fast.chartMinimum, ref.chartMinimum);
        EXPECT_EQ(fast.chartMaximum, ref.chartMaximum);
    }
    EXPECT_EQ(fast.values, ref.values);
}

/// The fixture with its repeated main numbers replaced by numbers the draw lacks.
std::vector<DrawRecord> distinctHistory(size_t count = 160) {
    std::vector<DrawRecord> draws = test::fixtureHistory(count);
    for (DrawRecord& r : draws) {
        for (size_t i = 1; i < r.numbers.size(); ++i) {
            if (std::find(r.numbers.begin(), r.numbers.begin() + static_cast<long>(i),
                          r.numbers[i]) == r.numbers.begin() + static_cast<long>(i)) {
                continue;
            }
            uint8_t n = 1;
            while (std::find(r.numbers.begin(), r.numbers.end(), n) != r.numbers.end() ||
                   n == r.bonus) {
                ++n;
            }
            r.numbers[i] = n;
        }
    }
    return draws;
}

/// Runs the random cases on one history; returns how many ended with every row computed.
int compareOnHistory(const std::vector<DrawRecord>& history, int cases = 250,
                     DateReach reach = {}) {
    test::TempDir dir;
    test::writeDraws(dir.file("ZahlenGR.dat"), history);
    const std::string drawBytes = test::fileBytes(dir.file("ZahlenGR.dat"));
    std::mt19937 rng(20251119);
    int accepting = 0;
    for (int i = 0; i < cases; ++i) {
        RunCase k = randomCase(rng, reach);
        SCOPED_TRACE("case " + std::to_string(i));
        const plain::PlainOutput fast = runProduction(k, dir.home());
        const plain::PlainOutput ref = plain::plainGenerationRun(plainInput(k, drawBytes));
        expectSame(fast, ref);
        EXPECT_EQ(ref.caption, "Tipps &berechnen");
        if (::testing::Test::HasFailure()) {
            break; // one case's differences are enough to read
        }
        accepting += ref.status == "Tipps wurden neu berechnet" ? 1 : 0;
    }
    return accepting;
}

TEST(GeneratorDifferential, RunMatchesThePlainReference) {
    const int accepting = compareOnHistory(distinctHistory());
    // The cases must exercise both endings, not only runs that hit the limit.
    EXPECT_GT(accepting, 40);
}

// Over a few years of draws the group bars reach counts where the thresholds of the group
// preferences decide which groups go into the pool.
TEST(GeneratorDifferential, RunMatchesThePlainReferenceOnALongHistory) {
    (void)compareOnHistory(distinctHistory(900), 60, DateReach{3200, 1200});
}

// A history with repeated main numbers in a draw (the fixture's awkward records): such a draw
// is damaged, and both leave it out of every count, the group bars included.
TEST(GeneratorDifferential, RunMatchesThePlainReferenceWithRepeatedNumbers) {
    (void)compareOnHistory(test::fixtureHistory());
}

} // namespace
} // namespace tessaro
