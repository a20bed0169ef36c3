/*
 * Writes blocks into a real file and compares all of its bytes afterwards. WriteBlock takes an
 * offset, joins the given parts and fills the rest of the block; like Open, it returns 0 or an
 * errno value. Open has to succeed before a write.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "storage/DurableBlockFile.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

class DurableBlockFileTest : public ::testing::Test {
protected:
    testing::ScratchDirectory scratch;
    fs::path path = scratch.Path() / "blocks";

    // Three blocks of dots, so a byte written in the wrong place or left over shows up.
    void SetUp() override { testing::WriteBytes(path, std::string(3 * DurableBlockFile::blockSize, '.')); }
};

TEST_F(DurableBlockFileTest, ABlockIsItsPartsFilledOutAndTheOthersStayAsTheyWere)
{
    DurableBlockFile file;
    ASSERT_EQ(file.Open(path), 0);
    // The empty part adds nothing: 11 + 0 + 6 bytes leave blockSize - 17 to fill.
    const std::vector<std::string_view> parts{"first part\n", "", "second"};
    ASSERT_EQ(file.WriteBlock(DurableBlockFile::blockSize, parts, '\n'), 0);
    // Written again, shorter: nothing of the longer one is left.
    ASSERT_EQ(file.WriteBlock(2 * DurableBlockFile::blockSize, parts, '\n'), 0);
    const std::vector<std::string_view> shorter{"third"};
    ASSERT_EQ(file.WriteBlock(2 * DurableBlockFile::blockSize, shorter, '\n'), 0);
    // Another fill: none of the former one is left either.
    const std::vector<std::string_view> longer{"fourth part"};
    ASSERT_EQ(file.WriteBlock(0, longer, '-'), 0);

    const std::string expected = "fourth part" + std::string(DurableBlockFile::blockSize - 11, '-') +
                                 "first part\nsecond" + std::string(DurableBlockFile::blockSize - 17, '\n') +
                                 "third" + std::string(DurableBlockFile::blockSize - 5, '\n');
    EXPECT_EQ(testing::FileBytes(path), expected);
}

TEST_F(DurableBlockFileTest, WhatIsNotOneWholeBlockIsRefusedAndNothingWritten)
{
    DurableBlockFile file;
    ASSERT_EQ(file.Open(path), 0);
    // One byte over, at an offset that is fine; the second write has a short part but starts at
    // 100, which is no multiple of blockSize.
    const std::string tooLong(DurableBlockFile::blockSize + 1, 'x');
    const std::vector<std::string_view> parts{tooLong};
    EXPECT_EQ(file.WriteBlock(0, parts, '\n'), EINVAL);
    const std::vector<std::string_view> small{"x"};
    EXPECT_EQ(file.WriteBlock(100, small, '\n'), EINVAL);
    EXPECT_EQ(testing::FileBytes(path), std::string(3 * DurableBlockFile::blockSize, '.'));
}

TEST_F(DurableBlockFileTest, TellsWhenTheFileHasLostItsName)
{
    DurableBlockFile file;
    EXPECT_FALSE(file.StillLinked());
    EXPECT_EQ(file.Open(scratch.Path() / "missing"), ENOENT);
    ASSERT_EQ(file.Open(path), 0);
    EXPECT_TRUE(file.StillLinked());
    // Removing the name does not close the file on POSIX systems, so later writes would not fail
    // by themselves.
    fs::remove(path);
    EXPECT_FALSE(file.StillLinked());
}

}  // namespace
}  // namespace sorvanta
