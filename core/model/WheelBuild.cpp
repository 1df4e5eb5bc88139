/*
 * Turns a player's numbers into a checked wheel, splits it into sheets and either saves or places
 * those sheets. buildWheel validates the request, runs the full or searched wheel, verifies the
 * guarantee and only then publishes the result. Inside, rows are bit masks over positions in the
 * sorted number list and are turned into number sixes at the end. wheelSheet cuts the rows into
 * consecutive pages. saveWheelSheets writes each page as a tip file, and placeWheelSheet loads one
 * page onto the state's sheet and evaluates it.
 */
#include "model/WheelBuild.h"

#include "analysis/WheelBounds.h"
#include "base/OwnText.h"
#include "base/Text.h"
#include "base/TextFile.h"
#include "model/Evaluation.h"
#include "model/SheetOperations.h"
#include "model/TipFile.h"
#include "model/TipSheet.h"

#include <algorithm>
#include <bit>
#include <filesystem>

namespace tessaro {

// Checks run in order: count, then each number's range and uniqueness, then the guarantee. A full
// wheel skips the guarantee checks, because buildWheel replaces its guarantee anyway.
Status checkWheelRequest(const WheelRequest& request) {
    const auto count = static_cast<int>(request.numbers.size());
    if (count < kWheelMinNumbers || count > kWheelMaxNumbers) {
        return Status::Error(ownText("Ein System braucht %1 bis %2 Zahlen, gewählt sind %3.",
                                     {std::to_string(kWheelMinNumbers),
                                      std::to_string(kWheelMaxNumbers), std::to_string(count)}));
    }
    for (int n : request.numbers) {
        if (n < 1 || n > 49) {
            return Status::Error(
                ownText("Die Zahl %1 liegt nicht zwischen 1 und 49.", {std::to_string(n)}));
        }
        // A repeated number is reported as soon as its first occurrence is checked.
        if (std::count(request.numbers.begin(), request.numbers.end(), n) > 1) {
            return Status::Error(ownText("Die Zahl %1 ist doppelt gewählt.", {std::to_string(n)}));
        }
    }
    if (request.full) {
        return Status::Ok();
    }
    const WheelGuarantee g = request.guarantee;
    if (g.drawn < 1 || g.drawn > kWheelRowSize) {
        return Status::Error(ownText("Die Garantie gilt, wenn 1 bis 6 der gewählten Zahlen "
                                     "gezogen werden, nicht %1.",
                                     {std::to_string(g.drawn)}));
    }
    if (g.hits < 1 || g.hits > g.drawn) {
        return Status::Error(ownText("%1 Richtige, wenn %2 gezogen werden: die Richtigen müssen "
                                     "zwischen 1 und %2 liegen.",
                                     {std::to_string(g.hits), std::to_string(g.drawn)}));
    }
    return Status::Ok();
}

Status buildWheel(const WheelRequest& request, const WheelProgressCallback& progress,
                  Wheel& wheel) {
    if (Status s = checkWheelRequest(request); !s) {
        return s;
    }
    // The result is built locally and moved into wheel only at the end, so wheel keeps its old
    // contents on every error.
    Wheel built;
    built.numbers = request.numbers;
    // Bit i of each row mask stands for built.numbers[i]. Sorting here is what later makes every
    // decoded row ascending.
    std::sort(built.numbers.begin(), built.numbers.end());
    built.full = request.full;
    const int n = static_cast<int>(built.numbers.size());
    std::vector<PositionMask> rows;
    if (request.full) {
        built.guarantee = {kWheelRowSize, kWheelRowSize};
        rows = fullWheel(n);
        built.greedyRows = static_cast<int>(rows.size());
    } else {
        built.guarantee = request.guarantee;
        const auto found = searchWheel(n, built.guarantee, request.budgetSeconds, progress);
        if (!found) {
            return Status::Error(ownText("Die Berechnung wurde abgebrochen, bevor ein System "
                                         "fertig war."));
        }
        rows = found->rows;
        built.greedyRows = found->greedyRows;
        built.stopped = found->stopped;
    }
    // The full wheel is its own bound, since it contains every row of six.
    built.lowerBound = request.full ? built.greedyRows : wheelLowerBound(n, built.guarantee);
    built.verified = keepsGuarantee(n, rows, built.guarantee);
    if (!built.verified) {
        return Status::Error(ownText("Das berechnete System hält seine Garantie nicht; es wird "
                                     "nicht angezeigt."));
    }
    // Rows are ordered as if their ascending numbers were compared element by element, which
    // sheets and files then follow.
    std::sort(rows.begin(), rows.end(), [](PositionMask a, PositionMask b) {
        // Rows in the order of their numbers: the lowest differing position decides.
        const PositionMask differ = a ^ b;
        // differ & (~differ + 1) isolates the lowest differing bit. Example: with positions
        // {0,1,...} against {0,2,...}, differ has bits 1 and 2; bit 1 is in a, so a comes first.
        return (a & differ & (~differ + 1)) != 0;
    });
    for (PositionMask row : rows) {
        std::array<int, 6> numbers{};
        size_t k = 0;
        // rest &= rest - 1 clears the lowest set bit, and countr_zero finds it. Positions
        // therefore come out low to high, giving ascending numbers.
        for (PositionMask rest = row; rest != 0; rest &= rest - 1) {
            numbers[k++] = built.numbers[static_cast<size_t>(std::countr_zero(rest))];
        }
        built.rows.push_back(numbers);
    }
    wheel = std::move(built);
    return Status::Ok();
}

int wheelSheetCount(const Wheel& wheel) {
    // Ceiling division, twelve rows per sheet. For example, 34 rows fill (34 + 11) / 12 = 3
    // sheets.
    return static_cast<int>((wheel.rows.size() + kRows - 1) / kRows);
}

TipSheet wheelSheet(const Wheel& wheel, int sheet) {
    TipSheet tips;
    // Sheet 3 starts at row index 24. The loop below stops at the end of rows, so the last sheet
    // may be only partly filled.
    const auto first = static_cast<size_t>(sheet - 1) * kRows;
    for (int r = 1; r <= kRows && first + static_cast<size_t>(r - 1) < wheel.rows.size(); ++r) {
        const auto& numbers = wheel.rows[first + static_cast<size_t>(r - 1)];
        for (int p = 1; p <= kSlots; ++p) {
            tips.setValue(r, p, numbers[static_cast<size_t>(p - 1)]);
        }
    }
    return tips;
}

std::string wheelSheetFileName(const std::string& base, int sheet, int sheets) {
    std::string number = std::to_string(sheet);
    const size_t width = std::to_string(sheets).size();
    // Pads with zeros to the width of the highest sheet number: sheet 3 of 12 becomes
    // "base-03.qtf".
    number.insert(0, width > number.size() ? width - number.size() : 0, '0');
    return base + "-" + number + "." + kTipFileExtension;
}

std::vector<std::string> wheelSheetPaths(const Wheel& wheel, const std::string& folder,
                                         const std::string& base) {
    const int sheets = wheelSheetCount(wheel);
    std::vector<std::string> paths;
    for (int s = 1; s <= sheets; ++s) {
        paths.push_back(
            (std::filesystem::path(folder) / wheelSheetFileName(base, s, sheets)).string());
    }
    return paths;
}

Status saveWheelSheets(const Wheel& wheel, const std::vector<std::string>& paths,
                       const std::string& lotNumber) {
    // paths[s] receives sheet s + 1. The first failed write returns at once, and sheets already
    // written stay on disk.
    for (size_t s = 0; s < paths.size(); ++s) {
        const TipSheet sheet = wheelSheet(wheel, static_cast<int>(s + 1));
        if (Status st = writeTextFile(paths[s], tipFileText(sheet, lotNumber)); !st) {
            return st;
        }
    }
    return Status::Ok();
}

Status placeWheelSheet(MainState& state, const Wheel& wheel, int sheet) {
    if (sheet < 1 || sheet > wheelSheetCount(wheel)) {
        return Status::Error(ownText("Das System hat keinen Schein %1.", {std::to_string(sheet)}));
    }
    clearUnlockedRows(state);
    const TipSheet tips = wheelSheet(wheel, sheet);
    for (int r = 1; r <= kRows; ++r) {
        // wheelSheet fills rows from the top, so the first row with an empty first slot ends the
        // wheel's rows. Later rows stay as clearUnlockedRows left them.
        if (tips.row(r).slots[0].empty()) {
            break;
        }
        for (int p = 1; p <= kSlots; ++p) {
            state.sheet.setText(r, p, tips.row(r).slots[static_cast<size_t>(p - 1)]);
        }
    }
    return evaluateChosenDraw(state);
}

Status wheelCost(const std::string& price, size_t rows, std::string& cost) {
    // The price in cents: digits, then a comma or point and at most two more digits.
    const std::string text = trim(price);
    int64_t cents = 0;
    // A value of -1 means no separator has been seen yet; after a separator, it counts the digits
    // that followed.
    int decimals = -1;
    bool anyDigit = false;
    for (char c : text) {
        // A third decimal digit, or a digit once cents has reached 100,000,000, fails this test.
        // It falls through to the error branch, as does a second separator.
        if (c >= '0' && c <= '9' && decimals < 2 && cents < 100'000'000) {
            cents = cents * 10 + (c - '0');
            anyDigit = true;
            decimals += decimals >= 0 ? 1 : 0;
        } else if ((c == ',' || c == '.') && decimals < 0) {
            decimals = 0;
        } else {
            return Status::Error(ownText("Der Preis %1 ist kein Betrag.", {quoteInput(price)}));
        }
    }
    if (!anyDigit) {
        return Status::Error(ownText("Der Preis %1 ist kein Betrag.", {quoteInput(price)}));
    }
    // Scales to cents. "2" is multiplied twice to 200, and "0.5" once to 50; at 34 rows that gives
    // 1700, shown as "17,00".
    for (int d = std::max(decimals, 0); d < 2; ++d) {
        cents *= 10;
    }
    const int64_t total = cents * static_cast<int64_t>(rows);
    std::string euros = std::to_string(total / 100);
    std::string rest = std::to_string(total % 100);
    // Pads the cents to two digits: 1705 becomes "17" and "5", shown as "17,05".
    cost = euros + "," + (rest.size() < 2 ? "0" : "") + rest;
    return Status::Ok();
}

} // namespace tessaro
