/*
 * Checks that text and draw file writes never leave a half-written file or a stray temporary, and
 * tests the folder lock and the cleanup of stale temporaries. writeTextFile and replaceFile face a
 * real size limit in a forked child and a failure injected at each ReplaceStep. Other tests cover
 * symbolic links, file modes and devices, DrawFile's refusal of a named pipe, lock contention, and
 * a lock file that is a link. removeStaleDataTemporaries is tested on names that carry a writer's
 * process id, and quoteInput on how it cuts input. Forking, rlimits and mkfifo make these tests
 * POSIX only.
 */
#include "base/FolderLock.h"
#include "base/Text.h"
#include "base/TextFile.h"
#include "history/DrawFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessaro {
namespace {

using test::draw;
using test::TempDir;
using test::ymd;

namespace fs = std::filesystem;

/// The names in the folder, sorted.
std::vector<std::string> namesIn(const TempDir& dir) {
    std::vector<std::string> names;
    // dir.file("") gives the folder's own path. The sort makes the comparison independent of
    // directory order.
    for (const auto& e : fs::directory_iterator(dir.file(""))) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicWrite, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    // A real failure, like a full disk: the child may write at most 4 KiB into any file.
    TempDir dir;
    const std::string path = dir.file("export.csv");
    // The old file is far larger than the child's 4 KiB limit. It already exists, so only the new,
    // larger write is cut short.
    const std::string old(60000, 'o');
    ASSERT_TRUE(writeTextFile(path, old).ok());
    const pid_t child = ::fork();
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // child, so writeTextFile can report the failure.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(writeTextFile(path, std::string(90000, 'n')).ok() ? 0 : 3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit code 3 means writeTextFile returned a failing status rather than claiming success.
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(test::fileBytes(path), old);
    // Only the original name remains, so the partly written temporary was removed.
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"export.csv"});
}

TEST(AtomicWrite, FailureAtEachStepKeepsTheOldFile) {
    for (ReplaceStep step :
         {ReplaceStep::OpenTemp, ReplaceStep::Write, ReplaceStep::Flush, ReplaceStep::Rename}) {
        TempDir dir;
        const std::string path = dir.file("tips.qtf");
        ASSERT_TRUE(writeTextFile(path, "old").ok());
        // The last argument is asked at each step and makes that step fail when it returns true.
        // Each pass uses a fresh folder so that leftovers cannot carry over.
        const Status s =
            replaceFile(path, "new", {}, [step](ReplaceStep at) { return at == step; });
        EXPECT_FALSE(s.ok());
        EXPECT_EQ(test::fileBytes(path), "old");
        EXPECT_EQ(namesIn(dir), std::vector<std::string>{"tips.qtf"});
    }
}

TEST(AtomicWrite, KeepsTheModeAndWritesThroughLinks) {
    TempDir dir;
    const std::string real = dir.file("real.txt");
    const std::string link = dir.file("link.txt");
    ASSERT_TRUE(writeTextFile(real, "old").ok());
    ::chmod(real.c_str(), 0640);
    // The link target is relative, so the link resolves inside the same folder.
    fs::create_symlink("real.txt", link);
    ASSERT_TRUE(writeTextFile(link, "new").ok());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(test::fileBytes(real), "new");
    struct stat st {};
    ::stat(real.c_str(), &st);
    // The replaced file keeps the 0640 mode it had before, and the link still points to it.
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // A device is written to, never replaced.
    EXPECT_TRUE(writeTextFile("/dev/null", "x").ok());
    // /dev/null remains a character device after the write.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(DrawFileSafety, RewriteAndAppendGoThroughALinkToItsTarget) {
    TempDir dir;
    fs::create_directories(dir.file("store"));
    const std::string target = dir.file("store/draws.bin");
    const std::string path = dir.file("ZahlenGR.dat");
    // The draw file name is a link into store. Every write must land in the target and keep the
    // link.
    fs::create_symlink(target, path);
    const DrawFile file(path);
    const std::vector<DrawRecord> draws = {draw(ymd(2024, 1, 3), {1, 2, 3, 4, 5, 6}, 7)};
    ASSERT_TRUE(file.createEmpty().ok());
    ASSERT_TRUE(file.rewrite(draws, path + "~").ok());
    ASSERT_TRUE(file.append(draws).ok());
    EXPECT_TRUE(fs::is_symlink(path));
    // One record from the rewrite and one from the append: 2 × 32 = 64 bytes in the target.
    EXPECT_EQ(fs::file_size(target), 2 * kDrawRecordSize);
}

TEST(DrawFileSafety, APipeOrFolderNamedLikeTheDrawFileIsRefusedWithoutBlocking) {
    TempDir dir;
    const std::string path = dir.file("ZahlenGR.dat");
    // A named pipe in place of the draw file. Opening it for reading could wait for a writer, so
    // the test would hang if any call opened it that way.
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    const DrawFile file(path);
    std::vector<DrawRecord> records;
    const Status s = file.readAll(records);
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.message().find("keine gewöhnliche Datei"), std::string::npos) << s.message();
    EXPECT_FALSE(file.rewrite({}, path + "~").ok());
    // The refused rewrite left the pipe in place rather than replacing it with a regular file.
    EXPECT_TRUE(fs::is_fifo(path));
    std::string text;
    EXPECT_FALSE(readTextFile(path, text).ok());
}

TEST(FolderLock, ASecondWriterWaitsThenNamesTheHolder) {
    TempDir dir;
    FolderLock first;
    ASSERT_TRUE(first.acquire(dir.file("")).ok());
    FolderLock second;
    // While the first lock is held, the second acquire, given 0.1 as its wait, fails, and its
    // message names this process's id as the holder.
    const Status s = second.acquire(dir.file(""), 0.1);
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.message().find("Prozess " + std::to_string(::getpid())), std::string::npos)
        << s.message();
    first.release();
    // After release, the same object can take the lock.
    EXPECT_TRUE(second.acquire(dir.file(""), 0.1).ok());
}

/// The process id of a process that has ended.
pid_t endedProcess() {
    // The child exits at once and is reaped by waitpid, so the returned id belongs to a process
    // that has ended.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(FolderLock, StaleTemporariesOfTheDrawFileAreRemoved) {
    TempDir dir;
    for (const char* name :
         {"ZahlenGR.dat", "ZahlenGR.dat~a1B2c3", "ZahlenGR.dat~x", "notes.txt"}) {
        std::ofstream(dir.file(name)) << "x";
    }
    // Of the four names, only the one with a six-character suffix after the tilde counts as a
    // stale temporary. "~x" and unrelated files stay.
    EXPECT_EQ(removeStaleDataTemporaries(dir.file("")), 1);
    EXPECT_EQ(namesIn(dir),
              (std::vector<std::string>{"ZahlenGR.dat", "ZahlenGR.dat~x", "notes.txt"}));
}

TEST(FolderLock, OnlyTemporariesWhoseWriterIsGoneAreRemoved) {
    TempDir dir;
    const std::string gone = std::to_string(endedProcess());
    const std::string live = std::to_string(::getpid());
    // Stale names are either the draw files' names followed by the id of the ended process and a
    // suffix, or by a bare six-character suffix with no id.
    const std::vector<std::string> stale = {
        "ZahlenGR.dat~" + gone + ".a1B2c3",                // an update or entry
        "Zahlen.da~" + gone + ".a1B2c3",                   // a deletion
        "ZahlenGR.dat.2025-11-20.bak~" + gone + ".a1B2c3", // a repair's backup
        "Zahlen.da~Zz9Yy8",                                // a deletion of an older version
        "ZahlenGR.dat.2025-11-20.bak~Zz9Yy8",              // a backup of an older version
    };
    // Kept: temporaries named with this live process's id, a name that is not one of the program's
    // files, and the data file itself.
    const std::vector<std::string> kept = {
        "ZahlenGR.dat~" + live + ".a1B2c3", // a writer still at work
        "Zahlen.da~" + live + ".a1B2c3",
        "notes.txt~Zz9Yy8", // not a file of the program's
        "ZahlenGR.dat",
    };
    for (const auto& names : {stale, kept}) {
        for (const std::string& name : names) {
            std::ofstream(dir.file(name)) << "x";
        }
    }
    // The return value counts the removed files, one for each stale name.
    EXPECT_EQ(removeStaleDataTemporaries(dir.file("")), static_cast<int>(stale.size()));
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(dir), expected);

    // A writer names its temporary with its own process id.
    const std::string path = dir.file("out.txt");
    // The injector never fails a step. At Write it checks that a temporary named "out.txt~"
    // followed by this process's id and a dot already exists.
    ASSERT_TRUE(replaceFile(path, "new", {}, [&](ReplaceStep step) {
                    if (step == ReplaceStep::Write) {
                        EXPECT_TRUE(fs::exists(dir.file("")) &&
                                    std::any_of(fs::directory_iterator(dir.file("")),
                                                fs::directory_iterator(), [&](const auto& e) {
                                                    return e.path().filename().string().starts_with(
                                                        "out.txt~" + live + ".");
                                                }));
                    }
                    return false;
                }).ok());
}

TEST(FolderLock, ALinkNamedLikeTheLockFileIsRefusedAndItsTargetLeftAlone) {
    TempDir dir;
    const std::string victim = dir.file("victim.txt");
    std::ofstream(victim) << "precious";
    // The lock file's name is a link to another file, so acquiring the lock must not open or
    // truncate that file.
    fs::create_symlink(victim, dir.file(FolderLock::kFileName));
    FolderLock lock;
    const Status s = lock.acquire(dir.file(""), 0.1);
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.message().find("symbolische Verknüpfung"), std::string::npos) << s.message();
    // The refusal names the link in its message and leaves the victim's contents unchanged.
    EXPECT_EQ(test::fileBytes(victim), "precious");
}

TEST(QuoteInput, CutsLongAndBinaryInput) {
    EXPECT_EQ(quoteInput("abc"), "abc");
    // Long input is cut to 80 characters with an ellipsis appended.
    EXPECT_EQ(quoteInput(std::string(1'000'000, 'x')), std::string(80, 'x') + "…");
    // NUL and the invalid byte 0xff each become "?".
    EXPECT_EQ(quoteInput(std::string("a\0b\xff", 4)), "a?b?");
    // The limit counts characters, not bytes: each umlaut takes two bytes in UTF-8, yet two of
    // them are kept.
    EXPECT_EQ(quoteInput("äöü", 2), "äö…");
}

} // namespace
} // namespace tessaro
