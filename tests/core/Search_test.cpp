// The search of the tips in the history over Wednesday, Thursday and Saturday draws.
#include "model/Search.h"

#include "TestSupport.h"
#include "analysis/GenerationSettings.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/TipSheet.h"
#include "model/View.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tessaro;
using namespace tessaro::test;

namespace {

// One stop of the search: the draw it stopped at, the sheet row counted from 1, and the hits in
// that row. The defaulted comparison lets whole lists of finds be compared at once.
struct Find {
    DayNumber date;
    int row;
    int hits;
    bool operator==(const Find&) const = default;
};

// Lets gtest print readable finds when a list comparison fails.
std::ostream& operator<<(std::ostream& os, const Find& f) {
    return os << formatDate(f.date) << " row " << f.row << " hits " << f.hits;
}

// Two Wednesdays a week apart, with a Thursday and a Saturday between them.
const DayNumber kWed = ymd(2013, 10, 9);
const DayNumber kThu = ymd(2013, 10, 10);
const DayNumber kSat = ymd(2013, 10, 12);
const DayNumber kWed2 = ymd(2013, 10, 16);

// Inheriting the scripted model puts state and host directly in scope in every test.
class Search : public ::testing::Test, protected ScriptedModel {
protected:
    void SetUp() override {
        // The default window runs from the first Wednesday to a day after the last draw, so all
        // four draws fall inside it.
        state.window.chartStartPicker.date = kWed;
        state.window.chosenDatePicker.date = ymd(2013, 10, 31);
        // Preset so the tests can check that a search leaves the draw index as it was.
        state.draw.index = 5;
        // The Saturday draw equals row 1, and rows 2 and 3 each share three numbers with both
        // Wednesdays. For example, row 2 against the second Wednesday matches 10, 20 and 30, and
        // its 1 is that draw's bonus number.
        writeDraws(state.files.drawFile().path(),
                   {draw(kWed, {1, 2, 3, 4, 5, 6}, 7), draw(kThu, {1, 2, 3, 4, 5, 6}, 7),
                    draw(kSat, {3, 11, 19, 27, 35, 44}, 8),
                    draw(kWed2, {10, 20, 30, 40, 41, 42}, 1)});
        state.sheet.row(1).slots = {"3", "11", "19", "27", "35", "44"};
        state.sheet.row(2).slots = {"1", "2", "3", "10", "20", "30"};
        state.sheet.row(3).slots = {"1", "2", "3", "40", "41", "42"};
    }

    // Scripts the threshold answer and enough yes answers to go past every find. The callback
    // records each stop with the draw the state shows at that moment.
    std::vector<Find> searchAnsweringYes(const std::string& threshold) {
        host.inputAnswers = {threshold};
        // A hundred answers are more than the 36 stops that a threshold of 0 produces.
        host.yesNoAnswers.assign(100, true);
        std::vector<Find> finds;
        EXPECT_TRUE(searchHistory(state, [&](const MainState& s, int row, int hits) {
                        finds.push_back({s.draw.date, row, hits});
                    }).ok());
        return finds;
    }
};

// Each case narrows the window or the weekdays and lists every stop in draw and row order. The
// Thursday draw never appears in any case, not even with a threshold of 0.
TEST_F(Search, FindsEveryRowThatReachesTheThresholdInTheWindow) {
    struct Case {
        const char* name;
        std::string threshold;
        DayNumber start;
        DayNumber end;
        bool wednesday;
        std::vector<Find> finds;
    };
    const DayNumber end = ymd(2013, 10, 31);
    const std::vector<Case> cases = {
        {"six", "6", kWed, end, true, {{kSat, 1, 6}}},
        // Two rows of one draw give two finds; the Thursday draw is never examined.
        {"three",
         "3",
         kWed,
         end,
         true,
         {{kWed, 2, 3}, {kWed, 3, 3}, {kSat, 1, 6}, {kWed2, 2, 3}, {kWed2, 3, 3}}},
        {"start date is inclusive",
         "3",
         kSat,
         end,
         true,
         {{kSat, 1, 6}, {kWed2, 2, 3}, {kWed2, 3, 3}}},
        {"end date is inclusive",
         "3",
         kWed,
         kSat,
         true,
         {{kWed, 2, 3}, {kWed, 3, 3}, {kSat, 1, 6}}},
        {"without Wednesday draws", "3", kWed, end, false, {{kSat, 1, 6}}},
        {"seven is never reached", "7", kWed, end, true, {}},
    };
    // The fixture state is reused across cases, so the recorded questions are cleared after each
    // one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state.window.chartStartPicker.date = c.start;
        state.window.chosenDatePicker.date = c.end;
        state.settings.wednesdayDraws = c.wednesday;
        EXPECT_EQ(searchAnsweringYes(c.threshold), c.finds);
        // Every find asks exactly one question.
        EXPECT_EQ(host.questions.size(), c.finds.size());
        host.questions.clear();
    }
}

// A threshold of 0 stops at every row: 3 examined draws times 12 rows gives 36 stops.
TEST_F(Search, ThresholdZeroStopsAtEveryRowOfEveryDraw) {
    EXPECT_EQ(searchAnsweringYes("0").size(), 3u * 12u);
}

// Row 1 holds the Saturday numbers in reverse order. No earlier row reaches 6 hits, so the first
// find is the Saturday draw, and the single no answer ends the search there.
TEST_F(Search, AnsweringNoLeavesTheFindOnTheSheet) {
    state.sheet.row(1).slots = {"44", "35", "27", "19", "11", "3"};
    host.inputAnswers = {"6"};
    host.yesNoAnswers = {false};
    ASSERT_TRUE(onSearchTips(state).ok());

    EXPECT_EQ(host.prompts,
              (std::vector<std::string>{"Bei wievielen Zahlen Übereinstellung stoppen?"}));
    EXPECT_EQ(host.questions,
              (std::vector<std::string>{"Ein Treffer gefunden am :12.10.2013   Weiter?"}));
    // The state is left showing the found draw.
    EXPECT_EQ(state.draw.date, kSat);
    EXPECT_EQ(state.view.navigatorCaption, "Sa 12.10.13    3  11  19  27  35  44 B:8");
    // The cross sum of the found draw: 3 + 11 + 19 + 27 + 35 + 44 = 139.
    EXPECT_EQ(state.view.currentCrossSumCaption, "QS: 139");
    const TipRow& row = state.sheet.row(1);
    // The found row comes back sorted ascending, with all six boxes coloured as hits.
    EXPECT_EQ(row.slots, (std::array<std::string, 6>{"3", "11", "19", "27", "35", "44"}));
    EXPECT_EQ(row.colours,
              (std::array<SlotColour, 6>{SlotColour::Lime, SlotColour::Lime, SlotColour::Lime,
                                         SlotColour::Lime, SlotColour::Lime, SlotColour::Lime}));
    EXPECT_EQ(row.hits, "6");
    // One sound for the one find.
    EXPECT_EQ(host.sounds.size(), 1u);
    EXPECT_EQ(state.draw.index, 5);
    // Stopped before the end of the file: the chart stays empty.
    EXPECT_TRUE(state.view.chart.points.empty());
    EXPECT_FALSE(state.view.otherSeriesActive);
    EXPECT_TRUE(state.view.statisticSeriesActive);
}

// With a threshold of 7 nothing can be reached, so the search runs through the last draw and
// leaves the sheet labelled against it.
TEST_F(Search, RunToTheEndLabelsTheLastDrawAndAddsTenEmptyBars) {
    state.view.chart.points = {ChartPoint{5, 17, std::nullopt}};
    state.view.otherSeriesActive = true;
    // A blank box does not stop the row from being counted; its label below is still 0.
    state.sheet.row(4).slots = {"1", "2", "", "4", "5", "6"};
    EXPECT_TRUE(searchAnsweringYes("7").empty());

    EXPECT_EQ(state.draw.date, kWed2);
    EXPECT_EQ(state.view.navigatorCaption, "Mi 16.10.13    10  20  30  40  41  42 B:1");
    EXPECT_EQ(state.sheet.row(1).hits, "0");
    // Row 2 against the last draw matches 10, 20 and 30 and also holds that draw's bonus number 1,
    // hence 3 + B in red.
    EXPECT_EQ(state.sheet.row(2).hits, "3 + B");
    EXPECT_TRUE(state.sheet.row(2).hitsRed);
    // Only the search's own labels: no sorting or colours without a find.
    EXPECT_EQ(state.sheet.row(2).colours[0], SlotColour::Normal);
    EXPECT_EQ(state.sheet.row(4).hits, "0");
    // The earlier chart point is dropped and replaced by ten bars with x from 0 to 9 and height 0.
    ASSERT_EQ(state.view.chart.points.size(), 10u);
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(state.view.chart.points[static_cast<size_t>(x)],
                  (ChartPoint{x, 0, std::nullopt}));
    }
    EXPECT_FALSE(state.view.otherSeriesActive);
    EXPECT_TRUE(state.view.statisticSeriesActive);
}

// With no input answer scripted, the threshold of 6 from the prompt applies, and the search again
// stops once at the Saturday draw.
TEST_F(Search, ThresholdAnswers) {
    // Cancelled: the proposal 6.
    host.yesNoAnswers = {false};
    ASSERT_TRUE(onSearchTips(state).ok());
    EXPECT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(state.draw.date, kSat);

    state.view.chart.points = {ChartPoint{5, 17, std::nullopt}};
    // A threshold that is not a number fails with the text in the message before the chart is
    // touched, so the single point stays.
    host.inputAnswers = {"drei"};
    const Status st = onSearchTips(state);
    EXPECT_FALSE(st.ok());
    EXPECT_NE(st.message().find("drei"), std::string::npos);
    EXPECT_EQ(state.view.chart.points.size(), 1u);
}

// Each case checks the single closing message and the status line. The listed finds follow draw
// and row order and stop where the user answered no.
TEST_F(Search, EndsWithOneListOfItsFindsOrSaysThereWasNone) {
    struct Case {
        const char* name;
        std::string threshold;
        std::vector<bool> answers;
        std::vector<std::string> messages;
        std::string status;
    } cases[] = {
        {"no find, naming the dates searched",
         "7",
         {},
         {"Keine Treffer\nDurchsucht: die Ziehungen vom 09.10.2013 (Startdatum auf der Seite "
          "„Diagramm“) bis 31.10.2013 (Datum auf der Seite „Datenbank“)"},
         "Tipps in der Datenbank: keine Treffer"},
        {"every find, each asked about",
         "3",
         std::vector<bool>(5, true),
         {"5 Treffer (Datum, Tipp, Richtige):\n09.10.2013   Tipp 2   3 Richtige\n"
          "09.10.2013   Tipp 3   3 Richtige\n12.10.2013   Tipp 1   6 Richtige\n"
          "16.10.2013   Tipp 2   3 Richtige\n16.10.2013   Tipp 3   3 Richtige"},
         "Tipps in der Datenbank: 5 Treffer"},
        {"stopped at the second find",
         "3",
         {true, false},
         {"2 Treffer (Datum, Tipp, Richtige):\n09.10.2013   Tipp 2   3 Richtige\n"
          "09.10.2013   Tipp 3   3 Richtige"},
         "Tipps in der Datenbank: 2 Treffer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.inputAnswers = {c.threshold};
        // The number of questions equals the answers given: a no on the second find ends the
        // search after two questions.
        host.yesNoAnswers.assign(c.answers.begin(), c.answers.end());
        host.messages.clear();
        host.questions.clear();
        ASSERT_TRUE(onSearchTips(state).ok());
        EXPECT_EQ(host.questions.size(), c.answers.size());
        EXPECT_EQ(host.messages, c.messages);
        EXPECT_EQ(state.view.message, c.status);
    }
}

// An empty draw file leaves nothing to ask about, but the chart still gets its ten empty bars.
TEST_F(Search, EmptyFileAsksNothingAndAddsTenBars) {
    writeDraws(state.files.drawFile().path(), {});
    host.inputAnswers = {"1"};
    ASSERT_TRUE(onSearchTips(state).ok());
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(state.view.chart.points.size(), 10u);
}

} // namespace
