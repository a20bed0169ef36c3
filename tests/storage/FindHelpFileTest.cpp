#include <gtest/gtest.h>

#include <filesystem>

#include "storage/FindHelpFile.h"
#include "storage/InstalledDataDirectories.h"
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
    EXPECT_EQ(FindHelpFileIn(Dir("program"), path), Dir("usr") / "sorvanta.hlp");

    PutHelpFileIn("program");
    EXPECT_EQ(FindHelpFileIn(Dir("program"), path), Dir("program") / "sorvanta.hlp");
}

TEST_F(FindHelpFileTest, PathEntriesMayEndWithASlashOrBeEmpty)
{
    PutHelpFileIn("share");
    EXPECT_EQ(FindHelpFileIn(Dir("program"), "::" + Dir("bin").string() + ":" + Dir("share").string() + "/"),
              Dir("share") / "sorvanta.hlp");
    EXPECT_EQ(FindHelpFileIn(Dir("program"), Dir("share").string() + "/:"), Dir("share") / "sorvanta.hlp");
}

TEST_F(FindHelpFileTest, FailsWhenTheFileIsNowhere)
{
    // A directory of that name is not the help file.
    fs::create_directory(Dir("bin") / HelpFileName);
    EXPECT_EQ(FindHelpFileIn(Dir("program"), Dir("bin").string() + ":" + Dir("missing").string()), std::nullopt);
    EXPECT_EQ(FindHelpFileIn(Dir("program"), ""), std::nullopt);
}

TEST_F(FindHelpFileTest, AnInstalledProgramFindsItsFilesInShareBesideBin)
{
    // GIVEN prefix/bin/sorvanta with prefix/share/sorvanta holding the help
    // file and the samples, and a second copy under XDG_DATA_DIRS
    const fs::path prefix = Dir("prefix");
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "sorvanta" / "samples");
    testing::WriteBytes(prefix / "share" / "sorvanta" / HelpFileName, "<html>");
    fs::create_directories(Dir("xdg") / "sorvanta" / "samples");
    const std::string xdg = "relative/dir:" + Dir("xdg").string();

    const auto installed = InstalledDataDirectories(prefix / "bin", xdg);
    EXPECT_EQ(installed, (std::vector<fs::path>{prefix / "share" / "sorvanta", Dir("xdg") / "sorvanta"}));
    EXPECT_EQ(InstalledDataDirectories(prefix / "bin", "").back(), fs::path("/usr/share/sorvanta"));
    EXPECT_EQ(FindHelpFileIn(prefix / "bin", Dir("bin").string(), installed),
              prefix / "share" / "sorvanta" / HelpFileName);
    EXPECT_EQ(FindSamplesDirectory(prefix / "bin", xdg), prefix / "share" / "sorvanta" / "samples");

    // a build tree keeps its samples next to the programs
    fs::create_directories(Dir("program") / "samples");
    EXPECT_EQ(FindSamplesDirectory(Dir("program"), xdg), Dir("program") / "samples");
    EXPECT_EQ(FindSamplesDirectory(Dir("bin"), Dir("missing").string()), std::nullopt);
}

}  // namespace
}  // namespace sorvanta
