/*
 * Checks how update answers are read and written. parseUpdateLine takes six main numbers and a
 * bonus from a line whose first field is skipped and whose bonus ends at ";", or refuses the line
 * with a reason naming the field. splitUpdateAnswer cuts an answer into lines, and updateRecord
 * turns a parsed line and the requested day into a draw record. formatUpdateLine writes a record
 * that parseUpdateLine reads back, and updateRequestTarget builds the request path for a day.
 */
#include "formats/UpdateAnswer.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using test::draw;
using test::ymd;

// The error is matched as a part of the parse error, so each case pins only the piece naming the
// field and its value.
struct LineCase {
    const char* line;
    std::array<int, 6> numbers; // expected when error is null
    int bonus;
    const char* error; // a part of the expected reason; null for a readable line
};

// Leading blanks pass but a trailing blank fails. A value too large for an int is refused with its
// text quoted, like any other unreadable text.
const LineCase kLines[] = {
    {"x,3,11,19,27,35,44,8;1234567;123456;", {3, 11, 19, 27, 35, 44}, 8, nullptr},
    // Numbers keep the order in which they come; blanks before a number are allowed.
    {"12.03.2026,44, 3,19,11,35,27,8;", {44, 3, 19, 11, 35, 27}, 8, nullptr},
    // Fields after the bonus are ignored, whatever they hold.
    {"x,1,2,3,4,5,49,7;;;extra;fields,with,commas", {1, 2, 3, 4, 5, 49}, 7, nullptr},
    {",1,2,3,4,5,6,7;", {1, 2, 3, 4, 5, 6}, 7, nullptr},
    {"x,3,11,19,27,35,44,8", {}, 0, "no \";\" after the bonus"},
    {"", {}, 0, "no \",\" after the first field"},
    {"x,3,11,19,27,35,44;8;", {}, 0, "no \",\" after main number 6"},
    {"x,3,11,19,27,35,44,8,9;", {}, 0, "bonus number \"8,9\""},
    {"x,3,11,,27,35,44,8;", {}, 0, "main number 3 \"\" is not a whole number"},
    {"x,3,11,19 ,27,35,44,8;", {}, 0, "main number 3 \"19 \""},
    {"x,3,11,1a,27,35,44,8;", {}, 0, "main number 3 \"1a\""},
    {"x,3,11,19,27,35,44,;", {}, 0, "bonus number \"\""},
    {"x,0,11,19,27,35,44,8;", {}, 0, "main number 1 0 is outside 1..49"},
    {"x,3,11,19,27,35,50,8;", {}, 0, "main number 6 50 is outside 1..49"},
    {"x,3,11,19,27,35,44,-8;", {}, 0, "bonus number -8 is outside 1..49"},
    {"x,3,11,19,27,35,44,300;", {}, 0, "bonus number 300"},
    {"x,3,11,19,27,35,99999999999,8;", {}, 0, "main number 6 \"99999999999\""},
    {"x,3,11,19,11,35,44,8;", {}, 0, "number 11 appears twice"},
    {"x,3,11,19,27,35,44,44;", {}, 0, "bonus number 44 is also a main number"},
};

TEST(UpdateAnswer, LinesAreReadOrRefusedWithAReason) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.line);
        const UpdateLine parsed = parseUpdateLine(c.line);
        if (c.error == nullptr) {
            ASSERT_TRUE(parsed.ok()) << parsed.error;
            for (size_t i = 0; i < 6; ++i) {
                EXPECT_EQ(parsed.numbers[i], c.numbers[i]);
            }
            EXPECT_EQ(parsed.bonus, c.bonus);
        } else {
            EXPECT_FALSE(parsed.ok());
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
        }
    }
}

TEST(UpdateAnswer, AnswersSplitIntoLinesAndAFinalBreakStartsNoLine) {
    using Lines = std::vector<std::string>;
    // An empty answer has no lines, and a lone break gives one empty line. CRLF and LF both end a
    // line, and only the final break starts no line.
    EXPECT_EQ(splitUpdateAnswer(""), Lines{});
    EXPECT_EQ(splitUpdateAnswer("\n"), Lines{""});
    EXPECT_EQ(splitUpdateAnswer("a,1"), Lines{"a,1"});
    EXPECT_EQ(splitUpdateAnswer("a\r\nb\r\n"), (Lines{"a", "b"}));
    EXPECT_EQ(splitUpdateAnswer("a\nb\n\n"), (Lines{"a", "b", ""}));
    EXPECT_EQ(splitUpdateAnswer("a\r\n\r\nb"), (Lines{"a", "", "b"}));
}

TEST(UpdateAnswer, AppendedRecordHoldsTheLineAndTheRequestedDay) {
    // The date field in the line is ignored: the record takes the requested day, and the numbers
    // keep the line's order.
    const UpdateLine parsed = parseUpdateLine("20260101,44,3,19,11,35,27,8;1234567;123456;");
    ASSERT_TRUE(parsed.ok());
    const DrawRecord expected = draw(ymd(2026, 3, 14), {44, 3, 19, 11, 35, 27}, 8);
    EXPECT_EQ(updateRecord(parsed, ymd(2026, 3, 14)), expected);
}

TEST(UpdateAnswer, FormattedRecordsReadBackAsTheSameDraw) {
    DrawRecord full = draw(ymd(2026, 12, 12), {49, 1, 17, 23, 8, 30}, 12, 7);
    full.spiel77Digits = {0, 1, 2, 3, 4, 5, 9};
    full.super6Digits = {9, 8, 7, 0, 0, 1};
    // The line holds the date as dd.mm.yyyy, the six numbers and the bonus, then the Spiel 77
    // digits and the Super 6 digits, each run together and closed by ";".
    EXPECT_EQ(formatUpdateLine(full), "12.12.2026,49,1,17,23,8,30,12;0123459;987001;");

    for (const DrawRecord& record : {full, draw(ymd(1994, 11, 19), {1, 2, 3, 4, 5, 6}, 49)}) {
        const std::string line = formatUpdateLine(record);
        SCOPED_TRACE(line);
        const UpdateLine parsed = parseUpdateLine(line);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        EXPECT_EQ(parsed.numbers, record.numbers);
        EXPECT_EQ(parsed.bonus, record.bonus);
    }
}

TEST(UpdateAnswer, RequestTargetNamesTheDayCompactly) {
    EXPECT_EQ(updateRequestTarget(ymd(2025, 11, 20)),
              "/zahlen/lotto_neu.asp?Programm=Quintar&Datum=20251120");
}

} // namespace
} // namespace tessaro
