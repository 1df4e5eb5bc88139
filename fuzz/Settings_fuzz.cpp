// libFuzzer target for the settings values on restore: every value name the window stores gets
// a value of any kind (or none) from the input; the restore takes any of them without a crash,
// leaves every bounded field inside its range and the chart start date a usable day, and a
// restore of what it then stores stores the same values again, but for the one rule a value of
// the wrong kind can skip: both weekday boxes unchecked come back both checked.
#include "TestSupport.h"
#include "analysis/GenerationSettings.h"
#include "model/DateWindow.h"
#include "model/Settings.h"
#include "model/StoredOptions.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace tessaro;

/// Every value name the window stores, taken from a store of the design state.
const std::vector<std::string>& valueNames() {
    static const std::vector<std::string> names = [] {
        test::ScriptedHost host;
        MainState state(host);
        MemorySettingsStore store;
        (void)storeSettings(state, store, WindowSize{});
        std::vector<std::string> all;
        for (const auto& [name, value] : store.values) {
            all.push_back(name);
        }
        return all;
    }();
    return names;
}

/// The four restore steps of the start-up on a fresh state, then everything stored again.
MemorySettingsStore restoreAndStore(SettingsStore& from, MainState& state, WindowSize& size) {
    const StartupHooks hooks = settingsRestoreHooks(from, size);
    hooks.restoreSettings(state);
    hooks.restoreLotNumber(state);
    hooks.restoreOutput(state);
    hooks.restoreConnection(state);
    MemorySettingsStore stored;
    if (!storeSettings(state, stored, size).ok()) {
        std::abort();
    }
    return stored;
}

bool inside(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

void checkRanges(const MainState& state, const WindowSize& size) {
    for (const SettingField& f : settingFields()) {
        if (f.number != nullptr && !inside(state.settings.*(f.number), f.minimum, f.maximum)) {
            std::abort();
        }
    }
    if (!inside(state.options.superzahlOption, 0, 3) ||
        !inside(state.options.lotteryGamesOption, 0, 3) ||
        !inside(state.options.languageIndex, 0, 8) || !inside(state.options.playsSpiel77, 0, 1) ||
        !inside(state.options.playsSuper6, 0, 1) ||
        !inside(state.options.printPositions.slipLayout, 0, 1) || size.height < 1 ||
        size.width < 1) {
        std::abort();
    }
    // The chart start: a date the picker can show (a time of day may come with it), a week or
    // more before today.
    const DayNumber start = state.window.chartStartPicker.date;
    if (!std::isfinite(start) || start >= 2958466.0 || start < earliestPickerDate() ||
        (start > state.today() - 7 && start != earliestPickerDate())) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    MemorySettingsStore fuzzed;
    for (const std::string& name : valueNames()) {
        // An exhausted input leaves the remaining values missing.
        switch (input.ConsumeIntegralInRange<int>(0, 4)) {
        case 0:
            break;
        case 1:
            fuzzed.writeInteger(name, input.ConsumeIntegral<int32_t>());
            break;
        case 2:
            fuzzed.writeBoolean(name, input.ConsumeBool());
            break;
        case 3:
            fuzzed.writeText(name, input.ConsumeRandomLengthString(64));
            break;
        default: {
            // Any bit pattern: NaN, infinities, a time of day, dates beyond the calendar.
            double date = 0;
            const std::vector<uint8_t> bytes = input.ConsumeBytes<uint8_t>(sizeof date);
            if (!bytes.empty()) {
                std::memcpy(&date, bytes.data(), bytes.size());
            }
            fuzzed.writeDate(name, date);
            break;
        }
        }
    }

    test::ScriptedHost host;
    MainState first(host);
    WindowSize firstSize;
    const MemorySettingsStore stored = restoreAndStore(fuzzed, first, firstSize);
    checkRanges(first, firstSize);

    MainState second(host);
    WindowSize secondSize;
    MemorySettingsStore again = stored;
    const MemorySettingsStore storedAgain = restoreAndStore(again, second, secondSize);
    checkRanges(second, secondSize);
    // The first restore skips the weekday rule when a value of the wrong kind ended its group
    // before it; the second restore reads only values of their kind and applies it.
    MemorySettingsStore expected = stored;
    if (!first.settings.saturdayDraws && !first.settings.wednesdayDraws) {
        expected.writeBoolean("Chekcbox16", true);
        expected.writeBoolean("Chekcbox17", true);
    }
    if (storedAgain.values != expected.values) {
        std::abort();
    }
    return 0;
}
