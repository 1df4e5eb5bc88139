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
    box("Chekcbox1", &G::CheckBox1),        box("Chekcbox2", &G::CheckBox2),
    box("Chekcbox3", &G::CheckBox3),        box("Chekcbox4", &G::CheckBox4),
    box("Chekcbox5", &G::CheckBox5),        box("Chekcbox6", &G::CheckBox6),
    box("Chekcbox7", &G::CheckBox7),        box("Chekcbox8", &G::CheckBox8),
    box("Chekcbox9", &G::CheckBox9),        box("Chekcbox10", &G::CheckBox10),
    box("Chekcbox11", &G::CheckBox11),      box("Chekcbox12", &G::CheckBox12),
    box("Chekcbox13", &G::CheckBox13),      box("Chekcbox14", &G::CheckBox14),
    box("Chekcbox15", &G::CheckBox15),      box("Chekcbox16", &G::CheckBox16),
    box("Chekcbox17", &G::CheckBox17),      box("Chekcbox18", &G::CheckBox18),
    box("Chekcbox19", &G::CheckBox19),      box("Chekcbox20", &G::CheckBox20),
    box("Chekcbox22", &G::CheckBox22),      box("Chekcbox23", &G::CheckBox23),
    box("Chekcbox24", &G::CheckBox24),      box("Chekcbox25", &G::CheckBox25),
    box("Chekcbox26", &G::CheckBox26),      box("Chekcbox27", &G::CheckBox27),
    box("Chekcbox28", &G::CheckBox28),      box("Chekcbox29", &G::CheckBox29),
    box("Chekcbox30", &G::CheckBox30),      box("Chekcbox31", &G::CheckBox31),
    box("Chekcbox32", &G::CheckBox32),      box("Chekcbox33", &G::CheckBox33),
    box("Chekcbox34", &G::CheckBox34),      box("Chekcbox35", &G::CheckBox35),
    spin("UpDown1", &G::UpDown1, 21, 279),  spin("UpDown2", &G::UpDown2, 21, 279),
    spin("UpDown3", &G::UpDown3, 0, 5),     spin("UpDown4", &G::UpDown4, 0, 5),
    spin("UpDown5", &G::UpDown5, 0, 5),     spin("UpDown6", &G::UpDown6, 4, 6),
    spin("UpDown7", &G::UpDown7, 1, 30000), spin("UpDown8", &G::UpDown8, 1, 12),
    spin("UpDown9", &G::UpDown9, 0, 5),     spin("UpDown10", &G::UpDown10, 0, 6),
    spin("UpDown11", &G::UpDown11, 0, 5),   spin("UpDown12", &G::UpDown12, 5, 75),
    spin("UpDown13", &G::UpDown13, 5, 75),  spin("UpDown14", &G::UpDown14, 5, 75),
    spin("UpDown15", &G::UpDown15, 0, 6),   spin("UpDown16", &G::UpDown16, 0, 6),
    spin("UpDown17", &G::UpDown17, 2, 6),   spin("UpDown18", &G::UpDown18, 4, 500),
    spin("UpDown19", &G::UpDown19, 1, 8),   spin("UpDown20", &G::UpDown20, 2, 6),
    spin("UpDown21", &G::UpDown21, 4, 500),
};

} // namespace

void UpDown15MouseUpDown(GenerationSettings& s) {
    s.UpDown15Max = 6 - s.UpDown16;
}
void UpDown16MouseUpDown(GenerationSettings& s) {
    s.UpDown16Max = 6 - s.UpDown15;
}
void UpDown3MouseDown(GenerationSettings& s) {
    s.UpDown9Max = s.UpDown3;
    s.UpDown3Min = s.UpDown9;
}
void UpDown9MouseUp(GenerationSettings& s) {
    s.UpDown3Min = s.UpDown9;
}

Status setCrossSumBound(GenerationSettings& s, bool lowest, int value) {
    if (lowest && value > s.UpDown2) {
        return Status::Error(
            ownText("Die kleinste Quersumme (%1) darf nicht über der größten (%2) liegen",
                    {std::to_string(value), std::to_string(s.UpDown2)}));
    }
    if (!lowest && value < s.UpDown1) {
        return Status::Error(
            ownText("Die größte Quersumme (%1) darf nicht unter der kleinsten (%2) liegen",
                    {std::to_string(value), std::to_string(s.UpDown1)}));
    }
    (lowest ? s.UpDown1 : s.UpDown2) = value;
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
