// The captions of a draw as the window writes them: the draw line ("Sa 15.11.25    3  14 ..."),
// its cross sum, and which operation's form they take; the draw they were written from is kept
// so that a language switch can write them anew.
#pragma once

#include "base/Date.h"
#include "history/DrawRecord.h"

#include <array>
#include <cstdint>
#include <string>

namespace tessaro {

/// Which operation sets the current draw; it decides the caption's form.
enum class CaptionRule {
    Navigator,  ///< two blanks after the date, no bonus suffix
    Evaluation, ///< three blanks after the date, no bonus suffix
    Update,     ///< three blanks after the date, " B:" and the bonus
    Search,     ///< two blanks after the date, " B:" and the bonus
};

using MainNumbers = std::array<int32_t, 6>;

/// The draw the captions show and how, so that a language switch can write them anew.
struct ShownDraw {
    DayNumber date = 0;
    MainNumbers numbers{};
    int32_t bonus = 0;
    CaptionRule rule = CaptionRule::Navigator;
    bool shown = false; ///< false: no caption was written from a draw yet
};

/// The six main numbers of a record.
MainNumbers mainNumbers(const DrawRecord& record);

/// "DDD dd.mm.yy", the rule's gap, then two blanks and the number for each main number, then
/// the rule's bonus suffix.
std::string drawCaption(DayNumber date, const MainNumbers& numbers, int32_t bonus,
                        CaptionRule rule);
/// The same after a date already written ("Sa 15.11.25" in the language's weekday names).
std::string drawCaption(const std::string& dateText, const MainNumbers& numbers, int32_t bonus,
                        CaptionRule rule);
/// "QS: " and the sum of the six numbers.
std::string crossSumCaption(const MainNumbers& numbers);
/// Appends n as the captions write it.
void appendCaptionNumber(std::string& out, int32_t n);

} // namespace tessaro
