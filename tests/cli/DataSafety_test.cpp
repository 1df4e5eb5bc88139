/*
 * Runs tessaro-cli as separate processes on a temporary data folder and checks what it does in
 * these cases: imports running at once, a folder lock held by another process, left-over
 * temporaries, a symlink named like the lock file, a limit on file size, stdout that cannot be
 * written, a data folder that does not exist, and a FIFO named like the draw file. The fixture's
 * run puts --data in front of every call. The tests that need a shell build their command lines
 * themselves, with shellQuote around every path.
 */
#include "CliRunner.h"
#include "TestSupport.h"

#include "base/FolderLock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace tessaro {
namespace {

using test::runCli;
using test::shellQuote;
using test::TempDir;

namespace fs = std::filesystem;

class DataSafetyCli : public ::testing::Test {
protected:
    TempDir dir;
    // env entries such as TESSARO_LOCK_WAIT=0.2 go to the child process's environment.
    test::CliResult run(std::vector<std::string> args, std::vector<std::string> env = {}) {
        args.insert(args.begin(), {"--data", dir.home()});
        return runCli(args, env);
    }
    /// A CSV file of one draw on the given day of January 2030.
    std::string oneDraw(int day) {
        const std::string path = dir.file("in" + std::to_string(day) + ".csv");
        // Days below 10 get a leading zero, so day 3 gives "2030-01-03". The line holds the date,
        // six numbers, bonus 7 and superzahl 0.
        std::ofstream(path) << "2030-01-" << (day < 10 ? "0" : "") << day << ",1,2,3,4,5,6,7,0\n";
        return path;
    }
};

TEST_F(DataSafetyCli, ImportsRunningAtOnceLoseNoDraw) {
    std::string script;
    // Twelve imports start in the background at once, each with a different day. If one rewrite
    // overwrote another's, fewer than twelve draws would remain.
    for (int day = 1; day <= 12; ++day) {
        script += shellQuote(TESSARO_CLI_PATH) + " --data " + shellQuote(dir.home()) + " import " +
                  shellQuote(oneDraw(day)) + " >/dev/null 2>&1 &\n";
    }
    script += "wait\n";
    // A bare wait returns 0, so this only shows that the shell ran. The count of twelve below is
    // what shows that every import stored its draw.
    ASSERT_EQ(std::system(script.c_str()), 0);
    const auto json = nlohmann::json::parse(run({"draws", "--json"}).out);
    EXPECT_EQ(json.size(), 12u);
    // No temporary named after the draw file may remain once all the writers are done.
    for (const auto& e : fs::directory_iterator(dir.file(""))) {
        EXPECT_EQ(e.path().filename().string().find("ZahlenGR.dat~"), std::string::npos);
    }
}

TEST_F(DataSafetyCli, AWriterGivesUpNamingTheHolderAndCleansStaleTemporaries) {
    {
        // This process holds the lock, so the child waits about 0.2 s and then fails. Its message
        // names this process's id.
        FolderLock holder;
        ASSERT_TRUE(holder.acquire(dir.file("")).ok());
        const auto r = run({"import", oneDraw(1)}, {"TESSARO_LOCK_WAIT=0.2"});
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.err.find("Prozess " + std::to_string(::getpid())), std::string::npos) << r.err;
        // The failed import must not create the draw file. The lock is released when holder leaves
        // this scope.
        EXPECT_FALSE(fs::exists(dir.file("ZahlenGR.dat")));
    }
    std::ofstream(dir.file("ZahlenGR.dat~Ab12Cd")) << "left by a killed writer";
    // What a killed deletion and a killed repair leave, and a live writer's temporary.
    std::ofstream(dir.file("Zahlen.da~Ab12Cd")) << "left by a killed deletion";
    std::ofstream(dir.file("ZahlenGR.dat.2025-11-20.bak~Ab12Cd")) << "left by a killed repair";
    // This name carries the id of this test process, which is still running, so the cleanup must
    // keep it. The three other names carry no id.
    const std::string live = "ZahlenGR.dat~" + std::to_string(::getpid()) + ".Ab12Cd";
    std::ofstream(dir.file(live)) << "a writer at work";
    ASSERT_EQ(run({"import", oneDraw(1)}).exitCode, 0);
    EXPECT_FALSE(fs::exists(dir.file("ZahlenGR.dat~Ab12Cd")));
    EXPECT_FALSE(fs::exists(dir.file("Zahlen.da~Ab12Cd")));
    EXPECT_FALSE(fs::exists(dir.file("ZahlenGR.dat.2025-11-20.bak~Ab12Cd")));
    EXPECT_TRUE(fs::exists(dir.file(live)));
}

TEST_F(DataSafetyCli, ALinkNamedLikeTheLockFileIsRefusedByEveryWriter) {
    const std::string victim = dir.file("victim.txt");
    std::ofstream(victim) << "precious";
    // The lock file's name points at victim, and a writer that followed the link would overwrite
    // "precious".
    fs::create_symlink(victim, dir.file(FolderLock::kFileName));
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"import", oneDraw(1)}, {"delete", "2030-01-01"}}) {
        const auto r = run(args);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.err.find("symbolische Verknüpfung"), std::string::npos) << r.err;
    }
    EXPECT_EQ(test::fileBytes(victim), "precious");
    EXPECT_FALSE(fs::exists(dir.file("ZahlenGR.dat")));
}

TEST_F(DataSafetyCli, ExportOnAFullDiskKeepsTheOldFile) {
    ASSERT_EQ(run({"import", oneDraw(1)}).exitCode, 0);
    const std::string out = dir.file("out.csv");
    std::ofstream(out) << std::string(60000, 'o');
    // ulimit -f makes every write past 1 block fail, as on a full disk.
    const std::string cmd = "ulimit -f 1; trap '' XFSZ; " + shellQuote(TESSARO_CLI_PATH) +
                            " --data " + shellQuote(dir.home()) + " export " + shellQuote(out) +
                            " 2>/dev/null";
    // Many draws make the export larger than the limit.
    std::string csv;
    // 30 years of 28 February days give 840 draws.
    for (int y = 2000; y < 2030; ++y) {
        for (int d = 1; d <= 28; ++d) {
            csv += std::to_string(y) + "-02-" + (d < 10 ? "0" : "") + std::to_string(d) +
                   ",1,2,3,4,5,6,7,0\n";
        }
    }
    std::ofstream(dir.file("many.csv")) << csv;
    ASSERT_EQ(run({"import", dir.file("many.csv")}).exitCode, 0);
    // The export must fail and leave the old 60000 bytes of out.csv, and no out.csv temporary may
    // remain.
    EXPECT_NE(std::system(("bash -c " + shellQuote(cmd)).c_str()), 0);
    EXPECT_EQ(test::fileBytes(out), std::string(60000, 'o'));
    for (const auto& e : fs::directory_iterator(dir.file(""))) {
        EXPECT_EQ(e.path().filename().string().find("out.csv~"), std::string::npos);
    }
}

TEST_F(DataSafetyCli, OutputThatCannotBeWrittenFails) {
    ASSERT_EQ(run({"import", oneDraw(1)}).exitCode, 0);
    for (const char* command : {"draws", "export"}) {
        const std::string cmd = shellQuote(TESSARO_CLI_PATH) + " --data " + shellQuote(dir.home()) +
                                " " + command + " >/dev/full 2>/dev/null";
        EXPECT_NE(std::system(cmd.c_str()), 0) << command;
    }
}

TEST_F(DataSafetyCli, ReadingCommandsDoNotCreateTheDataFolder) {
    // The folder is three levels deep and does not exist; each reading command must fail without
    // creating any part of it.
    const std::string missing = dir.file("x/y/z");
    for (std::vector<std::string> args :
         {std::vector<std::string>{"draws"}, {"export"}, {"stats", "frequency"}}) {
        args.insert(args.begin(), {"--data", missing});
        const auto r = runCli(args);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.err.find("does not exist"), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(dir.file("x")));
}

TEST_F(DataSafetyCli, APipeNamedLikeTheDrawFileIsRefused) {
    // A FIFO stands in the draw file's place, and the command must refuse it as not a regular file
    // instead of reading from it.
    ASSERT_EQ(::mkfifo(dir.file("ZahlenGR.dat").c_str(), 0644), 0);
    const auto r = run({"draws"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("keine gewöhnliche Datei"), std::string::npos) << r.err;
}

} // namespace
} // namespace tessaro
