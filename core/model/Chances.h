// The odds of the tip sheet ("Chancen") as the window and the command line show them: which
// rows take part, the exact figures beside those of as many rows drawn at random, and the texts
// of the table ("1 : N", percentages with a decimal comma).
#pragma once

#include "analysis/SheetOdds.h"
#include "base/Status.h"

#include <span>
#include <string>
#include <vector>

namespace tessaro {

struct TipSheet;

/// The rows that take part: six different numbers 1..49. A row with an empty slot or a number
/// typed twice is left out.
std::vector<NumberMask> filledRows(const TipSheet& sheet);

struct OddsReport {
    SheetOdds sheet;       ///< the rows as they are
    RandomRowsOdds random; ///< as many different rows drawn at random
};

/// The odds of the rows; an error when there is no row to count.
Status oddsOfRows(std::span<const NumberMask> rows, OddsReport& report);

/// One line of the table: the class and its chance for the rows and for random rows.
struct OddsLine {
    std::string label;
    double sheetChance = 0;
    double randomChance = 0;
};
/// The eight classes from 6 down to "kein Gewinn", then "Irgendein Gewinn".
std::vector<OddsLine> oddsLines(const OddsReport& report);

/// "1 : 13.983.816", "1 : 53,66"; "–" for a chance of 0.
std::string oddsRatioText(double chance);
/// "1,86 %", "0,0000072 %": two significant digits below one percent; "0 %" for 0.
std::string oddsPercentText(double chance);
/// A plain decimal with a comma: decimalText(0.2236, 4) is "0,2236".
std::string decimalText(double value, int decimals);

} // namespace tessaro
