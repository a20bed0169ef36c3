// Runs the passage edits through their menu items in the window, under the
// offscreen platform, on the largest piece the tables hold (16 tracks of
// 32,766 items), and measures how long the window goes without a chance to
// redraw: a zero-interval timer beats whenever the event loop runs (in a
// dialog, or while an edit lets the screen redraw), and the longest gap
// between two beats is the longest freeze a user sees.
//
//   bench_window_edits
#include <stdlib.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "commands/Session.h"
#include "model/Piece.h"
#include "ui/MainWindow.h"
#include "ui/TrackColumn.h"
#include "ui/WindowApplication.h"
#include "BenchDialogAnswers.h"
#include "WindowBenchPiece.h"

namespace {

namespace fs = std::filesystem;
using namespace bench;

constexpr int lastBar = (itemsPerTrack - 1) / 4 + 1;

// Beats whenever the event loop gets to run, and keeps the longest silence.
class Heartbeat {
public:
    Heartbeat()
    {
        beat.setInterval(0);
        QObject::connect(&beat, &QTimer::timeout, [this] { Beat(); });
        clock.start();
        beat.start();
    }
    void Beat()
    {
        const double now = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        longest = std::max(longest, now - last);
        last = now;
    }
    double longest = 0;

private:
    QTimer beat;
    QElapsedTimer clock;
    double last = 0;
};

struct Edit {
    const char* name;
    const char* menuItem;
    std::map<std::string, Answers> answers;
};

std::string Bars(int bar) { return std::to_string(bar); }

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    std::string scratch = (fs::temp_directory_path() / "sorvanta-bench-edits-XXXXXX").string();
    if (mkdtemp(scratch.data()) == nullptr)
        return 1;
    const fs::path fileDirectory = fs::path(scratch) / "music";
    const fs::path pieceDirectory = MakePiece(fileDirectory);
    UseBenchProfile(fs::path(scratch), fileDirectory, pieceDirectory);
    // The help file lies beside the programs, one directory up.
    const std::string path = (QCoreApplication::applicationDirPath() + "/..").toStdString() + ":" +
                             (getenv("PATH") ? getenv("PATH") : "");
    ::setenv("PATH", path.c_str(), 1);

    sorvanta::ui::WindowApplication program;
    if (!program.Start())
        return 1;
    sorvanta::ui::MainWindow& window = program.Window();
    window.show();
    QCoreApplication::processEvents();
    {
        DialogAnswers none({});
        window.MenuAction("mnuFileArray(1)")->trigger();
    }
    const sorvanta::Session& session = program.CurrentSession();
    if (!session.fileOpenFlag || session.piece.itemCount[trackCount] != itemsPerTrack) {
        std::cerr << "the piece did not open\n";
        return 1;
    }

    const std::string last = Bars(lastBar);
    const std::string restBars = Bars(lastBar - 1);
    // Bars 1-4000 written over bars 4097-8096, numbered as those.
    const std::string copied = Bars(4000);
    const std::string half = Bars(lastBar / 2);
    const std::string after = Bars(lastBar / 2 + 1);
    // Two rests a bar over all but the last bar leave track 1 room to take
    // a TEMPO item before every rest.
    const std::vector<Edit> edits = {
        {"Edit Dynamics", "mnuEdtDynamics",
         {{"frmDynamics", {{"txtFrom", "1"}, {"txtTo", last.c_str()}, {"txtFromValue", "40"}, {"txtToValue", "100"}}}}},
        {"Randomize", "mnuEdtRandom",
         {{"frmRandom",
           {{"txtTrack", "2"}, {"txtFrom", "1"}, {"txtTo", last.c_str()}, {"optDynamics", "click"},
            {"txtLower", "1"}, {"txtUpper", "127"}, {"txtSeed", "1"}}}}},
        {"Revise Parameters", "mnuEdtParameters",
         {{"frmParameters", {{"txtFrom", "1"}, {"txtTo", last.c_str()}, {"chkDuration", "click"}, {"txtDuration", "e"}}}}},
        {"Undo (16 tracks)", "mnuEdtUndo", {}},
        {"Redo (16 tracks)", "mnuEdtRedo", {}},
        {"Copy a Section", "mnuEdtCopy",
         {{"frmCopyByBar", {{"txtFromBar", "1"}, {"txtToBar", copied.c_str()}, {"optReplace", "click"}, {"txtAtBar", after.c_str()},
                            {"txtOffset", half.c_str()}}}}},
        {"Set Up Rests", "mnuEdtAdjustment",
         {{"frmCCPrep",
           {{"txtFromBar", "1"}, {"txtToBar", restBars.c_str()}, {"txtRestValue", "h"}, {"txtRestsPerBar", "2"}}}}},
        {"Tempo series in", "mnuEdtTempos",
         {{"frmVolume", {{"txtFrom", "1"}, {"txtTo", restBars.c_str()}, {"chkControl", "click"},
                         {"txtFromValue", "60"}, {"txtToValue", "120"}}}}},
        {"Tempo series rev", "mnuEdtTempos",
         {{"frmVolume", {{"txtFrom", "1"}, {"txtTo", restBars.c_str()}, {"txtFromValue", "120"}, {"txtToValue", "60"}}}}},
        {"Randomize tempo", "mnuEdtRandom",
         {{"frmRandom",
           {{"txtFrom", "1"}, {"txtTo", restBars.c_str()}, {"optAdjustment", "click"}, {"txtLower", "40"},
            {"txtUpper", "200"}}}}},
        {"Undo (track 1)", "mnuEdtUndo", {}},
    };

    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("piece of %d tracks x %d items\n", trackCount, itemsPerTrack);
    std::printf("%-18s %10s %22s\n", "edit", "total ms", "longest freeze ms");
    bool complete = true;
    for (const Edit& edit : edits) {
        QAction* action = window.MenuAction(edit.menuItem);
        if (!action || !action->isEnabled()) {
            std::printf("%-18s not available\n", edit.name);
            complete = false;
            continue;
        }
        DialogAnswers answers(edit.answers);
        Heartbeat heartbeat;
        QElapsedTimer clock;
        clock.start();
        action->trigger();
        // What the edit left to draw counts too.
        window.Tracks().Flush();
        QCoreApplication::processEvents();
        heartbeat.Beat();
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        std::printf("%-18s %10.1f %22.1f%s\n", edit.name, ms, heartbeat.longest,
                    answers.messages == 0 ? "" : "   (showed a message: not done)");
        complete = complete && answers.messages == 0;
    }
    std::printf("track 1 now holds %d items\n", session.piece.itemCount[1]);
    fs::remove_all(scratch);
    return complete ? 0 : 1;
}
