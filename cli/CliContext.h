// What every tessaro-cli command shares: the data folder, the headless model over it, a host
// that answers dialogs without a terminal, and helpers for --set and dates.
#pragma once

#include "CommandLine.h"

#include "base/FolderLock.h"
#include "model/DateWindow.h"
#include "model/DrawEntry.h"
#include "model/Host.h"
#include "model/MainState.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessaro::cli {

/// Answers every dialog like a script would: Yes to questions (a command runs what it was told;
/// a deletion or a rewrite that drops draws keeps a copy of the old file), the proposal to input
/// boxes, no file chosen, OK in the number selection window. Messages go to standard error; the
/// window's progress, sounds and the desktop shell do not exist here.
class CliHost : public HeadlessHost {
public:
    void showMessage(const std::string& text) override;
    /// Yes/No answers a command was given (--answers); Yes once they are used up.
    std::deque<bool> yesNoScript;
    /// Answers for input boxes a command was given (--seed); the proposal once used up.
    std::deque<std::string> inputScript;

    bool askYesNo(const std::string&, const std::string&) override {
        if (yesNoScript.empty()) {
            return true;
        }
        const bool yes = yesNoScript.front();
        yesNoScript.pop_front();
        return yes;
    }
    std::optional<std::string> inputQuery(const std::string&, const std::string&,
                                          const std::string& proposal) override {
        if (inputScript.empty()) {
            return proposal;
        }
        std::string answer = std::move(inputScript.front());
        inputScript.pop_front();
        return answer;
    }
    ModalResult showNumberSelection(NumberSelection&) override { return ModalResult::Ok; }
    /// The "enter" command's values, applied to the pre-filled form; without them it is aborted.
    std::optional<DrawEntryForm> entry;
    std::optional<int32_t> entrySuperzahl; ///< the "enter" command's Superzahl, when given
    ModalResult showDrawEntry(DrawEntryForm& form) override;

    std::optional<double> fixedToday; ///< set by tests through TESSARO_TODAY
    double today() override;
};

/// Whether a command only reads the data folder or also writes into it.
enum class FolderAccess { Read, Write };

struct CliContext {
    std::string dataDir;  ///< --data, or the default data folder
    std::string today;    ///< --today YYYY-MM-DD; empty: the clock (or TESSARO_TODAY)
    std::string language; ///< --language CODE; empty: German
    CliHost host;
    FolderLock lock; ///< held by a writing command until the program ends
    /// A model over the data folder with the formats and fields of a started window. A reading
    /// command needs an existing folder; a writing one creates it, takes the folder's lock
    /// (waiting a few seconds for another writer) and removes a killed writer's temporaries.
    std::shared_ptr<MainState> makeState(FolderAccess access = FolderAccess::Read);
    /// Damaged records the command's analyses left out (said on standard error at the end).
    size_t damagedSkipped() const;

private:
    std::vector<std::shared_ptr<MainState>> m_states;
};

/// --language CODE on a model: the language's messages, weekday names and own texts; throws
/// CommandError for an unknown code or missing language files.
void applyLanguageOption(MainState& state, const std::string& code);
/// Makes the own texts follow --language before a command runs, so even its first error is in
/// the language; nothing without --language.
void applyLanguageEarly(const CliContext& ctx);

/// The error for a command that needs a draw file where there is none.
struct CommandError;
CommandError noDrawFileError(const std::string& path);
/// The text and blanks up to width characters (UTF-8 counted by characters, not bytes).
std::string padded(const std::string& text, size_t width);
/// Blanks before the text up to width characters.
std::string paddedLeft(const std::string& text, size_t width);

/// Applies "--set NAME=VALUE" options; throws CommandError for a bad one.
void applySets(MainState& state, const std::vector<std::string>& sets);
/// Parses a YYYY-MM-DD option; throws CommandError with the option name otherwise.
double parseDateOption(const std::string& option, const std::string& text);
/// Loads a tip file into the sheet (loadTips); throws CommandError with its message on failure.
void loadTipFile(MainState& state, const std::string& path);
/// Sets a date picker from a YYYY-MM-DD option; throws CommandError for a bad date or one
/// before the picker's earliest date.
void setDatePickerOption(DatePicker& picker, const std::string& option, const std::string& text);
/// Sets the date window from --from (start picker) and --to (end picker), either may be empty;
/// throws CommandError for a bad date or a --from after the --to.
void setDateWindowOptions(MainState& state, const std::string& from, const std::string& to);

// Each command group registers its subcommands on the program.
void registerDrawsCommands(Command program, CliContext& ctx);
void registerCheckCommands(Command program, CliContext& ctx);
void registerStatsCommands(Command program, CliContext& ctx);
void registerAnalysisCommands(Command program, CliContext& ctx);
void registerGenerateCommands(Command program, CliContext& ctx);
void registerUpdateCommands(Command program, CliContext& ctx);
void registerLanguageCommands(Command program, CliContext& ctx);
void registerOddsCommands(Command program, CliContext& ctx);

/// Thrown by a command to end with a message on stderr and exit code 1.
struct CommandError {
    std::string message;
    int exitCode = 1;
};

} // namespace tessaro::cli
