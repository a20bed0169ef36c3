// The piano roll on the largest piece the tables hold (16 tracks of 32,766
// items): how long it takes to open (read the piece, lay it out, paint the
// first picture) and to paint each step of scrolling through it, at the
// default zoom and zoomed far out where the most notes are in sight.
// Goals: open under 1 s; every scroll step well under a frame of 1/60 s.
//
//   bench_window_roll [STEPS]   (default 400 scroll steps per zoom)

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "CompiledBenchPiece.h"
#include "commands/Session.h"
#include "entry/SessionPieceReader.h"
#include "ui/PianoRollView.h"

namespace {

struct Steps {
    double meanMs = 0;
    double worstMs = 0;
};

// Scrolls right by one wheel step at a time and lets the window paint what
// the step exposed, as the event loop does between wheel events.
Steps Scroll(sorvanta::ui::PianoRollView& roll, int steps, int stepPixels)
{
    QScrollBar* bar = roll.horizontalScrollBar();
    bar->setValue(0);
    QApplication::processEvents();
    double total = 0;
    double worst = 0;
    QElapsedTimer timer;
    for (int i = 0; i < steps; ++i) {
        timer.start();
        bar->setValue(bar->value() + stepPixels);
        QApplication::processEvents();
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        worst = std::max(worst, ms);
    }
    return {total / steps, worst};
}

// One whole picture painted again, as after a zoom.
double FullPaintMs(sorvanta::ui::PianoRollView& roll)
{
    QElapsedTimer timer;
    timer.start();
    roll.viewport()->repaint();
    return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;

    sorvanta::Session session;
    const bench::BenchPiece piece = bench::MakeBenchPiece(32766);
    session.piece = bench::CompiledPiece(piece);
    session.fileOpenFlag = true;
    session.currentTrack = 2;
    sorvanta::SessionPieceReader reader(session);

    QElapsedTimer open;
    open.start();
    sorvanta::ui::PianoRollView roll(reader);
    roll.resize(1200, 520);
    roll.Refresh();
    roll.show();
    roll.viewport()->repaint();
    QApplication::processEvents();
    const double openMs = open.nsecsElapsed() / 1e6;

    std::size_t notes = 0;
    std::size_t pedals = 0;
    for (int t = 1; t <= roll.Model().TrackCount(); ++t) {
        notes += roll.Model().Notes(t).size();
        pedals += roll.Model().PedalSpans(t).size();
    }
    std::printf("16 tracks of 32766 items: %zu notes, %zu bar lines, %zu pedal spans\n", notes,
                roll.Model().BarLines().size(), pedals);
    std::printf("open (read, lay out, first picture): %.1f ms (goal under 1000)\n", openMs);

    // What every key on the entry screen costs the roll: its track compared
    // again (32,766 items) and the outline moved.
    QElapsedTimer keys;
    keys.start();
    for (int i = 0; i < 100; ++i) {
        session.piece.currentItem[2] = 1 + i * 300;
        roll.TrackChanged(2, 1);
        roll.FollowCurrentItem();
        QApplication::processEvents();
    }
    const double keyMs = keys.nsecsElapsed() / 1e6 / 100;
    std::printf("a key on the entry screen (track compared, outline moved, painted): %.2f ms\n", keyMs);

    int failures = openMs < 1000 ? 0 : 1;
    for (double zoom : {24.0, 4.0, 1.0}) {
        roll.SetPixelsPerQuarter(zoom);
        roll.verticalScrollBar()->setValue(roll.verticalScrollBar()->maximum() / 2);
        const double full = FullPaintMs(roll);
        const Steps scrolled = Scroll(roll, steps, 40);
        std::printf("zoom %4.0f px a quarter: whole picture %.2f ms; %d scroll steps of 40 px: mean %.2f ms, "
                    "worst %.2f ms (goal under 16)\n",
                    zoom, full, steps, scrolled.meanMs, scrolled.worstMs);
        failures += scrolled.worstMs < 16 ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
