// tessaro-cli: the program's operations without a window, over the same core.
#include "CliContext.h"
#include "PlainWording.h"

#include "base/OwnText.h"

#include <cstdio>
#include <iostream>

namespace {
// literal: the program's name before each of its messages
constexpr const char* kProgram = "tessaro-cli: ";
} // namespace

int main(int argc, char** argv) {
    using namespace tessaro;
    using namespace tessaro::cli;
    // literal: --help text, English like the parser's own help
    CommandLine commandLine{"Tessaro - lotto assistant (6 aus 49) on the command line",
                            "tessaro-cli"};
    Command program = commandLine.program();
    program.requireOneSubcommand();
    CliContext ctx;
    program.option("--data", ctx.dataDir,
                   "Data folder (default: the program's folder when "
                   "writable, else the per-user data folder)");

    program.option("--today", ctx.today,
                   "Take this date (YYYY-MM-DD) as today: the end of the update, the default "
                   "dates");

    program.option("--language", ctx.language,
                   "Messages and captions in this language: de en fr sp tr ru pl cz nl (see the "
                   "languages command)");

    // Without --language the lines keep the wording scripts read; with it, the language's.
    usePlainWording();
    program.beforeCommand([&ctx] { applyLanguageEarly(ctx); });

    registerDrawsCommands(program, ctx);
    registerCheckCommands(program, ctx);
    registerStatsCommands(program, ctx);
    registerGenerateCommands(program, ctx);
    registerAnalysisCommands(program, ctx);
    registerUpdateCommands(program, ctx);
    registerLanguageCommands(program, ctx);
    registerOddsCommands(program, ctx);

    // The analyses leave damaged records out; the user hears of it whatever the outcome.
    const auto noteSkipped = [&ctx] {
        if (const size_t skipped = ctx.damagedSkipped(); skipped > 0) {
            std::cerr << kProgram
                      << ownText("{%1|%1 beschädigter Eintrag wurde|%1 beschädigte Einträge "
                                 "wurden} ausgelassen (\"tessaro-cli verify\" listet sie, "
                                 "\"tessaro-cli repair\" entfernt sie)",
                                 {std::to_string(skipped)})
                      << "\n";
        }
    };
    try {
        const int code = commandLine.run(argc, argv);
        noteSkipped();
        if (code != 0) {
            return code;
        }
    } catch (const CommandError& e) {
        noteSkipped();
        std::cerr << kProgram << e.message << "\n";
        return e.exitCode;
    }
    // Output that could not be written (a full disk, a closed pipe) is a failure, not success.
    if (!std::cout.flush() || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << kProgram << ownText("die Ausgabe kann nicht geschrieben werden") << "\n";
        return 1;
    }
    return 0;
}
