#include "CliContext.h"

#include "model/GenerationRun.h"
#include "model/Startup.h"
#include "model/TipFile.h"

#include "base/DataFolder.h"
#include "base/Date.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace tessaro::cli {

void CliHost::showMessage(const std::string& text) {
    std::cerr << text << "\n";
}

ModalResult CliHost::showDrawEntry(DrawEntryForm& form) {
    if (!entry) {
        return ModalResult::Abort;
    }
    // Only what the command names; the hidden fields keep the anchor's values.
    form.DateTimePicker1 = entry->DateTimePicker1;
    form.numbers = entry->numbers;
    form.Edit7 = entry->Edit7;
    return ModalResult::Ok;
}

double CliHost::today() {
    if (fixedToday) {
        return *fixedToday;
    }
    if (const char* t = std::getenv("TESSARO_TODAY")) {
        if (auto d = parseDate(t)) {
            fixedToday = *d;
            return *d;
        }
    }
    return systemToday();
}

std::unique_ptr<MainState> CliContext::makeState() {
    if (dataDir.empty()) {
        dataDir = defaultDataFolder();
    }
    if (!today.empty()) {
        host.fixedToday = parseDateOption("--today", today);
    }
    auto state = std::make_unique<MainState>(host);
    prepareModel(*state, dataDir);
    state->sortieren = true;
    return state;
}

void applySets(MainState& state, const std::vector<std::string>& sets) {
    for (const auto& s : sets) {
        const auto eq = s.find('=');
        if (eq == std::string::npos) {
            throw CommandError{"--set expects NAME=VALUE, got \"" + s + "\""};
        }
        if (Status st = applySetting(state.settings, s.substr(0, eq), s.substr(eq + 1)); !st) {
            throw CommandError{st.message()};
        }
    }
    UpDown7Changing(state);
}

double parseDateOption(const std::string& option, const std::string& text) {
    auto d = parseDate(text);
    if (!d) {
        throw CommandError{option + ": \"" + text + "\" is not a date (YYYY-MM-DD)"};
    }
    return *d;
}

void loadTipFile(MainState& state, const std::string& path) {
    if (Status s = Textladen(state, path); !s) {
        throw CommandError{s.message()};
    }
}

void setDatePickerOption(DatePicker& picker, const std::string& option, const std::string& text) {
    if (!picker.set(parseDateOption(option, text))) {
        throw CommandError{option + ": dates before " + formatIso(picker.minDate) +
                           " cannot be chosen"};
    }
}

} // namespace tessaro::cli
