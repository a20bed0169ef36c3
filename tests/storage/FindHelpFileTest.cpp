#include <gtest/gtest.h>

#include <filesystem>

#include "storage/FindHelpFile.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

// Directories program/, bin/, usr/ and share/ in a scratch directory; the
// help file is placed in the ones a case names.
class FindHelpFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"program", "bin", "usr", "share"}) {
            fs::create_directory(Dir(name));
        }
    }
    fs::path Dir(const std::string& name) const { return scratch.Path() / name; }
    void PutHelpFileIn(const std::string& name) const { testing::WriteBytes(Dir(name) / HelpFileName, "<html>"); }

    testing::ScratchDirectory scratch;
};

TEST_F(FindHelpFileTest, LooksInTheProgramDirectoryThenInPathFromTheLeft)
{
    PutHelpFileIn("usr");
    PutHelpFileIn("share");
    const std::string path = Dir("bin").string() + ":" + Dir("usr").string() + ":" + Dir("share").string();
    EXPECT_EQ(FindHelpFileIn(Dir("program"), path), Dir("usr") / "kebl.hlp");

    PutHelpFileIn("program");
    EXPECT_EQ(FindHelpFileIn(Dir("program"), path), Dir("program") / "kebl.hlp");
}

TEST_F(FindHelpFileTest, PathEntriesMayEndWithASlashOrBeEmpty)
{
    PutHelpFileIn("share");
    EXPECT_EQ(FindHelpFileIn(Dir("program"), "::" + Dir("bin").string() + ":" + Dir("share").string() + "/"),
              Dir("share") / "kebl.hlp");
    EXPECT_EQ(FindHelpFileIn(Dir("program"), Dir("share").string() + "/:"), Dir("share") / "kebl.hlp");
}

TEST_F(FindHelpFileTest, FailsWhenTheFileIsNowhere)
{
    // A directory of that name is not the help file.
    fs::create_directory(Dir("bin") / HelpFileName);
    EXPECT_EQ(FindHelpFileIn(Dir("program"), Dir("bin").string() + ":" + Dir("missing").string()), std::nullopt);
    EXPECT_EQ(FindHelpFileIn(Dir("program"), ""), std::nullopt);
}

}  // namespace
}  // namespace sorvanta
