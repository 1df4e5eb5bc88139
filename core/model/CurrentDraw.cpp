/*
 * Turns a draw record into what the window shows: the date, numbers and bonus go into the
 * CurrentDraw, and caption texts go into the View. showRecord loads the record, formats the date
 * once and passes that text to the lottery-digit and draw captions. The shared-date helpers sit in
 * the anonymous namespace and the public overloads only format the date with the wording's weekday
 * names. The CaptionRule decides each caption's spacing.
 */
#include "model/CurrentDraw.h"

#include "analysis/Hits.h"
#include "base/Date.h"
#include "base/OwnText.h"
#include "model/View.h"
#include "model/Wording.h"

#include <cstdint>

namespace tessaro {

namespace {

// Each digit is written by appendCaptionNumber, so digits 0..9 take one character each and
// {1,2,3,4,5,6,7} gives "1234567".
template <size_t N> std::string digitText(const std::array<uint8_t, N>& digits) {
    std::string text;
    text.reserve(N);
    for (uint8_t d : digits) {
        appendCaptionNumber(text, d);
    }
    return text;
}

// Only Evaluation takes the trailing-blank form; Navigator, Update and Search all take the
// leading-blank form here. For example, digits {4,0} give "Sa 15.11.25   4 0 " for Evaluation and
// "Sa 15.11.25    4  0" otherwise.
template <size_t N>
std::string digitCaption(const std::string& dateText, const std::array<uint8_t, N>& digits,
                         CaptionRule rule) {
    std::string caption;
    // The reserve covers the longer leading-blank form: 2 blanks plus 3 characters per digit.
    caption.reserve(dateText.size() + 3 + 3 * N + 1);
    caption += dateText;
    if (rule == CaptionRule::Evaluation) {
        caption += "   ";
        for (uint8_t d : digits) {
            appendCaptionNumber(caption, d);
            caption += ' ';
        }
    } else {
        caption += "  ";
        for (uint8_t d : digits) {
            caption += "  ";
            appendCaptionNumber(caption, d);
        }
    }
    return caption;
}

void showLotteryDigits(CurrentDraw& draw, View& view, const DrawRecord& record, CaptionRule rule,
                       const std::string& dateText) {
    draw.super6Number = digitText(record.super6Digits);
    view.super6Caption = digitCaption(dateText, record.super6Digits, rule);
    draw.spiel77Number = digitText(record.spiel77Digits);
    view.spiel77Caption = digitCaption(dateText, record.spiel77Digits, rule);
}

void showDrawCaption(View& view, DayNumber date, const std::string& dateText,
                     const MainNumbers& numbers, int32_t bonus, CaptionRule rule) {
    // shown = true records the draw and rule so that a language switch can rebuild the captions.
    view.shownDraw = {date, numbers, bonus, rule, true};
    view.currentDrawCaption = drawCaption(dateText, numbers, bonus, rule);
    view.currentCrossSumCaption = crossSumCaption(numbers);
    view.navigatorCaption = view.currentDrawCaption;
    // appendOwnText appends, so the previous bonus label must be cleared first.
    view.bonusCaption.clear();
    appendOwnText(view.bonusCaption, "ZZ: %1", {std::to_string(bonus)});
}

} // namespace

// Slot 0 of draw.numbers is unused, so main number i is read from slot i + 1.
MainNumbers mainNumbers(const CurrentDraw& draw) {
    MainNumbers numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = draw.numbers[i + 1];
    }
    return numbers;
}

void showDrawCaption(View& view, const Wording& wording, DayNumber date, const MainNumbers& numbers,
                     int32_t bonus, CaptionRule rule) {
    showDrawCaption(view, date, formatShortWeekday(date, wording.weekdayNames), numbers, bonus,
                    rule);
}

void loadDraw(CurrentDraw& draw, const DrawRecord& record) {
    draw.date = record.date;
    draw.numbers = drawNumbers(record);
}

void showLotteryDigits(CurrentDraw& draw, View& view, const Wording& wording,
                       const DrawRecord& record, CaptionRule rule) {
    showLotteryDigits(draw, view, record, rule,
                      formatShortWeekday(record.date, wording.weekdayNames));
}

void showRecord(CurrentDraw& draw, View& view, const Wording& wording, const DrawRecord& record,
                CaptionRule rule) {
    // The CurrentDraw is loaded first; the captions below read the record itself, not the loaded
    // draw.
    loadDraw(draw, record);
    // The three captions share the date text: the navigator shows records thousands of times
    // per analysis.
    const std::string dateText = formatShortWeekday(record.date, wording.weekdayNames);
    showLotteryDigits(draw, view, record, rule, dateText);
    showDrawCaption(view, record.date, dateText, mainNumbers(record), record.bonus, rule);
}

} // namespace tessaro
