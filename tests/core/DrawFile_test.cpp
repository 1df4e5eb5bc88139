/*
 * Tests the fixed 32-byte little-endian layout of a draw record and DrawFile's whole-file
 * operations: reading, appending, creating an empty file and rewriting through a temporary. Each
 * fixture test starts from a fresh TempDir, fills the draw file with test::writeDraws or
 * writeBytes, calls one DrawFile method, and checks both the returned Status and the bytes left on
 * disk. The rewrite tests pass a separate temporary path. Through setFaultInjector they make one
 * named step fail, to show that the old file survives byte for byte and that no temporary remains.
 */
#include "history/DrawFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tessaro {
namespace {

using test::draw;
using test::TempDir;
using test::ymd;

// Replaces the file's contents with exactly these bytes in binary mode, so a test can add a
// partial trailing record that DrawFile's own writers would not produce.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(DrawRecord, LayoutIsLittleEndianAt32Bytes) {
    DrawRecord r = draw(ymd(2013, 10, 12), {3, 11, 12, 14, 41, 43}, 13, 9);
    r.spiel77Digits = {1, 2, 3, 4, 5, 6, 7};
    r.super6Digits = {9, 8, 7, 6, 5, 4};
    r.reserved = {0xAA, 0xBB, 0xCC};
    uint8_t bytes[kDrawRecordSize];
    encodeRecord(r, bytes);
    // The 32 bytes are, in order: 8 for the date as a double, 6 numbers, bonus, Superzahl digit, 7
    // Spiel 77 digits, 6 Super 6 digits and 3 reserved bytes (8+6+2+7+6+3 = 32).
    const uint8_t expected[kDrawRecordSize] = {0x00, 0x00, 0x00, 0x00, 0xe0, 0x4a, 0xe4,
                                               0x40, // 41559.0 as a little-endian double
                                               3,    11,   12,   14,   41,   43, // numbers
                                               13,   9, // bonus, Superzahl digit
                                               1,    2,    3,    4,    5,    6,    7, // Spiel 77
                                               9,    8,    7,    6,    5,    4,       // Super 6
                                               0xAA, 0xBB, 0xCC};
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + kDrawRecordSize),
              std::vector<uint8_t>(expected, expected + kDrawRecordSize));
    // Decoding the encoded bytes must give the same record, reserved bytes included, so the layout
    // round-trips without loss.
    EXPECT_EQ(decodeRecord(bytes), r);
}

class DrawFileTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.file("ZahlenGR.dat");
    // The temporary sits in the same folder as the draw file, under the same name with a trailing
    // tilde.
    std::string temp = dir.file("ZahlenGR.dat~");
    DrawFile file{path};
    const std::vector<DrawRecord> twoDraws = {draw(ymd(2024, 1, 3), {1, 2, 3, 4, 5, 6}, 7),
                                              draw(ymd(2024, 1, 6), {7, 8, 9, 10, 11, 12}, 13, 4)};
};

TEST_F(DrawFileTest, MissingFileIsAnErrorForReadingAndCreatedByAppend) {
    EXPECT_FALSE(file.exists());
    // The output vector starts non-empty, so the test can show that a failed readAll still clears
    // it.
    std::vector<DrawRecord> records{twoDraws[0]};
    EXPECT_FALSE(file.readAll(records).ok());
    EXPECT_TRUE(records.empty());
    // Append on a missing file creates it and writes both draws.
    ASSERT_TRUE(file.append(twoDraws).ok());
    ASSERT_TRUE(file.readAll(records).ok());
    EXPECT_EQ(records, twoDraws);
    // createEmpty truncates the file that now holds two draws to zero bytes, and reading an empty
    // file succeeds with no records.
    ASSERT_TRUE(file.createEmpty().ok());
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    ASSERT_TRUE(file.readAll(records).ok());
    EXPECT_TRUE(records.empty());
}

TEST_F(DrawFileTest, TrailingPartialRecordIsIgnoredAndAppendOverwritesIt) {
    test::writeDraws(path, twoDraws);
    writeBytes(path, test::fileBytes(path) + "X"); // 65 bytes
    std::vector<DrawRecord> records;
    // readAll keeps only whole 32-byte records, so the single extra byte is dropped without an
    // error.
    ASSERT_TRUE(file.readAll(records).ok());
    EXPECT_EQ(records, twoDraws);

    const DrawRecord third = draw(ymd(2024, 1, 10), {20, 21, 22, 23, 24, 25}, 26);
    ASSERT_TRUE(file.append(std::span(&third, 1)).ok());
    // 96 bytes, not 97: the append starts at the last whole-record boundary (byte 64), so it
    // writes over the stray byte.
    EXPECT_EQ(std::filesystem::file_size(path), 3 * kDrawRecordSize);
    ASSERT_TRUE(file.readAll(records).ok());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2], third);
}

TEST_F(DrawFileTest, RewriteReplacesTheFileAndLeavesNoTemporary) {
    test::writeDraws(path, twoDraws);
    // subspan(1) keeps only the second draw, so a successful rewrite leaves a one-record file.
    ASSERT_TRUE(file.rewrite(std::span(twoDraws).subspan(1), temp).ok());
    std::vector<DrawRecord> records;
    ASSERT_TRUE(file.readAll(records).ok());
    EXPECT_EQ(records, std::vector<DrawRecord>{twoDraws[1]});
    EXPECT_FALSE(std::filesystem::exists(temp));

    // Rewriting through the draw file itself would truncate it before reading it.
    EXPECT_FALSE(file.rewrite(twoDraws, path).ok());
    // The refused rewrite left the one-record file from the first rewrite untouched.
    ASSERT_TRUE(file.readAll(records).ok());
    EXPECT_EQ(records.size(), 1u);
}

// Parameterised over RewriteStep, so each step of a rewrite is made to fail once.
class RewriteFailure : public DrawFileTest, public ::testing::WithParamInterface<RewriteStep> {};

TEST_P(RewriteFailure, KeepsTheOldFileWhole) {
    test::writeDraws(path, twoDraws);
    writeBytes(path, test::fileBytes(path) + "X"); // even a partial tail stays as it was
    const std::string before = test::fileBytes(path);
    // The injector returns true only for the step under test, and that step then fails.
    file.setFaultInjector([](RewriteStep step) { return step == GetParam(); });

    const Status s = file.rewrite(std::span(twoDraws).subspan(0, 1), temp);
    EXPECT_FALSE(s.ok());
    EXPECT_FALSE(s.message().empty());
    // Even the 65-byte file with its partial tail must come back unchanged, byte for byte.
    EXPECT_EQ(test::fileBytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(temp));
}

INSTANTIATE_TEST_SUITE_P(EachStep, RewriteFailure,
                         ::testing::Values(RewriteStep::OpenTemp, RewriteStep::Write,
                                           RewriteStep::Flush, RewriteStep::Rename));

TEST_F(DrawFileTest, RealRenameFailureKeepsTheOldFileToo) {
    // A draw "file" that is a non-empty folder cannot be renamed over.
    std::filesystem::create_directories(path + "/keep");
    // The draw path is a folder that holds an entry, so the rename fails for real, with no
    // injector; the folder and its content remain, and the temporary is removed.
    EXPECT_FALSE(file.rewrite(twoDraws, temp).ok());
    EXPECT_TRUE(std::filesystem::exists(path + "/keep"));
    EXPECT_FALSE(std::filesystem::exists(temp));
}

} // namespace
} // namespace tessaro
