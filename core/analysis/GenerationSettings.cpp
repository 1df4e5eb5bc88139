#include "analysis/GenerationSettings.h"

#include "base/OwnText.h"
#include "base/Text.h"

#include <array>

namespace tessaro {

namespace {

using G = GenerationSettings;

constexpr SettingField box(std::string_view name, bool G::*field) {
    return SettingField{name, field, nullptr, 0, 1};
}
constexpr SettingField spin(std::string_view name, int G::*field, int lo, int hi) {
    return SettingField{name, nullptr, field, lo, hi};
}

const std::array kFields = {
    box("Chekcbox1", &G::preferFrequentPairs),
    box("Chekcbox2", &G::preferFrequentNumbers),
    box("Chekcbox3", &G::limitOverlap),
    box("Chekcbox4", &G::limitLastDraw),
    box("Chekcbox5", &G::limitSecondLastDraw),
    box("Chekcbox6", &G::preferFrequentTriples),
    box("Chekcbox7", &G::preferFrequentQuadruples),
    box("Chekcbox8", &G::demandConsecutivePair),
    box("Chekcbox9", &G::avoidHistoryHits),
    box("Chekcbox10", &G::preferOverdueNumbers),
    box("Chekcbox11", &G::preferRarePairs),
    box("Chekcbox12", &G::preferRareTriples),
    box("Chekcbox13", &G::preferRareQuadruples),
    box("Chekcbox14", &G::preferRareNumbers),
    box("Chekcbox15", &G::onlyPreferredNumbers),
    box("Chekcbox16", &G::saturdayDraws),
    box("Chekcbox17", &G::wednesdayDraws),
    box("Chekcbox18", &G::forbidConsecutiveTriple),
    box("Chekcbox19", &G::preferLastDrawNeighbours),
    box("Chekcbox20", &G::editPoolFirst),
    box("Chekcbox22", &G::demandPrimes),
    box("Chekcbox23", &G::limitThirdLastDraw),
    box("Chekcbox24", &G::demandOverlap),
    box("Chekcbox25", &G::demandEven),
    box("Chekcbox26", &G::demandOdd),
    box("Chekcbox27", &G::overlapEveryPair),
    box("Chekcbox28", &G::secondRecentTest),
    box("Chekcbox29", &G::avoidOneToTwelve),
    box("Chekcbox30", &G::weakenOneToThirtyOne),
    box("Chekcbox31", &G::regenerateAfterThreeOnly),
    box("Chekcbox32", &G::playsSaturdayOnly),
    box("Chekcbox33", &G::avoidRecentSuperzahlen),
    box("Chekcbox34", &G::firstRecentTest),
    box("Chekcbox35", &G::bonusCountsAsHit),
    spin("UpDown1", &G::crossSumMin, 21, 279),
    spin("UpDown2", &G::crossSumMax, 21, 279),
    spin("UpDown3", &G::maxOverlap, 0, 5),
    spin("UpDown4", &G::lastDrawLimit, 0, 5),
    spin("UpDown5", &G::secondLastDrawLimit, 0, 5),
    spin("UpDown6", &G::historyHits, 4, 6),
    spin("UpDown7", &G::maxRunsThousands, 1, 30000),
    spin("UpDown8", &G::tipCount, 1, 12),
    spin("UpDown9", &G::minOverlap, 0, 5),
    spin("UpDown10", &G::minPrimes, 0, 6),
    spin("UpDown11", &G::thirdLastDrawLimit, 0, 5),
    spin("UpDown12", &G::frequentSharePercent, 5, 75),
    spin("UpDown13", &G::overdueSharePercent, 5, 75),
    spin("UpDown14", &G::rareSharePercent, 5, 75),
    spin("UpDown15", &G::minEven, 0, 6),
    spin("UpDown16", &G::minOdd, 0, 6),
    spin("UpDown17", &G::secondRecentHits, 2, 6),
    spin("UpDown18", &G::secondRecentDraws, 4, 500),
    spin("UpDown19", &G::recentSuperzahlDraws, 1, 8),
    spin("UpDown20", &G::firstRecentHits, 2, 6),
    spin("UpDown21", &G::firstRecentDraws, 4, 500),
};

} // namespace

void coupleMinEven(GenerationSettings& s) {
    s.minEvenMax = 6 - s.minOdd;
}
void coupleMinOdd(GenerationSettings& s) {
    s.minOddMax = 6 - s.minEven;
}
void coupleMaxOverlap(GenerationSettings& s) {
    s.minOverlapMax = s.maxOverlap;
    s.maxOverlapMin = s.minOverlap;
}
void coupleMinOverlap(GenerationSettings& s) {
    s.maxOverlapMin = s.minOverlap;
}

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

const SettingField* findSettingField(std::string_view name) {
    for (const auto& f : kFields) {
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
}

Status applySetting(GenerationSettings& settings, std::string_view name, std::string_view value) {
    const SettingField* field = findSettingField(name);
    if (field == nullptr) {
        std::string names;
        for (const auto& f : kFields) {
            names += (names.empty() ? "" : ", ") + std::string(f.name);
        }
        return Status::Error("unknown setting \"" + quoteInput(name) + "\"; the settings are " +
                             names);
    }
    const auto parsed = toInt(value);
    if (!parsed) {
        return Status::Error("setting " + std::string(name) + ": \"" + quoteInput(value) +
                             "\" is not a whole number");
    }
    if (*parsed < field->minimum || *parsed > field->maximum) {
        return Status::Error("setting " + std::string(name) + ": " + std::to_string(*parsed) +
                             " is outside " + std::to_string(field->minimum) + ".." +
                             std::to_string(field->maximum));
    }
    if (field->flag != nullptr) {
        settings.*(field->flag) = *parsed != 0;
    } else {
        settings.*(field->number) = *parsed;
    }
    return Status::Ok();
}

} // namespace tessaro
