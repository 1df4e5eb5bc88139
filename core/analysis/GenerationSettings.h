// The settings of the parameter pages (check boxes and spinners), one field per control with its
// design value. The settings store and the CLI's --set map value names onto these fields through
// settingFields(), the one table of names, kinds and ranges.
#pragma once

#include "base/Status.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tessaro {

struct GenerationSettings {
    // Tab "Statistisch": preferred numbers
    bool preferFrequentPairs = false;      ///< prefer numbers of frequent pairs
    bool preferRarePairs = false;          ///< prefer numbers of the rarest pairs
    bool preferFrequentTriples = false;    ///< prefer numbers of frequent triples
    bool preferRareTriples = false;        ///< prefer numbers of the rarest triples
    bool preferFrequentQuadruples = false; ///< prefer numbers of frequent quadruples
    bool preferRareQuadruples = false;     ///< prefer numbers of the rarest quadruples
    bool preferFrequentNumbers = false;    ///< prefer the most frequently drawn numbers
    int frequentSharePercent = 30;    ///< top share in percent for preferFrequentNumbers (5..75)
    bool preferRareNumbers = true;    ///< prefer the most rarely drawn numbers
    int rareSharePercent = 20;        ///< bottom share in percent for preferRareNumbers (5..75)
    bool preferOverdueNumbers = true; ///< prefer the longest overdue numbers
    int overdueSharePercent = 30;     ///< top share in percent for preferOverdueNumbers (5..75)
    bool preferLastDrawNeighbours = false; ///< prefer neighbours of the last draw's numbers
    bool avoidOneToTwelve = false;         ///< never use 1..12
    bool weakenOneToThirtyOne = false;     ///< weaken 1..31 (one slot less each)

    // Tab "Schein Optimierung": row acceptance
    bool limitOverlap = true;      ///< limit the overlap with earlier rows
    int maxOverlap = 2;            ///< maximum overlap (0..5)
    bool demandOverlap = true;     ///< demand an overlap with earlier rows
    int minOverlap = 0;            ///< minimum overlap (0..5)
    bool overlapEveryPair = false; ///< apply min/max overlap to every pair of rows
    bool avoidHistoryHits = true;  ///< no draw of the date window with historyHits hits
    int historyHits = 5;           ///< hits for avoidHistoryHits (4..6)
    bool firstRecentTest = true;   ///< first recent-draws test enabled
    int firstRecentHits = 4;       ///< hits of the first recent-draws test (2..6)
    int firstRecentDraws = 100;    ///< draws of the first recent-draws test (4..500)
    bool secondRecentTest = true;  ///< second recent-draws test; gates tests 11..14
    int secondRecentHits = 3;      ///< hits of the second recent-draws test (2..6)
    int secondRecentDraws = 10;    ///< draws of the second recent-draws test (4..500)
    bool limitLastDraw = true;     ///< limit numbers from the last draw
    int lastDrawLimit = 0;         ///< limit for limitLastDraw; 0 removes them from the pool (0..5)
    bool limitSecondLastDraw = true; ///< limit numbers from the second-last draw
    int secondLastDrawLimit = 1;     ///< limit for limitSecondLastDraw (0..5)
    bool limitThirdLastDraw = true;  ///< limit numbers from the third-last draw
    int thirdLastDrawLimit = 2;      ///< limit for limitThirdLastDraw (0..5)
    bool bonusCountsAsHit = true;    ///< the bonus counts as a hit in history comparisons

    // Tab "Mathematisch"
    int crossSumMin = 50;                ///< lowest allowed cross sum (21..279)
    int crossSumMax = 250;               ///< highest allowed cross sum (21..279)
    bool demandPrimes = false;           ///< demand a minimum number of primes
    int minPrimes = 2;                   ///< minimum primes (0..6)
    bool demandEven = false;             ///< demand a minimum number of even numbers
    int minEven = 2;                     ///< minimum even (0..6, coupled with minOdd)
    bool demandOdd = false;              ///< demand a minimum number of odd numbers
    int minOdd = 2;                      ///< minimum odd (0..6, coupled with minEven)
    bool demandConsecutivePair = false;  ///< every row must contain two consecutive numbers
    bool forbidConsecutiveTriple = true; ///< no row may contain three consecutive numbers

    // Tab "Allgemein"
    bool onlyPreferredNumbers = false; ///< the pool holds only the preferred numbers
    bool editPoolFirst = false;        ///< show the pool in the number selection window first
    int maxRunsThousands = 50;         ///< run limit in thousands of attempts (1..30000)

    // Elsewhere
    int tipCount = 12;                     ///< number of tips to compute (1..12), "Lottotipp" page
    bool saturdayDraws = true;             ///< "Samstag Ziehungen" (hidden weekday box)
    bool wednesdayDraws = true;            ///< "Mittwoch Ziehungen" (hidden weekday box)
    bool regenerateAfterThreeOnly = false; ///< back-test: regenerate only after a 3-hit evaluation
    bool playsSaturdayOnly = false;        ///< "Ich spiele nur Samstags" (stored only)

    // Hidden tab "Superzahl" (stored, not read by the generator)
    bool avoidRecentSuperzahlen = false; ///< do not use the Superzahlen of the last draws
    int recentSuperzahlDraws = 1;        ///< how many last draws for avoidRecentSuperzahlen (1..8)

    // Spinner limits that the coupling events move.
    int minEvenMax = 6;    ///< current maximum of minEven
    int minOddMax = 6;     ///< current maximum of minOdd
    int minOverlapMax = 5; ///< current maximum of minOverlap
    int maxOverlapMin = 0; ///< current minimum of maxOverlap
};

// Spinner couplings, run by the mouse events of the spinners; nothing else enforces them.
void coupleMinEven(GenerationSettings& s); ///< max of minEven := 6 - minOdd
void coupleMinOdd(GenerationSettings& s);  ///< max of minOdd := 6 - minEven
void coupleMaxOverlap(
    GenerationSettings& s); ///< max of minOverlap := maxOverlap; min of maxOverlap := minOverlap
void coupleMinOverlap(GenerationSettings& s); ///< min of maxOverlap := minOverlap

/// Sets the lowest (crossSumMin) or highest (crossSumMax) allowed cross sum, unless the lowest
/// would lie above the highest: then nothing changes and the error says why.
Status setCrossSumBound(GenerationSettings& s, bool lowest, int value);

/// One settings-store value bound to a field.
struct SettingField {
    std::string_view name;       ///< settings-store value name, e.g. "Chekcbox15", "UpDown7"
    std::string_view domainName; ///< the field's name in the code, e.g. "maxRunsThousands"
    bool GenerationSettings::*flag = nullptr;  ///< set for check boxes
    int GenerationSettings::*number = nullptr; ///< set for spinners
    int minimum = 0;
    int maximum = 1;
};

/// Every check box ("Chekcbox1".."Chekcbox35", not 21) and spinner ("UpDown1".."UpDown21").
std::span<const SettingField> settingFields();
/// The field of a stored name ("UpDown7") or of a domain name ("maxRunsThousands").
const SettingField* findSettingField(std::string_view name);
/// The window element that shows a field: check box "Chekcbox<n>" is "CheckBox<n>", spinners
/// keep their stored name.
std::string windowElementName(const SettingField& field);

/// Sets a field from its value name and text; returns an error text for an unknown name, a
/// value that is not a whole number, or one outside the control's range.
Status applySetting(GenerationSettings& settings, std::string_view name, std::string_view value);

} // namespace tessaro
