// tessaro-cli verify and repair over a draw file with damaged records.
#include "CliRunner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <limits>

using namespace tessaro;
using namespace tessaro::test;
using nlohmann::json;

namespace {

// Today is fixed to 2013-11-01 through the environment, and repair uses it to name its backup. run
// puts --data before the caller's arguments.
class VerifyCli : public ::testing::Test {
protected:
    TempDir dir;
    const std::vector<std::string> env = {"TESSARO_TODAY=2013-11-01"};
    CliResult run(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--data", dir.home()});
        return runCli(args, env);
    }
    // Of the four records, index 1 has its second number set to 50 and index 3 a NaN date, while
    // the first and third are sound.
    void writeDamaged() {
        DrawRecord bad = draw(ymd(2013, 10, 12), {3, 11, 19, 27, 35, 44}, 8);
        bad.numbers[1] = 50;
        DrawRecord nanDate = draw(ymd(2013, 10, 19), {1, 2, 3, 4, 5, 6}, 7);
        nanDate.date = std::numeric_limits<double>::quiet_NaN();
        writeDraws(dir.file("ZahlenGR.dat"),
                   {draw(ymd(2013, 10, 9), {1, 2, 3, 4, 5, 6}, 7), bad,
                    draw(ymd(2013, 10, 16), {7, 8, 9, 10, 11, 12}, 13), nanDate});
    }
};

TEST_F(VerifyCli, ListsDamagedRecordsAndRepairKeepsABackup) {
    writeDamaged();
    const std::string before = fileBytes(dir.file("ZahlenGR.dat"));
    // Damage makes verify exit 1. The record with 50 is listed with its date and the NaN one as
    // nan. 2013-10-12, whose only record is damaged, is the one missing draw day reported.
    auto r = run({"verify", "--json"});
    EXPECT_EQ(r.exitCode, 1);
    const json out = json::parse(r.out);
    EXPECT_EQ(out["records"], 4);
    ASSERT_EQ(out["damaged"].size(), 2u);
    EXPECT_EQ(out["damaged"][0]["index"], 1);
    EXPECT_EQ(out["damaged"][0]["date"], "2013-10-12");
    EXPECT_NE(out["damaged"][0]["problem"].get<std::string>().find("Zahl 2 ist 50"),
              std::string::npos);
    EXPECT_EQ(out["damaged"][1]["date"], "nan");
    EXPECT_EQ(out["missing_draw_days"], json::parse(R"(["2013-10-12"])"));

    // The evaluation passes over the damaged last record instead of finding no draws.
    std::ofstream(dir.file("tips.qtf")) << "7,8,9,10,11,12\r\n";
    // check still exits 0 with a damaged record last in the file.
    r = run({"check", "--tips", dir.file("tips.qtf")});
    EXPECT_EQ(r.exitCode, 0) << r.err;

    // repair keeps the two sound records and copies the old bytes to a backup named with today's
    // date. It leaves 64 bytes, two records of 32, the size of one record in the next test.
    r = run({"repair"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("kept 2 of 4 records"), std::string::npos) << r.out;
    EXPECT_EQ(fileBytes(dir.file("ZahlenGR.dat.2013-11-01.bak")), before);
    EXPECT_EQ(std::filesystem::file_size(dir.file("ZahlenGR.dat")), 64u);
    // After repair verify passes, and a second repair changes nothing and says so.
    r = run({"verify"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("2 records, 0 damaged"), std::string::npos) << r.out;
    EXPECT_EQ(run({"repair"}).out, "the draw file is sound; nothing was changed\n");
}

// One sound record is followed by five stray bytes. verify exits 1 and reports them, both in text
// and as trailing_bytes, and repair cuts the file back to the 32 bytes of the one record.
TEST_F(VerifyCli, APartialRecordAtTheEndFailsVerifyAndRepairDropsIt) {
    writeDraws(dir.file("ZahlenGR.dat"), {draw(ymd(2013, 10, 9), {1, 2, 3, 4, 5, 6}, 7)});
    std::ofstream(dir.file("ZahlenGR.dat"), std::ios::app | std::ios::binary) << "12345";
    auto r = run({"verify"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("endet mit 5 Bytes"), std::string::npos) << r.out;
    EXPECT_EQ(json::parse(run({"verify", "--json"}).out)["trailing_bytes"], 5);
    ASSERT_EQ(run({"repair"}).exitCode, 0);
    EXPECT_EQ(std::filesystem::file_size(dir.file("ZahlenGR.dat")), 32u);
    EXPECT_EQ(run({"verify"}).exitCode, 0);
}

} // namespace
