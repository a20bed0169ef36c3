// Drives the window under the offscreen platform through Open, Recalc, Save
// and Make .MID file on the largest piece the tables hold (16 tracks of
// 32,766 items), and compares each with sorvanta-cli doing the same work.
//
//   bench_window [path to sorvanta-cli]
#include <stdlib.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <string>
#include <vector>

#include "commands/Session.h"
#include "ui/MainWindow.h"
#include "ui/TrackColumn.h"
#include "ui/WindowApplication.h"
#include "BenchDialogAnswers.h"
#include "WindowBenchPiece.h"

namespace {

namespace fs = std::filesystem;
using namespace bench;

// Returns the wall time of one whole sorvanta-cli run in milliseconds, with process start-up
// included because the clock starts before the launch. A program that cannot be started, crashes
// or exits with a nonzero status gives -1, which callers treat as no measurement.
double RunCli(const QString& cli, const QStringList& arguments)
{
    QProcess process;
    // Standard output is discarded so that long listings cost no pipe traffic, while errors still
    // reach the terminal.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(cli, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::cerr << "sorvanta-cli " << arguments.join(' ').toStdString() << " failed\n";
        return -1;
    }
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// One row of the report. A negative time means the step did not run or failed, and Print relies on
// that. The initialisers in main are positional, so the order of the fields matters.
struct Measure {
    const char* command;
    double windowMs = -1;
    double cliMs = -1;
    const char* cliWork;
};

// Runs one menu command and returns its time in milliseconds, or -1 when the item is missing or
// disabled, or when the command showed a message.
double Trigger(sorvanta::ui::MainWindow& window, const char* menuItem)
{
    QAction* action = window.MenuAction(menuItem);
    if (!action || !action->isEnabled())
        return -1;
    // Must exist before the trigger, because its message count afterwards decides whether the time
    // is valid.
    DialogAnswers answers({});
    QElapsedTimer clock;
    clock.start();
    action->trigger();
    // What the command left to draw counts too.
    window.Tracks().Flush();
    QCoreApplication::processEvents();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    return answers.messages == 0 ? ms : -1;
}

void Print(const Measure& m)
{
    std::printf("%-16s", m.command);
    if (m.windowMs < 0) {
        std::printf(" window: not available\n");
        return;
    }
    std::printf(" window %8.1f ms", m.windowMs);
    // Testing for more than zero also keeps the division defined. A ratio above 1 means the window
    // was slower: 300 ms against 200 ms prints 1.50.
    if (m.cliMs > 0)
        std::printf("   cli %8.1f ms (%s)   ratio %.2f\n", m.cliMs, m.cliWork, m.windowMs / m.cliMs);
    else
        std::printf("   cli: not available (%s)\n", m.cliWork);
}

}  // namespace

int main(int argc, char* argv[])
{
    // Has to be set before QApplication is constructed, which is when Qt picks its platform
    // plugin. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString cli = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                 : QCoreApplication::applicationDirPath() + "/../sorvanta-cli";

    std::string scratch = (fs::temp_directory_path() / "sorvanta-bench-window-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so scratch holds the real directory name
    // from here on.
    if (mkdtemp(scratch.data()) == nullptr)
        return 1;
    const fs::path fileDirectory = fs::path(scratch) / "music";
    const fs::path pieceDirectory = MakePiece(fileDirectory);
    const QString piece = QString::fromStdString(pieceDirectory.string());
    UseBenchProfile(fs::path(scratch), fileDirectory, pieceDirectory);
    // The help file lies beside the programs, one directory up.
    const std::string path = (QCoreApplication::applicationDirPath() + "/..").toStdString() + ":" +
                             (getenv("PATH") ? getenv("PATH") : "");
    ::setenv("PATH", path.c_str(), 1);

    // The command line builds the header file the window then opens.
    Measure recalc{"Recalc + Save", -1, RunCli(cli, {"recalc", piece}), "recalc"};
    Measure open{"Open", -1, RunCli(cli, {"items", piece, "--track", "16"}), "items --track 16"};
    Measure midi{"Make .MID file", -1, RunCli(cli, {"midi", piece}), "midi"};

    const fs::path midiFile = pieceDirectory / (std::string(title) + ".MID");
    // Held in memory because the same path is read again after the window has run its own command.
    std::string cliMidi;
    {
        std::ifstream in(midiFile, std::ios::binary);
        cliMidi.assign(std::istreambuf_iterator<char>(in), {});
    }

    sorvanta::ui::WindowApplication program;
    if (!program.Start())
        return 1;
    sorvanta::ui::MainWindow& window = program.Window();
    window.show();
    QCoreApplication::processEvents();

    open.windowMs = Trigger(window, "mnuFileArray(1)");
    // Checks the text in the last track's column, not just the session's data, so a column that
    // was not filled in is noticed.
    const bool countsShown = window.Tracks().Value(trackCount) == QString::number(itemsPerTrack);
    const double recalcMs = Trigger(window, "mnuFilRecalc");
    const double saveMs = Trigger(window, "mnuFilSave");
    // The window needs two commands for what the command line does in one, so the times are added.
    // If either is -1 the sum is dropped: 120 and -1 must give -1, not 119.
    recalc.windowMs = recalcMs >= 0 && saveMs >= 0 ? recalcMs + saveMs : -1;
    midi.windowMs = Trigger(window, "mnuFilMid");

    const sorvanta::Session& session = program.CurrentSession();
    const bool complete = session.fileOpenFlag && session.piece.TrackCount() == trackCount &&
                          session.piece.itemCount[trackCount] == itemsPerTrack && countsShown;
    std::string windowMidi;
    {
        std::ifstream in(midiFile, std::ios::binary);
        windowMidi.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Two empty results would compare equal, so an empty command-line file never counts as a
    // match.
    const bool sameMidi = !cliMidi.empty() && windowMidi == cliMidi;
    std::printf("piece of %d tracks x %d items%s; .MID file of %zu bytes, %s\n", trackCount, itemsPerTrack,
                complete ? "" : " (NOT fully open in the window)", windowMidi.size(),
                sameMidi ? "the same as sorvanta-cli's" : "DIFFERENT from sorvanta-cli's");
    std::printf("  Recalc %.1f ms, Save %.1f ms in the window\n", recalcMs, saveMs);
    for (const Measure& m : {open, recalc, midi})
        Print(m);
    fs::remove_all(scratch);
    // The exit status reflects correctness only; slow timings do not fail the run.
    return complete && sameMidi ? 0 : 1;
}
