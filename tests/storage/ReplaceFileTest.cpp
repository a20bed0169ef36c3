#include <gtest/gtest.h>

#include <filesystem>

#include "storage/ReplaceFile.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

TEST(ReplaceFile, KeepsThePermissionsOfTheFileItReplaces)
{
    testing::ScratchDirectory scratch;
    const fs::path target = scratch.Path() / "sorvanta.ini";
    testing::WriteBytes(target, "[sorvanta]\r\nold=1\r\n");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_TRUE(ReplaceFile(target, "[sorvanta]\r\nnew=2\r\n").Ok());

    EXPECT_EQ(testing::FileBytes(target), "[sorvanta]\r\nnew=2\r\n");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(ReplaceFile, CreatesAMissingFileAndLeavesNothingBesideIt)
{
    testing::ScratchDirectory scratch;
    const fs::path target = scratch.Path() / "NEW.MID";

    ASSERT_TRUE(ReplaceFile(target, "MThd").Ok());

    EXPECT_EQ(testing::FileBytes(target), "MThd");
    EXPECT_EQ(testing::EntryNames(scratch.Path()), std::vector<std::string>{"NEW.MID"});
}

}  // namespace
}  // namespace sorvanta
