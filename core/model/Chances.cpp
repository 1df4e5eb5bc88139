/*
 * Works out a tip sheet's winning odds and formats them for display. filledRows reads each sheet
 * row into a number mask, and oddsOfRows computes the sheet's odds and those of as many random
 * rows. oddsLines turns both into labelled chances per win class plus one for any win.
 * decimalText, oddsRatioText and oddsPercentText render the numbers with German decimal commas.
 */
#include "model/Chances.h"

#include "base/OwnText.h"
#include "model/TipSheet.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace tessaro {

std::vector<NumberMask> filledRows(const TipSheet& sheet) {
    std::vector<NumberMask> rows;
    for (int r = 1; r <= kRows; ++r) {
        std::array<int, kSlots> numbers{};
        for (int p = 1; p <= kSlots; ++p) {
            numbers[static_cast<size_t>(p - 1)] = sheet.value(r, p);
        }
        // A row whose mask is 0 is left out.
        if (const NumberMask mask = rowMask(numbers); mask != 0) {
            rows.push_back(mask);
        }
    }
    return rows;
}

Status oddsOfRows(std::span<const NumberMask> rows, OddsReport& report) {
    if (rows.empty()) {
        return Status::Error(ownText("Der Tippschein enthält keine vollständige Reihe (sechs "
                                     "verschiedene Zahlen von 1 bis 49)."));
    }
    report.sheet = sheetOdds(rows);
    report.random = randomRowsOdds(report.sheet.rows);
    return Status::Ok();
}

std::vector<OddsLine> oddsLines(const OddsReport& report) {
    const std::array<std::string, kWinClasses> labels = {
        ownText("6 Richtige"), ownText("5 Richtige + Zusatzzahl"),
        ownText("5 Richtige"), ownText("4 Richtige + Zusatzzahl"),
        ownText("4 Richtige"), ownText("3 Richtige + Zusatzzahl"),
        ownText("3 Richtige"), ownText("kein Gewinn")};
    // The sheet's counts are divided by kDrawOutcomes to give a chance; the random side is used as
    // it stands.
    const auto total = static_cast<double>(kDrawOutcomes);
    std::vector<OddsLine> lines;
    for (size_t c = 0; c < kWinClasses; ++c) {
        lines.push_back(
            {labels[c], static_cast<double>(report.sheet.best[c]) / total, report.random.best[c]});
    }
    lines.push_back({ownText("Irgendein Gewinn"), static_cast<double>(report.sheet.any) / total,
                     report.random.any});
    return lines;
}

std::string decimalText(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (const auto point = text.find('.'); point != std::string::npos) {
        text[point] = ',';
    }
    return text;
}

namespace {

/// A whole number with "." between groups of three digits.
std::string groupedText(double value) {
    std::string digits = decimalText(std::round(value), 0);
    // Example 1234567: a dot goes in at 4, then at 1, giving "1.234.567".
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<size_t>(at), ".");
    }
    return digits;
}

} // namespace

std::string oddsRatioText(double chance) {
    // The negated test also catches zero, negatives and NaN.
    if (!(chance > 0)) {
        return "–";
    }
    const double odds = 1 / chance;
    // Odds of 100 or more print as grouped whole numbers; smaller ones keep two decimals, so a
    // chance of 0.5 gives "1 : 2,00".
    return "1 : " + (odds >= 100 ? groupedText(odds) : decimalText(odds, 2));
}

std::string oddsPercentText(double chance) {
    const double percent = chance * 100;
    if (!(percent > 0)) {
        return withPercentSign("0");
    }
    if (percent >= 1) {
        return withPercentSign(decimalText(percent, 2));
    }
    // Below 1 % this keeps two significant digits. Example: 0.0123 % has log10 ≈ -1.91 and floor
    // -2, giving 3 decimals and "0,012 %".
    const int decimals = 1 - static_cast<int>(std::floor(std::log10(percent)));
    return withPercentSign(decimalText(percent, decimals));
}

} // namespace tessaro
