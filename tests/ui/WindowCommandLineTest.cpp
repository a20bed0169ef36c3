/*
 * Exercises the window program's command line from three sides: parsing argument lists in process,
 * running the built program and reading its exit code and output, and opening a named piece in the
 * fixture's window. The parsing cases need no window. The last test starts after parsing, handing
 * a path straight to the program object.
 */
#include <QLabel>
#include <filesystem>
#include <gtest/gtest.h>

#include "ProgramFixture.h"
#include "support/RunCli.h"
#include "ui/WindowCommandLine.h"

namespace sorvanta::ui {
namespace {

namespace fs = std::filesystem;

TEST(WindowCommandLine, TakesOnePieceOrAsksForHelpOrTheVersion)
{
    struct Case {
        const char* name;
        QStringList arguments;
        bool help, version;
        // Empty whenever no piece should be opened, which includes a request for help that follows
        // a piece name: SONATA.PCR with -h yields help and no piece.
        std::optional<QString> piece;
        // Only whether there is an error text is compared, not its wording.
        bool error;
    } cases[] = {
        {"nothing", {"sorvanta"}, false, false, std::nullopt, false},
        {"a piece", {"sorvanta", "SONATA.PCR"}, false, false, "SONATA.PCR", false},
        {"a piece after --", {"sorvanta", "--", "--odd.PCR"}, false, false, "--odd.PCR", false},
        {"--help", {"sorvanta", "--help"}, true, false, std::nullopt, false},
        {"-h after a piece", {"sorvanta", "SONATA.PCR", "-h"}, true, false, std::nullopt, false},
        {"--version", {"sorvanta", "--version"}, false, true, std::nullopt, false},
        {"two pieces", {"sorvanta", "A.PCR", "B.PCR"}, false, false, std::nullopt, true},
        {"an unknown option", {"sorvanta", "--loud"}, false, false, std::nullopt, true},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since all rows share the same expectations.
        SCOPED_TRACE(c.name);
        const WindowCommandLine line = ParseWindowCommandLine(c.arguments, false);
        EXPECT_EQ(line.help, c.help);
        EXPECT_EQ(line.version, c.version);
        EXPECT_EQ(line.piece, c.piece);
        EXPECT_EQ(!line.error.isEmpty(), c.error) << line.error.toStdString();
    }
    // Before the application has taken its own options they are no error,
    // and a word such as -reverse asks for no version.
    const WindowCommandLine early =
        ParseWindowCommandLine({"sorvanta", "-platform", "offscreen", "-reverse", "SONATA.PCR"}, true);
    EXPECT_FALSE(early.help || early.version);
    EXPECT_TRUE(early.error.isEmpty());
}

// The program itself, started without a display: a window could not open,
// so a clean exit with the text proves none was attempted.
TEST(WindowCommandLine, HelpAndVersionPrintWithoutAWindow)
{
    // QT_QPA_PLATFORM belongs here because this test run's main sets it to offscreen when it is
    // empty. A child inheriting that could open a window without a display, and the test would
    // prove nothing.
    const std::vector<std::string> noDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    const auto version = sorvanta::testing::RunProgram(SORVANTA_WINDOW_PATH, {"--version"}, noDisplay);
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out, "sorvanta (Sorvanta) 3.0\n");
    EXPECT_EQ(version.err, "");

    const auto help = sorvanta::testing::RunProgram(SORVANTA_WINDOW_PATH, {"SONATA.PCR", "--help"}, noDisplay);
    EXPECT_EQ(help.exitCode, 0) << help.err;
    EXPECT_TRUE(help.out.starts_with("Usage: sorvanta [OPTION]... [PIECE.PCR")) << help.out;

    const auto wrong = sorvanta::testing::RunProgram(SORVANTA_WINDOW_PATH, {"--loud"});
    EXPECT_EQ(wrong.exitCode, 2);
    // The message names the option without its dashes, so --loud is reported as 'loud'.
    EXPECT_NE(wrong.err.find("sorvanta: Unknown option 'loud'."), std::string::npos) << wrong.err;
}

class NamedPieceTest : public ProgramFixture {};

TEST_F(NamedPieceTest, APieceNamedOnTheCommandLineOpensInTheWindow)
{
    const fs::path piece = fileDirectory / "PRELUDE.PCR";
    // The piece is a folder holding a file of the same name. Opening it writes that file, so the
    // test works on a copy and leaves the golden data unchanged.
    fs::copy(fs::path(SORVANTA_TEST_DATA) / "golden" / "PRELUDE.PCR", piece);
    program.OpenNamedPiece(QString::fromStdString(piece.string()));
    EXPECT_TRUE(program.CurrentSession().fileOpenFlag);
    // The label is found by its Qt object name, so renaming it in the window breaks this lookup.
    // The title is the folder name without its extension.
    EXPECT_EQ(program.Window().findChild<QLabel*>("lblTitle")->text(), "PRELUDE");
    EXPECT_TRUE(fs::exists(piece / "PRELUDE.PCR")) << "the missing header file is rebuilt";
    EXPECT_EQ(program.CurrentSession().piece.itemCount[2], 18);
}

}  // namespace
}  // namespace sorvanta::ui
