/*
 * Moves the window's settings between MainState and a SettingsStore. Restoring runs through Group
 * objects, each a run of reads that stops for good at the first value of the wrong kind, so the
 * values read before it stay and the rest keep what they held. The four restore functions are
 * handed to start-up as hooks. storeSettings writes every value under the same names and then
 * commits.
 */
#include "model/Settings.h"

#include "analysis/GenerationSettings.h"
#include "base/Text.h"
#include "model/DateWindow.h"
#include "model/SheetHistory.h"
#include "model/StoredOptions.h"
#include "model/TipSheet.h"

#include <algorithm>
#include <functional>

namespace tessaro {

namespace {

/// The tip fields' value names in sheet order: "Edit1".."Edit36", "Edit43".."Edit54",
/// "Edit56".."Edit79".
std::string tipFieldName(int row, int position) {
    // editNumber maps a row and position to the field's number, so the names here and in
    // storeSettings always agree.
    return "Edit" + std::to_string(editNumber(row, position));
}

/// One restore group: reads run in order until one finds a value of the wrong kind; from then
/// on nothing of the group is read or set.
class Group {
public:
    explicit Group(SettingsStore& store) : m_store(store) {}

    /// Reads a value and, when found, hands it to apply; a missing value calls missing.
    template <class T>
    void read(StoredValue<T> (SettingsStore::*reader)(const std::string&), const std::string& name,
              const std::function<void(const T&)>& apply,
              const std::function<void()>& missing = {}) {
        // Once ended, a group neither reads nor applies anything, and its missing callbacks do not
        // run either.
        if (m_ended) {
            return;
        }
        const StoredValue<T> v = (m_store.*reader)(name);
        // Only a wrong kind ends the group; a missing value leaves the field as it was, unless a
        // missing step is given.
        if (v.state == ReadState::WrongKind) {
            m_ended = true;
        } else if (v.found()) {
            apply(v.value);
        } else if (missing) {
            missing();
        }
    }
    void integer(const std::string& name, int& field, int lo, int hi) {
        // Out-of-range values are clamped, not rejected: "RadioGroup1" stored as 7 with the range
        // 0..3 restores as 3.
        read<int32_t>(&SettingsStore::readInteger, name,
                      [&](const int32_t& v) { field = std::clamp(v, lo, hi); });
    }
    void boolean(const std::string& name, bool& field) {
        read<bool>(&SettingsStore::readBoolean, name, [&](const bool& v) { field = v; });
    }
    void text(const std::string& name, std::string& field) {
        read<std::string>(&SettingsStore::readText, name, [&](const std::string& v) { field = v; });
    }
    /// A step of the group that reads nothing.
    void then(const std::function<void()>& step) {
        if (!m_ended) {
            step();
        }
    }
    bool ended() const { return m_ended; }

private:
    SettingsStore& m_store;
    bool m_ended = false;
};

// 1 << 30 (1073741824) is used as an open bound, so those integers are kept as stored unless they
// lie beyond it.
constexpr int kNoLimit = 1 << 30;

constexpr const char* kLockedRowsKey = "GesperrteTipps";
constexpr const char* kLastFolderKey = "LetzterOrdner";

} // namespace

std::string lockedRowsText(const TipSheet& sheet) {
    std::string text;
    for (int r = 1; r <= kRows; ++r) {
        if (sheet.row(r).locked) {
            text += (text.empty() ? "" : ",") + std::to_string(r);
        }
    }
    return text;
}

std::vector<int> lockedRowsOf(std::string_view text) {
    std::vector<int> rows;
    size_t begin = 0;
    // Because end is capped at the text's size, the last entry ends the loop with begin = size +
    // 1. A trailing comma in "1," adds one more pass over an empty entry.
    while (begin <= text.size()) {
        const size_t end = std::min(text.find(',', begin), text.size());
        // A hand-edited entry that is no row number is passed over.
        if (const auto r = toInt(text.substr(begin, end - begin)); r && *r >= 1 && *r <= kRows) {
            rows.push_back(*r);
        }
        begin = end + 1;
    }
    return rows;
}

void restoreControls(MainState& state, SettingsStore& store, WindowSize& size) {
    GenerationSettings& s = state.settings;
    Group one(store);
    for (const SettingField& f : settingFields()) {
        if (f.flag != nullptr) {
            one.boolean(std::string(f.name), s.*(f.flag));
        }
    }
    one.then([&] {
        // A store with both draw days unchecked would leave no draw day, so both are turned on.
        // This step is skipped if the group has already ended.
        if (!s.saturdayDraws && !s.wednesdayDraws) {
            s.saturdayDraws = s.wednesdayDraws = true;
        }
    });
    one.integer("Spiel77Ja", state.options.playsSpiel77, 0, 1);
    one.integer("Super6Ja", state.options.playsSuper6, 0, 1);
    one.integer("GlueckJa", state.options.luckyNumberUsed, -kNoLimit, kNoLimit);
    one.read<int32_t>(
        &SettingsStore::readInteger, "Land", [&](const int32_t& v) { state.options.country = v; },
        [&] { state.options.country = 1; });
    one.integer("height", size.height, 1, kNoLimit);
    one.integer("width", size.width, 1, kNoLimit);
    one.then([&] {
        // The defaults are set first, so a missing "TippTop" or "TippLeft" ends up at 39 or 47. If
        // the group ended earlier, the current values are left untouched.
        state.options.slipTop = 39;
        state.options.slipLeft = 47;
    });
    one.integer("TippTop", state.options.slipTop, -kNoLimit, kNoLimit);
    one.integer("TippLeft", state.options.slipLeft, -kNoLimit, kNoLimit);

    Group two(store);
    two.integer("RadioGroup1", state.options.superzahlOption, 0, 3);
    two.integer("RadioGroup2", state.options.lotteryGamesOption, 0, 3);
    two.read<int32_t>(
        &SettingsStore::readInteger, "Sprache",
        [&](const int32_t& v) {
            // Only the nine languages of the menu; anything else keeps German.
            state.options.languageIndex = v >= 0 && v <= 8 ? v : 0;
        },
        [&] { state.options.languageIndex = 0; });
    for (const SettingField& f : settingFields()) {
        if (f.number != nullptr) {
            // Each spinner is clamped to its own field's minimum and maximum.
            two.integer(std::string(f.name), s.*(f.number), f.minimum, f.maximum);
        }
    }
    for (int r = 1; r <= kRows; ++r) {
        for (int p = 1; p <= kSlots; ++p) {
            two.read<std::string>(&SettingsStore::readText, tipFieldName(r, p),
                                  [&](const std::string& v) { state.sheet.setText(r, p, v); });
        }
    }

    // Written by later editions than the tip fields: a store without them loads as before.
    Group later(store);
    later.read<std::string>(&SettingsStore::readText, kLockedRowsKey, [&](const std::string& v) {
        // All locks are cleared before the stored ones are set, so the store replaces the sheet's
        // locks entirely. A missing key keeps the current locks.
        for (int r = 1; r <= kRows; ++r) {
            state.sheet.row(r).locked = false;
        }
        for (const int r : lockedRowsOf(v)) {
            state.sheet.row(r).locked = true;
        }
    });
    later.text(kLastFolderKey, state.options.lastFileFolder);
}

void restoreLotNumber(MainState& state, SettingsStore& store) {
    Group g(store);
    g.read<std::string>(
        &SettingsStore::readText, "Losnummer",
        [&](const std::string& v) { state.options.lotNumber = v; },
        [&] { state.options.lotNumber.clear(); });
}

void restoreOutput(MainState& state, SettingsStore& store) {
    Group three(store);
    // Slot 0 of edits is unused; the stored names run from "Edit1F8" to "Edit23F8".
    for (size_t i = 1; i < state.options.printPositions.edits.size(); ++i) {
        three.text("Edit" + std::to_string(i) + "F8", state.options.printPositions.edits[i]);
    }
    three.integer("RadioF8", state.options.printPositions.slipLayout, 0, 1);

    Group four(store);
    four.text("ZWEIPREIS", state.options.priceTwo);
    four.text("EINPREIS", state.options.priceOne);

    // A store written by an older edition may hold the link option as text: a non-empty text
    // unchecks it.
    const StoredValue<bool> browser = store.readBoolean("Browser");
    // readBoolean also accepts an integer, so only a text or a date ends up as the wrong kind
    // here. An empty text, or no value at all, leaves the option as it was.
    if (browser.found()) {
        state.options.linkPageEnabled = browser.value;
    } else if (browser.state == ReadState::WrongKind) {
        const StoredValue<std::string> text = store.readText("Browser");
        if (text.found() && !text.value.empty()) {
            state.options.linkPageEnabled = false;
        }
    }
}

void restoreConnection(MainState& state, SettingsStore& store) {
    Group six(store);
    six.text("URLEdit", state.options.updateServer);
    six.text("ProxyHostEdit", state.options.proxyHost);
    six.text("ProxyPortEdit", state.options.proxyPort);

    DatePicker& start = state.window.chartStartPicker;
    const StoredValue<double> date = store.readDate("DateTimePicker2");
    if (date.found()) {
        // A date the picker refuses falls back to the earliest date it allows, as does a value of
        // the wrong kind.
        if (!start.set(date.value)) {
            start.date = earliestPickerDate();
        }
    } else if (date.state == ReadState::WrongKind) {
        start.date = earliestPickerDate();
    }
    // The check also runs on a date that was never stored. With today as day 45000, a start at
    // 44995 lies after 44993 and is reset to the earliest date.
    if (start.date > state.today() - 7) {
        start.date = earliestPickerDate();
    }
}

StartupHooks settingsRestoreHooks(SettingsStore& store, WindowSize& size) {
    StartupHooks hooks;
    // The hooks capture store and size by reference, so both must outlive the StartupHooks they
    // are copied into.
    hooks.restoreSettings = [&store, &size](MainState& s) { restoreControls(s, store, size); };
    hooks.restoreLotNumber = [&store](MainState& s) { restoreLotNumber(s, store); };
    hooks.restoreOutput = [&store](MainState& s) { restoreOutput(s, store); };
    hooks.restoreConnection = [&store](MainState& s) { restoreConnection(s, store); };
    return hooks;
}

Status storeSettings(const MainState& state, SettingsStore& store, const WindowSize& size) {
    const GenerationSettings& s = state.settings;
    store.writeInteger("NeuerSchein", state.options.newSlip);
    store.writeText("Losnummer", state.options.lotNumber);
    for (const SettingField& f : settingFields()) {
        if (f.flag != nullptr) {
            store.writeBoolean(std::string(f.name), s.*(f.flag));
        }
    }
    // A minimised or maximised window writes no size, and the last normal size stays in the store.
    if (size.normal) {
        store.writeInteger("height", size.height);
        store.writeInteger("width", size.width);
    }
    store.writeInteger("Sprache", state.options.languageIndex);
    store.writeInteger("TippTop", state.options.slipTop);
    store.writeInteger("TippLeft", state.options.slipLeft);
    store.writeInteger("RadioGroup1", state.options.superzahlOption);
    store.writeInteger("RadioGroup2", state.options.lotteryGamesOption);
    for (const SettingField& f : settingFields()) {
        if (f.number != nullptr) {
            store.writeInteger(std::string(f.name), s.*(f.number));
        }
    }
    // What an interrupted analysis left on the sheet is not kept: the sheet from before it is.
    const SheetSlots* before = state.sheetHistory.beforeInterrupted();
    // The tips come from the snapshot taken before an interrupted analysis when one exists, but
    // the row locks below still come from the current sheet.
    const SheetSlots tips = before != nullptr ? *before : sheetSlots(state.sheet);
    for (int r = 1; r <= kRows; ++r) {
        for (int p = 1; p <= kSlots; ++p) {
            store.writeText(tipFieldName(r, p),
                            tips[static_cast<size_t>(r - 1)][static_cast<size_t>(p - 1)]);
        }
    }
    store.writeText(kLockedRowsKey, lockedRowsText(state.sheet));
    store.writeText(kLastFolderKey, state.options.lastFileFolder);
    store.writeText("ZWEIPREIS", state.options.priceTwo);
    store.writeText("EINPREIS", state.options.priceOne);
    store.writeBoolean("Browser", state.options.linkPageEnabled);
    store.writeText("URLEdit", state.options.updateServer);
    store.writeText("ProxyHostEdit", state.options.proxyHost);
    store.writeText("ProxyPortEdit", state.options.proxyPort);
    store.writeDate("DateTimePicker2", state.window.chartStartPicker.date);
    store.writeInteger("Land", state.options.country);
    store.writeInteger("Spiel77Ja", state.options.playsSpiel77);
    store.writeInteger("Super6Ja", state.options.playsSuper6);
    store.writeInteger("GlueckJa", state.options.luckyNumberUsed);
    for (size_t i = 1; i < state.options.printPositions.edits.size(); ++i) {
        store.writeText("Edit" + std::to_string(i) + "F8", state.options.printPositions.edits[i]);
    }
    store.writeInteger("RadioF8", state.options.printPositions.slipLayout);
    // Every write above goes through the store before the commit, and the commit's Status is what
    // the caller receives.
    return store.commit();
}

} // namespace tessaro
