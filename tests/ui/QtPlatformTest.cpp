#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include <QProcess>
#include <QTimer>

#include "commands/ProgramCommandLine.h"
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

TEST_F(QtPlatformPrograms, EachArgumentArrivesAsItIsWithoutAShell)
{
    const fs::path target = directory / "MY PIECE; touch \"x\" $(id).MID";
    const ProgramOutcome outcome = platform.RunProgramAndWait({"touch", target.string()});
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(std::distance(fs::directory_iterator(directory), fs::directory_iterator()), 1);
}

TEST_F(QtPlatformPrograms, WaitsUntilTheProgramHasEndedAndReturnsItsStatus)
{
    const fs::path target = directory / "late";
    const ProgramOutcome outcome =
        platform.RunProgramAndWait({"sh", "-c", "sleep 0.2; touch \"$0\"; exit 3", target.string()});
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.exitStatus, 3);
    EXPECT_TRUE(fs::exists(target));
}

TEST_F(QtPlatformPrograms, MissingOrEmptyProgramIsReported)
{
    EXPECT_FALSE(platform.RunProgramAndWait({"no-such-player-program", "x.MID"}).started);
    EXPECT_FALSE(platform.RunProgramAndWait({}).started);
    EXPECT_FALSE(platform.RunProgramAndWait({""}).started);
}

TEST_F(QtPlatformPrograms, StopEndsTheRunningProgramAndTellsBothChanges)
{
    std::vector<std::pair<std::string, bool>> changes;
    QtPlatform stoppable([&](const std::string& program, bool running) { changes.emplace_back(program, running); });
    QTimer::singleShot(100, [&] {
        EXPECT_TRUE(stoppable.IsProgramRunning());
        stoppable.StopRunningProgram();
    });
    const ProgramOutcome outcome = stoppable.RunProgramAndWait({"sleep", "30"});
    EXPECT_TRUE(outcome.started);
    EXPECT_NE(outcome.exitStatus, 0);
    EXPECT_FALSE(stoppable.IsProgramRunning());
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, bool>>{{"sleep", true}, {"sleep", false}}));
}

// The setting is split in the core; it must read a command line exactly as
// Qt's own splitter does.
TEST(CommandLineSplitting, MatchesQtsSplitter)
{
    const std::vector<std::string> lines{
        "timidity",
        "  aplaymidi   -p 20:0 %f ",
        "\"/opt/My Player/play\" --file=%f",
        "play \"a \"\"\"quoted\"\"\" word\" end",
        "one\"two three\"four",
        "empty \"\" quotes",
        "tab\tseparated\nwords",
        "unclosed \"quote here",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        std::vector<std::string> qt;
        for (const QString& word : QProcess::splitCommand(QString::fromStdString(line)))
            qt.push_back(word.toStdString());
        EXPECT_EQ(SplitCommandLine(line), qt);
    }
    for (const std::string word : {"plain", "with blank", "with \"quote\"", "\"", ""}) {
        SCOPED_TRACE(word);
        const QStringList back = QProcess::splitCommand(QString::fromStdString("prog " + QuoteCommandWord(word)));
        ASSERT_EQ(back.size(), word.empty() ? 1 : 2);
        if (!word.empty()) {
            EXPECT_EQ(back[1].toStdString(), word);
        }
    }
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
