// The draw file's health check, its repair, and the readers passing over damaged dates.
#include "history/DrawCheck.h"
#include "history/History.h"
#include "model/DrawFileHealth.h"
#include "model/Evaluation.h"
#include "model/Navigator.h"

#include "TestSupport.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Files.h"
#include "model/View.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <set>

using namespace tessaro;
using namespace tessaro::test;

namespace {

// Returns a copy with only the date replaced, so damaged dates can be built from a sound record.
DrawRecord withDate(DrawRecord r, double date) {
    r.date = date;
    return r;
}

// A sound record that each fault case below changes in exactly one field.
const DrawRecord kGood = draw(ymd(2024, 1, 3), {1, 2, 3, 4, 5, 6}, 7, 3);

// Copies the missing-day range into a vector so it can be compared and indexed.
std::vector<DayNumber> listed(const MissingDrawDays& missing) {
    return {missing.begin(), missing.end()};
}

// Each case breaks one field of kGood. The expected text only has to appear somewhere in the
// German message, while the field and position must match the first fault found.
TEST(DrawCheck, NamesWhatIsWrongWithARecord) {
    struct Case {
        const char* name;
        DrawRecord record;
        const char* expected;              // part of the message; "" for a sound record
        // The defaults (Date, position 0) fit the sound cases and the date faults, which give no
        // field.
        DrawField field = DrawField::Date; ///< of the first fault
        size_t position = 0;
    };
    DrawRecord zero = kGood;
    zero.numbers[2] = 0;
    DrawRecord fifty = kGood;
    fifty.numbers[0] = 50;
    DrawRecord twice = kGood;
    twice.numbers[5] = 1;
    DrawRecord bonus = kGood;
    bonus.bonus = 255;
    DrawRecord bonusTwice = kGood;
    bonusTwice.bonus = 4;
    DrawRecord superDigit = kGood;
    superDigit.superDigit = 200;
    DrawRecord spiel77 = kGood;
    spiel77.spiel77Digits[3] = 10;
    // The highest values that are still sound: number and bonus 49, Superzahl 9.
    DrawRecord edges = kGood;
    edges.numbers = {1, 2, 3, 4, 5, 49};
    edges.bonus = 48;
    edges.superDigit = 9;
    DrawRecord superDigitTen = kGood;
    superDigitTen.superDigit = 10;
    // Built from edges, so the bonus of 50 is the only fault.
    DrawRecord bonusFifty = edges;
    bonusFifty.bonus = 50;
    DrawRecord bonus49 = kGood;
    bonus49.bonus = 49;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {"sound", kGood, ""},
        {"highest sound values", edges, ""},
        {"bonus 49", bonus49, ""},
        {"Superzahl 10", superDigitTen, "Superzahl ist 10", DrawField::SuperDigit},
        {"bonus 50", bonusFifty, "Zusatzzahl ist 50", DrawField::Bonus},
        {"number 0", zero, "Zahl 3 ist 0", DrawField::Number, 2},
        {"number 50", fifty, "Zahl 1 ist 50", DrawField::Number, 0},
        {"repeated number", twice, "Zahl 1 doppelt", DrawField::Number, 5},
        {"bonus 255", bonus, "Zusatzzahl ist 255", DrawField::Bonus},
        {"bonus among the numbers", bonusTwice, "Zusatzzahl 4 ist auch", DrawField::Bonus},
        {"Superzahl 200", superDigit, "Superzahl ist 200", DrawField::SuperDigit},
        {"Spiel 77 digit", spiel77, "Spiel 77", DrawField::Spiel77},
        {"NaN date", withDate(kGood, nan), "keine Zahl"},
        {"infinite date", withDate(kGood, std::numeric_limits<double>::infinity()), "keine Zahl"},
        {"negative date", withDate(kGood, -3), "außerhalb"},
        {"past 9999", withDate(kGood, 2958466), "außerhalb"},
        {"time of day", withDate(kGood, ymd(2024, 1, 3) + 0.5), "kein ganzer Tag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string what = recordDamage(c.record);
        // An empty expected text marks a sound record, for which the message must be empty.
        if (*c.expected == '\0') {
            EXPECT_EQ(what, "");
        } else {
            EXPECT_NE(what.find(c.expected), std::string::npos) << what;
        }
        // One rule: the fast test, the text and the faults field by field agree.
        const std::vector<DrawFault> faults = drawFaults(c.record);
        // isSoundRecord, recordDamage and drawFaults must agree on every case.
        EXPECT_EQ(isSoundRecord(c.record), what.empty());
        EXPECT_EQ(faults.empty(), what.empty());
        if (!faults.empty()) {
            EXPECT_EQ(faults[0].field, c.field);
            EXPECT_EQ(faults[0].position, c.position);
            // The message must begin with the first fault's own text.
            EXPECT_EQ(what.find(faults[0].what), 0u) << what;
        }
    }
}

TEST(DrawCheck, APartialRecordAtTheEndNeedsARepair) {
    TempDir dir;
    const DrawFile file(dir.file("ZahlenGR.dat"));
    writeDraws(file.path(), {kGood});
    // Appending in binary adds exactly five bytes, fewer than one record.
    std::ofstream(file.path(), std::ios::app | std::ios::binary) << "12345";
    const std::string before = fileBytes(file.path());
    std::vector<DrawRecord> records;
    DrawFileHealth health;
    // The check still reads the one whole record and reports the five leftover bytes.
    ASSERT_TRUE(checkDrawFile(file, records, health).ok());
    EXPECT_EQ(records.size(), 1u);
    EXPECT_EQ(health.trailingBytes, 5u);
    EXPECT_FALSE(health.healthy());
    EXPECT_EQ(describeHealth(health).front(),
              "Die Datei endet mit 5 Bytes, die keinen ganzen Eintrag bilden");

    RepairResult result;
    // The repair cuts the file back to whole records and keeps the original bytes in a backup.
    ASSERT_TRUE(repairDrawFile(file, ymd(2024, 2, 1), result).ok());
    EXPECT_TRUE(result.changed);
    EXPECT_EQ(fileBytes(file.path()).size(), kDrawRecordSize);
    EXPECT_EQ(fileBytes(result.backupPath), before);
    ASSERT_TRUE(checkDrawFile(file, records, health).ok());
    EXPECT_TRUE(health.healthy());
}

TEST(DrawCheck, TheAnalysesSnapshotLeavesDamagedRecordsOutAndCountsThem) {
    DrawRecord broken = draw(ymd(2024, 1, 6), {5, 5, 17, 20, 30, 40}, 7);
    // broken has 5 twice. History keeps all three stored records but offers only the two sound
    // ones to the analyses, and counts one as skipped.
    const History history({kGood, broken, withDate(kGood, ymd(2024, 1, 10))});
    EXPECT_EQ(history.size(), 2u);
    EXPECT_EQ(history.skipped(), 1u);
    EXPECT_EQ(history.storedRecords().size(), 3u);
    EXPECT_TRUE(std::all_of(history.records().begin(), history.records().end(), isSoundRecord));
}

TEST(DrawCheck, FindsOrderDoublesAndMissingDrawDaysAndRepairKeepsTheGoodRecords) {
    // Wed 3.1., Sat 6.1., (Wed 10.1. missing), Sat 13.1. stored before Sat 6.1.'s copy, a
    // damaged record, an exact copy.
    const DrawRecord wed = kGood;
    // The records are stored as Wed 3.1., Sat 13.1., Sat 6.1., the damaged copy of 13.1., then an
    // exact copy of Sat 6.1., so that each kind of finding occurs.
    const DrawRecord sat = draw(ymd(2024, 1, 6), {7, 8, 9, 10, 11, 12}, 13);
    const DrawRecord sat13 = draw(ymd(2024, 1, 13), {20, 21, 22, 23, 24, 25}, 26);
    DrawRecord damaged = sat13;
    damaged.numbers[0] = 99;
    const std::vector<DrawRecord> records = {wed, sat13, sat, damaged, sat};
    const DrawFileHealth health = checkDraws(records);
    ASSERT_EQ(health.damaged.size(), 1u);
    // The damaged record sits at index 3, the first out-of-order record at index 2 (6.1. after
    // 13.1.), and the exact copy at index 4.
    EXPECT_EQ(health.damaged[0].index, 3u);
    ASSERT_EQ(health.outOfOrder.size(), 2u);
    EXPECT_EQ(health.outOfOrder[0].index, 2u);
    ASSERT_EQ(health.copies.size(), 1u);
    EXPECT_EQ(health.copies[0].index, 4u);
    // An exact copy counts as a copy, not as two different draws of one day.
    EXPECT_TRUE(health.doubled.empty());
    EXPECT_EQ(listed(health.missingDrawDays), std::vector<DayNumber>{ymd(2024, 1, 10)});
    EXPECT_FALSE(health.healthy());
    EXPECT_EQ(describeHealth(health).size(), 5u);

    // The repair drops the damaged record and the copy and sorts the rest by date.
    const std::vector<DrawRecord> repaired = repairedDraws(records);
    EXPECT_EQ(repaired, (std::vector<DrawRecord>{wed, sat, sat13}));
    EXPECT_TRUE(checkDraws(repaired).healthy());

    // Two different draws of one day may stand in the file: reported, not repaired.
    const DrawRecord otherSat = draw(ymd(2024, 1, 6), {30, 31, 32, 33, 34, 35}, 36);
    // Two different draws of one day are listed as doubled but still count as healthy.
    const DrawFileHealth twoOfADay = checkDraws(std::vector<DrawRecord>{wed, sat, otherSat});
    EXPECT_EQ(twoOfADay.doubled.size(), 1u);
    EXPECT_TRUE(twoOfADay.healthy());
}

TEST(DrawCheck, SaturdayOnlyHistoriesMissNoWednesdays) {
    // Both records share their numbers, which does not matter here. The Sunday 14.1.1990 stands
    // for Saturday 13.1., and since there is no Wednesday record, no Wednesday is required.
    const std::vector<DrawRecord> records = {draw(ymd(1990, 1, 6), {1, 2, 3, 4, 5, 6}, 7),
                                             draw(ymd(1990, 1, 14), {1, 2, 3, 4, 5, 6}, 7)};
    // The Sunday draw stands for its Saturday; no Wednesday was ever drawn.
    EXPECT_TRUE(checkDraws(records).missingDrawDays.empty());
}

TEST(DrawCheck, MissingDaysRunFromTheFirstSaturdayAndTheFirstWednesdayRecord) {
    // Thu 4.1., Sun 14.1. (for Sat 13.1.), Wed 17.1., Sat 20.1.: Wed 10.1. lies before the first
    // Wednesday record, Sat 6.1. is the one draw day without a record.
    const std::vector<DrawRecord> records = {draw(ymd(2024, 1, 4), {1, 2, 3, 4, 5, 6}, 7),
                                             draw(ymd(2024, 1, 14), {1, 2, 3, 4, 5, 6}, 8),
                                             draw(ymd(2024, 1, 17), {1, 2, 3, 4, 5, 6}, 9),
                                             draw(ymd(2024, 1, 20), {1, 2, 3, 4, 5, 6}, 10)};
    EXPECT_EQ(listed(checkDraws(records).missingDrawDays), std::vector<DayNumber>{ymd(2024, 1, 6)});
    // A sound but far-off date: every draw day up to it is listed, Saturdays and Wednesdays.
    std::vector<DrawRecord> far = records;
    // Adding Sat 2.3. stretches the range, and every draw day from 24.1. on becomes missing.
    far.push_back(draw(ymd(2024, 3, 2), {1, 2, 3, 4, 5, 6}, 11));
    const std::vector<DayNumber> missing = listed(checkDraws(far).missingDrawDays);
    ASSERT_EQ(missing.size(), 12u); // 6.1., Wed 24.1. .. Wed 28.2., Sat 27.1. .. Sat 24.2.
    EXPECT_TRUE(std::is_sorted(missing.begin(), missing.end()));
    EXPECT_EQ(missing[1], ymd(2024, 1, 24));
    EXPECT_EQ(missing.back(), ymd(2024, 2, 28));
}

TEST(DrawCheck, MissingDaysAreEveryDrawDayWithoutARecord) {
    // Against the rule walked day by day: from the first to the last sound record, every
    // Saturday, and every Wednesday from the first Wednesday record on, unless a record stands
    // on it (a Sunday record for the Saturday before). Random histories over a few months with
    // records on any weekday, repeated days, out of order and some damaged.
    std::mt19937 random(7);
    // Compares checkDraws with a plain day-by-day model over 300 random histories from a fixed
    // seed, so every run is the same.
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // The start day falls somewhere in the first week of 2024. Up to 11 records are dated
        // within 120 days of it, so dates repeat and come out of order.
        const DayNumber start = ymd(2024, 1, 1) + static_cast<int>(random() % 7);
        std::vector<DrawRecord> records(random() % 12);
        for (DrawRecord& r : records) {
            r = draw(start + static_cast<int>(random() % 120), {1, 2, 3, 4, 5, 6}, 7);
            if (random() % 8 == 0) {
                // A bonus of 0 makes the record damaged, so it must not count as present.
                r.bonus = 0;
            }
        }
        std::set<DayNumber> present;
        // These start values make first greater than last when no record is sound, so the model
        // expects no missing days.
        DayNumber first = 1e9;
        DayNumber last = -1;
        DayNumber firstWednesday = 1e9;
        for (const DrawRecord& r : records) {
            if (isSoundRecord(r)) {
                // A Sunday record (weekday 1) fills the Saturday before it.
                present.insert(dayOfWeek(r.date) == 1 ? r.date - 1 : r.date);
                first = std::min(first, r.date);
                last = std::max(last, r.date);
                if (dayOfWeek(r.date) == 4) {
                    firstWednesday = std::min(firstWednesday, r.date);
                }
            }
        }
        std::vector<DayNumber> expected;
        for (DayNumber d = first; d <= last; ++d) {
            // Saturdays (7) are always draw days; Wednesdays (4) count only from the first sound
            // Wednesday record on.
            const bool drawDay = dayOfWeek(d) == 7 || (dayOfWeek(d) == 4 && d >= firstWednesday);
            if (drawDay && !present.contains(d)) {
                expected.push_back(d);
            }
        }
        const MissingDrawDays missing = checkDraws(records).missingDrawDays;
        EXPECT_EQ(listed(missing), expected);
        EXPECT_EQ(missing.size(), expected.size());
    }
    // A far-off date is counted without walking its days; the list still starts where it should.
    const std::vector<DrawRecord> far = {draw(ymd(2024, 1, 3), {1, 2, 3, 4, 5, 6}, 7),
                                         draw(ymd(9999, 12, 29), {1, 2, 3, 4, 5, 6}, 7)};
    const DrawFileHealth health = checkDraws(far);
    EXPECT_EQ(health.missingDrawDays.size(), 832333u);
    EXPECT_EQ(*health.missingDrawDays.begin(), ymd(2024, 1, 6));
    // With a limit of 2, describeHealth lists two days and then one summary line: 832333 - 2 =
    // 832331.
    const std::vector<std::string> lines = describeHealth(health, 2);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "… und 832331 weitere fehlende Ziehungstage");
}

// DatePicker::set refuses NaN, infinity and values past the calendar, while it accepts the last
// day of year 9999.
TEST(DatePickerDates, ImpossibleDaysAreRefused) {
    DatePicker picker;
    picker.minDate = ymd(1994, 11, 19);
    for (double bad : {std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity(), 2958466.0, 1e300}) {
        EXPECT_FALSE(picker.set(bad)) << bad;
    }
    EXPECT_TRUE(picker.set(ymd(9999, 12, 31)));
}

// Two sound draws (9.10. and 16.10.2013) sit between a NaN date and the date -5. So among the
// sound draws only, 9.10. has index 0 and 16.10. has index 1.
class DamagedDates : public ::testing::Test, protected ScriptedModel {
protected:
    std::vector<DrawRecord> draws = {
        draw(ymd(2013, 10, 9), {1, 2, 3, 4, 5, 6}, 7),
        withDate(draw(ymd(2013, 10, 12), {3, 11, 19, 27, 35, 44}, 8),
                 std::numeric_limits<double>::quiet_NaN()),
        draw(ymd(2013, 10, 16), {13, 14, 15, 16, 17, 18}, 19),
        withDate(draw(ymd(2013, 10, 19), {20, 21, 22, 23, 24, 25}, 26), -5),
    };
    // Each test starts with these four records written to the model's draw file.
    void SetUp() override { writeDraws(state.files.drawFile().path(), draws); }
};

TEST_F(DamagedDates, TheEvaluationPassesOverThemToTheLatestSoundDraw) {
    // A chosen date after every record lands on 16.10., the latest sound draw, because the record
    // of 19.10. carries the damaged date -5.
    state.window.chosenDatePicker.date = ymd(2020, 1, 1);
    ASSERT_TRUE(evaluateChosenDraw(state).ok());
    EXPECT_EQ(state.draw.date, ymd(2013, 10, 16));
    EXPECT_EQ(state.draw.index, 1); // the place among the draws the analyses see
    // A chosen day with no draw, 10.10., also ends on 16.10.; the NaN record between them is
    // passed over.
    state.window.chosenDatePicker.date = ymd(2013, 10, 10);
    ASSERT_TRUE(evaluateChosenDraw(state).ok());
    EXPECT_EQ(state.draw.date, ymd(2013, 10, 16));
}

TEST_F(DamagedDates, TheNavigatorStepsOverThem) {
    state.draw.index = 1;
    // Stepping uses indexes among sound draws only, so it never lands on a damaged record.
    ASSERT_TRUE(stepBack(state).ok());
    EXPECT_EQ(state.draw.index, 0);
    EXPECT_EQ(state.draw.date, ymd(2013, 10, 9));
    ASSERT_TRUE(stepForward(state).ok());
    EXPECT_EQ(state.draw.index, 1);
    ASSERT_TRUE(stepForward(state).ok());
    EXPECT_EQ(state.draw.index, 1); // the damaged last record is never shown
    EXPECT_EQ(state.draw.date, ymd(2013, 10, 16));
}

TEST_F(DamagedDates, TheWindowSaysSoOnceAndRepairsOnRequestKeepingABackup) {
    const std::string before = fileBytes(state.files.drawFile().path());
    // The note counts both damaged records, and it goes away once the file is repaired.
    EXPECT_EQ(drawFileHealthNote(state),
              "Die Ziehungsdatei hat 2 beschädigte Einträge; alle Auswertungen lassen sie aus "
              "(Schaltfläche \"Ziehungsdatei prüfen\")");
    // A "no" to the repair question must leave the file byte for byte unchanged.
    host.yesNoAnswers = {false};
    ASSERT_TRUE(showDrawFileFindings(state).ok());
    EXPECT_EQ(fileBytes(state.files.drawFile().path()), before);

    host.yesNoAnswers = {true};
    ASSERT_TRUE(showDrawFileFindings(state).ok());
    // After a "yes", the old bytes stand in a .bak file beside the draw file, and only the two
    // sound records remain.
    EXPECT_EQ(fileBytes(state.files.drawFile().path() + ".2026-12-13.bak"), before);
    EXPECT_EQ(std::filesystem::file_size(state.files.drawFile().path()), 2 * kDrawRecordSize);
    EXPECT_EQ(drawFileHealthNote(state), "");
    // The second status line must contain "2 von 4".
    EXPECT_NE(state.view.status[1].find("2 von 4"), std::string::npos) << state.view.status[1];
}

} // namespace
