// The settings store's restore and store rules on an in-memory store: the empty store, the
// weekday and date rules, a wrong kind ending its group, the old text form of the link option,
// the window size and a round trip of every value.
#include "TestSupport.h"
#include "analysis/GenerationSettings.h"
#include "model/DateWindow.h"
#include "model/Settings.h"
#include "model/StoredOptions.h"
#include "model/TipSheet.h"

#include <gtest/gtest.h>

#include <optional>

namespace tessaro {
namespace {

using test::ymd;

// The host is declared before the state that is built from it. The in-memory store and the window
// size receive everything that is stored and restored.
class Settings : public ::testing::Test {
protected:
    test::ScriptedHost host;
    MainState state{host};
    MemorySettingsStore store;
    WindowSize size;

    // Runs all four restore steps on the one store. Tests that need only one step call it
    // directly.
    void restore() {
        restoreControls(state, store, size);
        restoreLotNumber(state, store);
        restoreOutput(state, store);
        restoreConnection(state, store);
    }
};

// On an empty store, every value takes its design default, even ones changed before the restore:
// country 7 goes back to 1 and slipTop 1 goes back to 39.
TEST_F(Settings, EmptyStoreKeepsTheDesignStates) {
    host.fixedToday = ymd(2026, 12, 13);
    MainState design(host);
    state.options.slipTop = 1;
    state.options.country = 7;
    restore();
    EXPECT_EQ(state.settings.maxRunsThousands, design.settings.maxRunsThousands);
    EXPECT_TRUE(state.settings.saturdayDraws && state.settings.wednesdayDraws);
    EXPECT_EQ(state.options.country, 1);
    EXPECT_EQ(state.options.slipTop, 39);
    EXPECT_EQ(state.options.slipLeft, 47);
    EXPECT_EQ(state.window.chartStartPicker.date, ymd(2015, 10, 7));
    EXPECT_EQ(state.options.proxyPort, "80");
    EXPECT_EQ(state.options.printPositions.edits[14], "schein.jpg");
    EXPECT_EQ(size.height, 482);
}

// Both weekday boxes stored off come back both on. A chart start of the day before today, like
// text in place of a date, falls back to a fixed early date.
TEST_F(Settings, WeekdayBoxesAndChartStartDateRules) {
    store.writeBoolean("Chekcbox16", false);
    store.writeBoolean("Chekcbox17", false);
    store.writeDate("DateTimePicker2", host.fixedToday - 1);
    restore();
    EXPECT_TRUE(state.settings.saturdayDraws && state.settings.wednesdayDraws);
    EXPECT_EQ(state.window.chartStartPicker.date, ymd(1994, 11, 19));

    // Once the other box is stored on, box 16 off is kept and Saturday draws turn off.
    store.writeBoolean("Chekcbox17", true);
    store.writeText("DateTimePicker2", "gestern");
    state.settings.saturdayDraws = true;
    restore();
    EXPECT_FALSE(state.settings.saturdayDraws);
    EXPECT_EQ(state.window.chartStartPicker.date, ymd(1994, 11, 19));

    // An older stored date is kept as it is.
    store.writeDate("DateTimePicker2", ymd(2020, 5, 2));
    restore();
    EXPECT_EQ(state.window.chartStartPicker.date, ymd(2020, 5, 2));
}

// UpDown1 is read, but text in UpDown2 ends the reading of its group. The later values, maxOverlap
// and the first tip box, keep their defaults.
TEST_F(Settings, WrongKindEndsItsGroupOnly) {
    store.writeInteger("UpDown1", 60);
    store.writeText("UpDown2", "viel");
    store.writeInteger("UpDown3", 4);
    store.writeText("Edit1", "7");
    store.writeText("EINPREIS", "2,00"); // another group: still read
    const int designMaxOverlap = state.settings.maxOverlap;
    restore();
    EXPECT_EQ(state.settings.crossSumMin, 60);
    EXPECT_EQ(state.settings.maxOverlap, designMaxOverlap);
    EXPECT_EQ(state.sheet.row(1).slots[0], "");
    EXPECT_EQ(state.options.priceOne, "2,00");
}

// The stored values are brought into range: 99999 is cut to 30000, 1 is raised to 4, and language
// 12 falls back to 0. A tip of 50 is cleared, and 07 is read as 7.
TEST_F(Settings, ValuesOutOfRangeAreClampedAndBadTipsCleared) {
    store.writeInteger("UpDown7", 99999);
    store.writeInteger("UpDown6", 1);
    store.writeInteger("Sprache", 12);
    store.writeText("Edit2", "50");
    store.writeText("Edit3", "07");
    restore();
    EXPECT_EQ(state.settings.maxRunsThousands, 30000);
    EXPECT_EQ(state.settings.historyHits, 4);
    EXPECT_EQ(state.options.languageIndex, 0);
    EXPECT_EQ(state.sheet.row(1).slots[1], "");
    EXPECT_EQ(state.sheet.row(1).slots[2], "7");
}

// Locks are a comma list of row numbers. A missing key or an empty text locks nothing. Spaces are
// allowed, and entries that are no row (0, x, 13, -1) are dropped.
TEST_F(Settings, RowLocksFromAStoreWithAndWithoutThem) {
    struct Case {
        const char* what;
        std::optional<std::string> stored; ///< "GesperrteTipps"; none: an older store
        std::vector<int> locked;
    };
    const Case cases[] = {
        {"older store without locks", std::nullopt, {}},
        {"none locked", "", {}},
        {"hand-edited, with entries that are no row", "3, 0,x,12,13,-1", {3, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.values.clear();
        store.writeText("Edit1", "5");
        if (c.stored) {
            store.writeText("GesperrteTipps", *c.stored);
        }
        test::ScriptedHost otherHost;
        // A fresh state per case, so no lock carries over from an earlier case.
        MainState fresh(otherHost);
        restoreControls(fresh, store, size);
        std::vector<int> locked;
        for (int r = 1; r <= kRows; ++r) {
            if (fresh.sheet.row(r).locked) {
                locked.push_back(r);
            }
        }
        EXPECT_EQ(locked, c.locked);
        // The tip boxes are still read next to the locks.
        EXPECT_EQ(fresh.sheet.row(1).slots[0], "5");
        EXPECT_EQ(fresh.options.lastFileFolder, "");
    }
    // Locks are stored in ascending row order, comma-separated without spaces.
    state.sheet.row(3).locked = state.sheet.row(10).locked = true;
    ASSERT_TRUE(storeSettings(state, store, size).ok());
    EXPECT_EQ(std::get<std::string>(store.values.at("GesperrteTipps")), "3,10");
}

// Any non-empty text, here "ja", turns the link page off, and an empty text turns it on.
TEST_F(Settings, LinkOptionStoredAsText) {
    state.options.linkPageEnabled = true;
    store.writeText("Browser", "ja");
    restore();
    EXPECT_FALSE(state.options.linkPageEnabled);
    state.options.linkPageEnabled = true;
    store.writeText("Browser", "");
    restore();
    EXPECT_TRUE(state.options.linkPageEnabled);
}

// Of the two stores, only the first call's height and width come back on restore.
TEST_F(Settings, MaximisedWindowKeepsTheLastNormalSize) {
    ASSERT_TRUE(storeSettings(state, store, {600, 700, true}).ok());
    ASSERT_TRUE(storeSettings(state, store, {1000, 1900, false}).ok());
    restore();
    EXPECT_EQ(size.height, 600);
    EXPECT_EQ(size.width, 700);
}

// Flipping every flag and setting every number to its maximum makes each value differ from its
// default, so a value that is not stored shows up as a mismatch.
TEST_F(Settings, EveryValueSurvivesARoundTrip) {
    GenerationSettings& s = state.settings;
    for (const SettingField& f : settingFields()) {
        if (f.flag != nullptr) {
            s.*(f.flag) = !(s.*(f.flag));
        } else {
            s.*(f.number) = f.maximum;
        }
    }
    s.saturdayDraws = true; // one weekday box must stay on, or both come back on
    for (int r = 1; r <= kRows; ++r) {
        for (int p = 1; p <= kSlots; ++p) {
            // Boxes where (r + p) is a multiple of 3 stay empty; the rest hold r * 4 - p + 1. For
            // example, row 1, slot 1 gets 4, and row 1, slot 2 is empty.
            state.sheet.setValue(r, p, (r + p) % 3 == 0 ? 0 : r * 4 - p + 1); // some empty
        }
    }
    state.options.lotNumber = "1234567";
    state.options.playsSpiel77 = 1;
    state.options.languageIndex = 5;
    state.options.updateServer = "http://127.0.0.1:8080";
    state.options.proxyHost = "proxy";
    state.options.proxyPort = "3128";
    state.options.priceTwo = "0,75";
    state.options.linkPageEnabled = true;
    state.options.lotteryGamesOption = 1;
    state.options.country = 4;
    state.options.slipTop = 12;
    state.options.printPositions.edits[14] = "mein.jpg";
    state.options.printPositions.slipLayout = 1;
    (void)state.window.chartStartPicker.set(ymd(2001, 2, 3));
    for (int r : {2, 7, 12}) {
        state.sheet.row(r).locked = true;
    }
    state.options.lastFileFolder = "/home/anna/Tipps";
    ASSERT_TRUE(storeSettings(state, store, {500, 640, true}).ok());

    test::ScriptedHost otherHost;
    MainState restored(otherHost);
    // A copy of the store is read into a state built on another host, so every value must come
    // back from the stored entries alone.
    MemorySettingsStore copy = store;
    WindowSize restoredSize;
    restoreControls(restored, copy, restoredSize);
    restoreLotNumber(restored, copy);
    restoreOutput(restored, copy);
    restoreConnection(restored, copy);

    // The field table's member pointers compare every setting, one by one, with the values written
    // above.
    for (const SettingField& f : settingFields()) {
        SCOPED_TRACE(std::string(f.name));
        if (f.flag != nullptr) {
            EXPECT_EQ(restored.settings.*(f.flag), s.*(f.flag));
        } else {
            EXPECT_EQ(restored.settings.*(f.number), s.*(f.number));
        }
    }
    for (int r = 1; r <= kRows; ++r) {
        EXPECT_EQ(restored.sheet.row(r).slots, state.sheet.row(r).slots) << r;
        EXPECT_EQ(restored.sheet.row(r).locked, state.sheet.row(r).locked) << r;
    }
    EXPECT_EQ(restored.options.lastFileFolder, "/home/anna/Tipps");
    EXPECT_EQ(restored.options.lotNumber, "1234567");
    EXPECT_EQ(restored.options.playsSpiel77, 1);
    EXPECT_EQ(restored.options.languageIndex, 5);
    EXPECT_EQ(restored.options.updateServer, state.options.updateServer);
    EXPECT_EQ(restored.options.proxyHost, "proxy");
    EXPECT_EQ(restored.options.proxyPort, "3128");
    EXPECT_EQ(restored.options.priceTwo, "0,75");
    EXPECT_TRUE(restored.options.linkPageEnabled);
    EXPECT_EQ(restored.options.lotteryGamesOption, 1);
    EXPECT_EQ(restored.options.country, 4);
    EXPECT_EQ(restored.options.slipTop, 12);
    EXPECT_EQ(restored.options.printPositions.edits, state.options.printPositions.edits);
    EXPECT_EQ(restored.options.printPositions.slipLayout, 1);
    EXPECT_EQ(restored.window.chartStartPicker.date, ymd(2001, 2, 3));
    // The window size comes back as stored.
    EXPECT_EQ(restoredSize.height, 500);
    EXPECT_EQ(restoredSize.width, 640);
}

} // namespace
} // namespace tessaro
