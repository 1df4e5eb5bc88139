/*
 * Implements the state every command shares. CliHost answers dialogs from scripts and supplies the
 * day. makeState builds each command's model over the data folder, and for a writing command it
 * takes the folder lock once per process. The free helpers turn option text (--language, --set,
 * dates, tip files) into model changes, or throw CommandError with a message. makeState keeps
 * every model it builds so that damagedSkipped can look at all of them at the end. It also fills
 * host.fixedToday from --today before it constructs a model with that host.
 */
#include "CliContext.h"

#include "model/GenerationRun.h"
#include "model/Language.h"
#include "model/Startup.h"
#include "model/TipFile.h"

#include "analysis/GenerationSettings.h"
#include "base/DataFolder.h"
#include "base/Date.h"
#include "base/OwnText.h"
#include "base/Text.h"
#include "base/TextFile.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace tessaro::cli {

void CliHost::showMessage(const std::string& text) {
    // Each message becomes one line on standard error, kept apart from the result a command prints
    // on standard output.
    std::cerr << text << "\n";
}

ModalResult CliHost::showDrawEntry(DrawEntryForm& form) {
    // Without values from the enter command, the dialog is answered Abort, as a cancelled window
    // would be.
    if (!entry) {
        return ModalResult::Abort;
    }
    // Only what the command names; the hidden fields keep the anchor's values.
    form.date = entry->date;
    form.numbers = entry->numbers;
    form.bonus = entry->bonus;
    // The Superzahl is overwritten only when the command gave one; otherwise the form keeps its
    // pre-filled value.
    if (entrySuperzahl) {
        form.superDigit = *entrySuperzahl;
    }
    return ModalResult::Ok;
}

double CliHost::today() {
    // A fixed day wins: it is set from --today by makeState, or cached from the first readable
    // TESSARO_TODAY, so later calls skip the environment.
    if (fixedToday) {
        return *fixedToday;
    }
    if (const char* t = std::getenv("TESSARO_TODAY")) {
        // A TESSARO_TODAY that parseDate rejects is ignored, and the system clock is used instead.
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
        // strtod must consume at least one character and give a non-negative value: "0.5" waits
        // half a second, while "abc" or "-1" fall back to 5 seconds.
        const double v = std::strtod(w, &end);
        if (end != w && v >= 0) {
            return v;
        }
    }
    return 5.0;
}

} // namespace

void applyLanguageOption(MainState& state, const std::string& code) {
    const Language* language = languageOfCode(code);
    if (language == nullptr) {
        std::string codes;
        for (const Language& l : languagesInMenuOrder()) {
            // Codes are listed in menu order, with ", " before every code but the first.
            codes += std::string(codes.empty() ? "" : ", ") + l.code;
        }
        throw CommandError{
            ownText("unbekannte Sprache %1; die Kürzel sind %2", {quoteInput(code), codes})};
    }
    std::error_code ec;
    // The base caption file must exist as a regular file; a filesystem error from the check counts
    // as missing.
    if (!std::filesystem::is_regular_file(baseCaptionFile(state), ec)) {
        throw CommandError{
            ownText("die Sprachdateien wurden nicht gefunden (%1)", {languageFolder(state)})};
    }
    // A local UiTexts takes the window texts that chooseLanguage sets and is dropped afterwards,
    // since the command line has no window.
    UiTexts noWindow;
    chooseLanguage(state, noWindow, language->storedValue);
}

void applyLanguageEarly(const CliContext& ctx) {
    if (ctx.language.empty()) {
        return;
    }
    // A scratch model only finds the language folder: nothing of the data folder is required.
    CliHost host;
    MainState state(host);
    // Only the data folder is set on the scratch model, with a trailing slash added; whether it
    // exists is not checked here.
    state.files.dataFolder =
        withTrailingSlash(ctx.dataDir.empty() ? defaultDataFolder() : ctx.dataDir);
    applyLanguageOption(state, ctx.language);
}

std::shared_ptr<MainState> CliContext::makeState(FolderAccess access) {
    if (dataDir.empty()) {
        // An empty --data is resolved here once, so the lock and every later model use the same
        // folder.
        dataDir = defaultDataFolder();
    }
    std::error_code ec;
    // Only a reading command needs an existing folder; for a writing command prepareModel receives
    // true.
    if (access == FolderAccess::Read && !std::filesystem::is_directory(dataDir, ec)) {
        throw CommandError{ownText("der Datenordner \"%1\" existiert nicht", {dataDir})};
    }
    if (!today.empty()) {
        // --today overrides TESSARO_TODAY because today() returns fixedToday first; a bad date
        // throws before any model exists.
        host.fixedToday = parseDateOption("--today", today);
    }
    auto state = std::make_shared<MainState>(host);
    // Every model is kept so that damagedSkipped can read it after the command has run.
    m_states.push_back(state);
    prepareModel(*state, dataDir, access == FolderAccess::Write);
    // The lock is taken at most once per process, and a second writing model reuses it. Stale
    // temporaries are removed only while the lock is held.
    if (access == FolderAccess::Write && !lock.held()) {
        if (Status s = lock.acquire(dataDir, lockWaitSeconds()); !s) {
            throw CommandError{s.message()};
        }
        removeStaleDataTemporaries(state->files.dataFolder);
    }
    state->draw.sheetLive = true;
    if (!language.empty()) {
        // The language is applied last, to the already prepared model.
        applyLanguageOption(*state, language);
    }
    return state;
}

size_t CliContext::damagedSkipped() const {
    size_t skipped = 0;
    for (const auto& state : m_states) {
        // The largest count of any single model is reported, not the sum: two models that each
        // skipped 3 records give 3.
        skipped = std::max(skipped, state->draw.damagedSkipped);
    }
    return skipped;
}

void applySets(MainState& state, const std::vector<std::string>& sets) {
    for (const auto& s : sets) {
        // Only the first '=' splits, so "A=b=c" sets A to "b=c"; an empty value after '=' is
        // passed on to applySetting.
        const auto eq = s.find('=');
        if (eq == std::string::npos) {
            throw CommandError{ownText("--set erwartet NAME=WERT, erhalten: \"%1\"", {s})};
        }
        if (Status st = applySetting(state.settings, s.substr(0, eq), s.substr(eq + 1)); !st) {
            throw CommandError{st.message()};
        }
    }
    // updateMaxRuns runs after all the sets, even when none were given.
    updateMaxRuns(state);
}

double parseDateOption(const std::string& option, const std::string& text) {
    auto d = parseDate(text);
    if (!d) {
        throw CommandError{
            ownText("%1: \"%2\" ist kein Datum (JJJJ-MM-TT)", {option, quoteInput(text)})};
    }
    return *d;
}

CommandError noDrawFileError(const std::string& path) {
    return CommandError{ownText("keine Ziehungsdatei unter \"%1\"; eine Historie bringt "
                                "\"tessaro-cli import DATEI\" herein",
                                {path})};
}

std::string padded(const std::string& text, size_t width) {
    size_t characters = 0;
    for (const char c : text) {
        // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "Größe" is 7 bytes
        // but 5 characters, so width 8 adds 3 blanks. Text that is already as wide gets none.
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return text + std::string(width > characters ? width - characters : 0, ' ');
}

std::string paddedLeft(const std::string& text, size_t width) {
    const std::string right = padded(text, width);
    // The blanks that padded appended are moved to the front: "ab" at width 4 becomes "  ab".
    return right.substr(text.size()) + text;
}

void loadTipFile(MainState& state, const std::string& path) {
    TipLoadReport report;
    if (Status s = loadTips(state, path, &report); !s) {
        throw CommandError{s.message()};
    }
    // Dropped entries do not fail the command; they are reported on standard error after the
    // file's path.
    if (report.droppedEntries > 0) {
        std::cerr << path << ": " << report.message() << "\n";
    }
}

void setDatePickerOption(DatePicker& picker, const std::string& option, const std::string& text) {
    // A false from set is taken to mean a date before the picker's minDate, which the message
    // names.
    if (!picker.set(parseDateOption(option, text))) {
        throw CommandError{ownText("%1: Daten vor dem %2 können nicht gewählt werden",
                                   {option, formatIso(picker.minDate)})};
    }
}

void setDateWindowOptions(MainState& state, const std::string& from, const std::string& to) {
    // When both dates are given, they are compared before either picker changes, so a reversed
    // window leaves both pickers as they were.
    if (!from.empty() && !to.empty() &&
        parseDateOption("--from", from) > parseDateOption("--to", to)) {
        throw CommandError{ownText("--from %1 liegt nach --to %2", {from, to})};
    }
    if (!from.empty()) {
        // --from goes to the chart start picker and --to to the chosen date picker; a --to before
        // its picker's earliest date throws after --from has already been set.
        setDatePickerOption(state.window.chartStartPicker, "--from", from);
    }
    if (!to.empty()) {
        setDatePickerOption(state.window.chosenDatePicker, "--to", to);
    }
}

} // namespace tessaro::cli
