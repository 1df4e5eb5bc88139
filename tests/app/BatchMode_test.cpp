// "tessaro D FILE.qtf" on its ways to fail: it never waits on a dialog nobody sees, says what
// went wrong on standard error, ends with a non-zero exit code, and never runs the update; and
// the window, which holds the data folder from start to close, keeps every command-line writer
// out while it is open.
#include "ChildProcess.h"
#include "CliRunner.h"
#include "QSettingsStore.h"
#include "ScriptedServer.h"
#include "TestSupport.h"
#include "base/FolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tessaro {
namespace {

struct AppRun {
    int exitCode = -1; ///< 124: it did not end within the time limit
    std::string err;
};

/// Runs the program without a display, with its settings under config.
AppRun runApp(const test::TempDir& dir, const std::string& config,
              const std::vector<std::string>& args) {
    std::string command = "timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
                          "XDG_CONFIG_HOME=" +
                          test::shellQuote(config) + " " + test::shellQuote(TESSARO_APP_PATH) +
                          " --data " + test::shellQuote(dir.home());
    for (const std::string& a : args) {
        command += " " + test::shellQuote(a);
    }
    command += " >/dev/null 2>" + test::shellQuote(dir.file("err.txt"));
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::fileBytes(dir.file("err.txt"))};
}

TEST(BatchMode, FailuresEndAtOnceWithAMessageAndNoUpdateRuns) {
    test::TempDir dir;
    const std::string config = dir.file("config");
    // An update address in the stored settings: the command-line mode must not ask it.
    test::ScriptedServer server(
        [](const std::string&) { return test::ScriptedServer::reply(500, ""); });
    {
        std::filesystem::create_directories(config + "/Brandel");
        app::QSettingsStore stored(QString::fromStdString(config + "/Brandel/Quintar.conf"));
        stored.writeText("URLEdit", server.address());
        ASSERT_TRUE(stored.commit().ok());
    }
    test::writeDraws(dir.file("ZahlenGR.dat"),
                     {test::draw(test::ymd(2020, 1, 4), {1, 2, 3, 4, 5, 6}, 7)});
    test::writeFile(dir.file("empty.qtf"), ",,,,,\r\n,,,,,\r\n");
    test::writeFile(dir.file("tips.qtf"), "3,11,19,27,35,44\r\n");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* says; ///< part of standard error; "" for nothing at all
    };
    const Case cases[] = {
        {{"D", dir.file("missing.qtf")}, 1, "missing.qtf"},
        {{"D", dir.file("empty.qtf")}, 1, "keine lesbare Tippreihe"},
        {{"D"}, 1, "Tippdatei"},
        {{"D", dir.file("tips.qtf")}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const AppRun r = runApp(dir, config, c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        if (*c.says == '\0') {
            EXPECT_EQ(r.err, "");
        } else {
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        }
    }
    EXPECT_TRUE(server.targets().empty());
    app::QSettingsStore stored(QString::fromStdString(config + "/Brandel/Quintar.conf"));
    EXPECT_EQ(stored.readText("Edit6").value, "44");
    EXPECT_EQ(stored.readText("URLEdit").value, server.address());

    // Settings that cannot be written are a failure too, not a quiet success.
    const std::string blocked = dir.file("blocked");
    std::filesystem::create_directories(blocked + "/Brandel/Quintar.conf");
    const AppRun r = runApp(dir, blocked, {"D", dir.file("tips.qtf")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Einstellungen"), std::string::npos) << r.err;
}

TEST(WindowLock, WhileTheWindowIsOpenEveryCommandLineWriterIsRefused) {
    test::TempDir dir;
    const std::string drawFile = dir.file("ZahlenGR.dat");
    test::writeDraws(drawFile, {test::draw(test::ymd(2020, 1, 4), {1, 2, 3, 4, 5, 6}, 7),
                                test::draw(test::ymd(2020, 1, 8), {7, 8, 9, 10, 11, 12}, 13)});
    const std::string before = test::fileBytes(drawFile);
    test::writeFile(dir.file("in.csv"), "2020-01-11,1,2,3,4,5,6,7\n");
    test::ScriptedServer server(
        [](const std::string&) { return test::ScriptedServer::reply(200, "x,1,2,3,4,5,6,7;"); });

    test::ChildProcess window({"/bin/sh", "-c",
                               "exec env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=" +
                                   test::shellQuote(dir.file("config")) + " " +
                                   test::shellQuote(TESSARO_APP_PATH) + " --data " +
                                   test::shellQuote(dir.home()) + " >/dev/null 2>&1"});
    ASSERT_TRUE(window.started());
    // The window holds the folder once its process id stands in the lock file.
    std::string holder;
    for (int i = 0; i < 400 && holder.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        FolderLock probe;
        if (!probe.acquire(dir.home(), 0).ok()) {
            holder = test::fileBytes(dir.file(FolderLock::kFileName));
        } else {
            probe.release();
        }
    }
    ASSERT_FALSE(holder.empty()) << "the window did not take the data folder";

    const std::vector<std::vector<std::string>> writers = {
        {"enter", "2020-01-11", "1", "2", "3", "4", "5", "6", "7"},
        {"delete", "2020-01-04"},
        {"--today", "2020-01-10", "update", "--server", server.address()},
        {"import", dir.file("in.csv")},
        {"repair"},
    };
    for (std::vector<std::string> args : writers) {
        SCOPED_TRACE(args.front());
        args.insert(args.begin(), {"--data", dir.home()});
        const auto r = test::runCli(args, {"TESSARO_LOCK_WAIT=0.2"});
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.err.find("Prozess " + holder.substr(0, holder.find('\n'))), std::string::npos)
            << r.err;
        EXPECT_EQ(test::fileBytes(drawFile), before);
    }
    EXPECT_TRUE(server.targets().empty());
}

} // namespace
} // namespace tessaro
