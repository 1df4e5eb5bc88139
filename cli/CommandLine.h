// The command line of tessaro-cli behind a narrow interface: the commands declare their options
// and what runs them here, and only CommandLine.cpp compiles the option parser, which is by far
// the costliest header of the program to build.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace tessaro::cli {

/// One declared option; the modifiers return the option so they can be chained.
class CommandOption {
public:
    explicit CommandOption(CLI::Option* option) : m_option(option) {}
    /// The command fails with a usage error when the option is missing.
    CommandOption& required();
    /// "--set A=1 B=2" and repeated uses all add their values.
    CommandOption& takeAll();
    /// Each use takes exactly one value; the values of every use are kept.
    CommandOption& oneValuePerUse();
    /// "1,5" gives the values 1 and 5.
    CommandOption& commaSeparated();
    /// Every value must lie in min..max.
    CommandOption& range(int min, int max);

private:
    CLI::Option* m_option;
};

/// The program itself or one of its subcommands.
class Command {
public:
    explicit Command(CLI::App* app) : m_app(app) {}
    Command subcommand(const std::string& name, const std::string& description);
    /// Exactly one subcommand must be given.
    void requireOneSubcommand();

    CommandOption option(const std::string& name, std::string& into, const std::string& help);
    CommandOption option(const std::string& name, int& into, const std::string& help);
    CommandOption option(const std::string& name, std::optional<uint32_t>& into,
                         const std::string& help);
    CommandOption option(const std::string& name, std::vector<std::string>& into,
                         const std::string& help);
    CommandOption option(const std::string& name, std::vector<int>& into, const std::string& help);
    CommandOption flag(const std::string& name, bool& into, const std::string& help);

    /// Runs after the command line has been parsed, when this command was chosen.
    void callback(std::function<void()> run);
    /// Runs once every option is read, before the chosen command's callback.
    void beforeCommand(std::function<void()> run);

private:
    CLI::App* m_app;
};

/// Owns the parser of the whole command line.
class CommandLine {
public:
    CommandLine(const std::string& description, const std::string& name);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    Command program();
    /// Parses the arguments and runs the chosen command. Help and usage errors are printed here
    /// and give their exit code; anything the command throws passes through.
    int run(int argc, char** argv);

private:
    std::unique_ptr<CLI::App> m_app;
};

} // namespace tessaro::cli
