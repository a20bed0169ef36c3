#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "ui/QtPlatform.h"

namespace sorvanta::ui {
namespace {

namespace fs = std::filesystem;

class QtPlatformPrograms : public ::testing::Test {
protected:
    void SetUp() override
    {
        directory = fs::temp_directory_path() /
                    ("sorvanta-platform-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }

    fs::path directory;
    QtPlatform platform;
};

TEST_F(QtPlatformPrograms, ArgumentWithBlanksArrivesAsOneArgument)
{
    const fs::path target = directory / "MY PIECE.MID";
    EXPECT_TRUE(platform.RunProgramAndWait("touch", target.string()));
    EXPECT_TRUE(fs::exists(target));
    EXPECT_FALSE(fs::exists(directory / "MY"));
}

TEST_F(QtPlatformPrograms, CommandTextIsNeverInterpretedByAShell)
{
    const fs::path marker = directory / "marker";
    EXPECT_TRUE(platform.RunProgramAndWait("true ; touch " + marker.string(), ""));
    EXPECT_TRUE(platform.RunProgramAndWait("true $(touch " + marker.string() + ")", ""));
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(QtPlatformPrograms, QuotedWordsOfTheCommandStayTogether)
{
    const fs::path target = directory / "a b";
    EXPECT_TRUE(platform.RunProgramAndWait("touch \"" + target.string() + "\"", ""));
    EXPECT_TRUE(fs::exists(target));
}

TEST_F(QtPlatformPrograms, WaitsUntilTheProgramHasEnded)
{
    const fs::path target = directory / "late";
    EXPECT_TRUE(platform.RunProgramAndWait(
        "sh -c \"sleep 0.2; touch '" + target.string() + "'\"", ""));
    EXPECT_TRUE(fs::exists(target));
}

TEST_F(QtPlatformPrograms, MissingOrEmptyProgramIsReported)
{
    EXPECT_FALSE(platform.RunProgramAndWait("no-such-player-program", "x.MID"));
    EXPECT_FALSE(platform.RunProgramAndWait("", ""));
    EXPECT_FALSE(platform.RunProgramAndWait("   ", ""));
}

TEST(QtPlatformInformation, ProcFilesAreRead)
{
    const ProcessorInfo x86 = ParseCpuInfo(
        "processor\t: 0\nmodel name\t: Intel(R) Xeon(R) CPU\nflags\t\t: fpu vme de\n"
        "processor\t: 1\nmodel name\t: second\n");
    EXPECT_EQ(x86.model, "Intel(R) Xeon(R) CPU");
    EXPECT_TRUE(x86.hasFpu);
    EXPECT_FALSE(ParseCpuInfo("model name : Old\nflags : vme fpu_exception\n").hasFpu);
    EXPECT_EQ(ParseCpuInfo("").model, "");

    const MemoryInfo memory =
        ParseMemInfo("MemTotal:       16000000 kB\nMemFree:         1234 kB\nMemAvailable:    5678 kB\n");
    EXPECT_EQ(memory.freeKb, 1234);
    EXPECT_EQ(memory.availableKb, 5678);
    EXPECT_EQ(ParseMemInfo("MemTotal: 1 kB\n").freeKb, std::nullopt);
}

TEST(QtPlatformInformation, ThisMachineAnswers)
{
    QtPlatform platform;
    const SystemInformation info = platform.GetSystemInformation();
    EXPECT_EQ(info.systemName.rfind("Linux ", 0), 0u) << info.systemName;
    EXPECT_TRUE(info.freeMemoryKb.has_value());
    EXPECT_GT(platform.ScreenWidth(), 0);
    EXPECT_TRUE(fs::exists(fs::path(platform.ProgramDirectory()) / "test_ui"));
}

}  // namespace
}  // namespace sorvanta::ui
