// tessaro-cli: the program's operations without a window, over the same core.
#include "CliContext.h"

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

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    } catch (const CommandError& e) {
        std::cerr << "tessaro-cli: " << e.message << "\n";
        return e.exitCode;
    }
    return 0;
}
