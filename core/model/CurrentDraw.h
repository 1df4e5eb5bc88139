// The current draw as the window shows it and the check of the sheet against it: loading a
// record into its date and numbers, the Spiel 77 and Super 6 digits, and the caption rules of
// the operations that set the current draw (the navigator, the evaluation, the online update and
// the search differ in gap and bonus suffix).
#pragma once

#include "analysis/Hits.h"
#include "base/Date.h"
#include "history/DrawRecord.h"
#include "model/DrawCaption.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tessaro {

struct View;
struct Wording;

/// The draw the sheet is checked against and the result of that check.
struct CurrentDraw {
    DayNumber date = 0;
    DrawNumbers numbers{}; ///< [1..6] numbers, [7] bonus, [8] Superzahl digit; [0] unused
    int32_t index = 0;     ///< 0-based index of the current draw's record
    std::string spiel77Number;
    std::string super6Number;
    /// The last evaluation found no draw: the navigator says how to get some.
    bool historyEmpty = false;
    size_t damagedSkipped = 0; ///< damaged records the last operation's snapshot left out

    // Check results
    std::array<uint8_t, 9> positionHits{}; ///< [1..6] 0 none, 1 main hit, 2 bonus hit
    uint8_t mainHits = 0;
    bool bonusHit = false;
    std::array<std::array<int32_t, 2>, 7> hitCounts{}; ///< [hits][0 no bonus, 1 bonus]
    bool sheetLive = false;

    /// Takes a row's check result as the current one (positionHits, mainHits, bonusHit).
    void applyHits(const TicketHits& hits) {
        positionHits = hits.positionHits;
        mainHits = hits.mainHits;
        bonusHit = hits.bonusHit;
    }
};

/// The six main numbers of the current draw (numbers 1..6).
MainNumbers mainNumbers(const CurrentDraw& draw);

/// Sets the draw caption (currentDrawCaption), the navigator caption (navigatorCaption, a copy of
/// it), the cross-sum label (currentCrossSumCaption) and the bonus label beside it ("ZZ: " and the
/// bonus). currentDate and currentNumbers are left alone: the update shows draws it has not loaded.
void showDrawCaption(View& view, const Wording& wording, DayNumber date, const MainNumbers& numbers,
                     int32_t bonus, CaptionRule rule);

/// date := the record's date; numbers 1..8 := numbers, bonus, Superzahl digit.
void loadDraw(CurrentDraw& draw, const DrawRecord& record);

/// spiel77Number and super6Number rebuilt from the record's digits, with their captions
/// (spiel77Caption, super6Caption). Navigator: date, two blanks, two blanks before each digit.
/// Evaluation: date, three blanks, each digit followed by one blank.
void showLotteryDigits(CurrentDraw& draw, View& view, const Wording& wording,
                       const DrawRecord& record, CaptionRule rule);

/// The whole "show a record" of the navigator and the evaluation: loadDraw, the lottery digits
/// and the captions by the rule. The end date picker is the caller's business.
void showRecord(CurrentDraw& draw, View& view, const Wording& wording, const DrawRecord& record,
                CaptionRule rule);

} // namespace tessaro
