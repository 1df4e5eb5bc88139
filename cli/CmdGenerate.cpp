#include "CliContext.h"

namespace tessaro::cli {

void registerGenerateCommands(CLI::App& app, CliContext& ctx) {
    (void)app;
    (void)ctx;
}

} // namespace tessaro::cli
