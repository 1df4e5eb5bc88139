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
    bool CheckBox1 = false;  ///< prefer numbers of frequent pairs
    bool CheckBox11 = false; ///< prefer numbers of the rarest pairs
    bool CheckBox6 = false;  ///< prefer numbers of frequent triples
    bool CheckBox12 = false; ///< prefer numbers of the rarest triples
    bool CheckBox7 = false;  ///< prefer numbers of frequent quadruples
    bool CheckBox13 = false; ///< prefer numbers of the rarest quadruples
    bool CheckBox2 = false;  ///< prefer the most frequently drawn numbers
    int UpDown12 = 30;       ///< top share in percent for CheckBox2 (5..75)
    bool CheckBox14 = true;  ///< prefer the most rarely drawn numbers
    int UpDown14 = 20;       ///< bottom share in percent for CheckBox14 (5..75)
    bool CheckBox10 = true;  ///< prefer the longest overdue numbers
    int UpDown13 = 30;       ///< top share in percent for CheckBox10 (5..75)
    bool CheckBox19 = false; ///< prefer neighbours of the last draw's numbers
    bool CheckBox29 = false; ///< never use 1..12
    bool CheckBox30 = false; ///< weaken 1..31 (one slot less each)

    // Tab "Schein Optimierung": row acceptance
    bool CheckBox3 = true;   ///< limit the overlap with earlier rows
    int UpDown3 = 2;         ///< maximum overlap (0..5)
    bool CheckBox24 = true;  ///< demand an overlap with earlier rows
    int UpDown9 = 0;         ///< minimum overlap (0..5)
    bool CheckBox27 = false; ///< apply min/max overlap to every pair of rows
    bool CheckBox9 = true;   ///< no draw of the date window with UpDown6 hits
    int UpDown6 = 5;         ///< hits for CheckBox9 (4..6)
    bool CheckBox34 = true;  ///< first recent-draws test enabled
    int UpDown20 = 4;        ///< hits of the first recent-draws test (2..6)
    int UpDown21 = 100;      ///< draws of the first recent-draws test (4..500)
    bool CheckBox28 = true;  ///< second recent-draws test; gates tests 11..14
    int UpDown17 = 3;        ///< hits of the second recent-draws test (2..6)
    int UpDown18 = 10;       ///< draws of the second recent-draws test (4..500)
    bool CheckBox4 = true;   ///< limit numbers from the last draw
    int UpDown4 = 0;         ///< limit for CheckBox4; 0 removes them from the pool (0..5)
    bool CheckBox5 = true;   ///< limit numbers from the second-last draw
    int UpDown5 = 1;         ///< limit for CheckBox5 (0..5)
    bool CheckBox23 = true;  ///< limit numbers from the third-last draw
    int UpDown11 = 2;        ///< limit for CheckBox23 (0..5)
    bool CheckBox35 = true;  ///< the bonus counts as a hit in history comparisons

    // Tab "Mathematisch"
    int UpDown1 = 50;        ///< lowest allowed cross sum (21..279)
    int UpDown2 = 250;       ///< highest allowed cross sum (21..279)
    bool CheckBox22 = false; ///< demand a minimum number of primes
    int UpDown10 = 2;        ///< minimum primes (0..6)
    bool CheckBox25 = false; ///< demand a minimum number of even numbers
    int UpDown15 = 2;        ///< minimum even (0..6, coupled with UpDown16)
    bool CheckBox26 = false; ///< demand a minimum number of odd numbers
    int UpDown16 = 2;        ///< minimum odd (0..6, coupled with UpDown15)
    bool CheckBox8 = false;  ///< every row must contain two consecutive numbers
    bool CheckBox18 = true;  ///< no row may contain three consecutive numbers

    // Tab "Allgemein"
    bool CheckBox15 = false; ///< the pool holds only the preferred numbers
    bool CheckBox20 = false; ///< show the pool in the number selection window first
    int UpDown7 = 50;        ///< run limit in thousands of attempts (1..30000)

    // Elsewhere
    int UpDown8 = 12;        ///< number of tips to compute (1..12), "Lottotipp" page
    bool CheckBox16 = true;  ///< "Samstag Ziehungen" (hidden weekday box)
    bool CheckBox17 = true;  ///< "Mittwoch Ziehungen" (hidden weekday box)
    bool CheckBox31 = false; ///< back-test: regenerate only after a 3-hit evaluation
    bool CheckBox32 = false; ///< "Ich spiele nur Samstags" (stored only)
    bool CheckBox21 = false; ///< "Linkseite aktivieren", stored as "Browser"

    // Hidden tab "Superzahl" (stored, not read by the generator)
    bool CheckBox33 = false; ///< do not use the Superzahlen of the last draws
    int UpDown19 = 1;        ///< how many last draws for CheckBox33 (1..8)
    int RadioGroup1 = 0;     ///< item of the option group "Superzahl Option"
    int RadioGroup2 = 3;     ///< item of the option group "Super6 und Spiel77 Option"

    // Spinner limits that the coupling events move.
    int UpDown15Max = 6; ///< current maximum of UpDown15
    int UpDown16Max = 6; ///< current maximum of UpDown16
    int UpDown9Max = 5;  ///< current maximum of UpDown9
    int UpDown3Min = 0;  ///< current minimum of UpDown3
};

// Spinner couplings, run by the mouse events of the spinners; nothing else enforces them.
void UpDown15MouseUpDown(GenerationSettings& s); ///< max of UpDown15 := 6 - UpDown16
void UpDown16MouseUpDown(GenerationSettings& s); ///< max of UpDown16 := 6 - UpDown15
void UpDown3MouseDown(
    GenerationSettings& s); ///< max of UpDown9 := UpDown3; min of UpDown3 := UpDown9
void UpDown9MouseUp(GenerationSettings& s); ///< min of UpDown3 := UpDown9

/// Sets the lowest (UpDown1) or highest (UpDown2) allowed cross sum, unless the lowest would
/// lie above the highest: then nothing changes and the error says why.
Status setCrossSumBound(GenerationSettings& s, bool lowest, int value);

/// One settings-store value bound to a field.
struct SettingField {
    std::string_view name; ///< settings-store value name, e.g. "Chekcbox15", "UpDown7"
    bool GenerationSettings::*flag = nullptr;  ///< set for check boxes
    int GenerationSettings::*number = nullptr; ///< set for spinners
    int minimum = 0;
    int maximum = 1;
};

/// Every check box ("Chekcbox1".."Chekcbox35", not 21) and spinner ("UpDown1".."UpDown21").
std::span<const SettingField> settingFields();
const SettingField* findSettingField(std::string_view name);

/// Sets a field from its value name and text; returns an error text for an unknown name, a
/// value that is not a whole number, or one outside the control's range.
Status applySetting(GenerationSettings& settings, std::string_view name, std::string_view value);

} // namespace tessaro
