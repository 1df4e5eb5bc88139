/*
 * Builds the draw and cross-sum caption texts. Two helpers map a CaptionRule to the gap after the
 * date and to the bonus suffix.
 */
#include "model/DrawCaption.h"

#include "base/OwnText.h"

namespace tessaro {

namespace {

bool threeBlankGap(CaptionRule rule) {
    return rule == CaptionRule::Evaluation || rule == CaptionRule::Update;
}

bool bonusSuffix(CaptionRule rule) {
    return rule == CaptionRule::Update || rule == CaptionRule::Search;
}

} // namespace

// Numbers 0..99 are appended without a temporary string. For example, 7 gives "7" and 42 gives
// "42". Negative values and values of 100 or more go through std::to_string.
void appendCaptionNumber(std::string& out, int32_t n) {
    if (n >= 0 && n < 10) {
        out += static_cast<char>('0' + n);
    } else if (n >= 10 && n < 100) {
        const char digits[2] = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
        out.append(digits, 2);
    } else {
        out += std::to_string(n);
    }
}

MainNumbers mainNumbers(const DrawRecord& record) {
    MainNumbers numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = record.numbers[i];
    }
    return numbers;
}

std::string drawCaption(const std::string& dateText, const MainNumbers& numbers, int32_t bonus,
                        CaptionRule rule) {
    std::string caption;
    // The reserve allows the date, a gap of at most 3 blanks, 4 characters for each of the six
    // numbers and 8 for the suffix.
    caption.reserve(dateText.size() + 3 + 6 * 4 + 8);
    caption += dateText;
    // With the Update rule, "Sa 15.11.25" and a first number 3 give five blanks before "3", and
    // bonus 7 ends the caption with " B:7".
    caption += threeBlankGap(rule) ? "   " : "  ";
    for (int32_t n : numbers) {
        caption += "  ";
        appendCaptionNumber(caption, n);
    }
    if (bonusSuffix(rule)) {
        caption += " B:";
        appendCaptionNumber(caption, bonus);
    }
    return caption;
}

std::string drawCaption(DayNumber date, const MainNumbers& numbers, int32_t bonus,
                        CaptionRule rule) {
    // This overload formats the date without a Wording.
    return drawCaption(formatShortWeekday(date), numbers, bonus, rule);
}

std::string crossSumCaption(const MainNumbers& numbers) {
    // For example, the numbers 1..6 give "QS: 21".
    int64_t sum = 0;
    for (int32_t n : numbers) {
        sum += n;
    }
    return ownText("QS: %1", {std::to_string(sum)});
}

} // namespace tessaro
