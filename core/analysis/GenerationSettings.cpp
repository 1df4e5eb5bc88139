/*
 * Holds the one table that binds each settings-store name and code name to a GenerationSettings
 * member, with its kind and range. box rows point at a bool member with range 0..1; spin rows
 * point at an int member with the spinner's range. findSettingField searches the table by either
 * name, and windowElementName maps a row to the element that shows it. applySetting looks the name
 * up, parses and range-checks the text, and only then writes through the member pointer. The
 * coupling helpers and setCrossSumBound change the settings directly, outside the table.
 */
#include "analysis/GenerationSettings.h"

#include "base/OwnText.h"
#include "base/Text.h"

#include <array>

namespace tessaro {

namespace {

using G = GenerationSettings;

// Each row names a value three ways: as the settings store and `--set` know it, as the code
// knows it (also accepted by `--set`), and by the field itself.
constexpr SettingField box(std::string_view name, std::string_view domainName, bool G::*field) {
    // A check box row leaves number null and takes range 0..1, so applySetting accepts only the
    // values 0 and 1 for it.
    return SettingField{name, domainName, field, nullptr, 0, 1};
}
constexpr SettingField spin(std::string_view name, std::string_view domainName, int G::*field,
                            int lo, int hi) {
    // A spinner row leaves flag null; applySetting picks the member by testing flag first, so
    // exactly one of the two pointers may be set.
    return SettingField{name, domainName, nullptr, field, lo, hi};
}

// findSettingField returns the first row that matches either name, so every name and domain name
// must appear only once across both columns. The unknown-name error lists the stored names in this
// order.
const std::array kFields = {
    box("Chekcbox1", "preferFrequentPairs", &G::preferFrequentPairs),
    box("Chekcbox2", "preferFrequentNumbers", &G::preferFrequentNumbers),
    box("Chekcbox3", "limitOverlap", &G::limitOverlap),
    box("Chekcbox4", "limitLastDraw", &G::limitLastDraw),
    box("Chekcbox5", "limitSecondLastDraw", &G::limitSecondLastDraw),
    box("Chekcbox6", "preferFrequentTriples", &G::preferFrequentTriples),
    box("Chekcbox7", "preferFrequentQuadruples", &G::preferFrequentQuadruples),
    box("Chekcbox8", "demandConsecutivePair", &G::demandConsecutivePair),
    box("Chekcbox9", "avoidHistoryHits", &G::avoidHistoryHits),
    box("Chekcbox10", "preferOverdueNumbers", &G::preferOverdueNumbers),
    box("Chekcbox11", "preferRarePairs", &G::preferRarePairs),
    box("Chekcbox12", "preferRareTriples", &G::preferRareTriples),
    box("Chekcbox13", "preferRareQuadruples", &G::preferRareQuadruples),
    box("Chekcbox14", "preferRareNumbers", &G::preferRareNumbers),
    box("Chekcbox15", "onlyPreferredNumbers", &G::onlyPreferredNumbers),
    box("Chekcbox16", "saturdayDraws", &G::saturdayDraws),
    box("Chekcbox17", "wednesdayDraws", &G::wednesdayDraws),
    box("Chekcbox18", "forbidConsecutiveTriple", &G::forbidConsecutiveTriple),
    box("Chekcbox19", "preferLastDrawNeighbours", &G::preferLastDrawNeighbours),
    box("Chekcbox20", "editPoolFirst", &G::editPoolFirst),
    box("Chekcbox22", "demandPrimes", &G::demandPrimes),
    box("Chekcbox23", "limitThirdLastDraw", &G::limitThirdLastDraw),
    box("Chekcbox24", "demandOverlap", &G::demandOverlap),
    box("Chekcbox25", "demandEven", &G::demandEven),
    box("Chekcbox26", "demandOdd", &G::demandOdd),
    box("Chekcbox27", "overlapEveryPair", &G::overlapEveryPair),
    box("Chekcbox28", "secondRecentTest", &G::secondRecentTest),
    box("Chekcbox29", "avoidOneToTwelve", &G::avoidOneToTwelve),
    box("Chekcbox30", "weakenOneToThirtyOne", &G::weakenOneToThirtyOne),
    box("Chekcbox31", "regenerateAfterThreeOnly", &G::regenerateAfterThreeOnly),
    box("Chekcbox32", "playsSaturdayOnly", &G::playsSaturdayOnly),
    box("Chekcbox33", "avoidRecentSuperzahlen", &G::avoidRecentSuperzahlen),
    box("Chekcbox34", "firstRecentTest", &G::firstRecentTest),
    box("Chekcbox35", "bonusCountsAsHit", &G::bonusCountsAsHit),
    spin("UpDown1", "crossSumMin", &G::crossSumMin, 21, 279),
    spin("UpDown2", "crossSumMax", &G::crossSumMax, 21, 279),
    spin("UpDown3", "maxOverlap", &G::maxOverlap, 0, 5),
    spin("UpDown4", "lastDrawLimit", &G::lastDrawLimit, 0, 5),
    spin("UpDown5", "secondLastDrawLimit", &G::secondLastDrawLimit, 0, 5),
    spin("UpDown6", "historyHits", &G::historyHits, 4, 6),
    spin("UpDown7", "maxRunsThousands", &G::maxRunsThousands, 1, 30000),
    spin("UpDown8", "tipCount", &G::tipCount, 1, 12),
    spin("UpDown9", "minOverlap", &G::minOverlap, 0, 5),
    spin("UpDown10", "minPrimes", &G::minPrimes, 0, 6),
    spin("UpDown11", "thirdLastDrawLimit", &G::thirdLastDrawLimit, 0, 5),
    spin("UpDown12", "frequentSharePercent", &G::frequentSharePercent, 5, 75),
    spin("UpDown13", "overdueSharePercent", &G::overdueSharePercent, 5, 75),
    spin("UpDown14", "rareSharePercent", &G::rareSharePercent, 5, 75),
    spin("UpDown15", "minEven", &G::minEven, 0, 6),
    spin("UpDown16", "minOdd", &G::minOdd, 0, 6),
    spin("UpDown17", "secondRecentHits", &G::secondRecentHits, 2, 6),
    spin("UpDown18", "secondRecentDraws", &G::secondRecentDraws, 4, 500),
    spin("UpDown19", "recentSuperzahlDraws", &G::recentSuperzahlDraws, 1, 8),
    spin("UpDown20", "firstRecentHits", &G::firstRecentHits, 2, 6),
    spin("UpDown21", "firstRecentDraws", &G::firstRecentDraws, 4, 500),
};

} // namespace

// Example: minOdd 2 gives minEvenMax 4, so six numbers can still split 4 even and 2 odd. Only the
// limit moves; minEven itself is not clamped.
void coupleMinEven(GenerationSettings& s) {
    s.minEvenMax = 6 - s.minOdd;
}
// The mirror of coupleMinEven: minEven 5 gives minOddMax 1.
void coupleMinOdd(GenerationSettings& s) {
    s.minOddMax = 6 - s.minEven;
}
// Example: maxOverlap 2 and minOverlap 1 give minOverlapMax 2 and maxOverlapMin 1.
void coupleMaxOverlap(GenerationSettings& s) {
    s.minOverlapMax = s.maxOverlap;
    s.maxOverlapMin = s.minOverlap;
}
// Only the floor of maxOverlap moves; minOverlapMax keeps what the last coupleMaxOverlap call
// left.
void coupleMinOverlap(GenerationSettings& s) {
    s.maxOverlapMin = s.minOverlap;
}

// Equal bounds are allowed. With crossSumMax 250, a lowest of 250 is stored, while 251 is refused
// and crossSumMin keeps its value. Only the order of the two bounds is tested.
Status setCrossSumBound(GenerationSettings& s, bool lowest, int value) {
    if (lowest && value > s.crossSumMax) {
        return Status::Error(
            ownText("Die kleinste Quersumme (%1) darf nicht über der größten (%2) liegen",
                    {std::to_string(value), std::to_string(s.crossSumMax)}));
    }
    if (!lowest && value < s.crossSumMin) {
        return Status::Error(
            ownText("Die größte Quersumme (%1) darf nicht unter der kleinsten (%2) liegen",
                    {std::to_string(value), std::to_string(s.crossSumMin)}));
    }
    (lowest ? s.crossSumMin : s.crossSumMax) = value;
    return Status::Ok();
}

std::span<const SettingField> settingFields() {
    return kFields;
}

// The search is linear, and both names are compared exactly, so case and spacing must match. It
// returns null when no row matches.
const SettingField* findSettingField(std::string_view name) {
    for (const auto& f : kFields) {
        if (f.name == name || f.domainName == name) {
            return &f;
        }
    }
    return nullptr;
}

std::string windowElementName(const SettingField& field) {
    constexpr std::string_view kStoredBox = "Chekcbox";
    // Example: "Chekcbox15" gives "CheckBox15"; "UpDown7" lacks the prefix and is returned
    // unchanged.
    if (field.name.starts_with(kStoredBox)) {
        return "CheckBox" + std::string(field.name.substr(kStoredBox.size()));
    }
    return std::string(field.name);
}

// Steps run as lookup, parse, range check, then write. Each failure returns before the write, so a
// failed call leaves settings unchanged.
Status applySetting(GenerationSettings& settings, std::string_view name, std::string_view value) {
    const SettingField* field = findSettingField(name);
    if (field == nullptr) {
        std::string names;
        for (const auto& f : kFields) {
            // Joins every stored name in table order, separated by commas, for the error text.
            names += (names.empty() ? "" : ", ") + std::string(f.name);
        }
        return Status::Error("unknown setting \"" + quoteInput(name) + "\"; the settings are " +
                             names + " (or their names in the code, see docs/names.md)");
    }
    const auto parsed = toInt(value);
    if (!parsed) {
        return Status::Error("setting " + std::string(name) + ": \"" + quoteInput(value) +
                             "\" is not a whole number");
    }
    // Example: for UpDown8 (1..12), "13" parses but is refused here, while a text that is not a
    // number already failed at the parse.
    if (*parsed < field->minimum || *parsed > field->maximum) {
        return Status::Error("setting " + std::string(name) + ": " + std::to_string(*parsed) +
                             " is outside " + std::to_string(field->minimum) + ".." +
                             std::to_string(field->maximum));
    }
    // The range check has limited a check box value to 0 or 1, so 1 is stored as true and 0 as
    // false.
    if (field->flag != nullptr) {
        settings.*(field->flag) = *parsed != 0;
    } else {
        // Spinner values are written as given; no coupling helper or cross-sum order check runs
        // here.
        settings.*(field->number) = *parsed;
    }
    return Status::Ok();
}

} // namespace tessaro
