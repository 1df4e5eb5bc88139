/*
 * Tests the start-up sequence. runStartup creates a missing data folder and an empty draw file,
 * sets the dates from the host's fixed day and seeds the random state from the host. It calls the
 * hooks in a set order: the sheet goes live only after the output settings, and the online update
 * runs last. Splitting the update into before, a look at the history, and after must show the same
 * window as one run. Also covered are the command-line file mode, argument parsing, the guide and
 * the lookup of shipped files.
 */
#include "model/Startup.h"

#include "base/DataFolder.h"
#include "model/OnlineUpdate.h"

#include "TestSupport.h"
#include "analysis/GenerationSettings.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/RunState.h"
#include "model/StoredOptions.h"
#include "model/TipSheet.h"
#include "model/View.h"
#include "model/Wording.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

using namespace tessaro;
using tessaro::test::ScriptedHost;
using tessaro::test::TempDir;
using tessaro::test::ymd;

namespace {

// Start-up options that point at the given data folder and pass on the remaining arguments
// unchanged.
StartupOptions inFolder(const std::string& folder, std::vector<std::string> args = {}) {
    StartupOptions o;
    o.dataFolder = folder;
    o.arguments = std::move(args);
    return o;
}

// Written in binary mode, so the "\r\n" line ends reach the file exactly as given.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

// The folder does not exist yet. Start-up creates it and stores it with a trailing slash, together
// with an empty draw file. The deliberately wrong window end and chosen date are replaced by the
// host's fixed day. The random state is taken from the host's seed.
TEST(Startup, FirstStartOnACleanFolder) {
    TempDir dir;
    ScriptedHost host;
    host.seed = 0xCAFEF00Du;
    MainState state(host);
    state.window.chosenDatePicker.date = ymd(2000, 1, 1);
    state.window.windowEnd = 0;
    const std::string folder = dir.file("not/yet/there");

    const StartupResult result = runStartup(state, inFolder(folder));

    EXPECT_FALSE(result.closeWindow);
    EXPECT_EQ(state.files.dataFolder, folder + "/");
    ASSERT_TRUE(std::filesystem::exists(folder + "/ZahlenGR.dat"));
    EXPECT_EQ(std::filesystem::file_size(folder + "/ZahlenGR.dat"), 0u);
    EXPECT_EQ(state.window.windowEnd, host.fixedToday);
    EXPECT_EQ(state.window.chosenDatePicker.date, host.fixedToday);
    EXPECT_EQ(state.window.windowStart, state.window.chartStartPicker.date);
    EXPECT_EQ(state.run.random.state(), 0xCAFEF00Du);
    EXPECT_TRUE(state.draw.sheetLive);
    // The run limit is the setting in thousands times 1000.
    EXPECT_EQ(state.run.maxRuns, state.settings.maxRunsThousands * 1000);
    EXPECT_EQ(state.files.hitSoundName, "yippee.wav");
    EXPECT_EQ(state.view.lotLabel, "Scheinnummer?");
    EXPECT_EQ(state.options.proxyPort, "80");
    // The evaluation finds no draw, and nothing asks the user anything.
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.questions.empty());
}

// Each hook records its name together with sheetLive at the moment it runs. The expected list
// shows the sheet going live between the output and connection steps.
TEST(Startup, StepsRunInOrderAndTheSheetGoesLiveOnlyAfterTheOutputSettings) {
    TempDir dir;
    ScriptedHost host;
    MainState state(host);
    std::vector<std::pair<std::string, bool>> seen;
    auto step = [&](const char* name) {
        return [&seen, name](MainState& s) { seen.emplace_back(name, s.draw.sheetLive); };
    };
    StartupHooks hooks;
    hooks.restoreSettings = [&](MainState& s) {
        seen.emplace_back("settings", s.draw.sheetLive);
        s.settings.maxRunsThousands = 3;
    };
    hooks.switchLanguage = [&](MainState& s) {
        seen.emplace_back("language", s.draw.sheetLive);
        auto lines = MessageTable::germanDefaults();
        // Replacing this message line lets the test see that the lot label is built from the
        // language the hook sets.
        lines[12] = "Lot no ";
        s.wording.messages.replace(lines);
    };
    hooks.restoreLotNumber = [&](MainState& s) {
        seen.emplace_back("lot", s.draw.sheetLive);
        s.options.lotNumber = "1234567";
    };
    // The output step only records, through the step helper.
    hooks.restoreOutput = step("output");
    hooks.restoreConnection = [&](MainState& s) {
        seen.emplace_back("connection", s.draw.sheetLive);
        s.options.proxyHost = "proxy.local";
        s.options.proxyPort = "3128";
    };
    hooks.onlineUpdate = [&](MainState& s) {
        seen.emplace_back("update", s.draw.sheetLive);
        // The update runs on a draw file that exists and with the date window set.
        EXPECT_TRUE(s.files.drawFile().exists());
        EXPECT_EQ(s.window.chosenDatePicker.date, host.fixedToday);
    };

    (void)runStartup(state, inFolder(dir.home()), hooks);

    const std::vector<std::pair<std::string, bool>> expected = {
        {"settings", false}, {"language", false},  {"lot", false},
        {"output", false},   {"connection", true}, {"update", true}};
    EXPECT_EQ(seen, expected);
    // The label is built after the language and the lot number were restored.
    EXPECT_EQ(state.view.lotLabel, "Lot no : 1234567");
    // The settings hook set 3 thousand runs, so the limit becomes 3 × 1000.
    EXPECT_EQ(state.run.maxRuns, 3000);
    EXPECT_EQ(state.options.proxyPort, "3128");
}

// The newer of the two draws is evaluated: index 1, and a cross sum of 3 + 11 + 19 + 27 + 35 + 44
// = 139. The chart gets 49 points.
TEST(Startup, EvaluatesTheLatestDrawAndBuildsTheFrequencyChart) {
    TempDir dir;
    test::writeDraws(dir.file("ZahlenGR.dat"),
                     {test::draw(ymd(2024, 1, 6), {1, 2, 3, 4, 5, 6}, 7),
                      test::draw(ymd(2024, 1, 10), {3, 11, 19, 27, 35, 44}, 8)});
    ScriptedHost host;
    MainState state(host);
    state.window.chartStartPicker.date = ymd(2024, 1, 1);

    (void)runStartup(state, inFolder(dir.home()));

    EXPECT_EQ(state.draw.date, ymd(2024, 1, 10));
    EXPECT_EQ(state.draw.index, 1);
    EXPECT_EQ(state.view.currentCrossSumCaption, "QS: 139");
    EXPECT_EQ(state.view.chart.points.size(), 49u);
}

namespace {

/// An update server that has the draws of some days and answers 500 for every other day.
class FeedClient : public UpdateClient {
public:
    // Looked up by the last eight characters of each request target.
    std::map<std::string, std::string> bodies; ///< by "yyyymmdd"
    // Answers 200 with the stored body for a known day and 500 with an empty body for any other,
    // so the update sees days without draws.
    UpdateResult get(const std::string& target) override {
        const auto it = bodies.find(target.substr(target.size() - 8));
        if (it == bodies.end()) {
            return {{500, "HTTP/1.1 500 Internal Server Error", ""}, {}};
        }
        return {{200, "HTTP/1.1 200 OK", it->second}, {}};
    }
    // Setting the proxy always succeeds, and cancelling does nothing: the feed never blocks.
    Status setProxy(const std::string&, int) override { return Status::Ok(); }
    void cancel() override {}
    void resetCancel() override {}
};

/// Everything the window shows after the start-up sequence.
struct Shown {
    // The fields keep the names the window uses. The defaulted == lets two start-ups be compared
    // as a whole.
    DayNumber Datum1, chosen, aktDatum, dfb;
    int32_t Position;
    std::string Label29, Label35, Label13, message;
    std::array<std::string, 2> status;
    bool historyEmpty;
    std::vector<std::string> hits;
    std::vector<SlotColour> colours;
    StatChart chart;
    std::vector<std::string> sounds;
    bool operator==(const Shown&) const = default;
};

// Each call uses a fresh temporary folder and a copy of the feed, so the two runs being compared
// share no state. Rows 1 and 2 hold fixed numbers, so hits and colours can differ. With lookFirst
// set, start-up is split into the part before the update, a look at the history, and the part from
// the update on.
Shown startUp(const std::vector<DrawRecord>& stored, const FeedClient& feed, bool lookFirst) {
    TempDir dir;
    test::writeDraws(dir.file("ZahlenGR.dat"), stored);
    ScriptedHost host;
    MainState state(host);
    state.window.chartStartPicker.date = ymd(2026, 1, 1);
    state.options.updateServer = "http://127.0.0.1:1";
    state.sheet.row(1).slots = {"3", "11", "19", "27", "35", "44"};
    state.sheet.row(2).slots = {"1", "2", "3", "4", "5", "6"};
    FeedClient client = feed;
    StartupHooks hooks;
    // The update goes to the feed client instead of the network, so the server address set above
    // is never contacted.
    hooks.onlineUpdate = [&client](MainState& s) { runOnlineUpdate(s, client); };
    if (lookFirst) {
        startupBeforeUpdate(state, inFolder(dir.home()), hooks);
        showHistoryBeforeUpdate(state);
        (void)startupFromUpdate(state, inFolder(dir.home()), hooks);
    } else {
        (void)runStartup(state, inFolder(dir.home()), hooks);
    }
    Shown shown{state.draw.date,
                state.window.chosenDatePicker.date,
                state.window.windowStart,
                state.window.windowEnd,
                state.draw.index,
                state.view.currentDrawCaption,
                state.view.navigatorCaption,
                state.view.currentCrossSumCaption,
                state.view.message,
                state.view.status,
                state.draw.historyEmpty,
                {},
                {},
                state.view.chart,
                host.sounds};
    // Hits and slot colours are flattened row by row, in order, so equality compares every row.
    for (int r = 1; r <= kRows; ++r) {
        shown.hits.push_back(state.sheet.row(r).hits);
        for (SlotColour c : state.sheet.row(r).colours) {
            shown.colours.push_back(c);
        }
    }
    return shown;
}

} // namespace

// The window shows the history it has before the update, which may take long; once the update
// has ended, it must show exactly what the sequence without that look shows.
TEST(Startup, LookingAtTheHistoryBeforeTheUpdateChangesNothingThatShowsAfterIt) {
    // Two stored draws, plus a feed that holds bodies for two later days. The cases cover new
    // draws, no new draws and an empty stored history.
    const std::vector<DrawRecord> history = {
        test::draw(ymd(2026, 12, 2), {1, 2, 3, 4, 5, 6}, 7),
        test::draw(ymd(2026, 12, 5), {3, 11, 19, 27, 35, 40}, 8)};
    FeedClient twoDraws;
    twoDraws.bodies["20261209"] = "x,3,11,19,27,35,44,8;0;0;";
    twoDraws.bodies["20261212"] = "x,1,2,3,4,5,9,10;0;0;";
    struct Case {
        const char* name;
        std::vector<DrawRecord> stored;
        FeedClient feed;
    } cases[] = {
        {"two new draws", history, twoDraws},
        {"nothing new", history, FeedClient{}},
        {"an empty history", {}, twoDraws},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown whole = startUp(c.stored, c.feed, false);
        // The look at the history before the update must leave no trace in anything shown
        // afterwards.
        EXPECT_TRUE(startUp(c.stored, c.feed, true) == whole);
    }
}

// Only an exact "D" followed by an existing tip file loads it and asks for the window to close,
// and any further arguments are ignored. A lowercase "d" or no flag does nothing. A missing file
// brings a message and keeps the window open.
TEST(Startup, CommandLineModeLoadsTheTipFileAndEnds) {
    TempDir dir;
    const std::string tips = dir.file("tips.qtf");
    writeText(tips, "3,11,19,27,38,45\r\n,,,,,\r\n");
    struct Case {
        std::vector<std::string> args;
        bool closes;
        bool loaded;
        bool message;
    };
    const Case cases[] = {
        {{"D", tips}, true, true, false},
        {{"D", tips, "extra"}, true, true, false},
        {{"d", tips}, false, false, false},
        {{tips}, false, false, false},
        {{"D", dir.file("missing.qtf")}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        ScriptedHost host;
        MainState state(host);
        const StartupResult result = runStartup(state, inFolder(dir.home(), c.args));
        EXPECT_EQ(result.closeWindow, c.closes);
        // The tip file's first row runs from 3 to 45. Its second, empty row must not make loading
        // fail.
        EXPECT_EQ(state.sheet.value(1, 1) == 3 && state.sheet.value(1, 6) == 45, c.loaded);
        EXPECT_EQ(!host.messages.empty(), c.message);
    }
}

// "--data" is taken either with a separate value or as "--data=value", wherever it appears. The
// other arguments keep their order. A "--data" with no value, or an empty one, fails.
TEST(Startup, ParsesTheDataFolderOutOfTheArguments) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string folder;
        std::vector<std::string> rest;
    };
    const Case cases[] = {
        {{}, true, "", {}},
        {{"--data", "/x", "D", "f.qtf"}, true, "/x", {"D", "f.qtf"}},
        {{"D", "--data=/y", "f.qtf"}, true, "/y", {"D", "f.qtf"}},
        {{"--data"}, false, "", {}},
        {{"--data="}, false, "", {}},
    };
    for (const Case& c : cases) {
        StartupOptions o;
        const Status st = parseStartupArguments(c.args, o);
        EXPECT_EQ(st.ok(), c.ok);
        if (c.ok) {
            EXPECT_EQ(o.dataFolder, c.folder);
            EXPECT_EQ(o.arguments, c.rest);
        }
    }
}

// Without the guide in the data folder, nothing is opened and one message names the full path that
// was looked for. Once the file exists, that path is opened.
TEST(Startup, HelpOpensTheDocumentInTheDataFolder) {
    test::TempDir dir;
    ScriptedHost host;
    MainState state(host);
    state.files.dataFolder = dir.home();
    // Without the guide the user learns where it was looked for.
    openGuide(state);
    EXPECT_TRUE(host.opened.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find(dir.home() + "Tessaro.pdf"), std::string::npos);

    test::writeFile(dir.file("Tessaro.pdf"), "%PDF-1.4");
    openGuide(state);
    EXPECT_EQ(host.opened, std::vector<std::string>{dir.home() + "Tessaro.pdf"});
}

TEST(Startup, ShippedFilesAreFoundOneWayAndTheDataFolderCopyWins) {
    // A file shipped beside the program (the test's own folder stands in for it) is found
    // there until the data folder holds a copy of its own.
    test::TempDir dir;
    // The process id in the name keeps test processes that run at the same time from sharing one
    // file beside the program.
    const std::string name = "shipped-" + std::to_string(::getpid()) + ".txt";
    const std::string beside = withTrailingSlash(programFolder()) + name;
    test::writeFile(beside, "shipped");
    EXPECT_EQ(findShipped(dir.home(), name), beside);
    test::writeFile(dir.file(name), "own");
    EXPECT_EQ(findShipped(dir.home(), name), dir.home() + name);
    // Removes the file from the program folder again, so no later run finds it there.
    std::filesystem::remove(beside);
    // A name ending in '/' asks for a folder, any other name for a file.
    std::filesystem::create_directory(dir.file("sounds"));
    // Only the name with a trailing '/' finds the folder. The same name without the slash, and a
    // file that does not exist, both give no result.
    EXPECT_EQ(findShipped(dir.home(), "sounds/"), dir.home() + "sounds/");
    EXPECT_EQ(findShipped(dir.home(), "sounds"), std::nullopt);
    EXPECT_EQ(findShipped(dir.home(), "no-such-sound.wav"), std::nullopt);
}
