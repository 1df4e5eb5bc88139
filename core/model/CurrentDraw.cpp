#include "model/CurrentDraw.h"

#include "analysis/Hits.h"
#include "base/Date.h"

#include <cstdint>

namespace tessaro {

namespace {

bool threeBlankGap(CaptionRule rule) {
    return rule == CaptionRule::Evaluation || rule == CaptionRule::Update;
}

bool bonusSuffix(CaptionRule rule) {
    return rule == CaptionRule::Update || rule == CaptionRule::Search;
}

template <size_t N> std::string digitText(const std::array<uint8_t, N>& digits) {
    std::string text;
    for (uint8_t d : digits) {
        text += std::to_string(d);
    }
    return text;
}

template <size_t N>
std::string digitCaption(DayNumber date, const std::array<uint8_t, N>& digits, CaptionRule rule) {
    std::string caption = formatShortWeekday(date);
    if (rule == CaptionRule::Evaluation) {
        caption += "   ";
        for (uint8_t d : digits) {
            caption += std::to_string(d) + " ";
        }
    } else {
        caption += "  ";
        for (uint8_t d : digits) {
            caption += "  " + std::to_string(d);
        }
    }
    return caption;
}

} // namespace

MainNumbers mainNumbers(const DrawRecord& record) {
    MainNumbers numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = record.Numbers[i];
    }
    return numbers;
}

MainNumbers mainNumbers(const MainState& state) {
    MainNumbers numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = state.Zahl[i + 1];
    }
    return numbers;
}

std::string drawCaption(DayNumber date, const MainNumbers& numbers, int32_t bonus,
                        CaptionRule rule) {
    std::string caption = formatShortWeekday(date) + (threeBlankGap(rule) ? "   " : "  ");
    for (int32_t n : numbers) {
        caption += "  " + std::to_string(n);
    }
    if (bonusSuffix(rule)) {
        caption += " B:" + std::to_string(bonus);
    }
    return caption;
}

std::string crossSumCaption(const MainNumbers& numbers) {
    int64_t sum = 0;
    for (int32_t n : numbers) {
        sum += n;
    }
    return "QS: " + std::to_string(sum);
}

void showDrawCaption(MainState& state, DayNumber date, const MainNumbers& numbers, int32_t bonus,
                     CaptionRule rule) {
    state.Label29 = drawCaption(date, numbers, bonus, rule);
    state.Label13 = crossSumCaption(numbers);
    state.Label35 = state.Label29;
}

void loadDraw(MainState& state, const DrawRecord& record) {
    state.Datum1 = record.Date;
    state.Zahl = drawNumbers(record);
}

void showLotteryDigits(MainState& state, const DrawRecord& record, CaptionRule rule) {
    state.Super6Zahl = digitText(record.Super6Digits);
    state.Label77 = digitCaption(record.Date, record.Super6Digits, rule);
    state.Spiel77Zahl = digitText(record.Spiel77Digits);
    state.Label79 = digitCaption(record.Date, record.Spiel77Digits, rule);
}

void showRecord(MainState& state, const DrawRecord& record, CaptionRule rule) {
    loadDraw(state, record);
    showLotteryDigits(state, record, rule);
    showDrawCaption(state, record.Date, mainNumbers(record), record.Bonus, rule);
}

} // namespace tessaro
