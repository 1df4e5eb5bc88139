// Manual entry and deletion of draws: correction, insertion and append, the sorted numbers,
// the old Wednesday rule, deletion of every record of a date, and a failed rewrite that must
// leave the draw file as it was.
#include "TestSupport.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/DrawEntry.h"
#include "model/Files.h"
#include "model/View.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace tessaro {
namespace {

using test::draw;
using test::ymd;

// Shared setup for the entry tests. store and stored write and read the model's draw file, and
// enter makes the scripted host apply one edit to the pre-filled form and press OK.
struct EntryFixture : ::testing::Test {
    test::ScriptedModel m;

    void store(std::vector<DrawRecord> records) {
        test::writeDraws(m.state.files.drawFile().path(), records);
    }
    std::vector<DrawRecord> stored() { return test::readDraws(m.state.files.drawFile().path()); }
    /// The user edits the pre-filled window and presses OK.
    void enter(std::function<void(DrawEntryForm&)> edit) {
        m.host.drawEntry = [edit](DrawEntryForm& f) {
            edit(f);
            return ModalResult::Ok;
        };
    }
};

// Spiel 77 digits and reserved values are set so the tests can see that they survive a rewrite,
// and Superzahl 3 shows up in the form.
const DrawRecord kA = [] {
    DrawRecord r = draw(ymd(2020, 1, 4), {1, 2, 3, 4, 5, 6}, 7, 3);
    r.spiel77Digits = {1, 2, 3, 4, 5, 6, 7};
    r.reserved = {9, 8, 7};
    return r;
}();
const DrawRecord kB = draw(ymd(2020, 1, 8), {11, 12, 13, 14, 15, 16}, 17);
const DrawRecord kC = draw(ymd(2020, 1, 11), {21, 22, 23, 24, 25, 26}, 27);

// Each case starts from kA, kB, kC. The kC date changes kC in place. 6.1. falls between kA and kB
// and is inserted with sorted numbers and kA's other fields. 12.1. comes after kC and is appended
// with kC's values.
TEST_F(EntryFixture, CorrectsInsertsAndAppendsWithNumbersSorted) {
    struct Case {
        const char* what;
        DayNumber picker;
        DayNumber date;
        std::array<int32_t, 6> numbers; // empty (all 0): keep the pre-filled numbers
        int32_t bonus;
        std::vector<DrawRecord> expected;
        EntryChange change;
    };
    DrawRecord cBonus = kC;
    cBonus.bonus = 30;
    DrawRecord inserted = kA;
    inserted.date = ymd(2020, 1, 6);
    inserted.numbers = {1, 3, 9, 17, 22, 40};
    inserted.bonus = 5;
    DrawRecord appended = kC;
    appended.date = ymd(2020, 1, 12);
    const Case cases[] = {
        {"only the bonus of the latest draw changed",
         kC.date,
         kC.date,
         {},
         30,
         {kA, kB, cBonus},
         EntryChange::Corrected},
        {"a date between two draws, numbers 40 3 17 9 22 1, the anchor's digits carried",
         kA.date,
         inserted.date,
         {40, 3, 17, 9, 22, 1},
         5,
         {kA, inserted, kB, kC},
         EntryChange::Inserted},
        {"a day after the latest draw",
         kC.date,
         appended.date,
         {},
         27,
         {kA, kB, kC, appended},
         EntryChange::Appended},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store({kA, kB, kC});
        (void)m.state.window.chosenDatePicker.set(c.picker);
        enter([&c](DrawEntryForm& f) {
            f.date = c.date;
            // A first number of 0 means "keep the pre-filled numbers"; a real draw never has 0
            // there.
            if (c.numbers[0] != 0) {
                f.numbers = c.numbers;
            }
            f.bonus = c.bonus;
        });
        EntryResult result;
        ASSERT_TRUE(onEnterDraw(m.state, &result).ok());
        EXPECT_EQ(stored(), c.expected);
        EXPECT_EQ(result.change, c.change);
        // The navigator moves to the draw just stored, and the message line says so.
        EXPECT_EQ(m.state.draw.date, c.date);
        EXPECT_EQ(m.state.view.status[1], "Ziehung vom " + formatDate(c.date) + " gespeichert");
    }
}

// The form is pre-filled from the draw of the chosen date. When no draw stands on that date, it is
// filled from the latest draw, kC. Abort writes nothing.
TEST_F(EntryFixture, AnchorIsTheChosenDateOrTheLatestDraw) {
    store({kA, kB, kC});
    DrawEntryForm seen;
    m.host.drawEntry = [&seen](DrawEntryForm& f) {
        seen = f;
        return ModalResult::Abort;
    };
    (void)m.state.window.chosenDatePicker.set(kA.date);
    ASSERT_TRUE(onEnterDraw(m.state).ok());
    EXPECT_EQ(seen.date, kA.date);
    EXPECT_EQ(seen.superDigit, 3);
    // Spiel 77 digits appear in the form as text.
    EXPECT_EQ(seen.spiel77Digits[6], "7");
    (void)m.state.window.chosenDatePicker.set(kA.date + 1); // no draw that day
    ASSERT_TRUE(onEnterDraw(m.state).ok());
    EXPECT_EQ(seen.date, kC.date);
    EXPECT_EQ(stored(), (std::vector<DrawRecord>{kA, kB, kC})); // aborted: nothing written
}

// The rewrite keeps Wednesdays from 4 June 1986 on: the boundary day itself stays.
TEST_F(EntryFixture, RewriteKeepsTheWednesdayOfTheFourthOfJune1986) {
    const DrawRecord dropped = draw(ymd(1986, 5, 28), {1, 2, 3, 4, 5, 6}, 7);
    const DrawRecord kept = draw(ymd(1986, 6, 4), {1, 2, 3, 4, 5, 6}, 7);
    store({dropped, kept, kC});
    (void)m.state.window.chosenDatePicker.set(kC.date);
    enter([](DrawEntryForm& f) { f.bonus = 40; });
    // The correction rewrites the file. Only 28.5.1986 lies before the boundary, so one Wednesday
    // is dropped after the yes answer.
    m.host.yesNoAnswers = {true};
    EntryResult result;
    ASSERT_TRUE(onEnterDraw(m.state, &result).ok());
    EXPECT_EQ(result.droppedWednesdays, 1u);
    ASSERT_EQ(stored().size(), 2u);
    EXPECT_EQ(stored().front(), kept);
}

TEST_F(EntryFixture, RewriteDropsOldWednesdaysAndSaysSo) {
    const DrawRecord oldWednesday = draw(ymd(1983, 6, 1), {1, 2, 3, 4, 5, 6}, 7);
    const DrawRecord oldSaturday = draw(ymd(1983, 6, 4), {1, 2, 3, 4, 5, 6}, 7);
    // An append leaves it alone.
    store({oldWednesday, oldSaturday, kC});
    (void)m.state.window.chosenDatePicker.set(kC.date);
    // One day after kC is an append, which does not rewrite the file, so the old Wednesday stays.
    enter([](DrawEntryForm& f) { f.date += 1; });
    ASSERT_TRUE(onEnterDraw(m.state).ok());
    EXPECT_EQ(stored().size(), 4u);
    // A correction would rewrite the file without it: it asks first, naming how many.
    const std::vector<DrawRecord> before = stored();
    const std::string bytes = test::fileBytes(m.state.files.drawFile().path());
    (void)m.state.window.chosenDatePicker.set(kC.date);
    enter([](DrawEntryForm& f) { f.bonus = 40; });
    m.host.yesNoAnswers = {false};
    ASSERT_TRUE(onEnterDraw(m.state).ok());
    ASSERT_EQ(m.host.questions.size(), 1u);
    // The question names the count in words and the boundary day.
    EXPECT_NE(m.host.questions[0].find("eine Mittwochsziehung vor dem 04.06.1986"),
              std::string::npos)
        << m.host.questions[0];
    EXPECT_EQ(stored(), before);

    // Confirmed: rewritten without it, the count reported, the old file kept beside it.
    m.host.yesNoAnswers = {true};
    EntryResult result;
    ASSERT_TRUE(onEnterDraw(m.state, &result).ok());
    EXPECT_EQ(stored().front(), oldSaturday);
    EXPECT_EQ(stored().size(), 3u);
    EXPECT_EQ(result.droppedWednesdays, 1u);
    EXPECT_EQ(m.state.view.status[1], "Eine Mittwochsziehung vor dem 04.06.1986 entfernt");
    EXPECT_EQ(result.backupPath, m.state.files.drawFile().path() + ".2026-12-13.bak");
    EXPECT_EQ(test::fileBytes(result.backupPath), bytes);
}

// Two records stand on kB's date, and one deletion removes both of them.
TEST_F(EntryFixture, DeletesEveryRecordOfTheCurrentDate) {
    const DrawRecord b2 = draw(kB.date, {31, 32, 33, 34, 35, 36}, 37);
    store({kA, kB, b2, kC});
    m.state.draw.date = kB.date;
    (void)m.state.window.chosenDatePicker.set(kB.date);
    const std::string bytes = test::fileBytes(m.state.files.drawFile().path());
    size_t removed = 0;
    std::string backup;
    // It asks first, naming the draw; declined, nothing changes.
    ASSERT_TRUE(deleteCurrentDraw(m.state, &removed, &backup).ok());
    ASSERT_EQ(m.host.questions.size(), 1u);
    // The question shows the count and the first record of that date with its numbers and bonus.
    EXPECT_EQ(m.host.questions[0], "Die 2 Ziehungen vom Mi 08.01.20  11 12 13 14 15 16, "
                                   "Zusatzzahl 17 löschen? Die alte Datei bleibt als Kopie "
                                   "erhalten.");
    EXPECT_EQ(removed, 0u);
    EXPECT_EQ(test::fileBytes(m.state.files.drawFile().path()), bytes);

    m.state.draw.date = kB.date;
    m.host.yesNoAnswers = {true};
    ASSERT_TRUE(deleteCurrentDraw(m.state, &removed, &backup).ok());
    EXPECT_EQ(removed, 2u);
    EXPECT_EQ(stored(), (std::vector<DrawRecord>{kA, kC}));
    EXPECT_EQ(m.state.draw.date, kC.date); // the next later draw becomes current
    EXPECT_EQ(test::fileBytes(backup), bytes);

    // The only record: an empty file remains and the evaluation finds no draw.
    store({kA});
    m.state.draw.date = kA.date;
    m.host.yesNoAnswers = {true};
    ASSERT_TRUE(deleteCurrentDraw(m.state).ok());
    EXPECT_TRUE(stored().empty());
    EXPECT_TRUE(m.state.files.drawFile().exists());
}

TEST_F(EntryFixture, FailedRewriteLeavesTheFileIntact) {
    store({kA, kB, kC});
    const std::string before = test::fileBytes(m.state.files.drawFile().path());
    // A file size limit below the history's size makes every rewrite fail, as a full disk
    // would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    // 40 bytes is less than the three stored records, so every rewrite fails.
    tiny.rlim_cur = 40;
    setrlimit(RLIMIT_FSIZE, &tiny);
    (void)m.state.window.chosenDatePicker.set(kB.date);
    enter([](DrawEntryForm& f) { f.bonus = 40; });
    const bool entered = onEnterDraw(m.state).ok();
    m.state.draw.date = kB.date;
    m.host.yesNoAnswers = {true};
    const bool deleted = deleteCurrentDraw(m.state).ok();
    // The old limit is restored before the checks, so that later writes in this process still
    // work.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(entered);
    EXPECT_FALSE(deleted);
    EXPECT_EQ(test::fileBytes(m.state.files.drawFile().path()), before);
}

TEST_F(EntryFixture, EmptyOrMissingFileOrBadValuesShowNoWindowAndWriteNothing) {
    // With no draw file, or an empty one, no entry window opens; drawEntries stays 0.
    EXPECT_FALSE(onEnterDraw(m.state).ok()); // missing
    store({});
    EXPECT_FALSE(onEnterDraw(m.state).ok()); // empty
    EXPECT_FALSE(deleteCurrentDraw(m.state).ok());
    EXPECT_EQ(m.host.drawEntries, 0);

    store({kA});
    // Each edit below makes the form invalid. Entry must fail and leave the single kA record
    // untouched.
    for (auto edit : std::vector<std::function<void(DrawEntryForm&)>>{
             [](DrawEntryForm& f) { f.numbers[2] = 50; }, [](DrawEntryForm& f) { f.bonus = 0; },
             [](DrawEntryForm& f) { f.spiel77Digits[0] = "x"; },
             // The entry window's old fault: six times the same number, and the bonus too.
             [](DrawEntryForm& f) {
                 f.numbers = {5, 5, 5, 5, 5, 5};
                 f.bonus = 5;
             },
             [](DrawEntryForm& f) { f.bonus = f.numbers[3]; },
             [](DrawEntryForm& f) { f.date = ymd(1899, 12, 30); }}) {
        enter(edit);
        EXPECT_FALSE(onEnterDraw(m.state).ok());
        EXPECT_EQ(stored(), std::vector<DrawRecord>{kA});
    }
}

// checkDrawEntry returns the first problem with its field, its 0-based position and a message. The
// message counts from 1, so position 4 reads "5. Zahl".
TEST(DrawEntryCheck, NamesTheFieldThatCannotBeStored) {
    struct Case {
        const char* what;
        std::function<void(DrawEntryForm&)> edit;
        DrawField field;
        size_t position;
        const char* message;
    };
    const Case cases[] = {
        {"a number twice", [](DrawEntryForm& f) { f.numbers[4] = 2; }, DrawField::Number, 4,
         "5. Zahl: Zahl 2 doppelt"},
        {"a number out of range", [](DrawEntryForm& f) { f.numbers[0] = 50; }, DrawField::Number, 0,
         "1. Zahl: 50 liegt nicht in 1..49"},
        {"the bonus among the numbers", [](DrawEntryForm& f) { f.bonus = 6; }, DrawField::Bonus, 0,
         "Zusatzzahl: Zusatzzahl 6 ist auch eine Gewinnzahl"},
        {"a Superzahl of 10", [](DrawEntryForm& f) { f.superDigit = 10; }, DrawField::SuperDigit, 0,
         "Superzahl: 10 liegt nicht in 0..9"},
        {"a day before the calendar", [](DrawEntryForm& f) { f.date = 0; }, DrawField::Date, 0,
         "Datum: Datum liegt außerhalb des Kalenders"},
        {"a Spiel 77 digit", [](DrawEntryForm& f) { f.spiel77Digits[2] = "12"; },
         DrawField::Spiel77, 2, "Spiel 77: \"12\" ist keine Ziffer 0..9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawEntryForm form;
        form.date = ymd(2024, 1, 6);
        form.numbers = {1, 2, 3, 4, 5, 6};
        form.bonus = 7;
        form.superDigit = 3;
        form.spiel77Digits = {"1", "2", "3", "4", "5", "6", "7"};
        form.super6Digits = {"1", "2", "3", "4", "5", "6"};
        // The filled-in form must pass, so each case's failure comes only from its own edit.
        EXPECT_FALSE(checkDrawEntry(form).has_value());
        c.edit(form);
        const auto problem = checkDrawEntry(form);
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->field, c.field);
        EXPECT_EQ(problem->position, c.position);
        EXPECT_EQ(problem->message.find(c.message), 0u) << problem->message;
    }
}

TEST_F(EntryFixture, TheSuperzahlFieldIsStored) {
    store({kA, kB});
    (void)m.state.window.chosenDatePicker.set(kB.date);
    enter([](DrawEntryForm& f) { f.superDigit = 8; });
    ASSERT_TRUE(onEnterDraw(m.state).ok());
    EXPECT_EQ(stored()[1].superDigit, 8);
    // After the entry, the current draw shows the stored Superzahl in slot 8 of its numbers.
    EXPECT_EQ(m.state.draw.numbers[8], 8);
}

} // namespace
} // namespace tessaro
