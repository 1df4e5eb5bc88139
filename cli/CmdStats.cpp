#include "CliContext.h"

namespace tessaro::cli {

void registerStatsCommands(CLI::App& app, CliContext& ctx) {
    (void)app;
    (void)ctx;
}

} // namespace tessaro::cli
