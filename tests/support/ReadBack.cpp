/*
 * Copies what the model holds after a click into the plain reference's output record, so the two
 * runs can be compared field by field. windowOutcome takes each sheet row's slots, cross sum and
 * hits, the random state, the current draw with its check results and the date window. It then
 * fills the settings map through storedValues.
 */
#include "ReadBack.h"

#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/RunState.h"
#include "model/TipSheet.h"

#include <algorithm>

namespace tessaro::test {

std::map<std::string, int> storedValues(const GenerationSettings& settings) {
    std::map<std::string, int> values;
    for (const SettingField& f : settingFields()) {
        // Each field points at either a bool member or an int member. A non-null flag selects the
        // bool, stored as 1 or 0; otherwise the int is read through number.
        values[std::string(f.name)] =
            f.flag != nullptr ? (settings.*(f.flag) ? 1 : 0) : settings.*(f.number);
    }
    return values;
}

plain::PlainOutput windowOutcome(const MainState& state) {
    plain::PlainOutput o;
    // The row count comes from the output's slot array, so sheet.rows is indexed up to that size.
    for (size_t r = 0; r < o.slots.size(); ++r) {
        const TipRow& row = state.sheet.rows[r];
        o.slots[r] = row.slots;
        o.crossSums[r] = row.crossSum;
        o.hits[r] = row.hits;
    }
    o.randomState = state.run.random.state();
    std::copy(state.draw.numbers.begin(), state.draw.numbers.end(), o.Zahl.begin());
    o.Datum1 = state.draw.date;
    o.dfb = state.window.windowEnd;
    o.aktDatum = state.window.windowStart;
    o.endPicker = state.window.chosenDatePicker.date;
    o.Position = state.draw.index;
    std::copy(state.draw.positionHits.begin(), state.draw.positionHits.end(), o.Treffer.begin());
    o.Gewinn = state.draw.mainHits;
    o.Zusatz = state.draw.bonusHit;
    o.values = storedValues(state.settings);
    return o;
}

} // namespace tessaro::test
