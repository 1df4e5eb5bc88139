#include "CliContext.h"

#include "model/GenerationRun.h"
#include "model/Language.h"
#include "model/Startup.h"
#include "model/TipFile.h"

#include "base/DataFolder.h"
#include "base/Date.h"
#include "base/Text.h"
#include "base/TextFile.h"

#include <algorithm>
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
    form.date = entry->date;
    form.numbers = entry->numbers;
    form.bonus = entry->bonus;
    if (entrySuperzahl) {
        form.superDigit = *entrySuperzahl;
    }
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

namespace {

/// Seconds a writing command waits for another writer; TESSARO_LOCK_WAIT shortens it in tests.
double lockWaitSeconds() {
    if (const char* w = std::getenv("TESSARO_LOCK_WAIT")) {
        char* end = nullptr;
        const double v = std::strtod(w, &end);
        if (end != w && v >= 0) {
            return v;
        }
    }
    return 5.0;
}

} // namespace

namespace {

/// --language: the language's messages (chart captions, report texts) for this command.
void applyLanguageOption(MainState& state, const std::string& code) {
    const Language* language = languageOfCode(code);
    if (language == nullptr) {
        std::string codes;
        for (const Language& l : languagesInMenuOrder()) {
            codes += std::string(codes.empty() ? "" : ", ") + l.code;
        }
        throw CommandError{"unknown language " + quoteInput(code) + "; the codes are " + codes};
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(baseCaptionFile(state), ec)) {
        throw CommandError{"the language files were not found (" + languageFolder(state) + ")"};
    }
    UiTexts noWindow;
    chooseLanguage(state, noWindow, language->storedValue);
}

} // namespace

std::shared_ptr<MainState> CliContext::makeState(FolderAccess access) {
    if (dataDir.empty()) {
        dataDir = defaultDataFolder();
    }
    std::error_code ec;
    if (access == FolderAccess::Read && !std::filesystem::is_directory(dataDir, ec)) {
        throw CommandError{"the data folder \"" + dataDir + "\" does not exist"};
    }
    if (!today.empty()) {
        host.fixedToday = parseDateOption("--today", today);
    }
    auto state = std::make_shared<MainState>(host);
    m_states.push_back(state);
    prepareModel(*state, dataDir, access == FolderAccess::Write);
    if (access == FolderAccess::Write && !lock.held()) {
        if (Status s = lock.acquire(dataDir, lockWaitSeconds()); !s) {
            throw CommandError{s.message()};
        }
        removeStaleDataTemporaries(state->files.dataFolder);
    }
    state->draw.sheetLive = true;
    if (!language.empty()) {
        applyLanguageOption(*state, language);
    }
    return state;
}

size_t CliContext::damagedSkipped() const {
    size_t skipped = 0;
    for (const auto& state : m_states) {
        skipped = std::max(skipped, state->draw.damagedSkipped);
    }
    return skipped;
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
    updateMaxRuns(state);
}

double parseDateOption(const std::string& option, const std::string& text) {
    auto d = parseDate(text);
    if (!d) {
        throw CommandError{option + ": \"" + quoteInput(text) + "\" is not a date (YYYY-MM-DD)"};
    }
    return *d;
}

void loadTipFile(MainState& state, const std::string& path) {
    TipLoadReport report;
    if (Status s = loadTips(state, path, &report); !s) {
        throw CommandError{s.message()};
    }
    if (report.droppedEntries > 0) {
        std::cerr << path << ": " << report.message() << "\n";
    }
}

void setDatePickerOption(DatePicker& picker, const std::string& option, const std::string& text) {
    if (!picker.set(parseDateOption(option, text))) {
        throw CommandError{option + ": dates before " + formatIso(picker.minDate) +
                           " cannot be chosen"};
    }
}

void setDateWindowOptions(MainState& state, const std::string& from, const std::string& to) {
    if (!from.empty() && !to.empty() &&
        parseDateOption("--from", from) > parseDateOption("--to", to)) {
        throw CommandError{"--from " + from + " is after --to " + to};
    }
    if (!from.empty()) {
        setDatePickerOption(state.window.chartStartPicker, "--from", from);
    }
    if (!to.empty()) {
        setDatePickerOption(state.window.chosenDatePicker, "--to", to);
    }
}

} // namespace tessaro::cli
