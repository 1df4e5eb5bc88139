// What the model shows after a click, in the plain reference's terms, so the differential tests
// compare the production run with the reference field by field.
#pragma once

#include "PlainGenerator.h"
#include "analysis/GenerationSettings.h"
#include "model/MainState.h"

#include <map>
#include <string>

namespace tessaro::test {

/// Every generator setting by its stored name ("Chekcbox8", "UpDown4"); a check box as 0 or 1.
std::map<std::string, int> storedValues(const GenerationSettings& settings);

/// The sheet, the random state, the current draw and its check, the date window and the
/// settings as the model holds them. The rest (status texts, chart, hit counts) is the caller's.
plain::PlainOutput windowOutcome(const MainState& state);

} // namespace tessaro::test
