#include "model/CurrentDraw.h"

#include "analysis/Hits.h"
#include "base/Date.h"
#include "base/OwnText.h"
#include "model/View.h"
#include "model/Wording.h"

#include <cstdint>

namespace tessaro {

namespace {

bool threeBlankGap(CaptionRule rule) {
    return rule == CaptionRule::Evaluation || rule == CaptionRule::Update;
}

bool bonusSuffix(CaptionRule rule) {
    return rule == CaptionRule::Update || rule == CaptionRule::Search;
}

void appendNumber(std::string& out, int32_t n) {
    if (n >= 0 && n < 10) {
        out += static_cast<char>('0' + n);
    } else if (n >= 10 && n < 100) {
        const char digits[2] = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
        out.append(digits, 2);
    } else {
        out += std::to_string(n);
    }
}

template <size_t N> std::string digitText(const std::array<uint8_t, N>& digits) {
    std::string text;
    text.reserve(N);
    for (uint8_t d : digits) {
        appendNumber(text, d);
    }
    return text;
}

template <size_t N>
std::string digitCaption(const std::string& dateText, const std::array<uint8_t, N>& digits,
                         CaptionRule rule) {
    std::string caption;
    caption.reserve(dateText.size() + 3 + 3 * N + 1);
    caption += dateText;
    if (rule == CaptionRule::Evaluation) {
        caption += "   ";
        for (uint8_t d : digits) {
            appendNumber(caption, d);
            caption += ' ';
        }
    } else {
        caption += "  ";
        for (uint8_t d : digits) {
            caption += "  ";
            appendNumber(caption, d);
        }
    }
    return caption;
}

std::string drawCaption(const std::string& dateText, const MainNumbers& numbers, int32_t bonus,
                        CaptionRule rule) {
    std::string caption;
    caption.reserve(dateText.size() + 3 + 6 * 4 + 8);
    caption += dateText;
    caption += threeBlankGap(rule) ? "   " : "  ";
    for (int32_t n : numbers) {
        caption += "  ";
        appendNumber(caption, n);
    }
    if (bonusSuffix(rule)) {
        caption += " B:";
        appendNumber(caption, bonus);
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
    view.shownDraw = {date, numbers, bonus, rule, true};
    view.currentDrawCaption = drawCaption(dateText, numbers, bonus, rule);
    view.currentCrossSumCaption = crossSumCaption(numbers);
    view.navigatorCaption = view.currentDrawCaption;
    view.bonusCaption.clear();
    appendOwnText(view.bonusCaption, "ZZ: %1", {std::to_string(bonus)});
}

} // namespace

MainNumbers mainNumbers(const DrawRecord& record) {
    MainNumbers numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = record.numbers[i];
    }
    return numbers;
}

MainNumbers mainNumbers(const CurrentDraw& draw) {
    MainNumbers numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = draw.numbers[i + 1];
    }
    return numbers;
}

std::string drawCaption(DayNumber date, const MainNumbers& numbers, int32_t bonus,
                        CaptionRule rule) {
    return drawCaption(formatShortWeekday(date), numbers, bonus, rule);
}

std::string crossSumCaption(const MainNumbers& numbers) {
    int64_t sum = 0;
    for (int32_t n : numbers) {
        sum += n;
    }
    return ownText("QS: %1", {std::to_string(sum)});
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
    loadDraw(draw, record);
    // The three captions share the date text: the navigator shows records thousands of times
    // per analysis.
    const std::string dateText = formatShortWeekday(record.date, wording.weekdayNames);
    showLotteryDigits(draw, view, record, rule, dateText);
    showDrawCaption(view, record.date, dateText, mainNumbers(record), record.bonus, rule);
}

} // namespace tessaro
