// tessaro-feed --export against symbolic links in the folder it writes: a link where a day file,
// the day folder or the nginx block goes is refused before anything is written, so nothing
// outside the folder is overwritten or deleted. A folder that is itself reached through a link
// is the user's choice and is written.
#include "ChildProcess.h"
#include "TestSupport.h"
#include "base/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tessaro {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct ExportRun {
    int exitCode = -1;
    std::string said; ///< the first line of standard output and error
};

ExportRun runExport(const std::string& draws, const std::string& dir) {
    test::ChildProcess exporter({"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1", TESSARO_FEED_PATH,
                                 "--draws", draws, "--export", dir});
    ExportRun run;
    run.exitCode = exporter.waitExit(30s);
    run.said = exporter.readLine(1s);
    return run;
}

TEST(FeedExport, LinksInTheExportFolderAreRefusedAndNothingIsWritten) {
    struct Case {
        const char* what;
        const char* link;   ///< made inside the export folder "out"
        const char* target; ///< relative to the link's folder
    };
    const Case cases[] = {
        {"a day file", "out/lotto/20260314.txt", "../../victim.txt"},
        {"a stale day file", "out/lotto/20200101.txt", "../../victim.txt"},
        {"the day folder", "out/lotto", "../elsewhere"},
        {"the nginx block", "out/nginx-location.conf", "../victim.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        test::writeDraws(dir.file("ZahlenGR.dat"),
                         {test::draw(test::ymd(2026, 3, 14), {44, 3, 19, 11, 35, 27}, 8)});
        ASSERT_TRUE(writeTextFile(dir.file("victim.txt"), "precious\n"));
        fs::create_directories(dir.file("elsewhere"));
        ASSERT_TRUE(writeTextFile(dir.file("elsewhere/20200101.txt"), "unrelated\n"));
        fs::create_directories(fs::path(dir.file(c.link)).parent_path());
        fs::create_symlink(c.target, dir.file(c.link));

        const ExportRun run = runExport(dir.file("ZahlenGR.dat"), dir.file("out"));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.said.find(dir.file(c.link)), std::string::npos) << run.said;
        EXPECT_NE(run.said.find("symbolic link"), std::string::npos) << run.said;
        EXPECT_EQ(test::fileBytes(dir.file("victim.txt")), "precious\n");
        EXPECT_EQ(test::fileBytes(dir.file("elsewhere/20200101.txt")), "unrelated\n");
        EXPECT_EQ(
            std::distance(fs::directory_iterator(dir.file("elsewhere")), fs::directory_iterator()),
            1);
        EXPECT_TRUE(fs::is_symlink(dir.file(c.link)));
        EXPECT_FALSE(fs::exists(dir.file("out/lotto/20260314.txt")) &&
                     !fs::is_symlink(dir.file("out/lotto/20260314.txt")));
    }
}

TEST(FeedExport, AnExportFolderReachedThroughALinkIsWritten) {
    test::TempDir dir;
    test::writeDraws(dir.file("ZahlenGR.dat"),
                     {test::draw(test::ymd(2026, 3, 14), {44, 3, 19, 11, 35, 27}, 8)});
    fs::create_directories(dir.file("real"));
    fs::create_directory_symlink("real", dir.file("out"));
    const ExportRun run = runExport(dir.file("ZahlenGR.dat"), dir.file("out"));
    EXPECT_EQ(run.exitCode, 0) << run.said;
    EXPECT_TRUE(fs::is_regular_file(dir.file("real/lotto/20260314.txt")));
    EXPECT_TRUE(fs::is_regular_file(dir.file("real/nginx-location.conf")));
}

} // namespace
} // namespace tessaro
