// tessaro-cli: the program's operations without a window, over the same core.
#include "CliContext.h"

#include "base/Text.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    using namespace tessaro::cli;
    CLI::App app{"Tessaro - lotto assistant (6 aus 49) on the command line", "tessaro-cli"};
    app.require_subcommand(1);
    CliContext ctx;
    app.add_option("--data", ctx.dataDir,
                   "Data folder (default: the program's folder when "
                   "writable, else the per-user data folder)");

    registerDrawsCommands(app, ctx);
    registerCheckCommands(app, ctx);
    registerStatsCommands(app, ctx);
    registerGenerateCommands(app, ctx);

    // An unknown command is named, with the list of the commands, rather than CLI11's general
    // "arguments were not expected".
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--data") {
            ++i;
            continue;
        }
        if (arg.starts_with("-")) {
            continue;
        }
        const CLI::App& constApp = app;
        const auto all = constApp.get_subcommands([](const CLI::App*) { return true; });
        const bool known = std::any_of(
            all.begin(), all.end(), [&arg](const CLI::App* sub) { return sub->check_name(arg); });
        if (!known) {
            std::string names;
            for (const CLI::App* sub : all) {
                names += (names.empty() ? "" : ", ") + sub->get_name();
            }
            std::cerr << "tessaro-cli: unknown command " << tessaro::quoteInput(arg)
                      << "; the commands are: " << names << "\n";
            return 2;
        }
        break;
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    } catch (const CommandError& e) {
        std::cerr << "tessaro-cli: " << e.message << "\n";
        return e.exitCode;
    }
    // Output that could not be written (a full disk, a closed pipe) is a failure, not success.
    if (!std::cout.flush() || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << "tessaro-cli: the output cannot be written\n";
        return 1;
    }
    return 0;
}
