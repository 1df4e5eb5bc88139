// tessaro-feed: a small update server for the program's online update. It answers the update
// requests from a draw file or a CSV history, or exports the answers as static files for nginx.
#include "FeedExport.h"
#include "FeedServer.h"
#include "FeedSource.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <pthread.h>
#include <thread>

using namespace tessaro;

namespace {

int exportTo(const std::string& drawsPath, const std::string& dir) {
    std::vector<DrawRecord> draws;
    if (Status status = loadFeedDraws(drawsPath, draws); !status) {
        std::cerr << status.message() << "\n";
        return 1;
    }
    size_t count = 0;
    if (Status status = exportFeed(FeedDays(draws), dir, count); !status) {
        std::cerr << status.message() << "\n";
        return 1;
    }
    std::cout << "exported " << count << " days to " << dir << "\n";
    return 0;
}

int serve(const std::string& drawsPath, const std::string& address, int port,
          const FeedServerLimits& limits) {
    // SIGINT and SIGTERM are taken by a thread of their own that stops the server cleanly;
    // blocked before any other thread starts so that every thread inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    FeedSource source(drawsPath, [](const std::string& message) { std::cerr << message << "\n"; });
    if (Status status = source.load(); !status) {
        std::cerr << status.message() << "\n";
        return 1;
    }
    FeedServer server(source, limits);
    int boundPort = 0;
    if (Status status = server.bind(address, port, boundPort); !status) {
        std::cerr << status.message() << "\n";
        return 1;
    }
    std::cout << "listening on " << address << ":" << boundPort << std::endl;

    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    });
    const bool served = server.listen();
    // listen() also ends without a signal when serving fails; wake the stopper then.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return served ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Answers the online update's requests from a history of draws."};
    std::string drawsPath;
    std::string exportDir;
    std::string address = "127.0.0.1";
    int port = 8080;
    app.add_option("--draws", drawsPath, "Draw file (ZahlenGR.dat format) or CSV history (.csv)")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--port", port, "Port to listen on; 0 picks a free port")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--bind", address, "Address to listen on")->capture_default_str();
    FeedServerLimits limits;
    int headerTimeout = static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(limits.requestTime).count());
    app.add_option("--header-timeout", headerTimeout,
                   "Seconds a connection has to send a request's headers, from its start or its "
                   "last answer; it is closed after that")
        ->check(CLI::Range(1, 3600))
        ->capture_default_str();
    app.add_option(
        "--export", exportDir,
        "Write one answer file per draw day and an nginx location block to DIR, then end");
    CLI11_PARSE(app, argc, argv);

    if (!exportDir.empty()) {
        return exportTo(drawsPath, exportDir);
    }
    limits.requestTime = std::chrono::seconds(headerTimeout);
    return serve(drawsPath, address, port, limits);
}
