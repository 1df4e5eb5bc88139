// Runs the fast generation run and the plain reference run side by side over random settings,
// seeds, locks, dates, list-window answers and stop points on a small history, and demands the
// same sheet, status texts, random state, run counter and left-behind fields.
#include "GeneratorFixture.h"
#include "ReferenceGenerator.h"
#include "TestSupport.h"
#include "generator/GenerationRun.h"
#include "generator/NumberSelection.h"

#include <gtest/gtest.h>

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

struct Outcome {
    std::vector<std::array<std::string, 6>> slots;
    std::vector<std::string> crossSums;
    std::vector<std::string> hits;
    std::vector<std::string> statusTexts;
    std::string status;
    uint32_t randomState = 0;
    int32_t runCounter = 0;
    std::string caption;
    std::array<int32_t, 9> Zahl{};
    double Datum1 = 0;
    double dfb = 0;
    double aktDatum = 0;
    std::array<uint8_t, 9> Treffer{};
    int Gewinn = 0;
    bool Zusatz = false;
    size_t chartPoints = 0;
    bool restored = false;
    bool ok = false;
};

RunCase randomCase(std::mt19937& rng) {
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
    s.CheckBox20 = chance(20);
    s.CheckBox28 = chance(80);
    s.CheckBox9 = chance(70);
    // Mostly sensible windows so that rows get accepted and the history tests do work.
    if (chance(70)) {
        s.UpDown1 = pick(21, 120);
        s.UpDown2 = pick(160, 279);
    }
    if (chance(60)) {
        s.UpDown18 = pick(4, 30);
        s.UpDown21 = pick(4, 60);
    }
    if (chance(70)) {
        s.UpDown3 = pick(2, 5);
        s.UpDown9 = pick(0, 1);
    }
    if (chance(60)) {
        s.CheckBox16 = s.CheckBox17 = true;
    }
    // Small run limits, and large ones cut short by a stop so that the late relaxations happen.
    s.UpDown7 = chance(75) ? 1 : pick(6, 21);
    k.stopAt = s.UpDown7 > 1 ? pick(1, 2500) : (chance(25) ? pick(1, 900) : -1);
    const std::array answers{ModalResult::Ok, ModalResult::Retry, ModalResult::Abort};
    k.listAnswer = answers[static_cast<size_t>(pick(0, 2))];
    k.untick = pick(1, 48);
    k.end = test::kFixtureFirst + pick(-20, 800);
    k.start = test::kFixtureFirst + pick(-20, 500);
    for (size_t r = 0; r < kRows; ++r) {
        k.locked[r] = chance(15);
        for (auto& slot : k.slots[r]) {
            slot = chance(8) ? "" : std::to_string(pick(1, 49));
        }
    }
    return k;
}

Outcome run(const RunCase& k, const std::string& home, bool fast) {
    DiffHost host;
    MainState state(host);
    state.Home = home;
    state.sortieren = true;
    state.settings = k.settings;
    state.random.setState(k.seed);
    (void)state.DateTimePicker1.set(k.end);
    (void)state.DateTimePicker2.set(k.start);
    for (int r = 1; r <= kRows; ++r) {
        state.sheet.row(r).locked = k.locked[static_cast<size_t>(r - 1)];
        for (int p = 1; p <= kSlots; ++p) {
            state.sheet.setText(r, p,
                                k.slots[static_cast<size_t>(r - 1)][static_cast<size_t>(p - 1)]);
        }
    }
    auto click = [&] { return fast ? Label28Click(state) : test::reference::Label28Click(state); };
    host.stopAt = k.stopAt;
    host.stop = [&] { (void)click(); };
    host.listAnswer = k.listAnswer;
    host.untick = k.untick;

    Outcome o;
    o.ok = click().ok();
    for (const TipRow& row : state.sheet.rows) {
        o.slots.push_back(row.slots);
        o.crossSums.push_back(row.crossSum);
        o.hits.push_back(row.hits);
    }
    o.statusTexts = host.status[1];
    o.status = state.status[1];
    o.randomState = state.random.state();
    o.runCounter = state.runCounter;
    o.caption = state.calcCaption;
    o.Zahl = state.Zahl;
    o.Datum1 = state.Datum1;
    o.dfb = state.dfb;
    o.aktDatum = state.aktDatum;
    o.Treffer = state.Treffer;
    o.Gewinn = state.Gewinn;
    o.Zusatz = state.Zusatz;
    o.chartPoints = state.chart.points.size();
    const GenerationSettings& s = state.settings;
    o.restored = s.CheckBox8 == k.settings.CheckBox8 && s.UpDown4 == k.settings.UpDown4 &&
                 s.UpDown5 == k.settings.UpDown5 && s.UpDown6 == k.settings.UpDown6;
    return o;
}

TEST(GeneratorDifferential, FastRunMatchesThePlainRun) {
    test::TempDir dir;
    test::writeDraws(dir.file("ZahlenGR.dat"), test::fixtureHistory());
    std::mt19937 rng(20251119);
    int accepting = 0;
    for (int i = 0; i < 250; ++i) {
        const RunCase k = randomCase(rng);
        const Outcome fast = run(k, dir.home(), true);
        const Outcome plain = run(k, dir.home(), false);
        SCOPED_TRACE("case " + std::to_string(i));
        ASSERT_EQ(fast.slots, plain.slots);
        ASSERT_EQ(fast.crossSums, plain.crossSums);
        ASSERT_EQ(fast.hits, plain.hits);
        ASSERT_EQ(fast.statusTexts, plain.statusTexts);
        ASSERT_EQ(fast.status, plain.status);
        ASSERT_EQ(fast.randomState, plain.randomState);
        ASSERT_EQ(fast.runCounter, plain.runCounter);
        ASSERT_EQ(fast.caption, "Tipps &berechnen");
        ASSERT_EQ(plain.caption, "Tipps &berechnen");
        ASSERT_EQ(fast.Zahl, plain.Zahl);
        ASSERT_EQ(fast.Datum1, plain.Datum1);
        ASSERT_EQ(fast.dfb, plain.dfb);
        ASSERT_EQ(fast.aktDatum, plain.aktDatum);
        ASSERT_EQ(fast.Treffer, plain.Treffer);
        ASSERT_EQ(fast.Gewinn, plain.Gewinn);
        ASSERT_EQ(fast.Zusatz, plain.Zusatz);
        ASSERT_EQ(fast.chartPoints, plain.chartPoints);
        ASSERT_TRUE(fast.restored);
        ASSERT_TRUE(fast.ok);
        accepting += fast.status == "Tipps wurden neu berechnet" ? 1 : 0;
    }
    // The cases must exercise both endings, not only runs that hit the limit.
    EXPECT_GT(accepting, 40);
}

} // namespace
} // namespace tessaro
