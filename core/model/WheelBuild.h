// Building a wheel ("System") for a player's numbers as the window and the command line do it:
// the request is checked, the wheel searched and proved by the exact check before anyone sees
// it, its rows fill sheets of twelve that are saved as numbered tip files or put on the sheet.
#pragma once

#include "analysis/Wheel.h"
#include "base/Status.h"
#include "model/MainState.h"

#include <array>
#include <string>
#include <vector>

namespace tessaro {

struct TipSheet;

/// The search budget when none is given.
inline constexpr double kWheelBudgetSeconds = 10.0;

struct WheelRequest {
    std::vector<int> numbers; ///< the player's numbers, 7 to 20 different ones of 1..49
    WheelGuarantee guarantee; ///< ignored for the full wheel
    bool full = false;        ///< every row of six of the numbers
    double budgetSeconds = kWheelBudgetSeconds;
};

/// Why a request cannot be built, or Ok: too few or too many numbers, a repeated number, a
/// number outside 1..49, a guarantee with t < 1, t > m or m > 6.
Status checkWheelRequest(const WheelRequest& request);

struct Wheel {
    std::vector<int> numbers; ///< ascending
    WheelGuarantee guarantee; ///< 6 if 6 for the full wheel
    bool full = false;
    std::vector<std::array<int, 6>> rows; ///< each ascending
    int greedyRows = 0;    ///< the plain greedy wheel's size (the full wheel's own size)
    int lowerBound = 0;    ///< no wheel with the guarantee can be smaller
    bool verified = false; ///< the exact check passed (always, for a wheel that is shown)
    bool stopped = false;  ///< the search was stopped before its budget ran out
};

/// Checks the request, builds the wheel and proves its guarantee by walking every set of m of
/// the numbers. An error for a bad request, for a search stopped before any wheel was complete,
/// and (it would be a fault) for a wheel that fails the check.
Status buildWheel(const WheelRequest& request, const WheelProgressCallback& progress, Wheel& wheel);

/// How many sheets of twelve rows the wheel fills.
int wheelSheetCount(const Wheel& wheel);
/// Sheet 1..wheelSheetCount: its rows in the first slots, the rest empty.
TipSheet wheelSheet(const Wheel& wheel, int sheet);
/// "base-1.qtf" .. "base-12.qtf": the number padded to the width of the last one.
std::string wheelSheetFileName(const std::string& base, int sheet, int sheets);
/// The files the wheel's sheets go to: folder/base-N.qtf for every sheet.
std::vector<std::string> wheelSheetPaths(const Wheel& wheel, const std::string& folder,
                                         const std::string& base);
/// Writes every sheet as a tip file (each replaced atomically) with the lot number.
Status saveWheelSheets(const Wheel& wheel, const std::vector<std::string>& paths,
                       const std::string& lotNumber);

/// Puts sheet 1..wheelSheetCount on the tip sheet as loading its tip file would (unlocked rows
/// cleared, the rows written), then runs the evaluation.
Status placeWheelSheet(MainState& state, const Wheel& wheel, int sheet);

/// rows times the price text ("1,00", "0.5", "2"): "34,00"; an error for a price that is no
/// amount.
Status wheelCost(const std::string& price, size_t rows, std::string& cost);

} // namespace tessaro
