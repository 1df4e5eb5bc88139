/*
 * Wraps CLI11 behind the narrow types of CommandLine.h, so no other file needs the parser's
 * header. CommandLine owns the one CLI::App tree. Command and CommandOption only hold raw pointers
 * into that tree, so they are valid only while the CommandLine that handed them out lives. The
 * commands declare their options and callbacks first. run then checks the command name itself and
 * hands the arguments to CLI11, whose parse runs the chosen command's callback, so errors the
 * callback throws come out of run.
 */
#include "CommandLine.h"

#include "base/Text.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <string>
#include <utility>

namespace tessaro::cli {

// A missing required option makes parse throw a CLI::ParseError, which run turns into the usage
// message and exit code.
CommandOption& CommandOption::required() {
    m_option->required();
    return *this;
}

CommandOption& CommandOption::takeAll() {
    m_option->take_all();
    return *this;
}

// expected(1) lets each use take one value, and TakeAll keeps the values of every use: "--x 1 --x
// 2" fills {1, 2} instead of keeping only the last.
CommandOption& CommandOption::oneValuePerUse() {
    m_option->expected(1)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    return *this;
}

// Splits each value at commas, so "--x 1,5" fills {1, 5}. This can be combined with
// oneValuePerUse, e.g. "--x 1,5 --x 7" gives {1, 5, 7}.
CommandOption& CommandOption::commaSeparated() {
    m_option->delimiter(',');
    return *this;
}

// CLI::Range includes both ends: range(1, 49) accepts 1 and 49 and rejects 0 and 50 with a
// validation error at parse time.
CommandOption& CommandOption::range(int min, int max) {
    m_option->check(CLI::Range(min, max));
    return *this;
}

// The subcommand's App is owned by its parent App; the returned Command only points at it.
Command Command::subcommand(const std::string& name, const std::string& description) {
    return Command(m_app->add_subcommand(name, description));
}

// A positive count sets both the least and the most subcommands to one, so no command, or two
// commands, gives a usage error.
void Command::requireOneSubcommand() {
    m_app->require_subcommand(1);
}

CommandOption Command::option(const std::string& name, std::string& into, const std::string& help) {
    return CommandOption(m_app->add_option(name, into, help));
}

CommandOption Command::option(const std::string& name, int& into, const std::string& help) {
    return CommandOption(m_app->add_option(name, into, help));
}

CommandOption Command::option(const std::string& name, std::optional<uint32_t>& into,
                              const std::string& help) {
    return CommandOption(m_app->add_option(name, into, help));
}

CommandOption Command::option(const std::string& name, std::vector<std::string>& into,
                              const std::string& help) {
    return CommandOption(m_app->add_option(name, into, help));
}

CommandOption Command::option(const std::string& name, std::vector<int>& into,
                              const std::string& help) {
    return CommandOption(m_app->add_option(name, into, help));
}

CommandOption Command::flag(const std::string& name, bool& into, const std::string& help) {
    return CommandOption(m_app->add_flag(name, into, help));
}

void Command::callback(std::function<void()> run) {
    m_app->callback(std::move(run));
}

// CLI11 calls this once parsing has finished and before any callback. main uses it to apply
// --language before the command prints anything.
void Command::beforeCommand(std::function<void()> run) {
    m_app->parse_complete_callback(std::move(run));
}

// Without fallthrough, a program option written after the subcommand name would be rejected as
// unknown by the subcommand.
CommandLine::CommandLine(const std::string& description, const std::string& name)
    : m_app(std::make_unique<CLI::App>(description, name)) {
    // The program's own options (--data, --today, --language) are accepted after the command name
    // too.
    m_app->fallthrough();
}

CommandLine::~CommandLine() = default;

Command CommandLine::program() {
    return Command(m_app.get());
}

namespace {

/// The first argument that is not an option (nor the value of a program option such as --data
/// or --today): the command's name.
std::string commandName(int argc, char** argv) {
    // Skips the program's options and the value each of them takes. "tessaro-cli --data D update"
    // yields "update", not "D". The form "--data=D" is one argument starting with "-", so nothing
    // extra is skipped for it.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--data" || arg == "--today" || arg == "--language") {
            ++i;
        } else if (!arg.starts_with("-")) {
            return arg;
        }
    }
    return {};
}

} // namespace

// Returns 2 for an unknown command. Otherwise it returns CLI11's exit code for help or usage
// errors, or 0 once the chosen command's callback has returned.
int CommandLine::run(int argc, char** argv) {
    // An unknown command is named, with the list of the commands, rather than with CLI11's
    // general "arguments were not expected".
    if (const std::string name = commandName(argc, argv); !name.empty()) {
        const CLI::App& app = *m_app;
        // A filter that accepts everything yields every registered subcommand, which is used both
        // for the match and for the listed names.
        const auto all = app.get_subcommands([](const CLI::App*) { return true; });
        // check_name also matches a subcommand's aliases, so an alias is not taken for an unknown
        // command.
        if (std::none_of(all.begin(), all.end(),
                         [&name](const CLI::App* sub) { return sub->check_name(name); })) {
            std::string names;
            for (const CLI::App* sub : all) {
                names += (names.empty() ? "" : ", ") + sub->get_name();
            }
            // literal: said before the options, so before --language is known
            std::cerr << m_app->get_name() << ": unknown command " << quoteInput(name)
                      << "; the commands are: " << names << "\n";
            return 2;
        }
    }
    try {
        m_app->parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit prints the help text or the parse error and returns its code. Exceptions other than
        // ParseError, such as a command's CommandError, are not caught and reach main.
        return m_app->exit(e);
    }
    return 0;
}

} // namespace tessaro::cli
