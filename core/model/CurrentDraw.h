// The current draw as the window shows it: loading a record into currentDate and currentNumbers,
// the Spiel 77 and Super 6 digits, and the caption rules of the operations that set the current
// draw (the navigator, the evaluation, the online update and the search differ in gap and bonus
// suffix).
#pragma once

#include "history/DrawRecord.h"
#include "model/MainState.h"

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

/// The six main numbers of a record, and of the current draw (currentNumbers 1..6).
MainNumbers mainNumbers(const DrawRecord& record);
MainNumbers mainNumbers(const MainState& state);

/// "DDD dd.mm.yy", the rule's gap, then two blanks and the number for each main number, then
/// the rule's bonus suffix.
std::string drawCaption(DayNumber date, const MainNumbers& numbers, int32_t bonus,
                        CaptionRule rule);
/// "QS: " and the sum of the six numbers.
std::string crossSumCaption(const MainNumbers& numbers);

/// Sets the draw caption (currentDrawCaption), the navigator caption (navigatorCaption, a copy of
/// it), the cross-sum label (currentCrossSumCaption) and the bonus label beside it ("ZZ: " and the
/// bonus). currentDate and currentNumbers are left alone: the update shows draws it has not loaded.
void showDrawCaption(MainState& state, DayNumber date, const MainNumbers& numbers, int32_t bonus,
                     CaptionRule rule);

/// currentDate := the record's date; currentNumbers 1..8 := numbers, bonus, Superzahl digit.
void loadDraw(MainState& state, const DrawRecord& record);

/// spiel77Number and super6Number rebuilt from the record's digits, with their captions
/// (spiel77Caption, super6Caption). Navigator: date, two blanks, two blanks before each digit.
/// Evaluation: date, three blanks, each digit followed by one blank.
void showLotteryDigits(MainState& state, const DrawRecord& record, CaptionRule rule);

/// The whole "show a record" of the navigator and the evaluation: loadDraw, the lottery digits
/// and the captions by the rule. The end date picker is the caller's business.
void showRecord(MainState& state, const DrawRecord& record, CaptionRule rule);

} // namespace tessaro
