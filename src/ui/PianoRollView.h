#pragma once

#include <functional>

#include <QAbstractScrollArea>

#include "entry/PianoRollModel.h"
#include "ports/PieceObserver.h"

namespace sorvanta {
class PieceReader;
}

namespace sorvanta::ui {

// The piano roll: every track's notes as bars, pitch up and time right,
// shaded by velocity in the track's colour; bar lines and numbers along the
// top, the pedals as bands along the bottom, the entry screen's current note
// outlined. It draws only what the model says changed; clicking a note
// chooses it.
class PianoRollView : public QAbstractScrollArea, public PieceObserver {
    Q_OBJECT
public:
    PianoRollView(const PieceReader& piece, QWidget* parent = nullptr);

    // The piece was replaced or every track recompiled.
    void Refresh();
    // Items from firstItem on changed on a track.
    void TrackChanged(int track, int firstItem);
    // Reads the piece again when it has another number of tracks or ticks
    // per quarter note, or was closed: changes no notification tells of.
    void RefreshIfReshaped();

    // PieceObserver
    void TracksChanged(int track, int firstItem, int lastItem) override;
    void PieceReplaced() override;
    // The entry screen may have moved: the outline follows it, and the roll
    // scrolls to keep it in sight.
    void FollowCurrentItem();
    void OnNoteChosen(std::function<void(int track, int item)> handler);

    void ZoomIn();
    void ZoomOut();
    double PixelsPerQuarter() const { return pixelsPerQuarter; }
    void SetPixelsPerQuarter(double pixels);

    const PianoRollModel& Model() const { return model; }
    // Where a note is drawn, in the viewport's coordinates.
    QRect NoteRect(const RollNote& note) const;
    int RowHeight() const { return rowHeight; }
    static constexpr int HeaderHeight = 16;
    static constexpr int PedalBandHeight = 8;
    static constexpr int PedalBands = 3;
    QSize sizeHint() const override { return QSize(800, 340); }

signals:
    // The tracks that have notes changed (for the legend).
    void TracksShown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double PixelsPerTick() const;
    int XOfTick(std::int64_t tick) const;
    std::int64_t TickAtX(int x) const;
    int YOfKey(int key) const;
    QRect NoteArea() const;
    QRect PedalArea() const;
    QRect AreaRect(const RollArea& area) const;
    void UpdateScrollBars();
    void Redraw(const RollArea& area);
    void KeepCursorInSight();
    // When no note is in sight (or centre asks), the middle of the piece's
    // rows of notes is brought to the middle of the roll.
    void ShowTheNotes(bool centre);
    void PaintRows(QPainter& painter, const QRect& rect) const;
    void PaintBarLines(QPainter& painter, const QRect& rect) const;
    void PaintNotes(QPainter& painter, const QRect& rect) const;
    void PaintCursor(QPainter& painter) const;
    void PaintHeader(QPainter& painter, const QRect& rect) const;
    void PaintPedals(QPainter& painter, const QRect& rect) const;

    const PieceReader& piece;
    PianoRollModel model;
    std::function<void(int, int)> noteChosen;
    double pixelsPerQuarter = 24;
    int shownTicksPerQuarter = 0;  // of the piece as last read
    int rowHeight = 6;
};

}  // namespace sorvanta::ui
