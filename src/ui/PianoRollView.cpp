/*
 * Draws the piece's notes, bar lines and pedals on a scrollable viewport and turns mouse and keys
 * into note choice, scrolling and zoom. An edit goes to the model first, which answers with a
 * RollArea in ticks and keys; AreaRect turns that into pixels and paintEvent repaints what was
 * marked. Drawing and hit testing rest on one mapping, made of the zoom and the scroll bars'
 * values. After a model or zoom change the scroll bars are therefore updated before a scroll value
 * is set or an area worked out.
 */
#include "ui/PianoRollView.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "model/CompiledItem.h"
#include "ports/PieceReader.h"

namespace sorvanta::ui {

namespace {

constexpr double leastPixelsPerQuarter = 1;
constexpr double mostPixelsPerQuarter = 400;
// Scroll bars count in int; a piece wider than this is drawn less wide.
constexpr double widestPicture = 1e9;
// MIDI keys 0 to 127, one row each.
constexpr int keyCount = 128;

QColor ToQColor(const RollColour& colour) { return QColor(colour.red, colour.green, colour.blue); }

bool IsBlackKey(int key)
{
    // Semitones count from C: key 61 gives 1, C sharp, a black key.
    const int semitone = key % 12;
    return semitone == 1 || semitone == 3 || semitone == 6 || semitone == 8 || semitone == 10;
}

int PedalRow(int pedal)
{
    // The result indexes the colours in PaintPedals, so it must stay below PedalBands. A pedal
    // that is neither sustain nor soft takes row 2.
    return pedal == keys::SustainPedal ? 0 : pedal == keys::SoftPedal ? 1 : 2;
}

}  // namespace

// The view keeps a reference to piece, so the reader must outlive it. The model is read here, but
// the scroll bars wait for the first resize.
PianoRollView::PianoRollView(const PieceReader& piece, QWidget* parent)
    : QAbstractScrollArea(parent), piece(piece), model(piece)
{
    setObjectName(QStringLiteral("picPianoRoll"));
    setFocusPolicy(Qt::ClickFocus);
    // Qt then skips erasing the viewport, so paintEvent must fill all of the area it is given.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(32);
    verticalScrollBar()->setSingleStep(rowHeight * 2);
    // 16 + 3 * 8 + 12 * 6 = 112 pixels, which leaves an octave between header and pedals.
    setMinimumHeight(HeaderHeight + PedalBands * PedalBandHeight + 12 * rowHeight);
    model.Rebuild();
}

// The last item is ignored, since TrackChanged takes everything from firstItem on as changed.
void PianoRollView::TracksChanged(int track, int firstItem, int)
{
    TrackChanged(track, firstItem);
}

void PianoRollView::PieceReplaced()
{
    Refresh();
}

void PianoRollView::RefreshIfReshaped()
{
    // A closed piece counts as no tracks, so closing one that had tracks leads to a refresh.
    const int tracks = piece.PieceOpen() ? piece.TrackCount() : 0;
    if (tracks != model.TrackCount() || piece.TicksPerQuarter() != shownTicksPerQuarter) {
        Refresh();
    }
}

void PianoRollView::Refresh()
{
    model.Rebuild();
    shownTicksPerQuarter = piece.TicksPerQuarter();
    // The range must fit the new piece before ShowTheNotes sets a value, as a scroll bar cuts
    // values to its range.
    UpdateScrollBars();
    ShowTheNotes(false);
    viewport()->update();
    emit TracksShown();
}

void PianoRollView::TrackChanged(int track, int firstItem)
{
    // A copy, taken before the model changes. The signal goes out only if the list differs, so
    // ordinary edits don't rebuild the legend.
    const std::vector<int> shownBefore = model.TracksWithNotes();
    const RollArea area = model.TrackChanged(track, firstItem);
    UpdateScrollBars();
    Redraw(area);
    if (model.TracksWithNotes() != shownBefore) {
        emit TracksShown();
    }
}

void PianoRollView::FollowCurrentItem()
{
    const RollArea area = model.FollowCurrentItem();
    if (area.Empty()) {
        return;
    }
    // Scrolling comes first because AreaRect works from the scroll values of the moment.
    KeepCursorInSight();
    Redraw(area);
}

void PianoRollView::OnNoteChosen(std::function<void(int, int)> handler)
{
    noteChosen = std::move(handler);
}

void PianoRollView::ZoomIn() { SetPixelsPerQuarter(pixelsPerQuarter * 1.5); }
void PianoRollView::ZoomOut() { SetPixelsPerQuarter(pixelsPerQuarter / 1.5); }

void PianoRollView::SetPixelsPerQuarter(double pixels)
{
    // The tick in the middle stays in the middle.
    const std::int64_t middle = TickAtX(viewport()->width() / 2);
    // Zooming in from 300 gives 450, cut to 400.
    pixelsPerQuarter = std::clamp(pixels, leastPixelsPerQuarter, mostPixelsPerQuarter);
    UpdateScrollBars();
    // Set after the range is updated, or the position could be cut to the old, narrower range.
    horizontalScrollBar()->setValue(
        static_cast<int>(std::llround(middle * PixelsPerTick())) - viewport()->width() / 2);
    viewport()->update();
}

// Turns the zoom into pixels per tick: 24 pixels at 480 ticks per quarter note make 0.05. If the
// whole piece would be wider than widestPicture, the scale shrinks to fit, so positions within the
// piece fit in an int at any zoom.
double PianoRollView::PixelsPerTick() const
{
    // Keeps the division valid when the piece reports 0 ticks.
    const int ppqn = std::max(piece.TicksPerQuarter(), 1);
    double perTick = pixelsPerQuarter / ppqn;
    if (model.Length() * perTick > widestPicture) {
        perTick = widestPicture / static_cast<double>(model.Length());
    }
    return perTick;
}

int PianoRollView::XOfTick(std::int64_t tick) const
{
    return static_cast<int>(std::llround(tick * PixelsPerTick())) - horizontalScrollBar()->value();
}

std::int64_t PianoRollView::TickAtX(int x) const
{
    // Rounds down while XOfTick rounds to nearest, so they aren't exact inverses. At 0.05 pixels a
    // tick, tick 35 lies at 1.75 and is drawn at pixel 2, yet pixel 2 gives tick 40. That is why
    // the painters start looking a pixel further left.
    return static_cast<std::int64_t>(std::floor((x + horizontalScrollBar()->value()) / PixelsPerTick()));
}

int PianoRollView::YOfKey(int key) const
{
    // Key 127 is the top row. Unscrolled, with 6-pixel rows, key 60 lies at 16 + 67 * 6 = 418.
    return HeaderHeight + (keyCount - 1 - key) * rowHeight - verticalScrollBar()->value();
}

QRect PianoRollView::NoteArea() const
{
    return QRect(0, HeaderHeight, viewport()->width(),
                 std::max(0, viewport()->height() - HeaderHeight - PedalBands * PedalBandHeight));
}

QRect PianoRollView::PedalArea() const
{
    const int height = PedalBands * PedalBandHeight;
    return QRect(0, viewport()->height() - height, viewport()->width(), height);
}

// Both edges are rounded from their own ticks, so a note meets the one that starts where it ends.
// The minimum width keeps very short notes visible when zoomed out.
QRect PianoRollView::NoteRect(const RollNote& note) const
{
    const int left = XOfTick(note.start);
    const int right = XOfTick(note.start + note.length);
    return QRect(left, YOfKey(note.key), std::max(1, right - left), rowHeight);
}

void PianoRollView::UpdateScrollBars()
{
    // Leaves 40 spare pixels after the end; the cap keeps the cast to int in range.
    const double width = std::min(model.Length() * PixelsPerTick() + 40, widestPicture);
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(width) - viewport()->width()));
    const int height = keyCount * rowHeight;
    verticalScrollBar()->setPageStep(NoteArea().height());
    verticalScrollBar()->setRange(0, std::max(0, height - NoteArea().height()));
}

// High keys lie at the top: unscrolled, keys 60 to 64 give y 391 to 427, margin included. With
// highKey below lowKey no key rows are marked and rect stays null, so the unions further down
// yield just the strips they add.
QRect PianoRollView::AreaRect(const RollArea& area) const
{
    if (area.everything) {
        return viewport()->rect();
    }
    // A margin for the outline drawn around a note.
    const int left = XOfTick(area.fromTick) - 3;
    const int right = XOfTick(area.toTick) + 3;
    QRect rect;
    if (area.highKey >= area.lowKey) {
        const int top = YOfKey(area.highKey) - 3;
        const int bottom = YOfKey(area.lowKey) + rowHeight + 3;
        rect = QRect(QPoint(left, top), QPoint(right, bottom)) & NoteArea();
    }
    if (area.barNumbers) {
        // Full height, since a bar's line runs through the notes below its number.
        rect |= QRect(QPoint(left, 0), QPoint(right, viewport()->height()));
    }
    if (area.pedals) {
        rect |= QRect(QPoint(left, PedalArea().top()), QPoint(right, PedalArea().bottom()));
    }
    return rect;
}

void PianoRollView::Redraw(const RollArea& area)
{
    if (!area.Empty()) {
        viewport()->update(AreaRect(area));
    }
}

void PianoRollView::KeepCursorInSight()
{
    const RollCursor& cursor = model.Cursor();
    // Tracks count from 1; 0 means there is no cursor.
    if (cursor.track == 0) {
        return;
    }
    const int left = cursor.note ? NoteRect(*cursor.note).left() : XOfTick(cursor.tick);
    const int right = cursor.note ? NoteRect(*cursor.note).right() : left;
    const int width = viewport()->width();
    if (left < 0 || right > width) {
        // Brings the left edge a third of the way in: with width 900, scroll value 500 and left
        // 1200, the new value is 1400 and left becomes 300.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + left - width / 3);
    }
    if (cursor.note) {
        const QRect note = NoteRect(*cursor.note);
        const QRect area = NoteArea();
        if (note.top() < area.top() || note.bottom() > area.bottom()) {
            verticalScrollBar()->setValue(verticalScrollBar()->value() + note.center().y() - area.center().y());
        }
    }
}

void PianoRollView::ShowTheNotes(bool centre)
{
    int low = keyCount;
    int high = -1;
    for (int t = 1; t <= model.TrackCount(); ++t) {
        for (const RollNote& note : model.Notes(t)) {
            low = std::min(low, note.key);
            high = std::max(high, note.key);
        }
    }
    if (high < low) {
        return;
    }
    const QRect area = NoteArea();
    const int firstRow = verticalScrollBar()->value() / rowHeight;            // highest key in sight: 127 - firstRow
    const int lastRow = (verticalScrollBar()->value() + area.height()) / rowHeight;
    // It is enough that the range from lowest to highest note touches the visible rows. Rows run
    // against keys, hence high is held against lastRow and low against firstRow.
    const bool inSight = keyCount - 1 - high <= lastRow && keyCount - 1 - low >= firstRow;
    if (centre || !inSight) {
        // Notes from 60 to 72 have middle key 66, row 61; with 6-pixel rows and an area 300 high
        // the value is 366 + 3 - 150 = 219.
        const int middleRow = keyCount - 1 - (low + high) / 2;
        verticalScrollBar()->setValue(middleRow * rowHeight + rowHeight / 2 - area.height() / 2);
    }
}

// NoteArea already has the new height here, so half the growth is taken off to find the old
// middle. Scrolled to 200 and growing from 260 to 300, that is 200 + 150 - 20 = 330, and the new
// value is 180. It must be found before UpdateScrollBars can cut the old value to a new range.
void PianoRollView::resizeEvent(QResizeEvent* event)
{
    // The key in the middle stays in the middle as the roll grows or shrinks.
    const int middle = verticalScrollBar()->value() + NoteArea().height() / 2 -
                       (event->size().height() - event->oldSize().height()) / 2;
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    if (event->oldSize().height() > 0) {
        verticalScrollBar()->setValue(middle - NoteArea().height() / 2);
    } else {
        ShowTheNotes(true);  // first shown: what was worked out for no height is of no use
    }
}

void PianoRollView::scrollContentsBy(int dx, int dy)
{
    // Only the newly exposed strip is painted; the rest is moved as it is.
    if (dy == 0) {
        // Header and pedals move sideways with the notes, so the whole viewport shifts.
        viewport()->scroll(dx, 0);
    } else if (dx == 0) {
        // Vertically the notes move alone; header and pedals stay put.
        viewport()->scroll(0, dy, NoteArea());
    } else {
        viewport()->update();
    }
}

void PianoRollView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect rect = event->rect();
    painter.fillRect(rect, Qt::white);
    const QRect notes = rect & NoteArea();
    if (!notes.isEmpty()) {
        painter.save();
        // Keeps half-scrolled notes and the cursor's outline from spilling into header and pedals;
        // restore lifts the clip for those.
        painter.setClipRect(notes);
        // Back to front: a later step paints over an earlier one, so the cursor comes last.
        PaintRows(painter, notes);
        PaintBarLines(painter, notes);
        PaintNotes(painter, notes);
        PaintCursor(painter);
        painter.restore();
    }
    const QRect header = rect & QRect(0, 0, viewport()->width(), HeaderHeight);
    if (!header.isEmpty()) {
        PaintHeader(painter, header);
    }
    const QRect pedals = rect & PedalArea();
    if (!pedals.isEmpty()) {
        PaintPedals(painter, pedals);
    }
}

void PianoRollView::PaintRows(QPainter& painter, const QRect& rect) const
{
    const QColor black(238, 238, 242);
    for (int key = 0; key < keyCount; ++key) {
        const int y = YOfKey(key);
        if (y + rowHeight < rect.top() || y > rect.bottom()) {
            continue;
        }
        if (IsBlackKey(key)) {
            painter.fillRect(QRect(rect.left(), y, rect.width(), rowHeight), black);
        }
        if (key % 12 == 0) {  // every C, so the octaves can be counted
            painter.setPen(QColor(210, 210, 220));
            // The row's bottom edge, the border between this C and the B below.
            painter.drawLine(rect.left(), y + rowHeight - 1, rect.right(), y + rowHeight - 1);
        }
    }
}

void PianoRollView::PaintBarLines(QPainter& painter, const QRect& rect) const
{
    const auto& lines = model.BarLines();
    const std::int64_t from = TickAtX(rect.left() - 1);
    // Both this search and the break below need the bar lines sorted by tick.
    auto line = std::partition_point(lines.begin(), lines.end(),
                                     [from](const RollBarLine& l) { return l.tick < from; });
    painter.setPen(QColor(150, 150, 160));
    for (; line != lines.end(); ++line) {
        const int x = XOfTick(line->tick);
        if (x > rect.right()) {
            break;
        }
        painter.drawLine(x, rect.top(), x, rect.bottom());
    }
}

void PianoRollView::PaintNotes(QPainter& painter, const QRect& rect) const
{
    const std::int64_t from = TickAtX(rect.left() - 1);
    const std::int64_t to = TickAtX(rect.right() + 1) + 1;
    for (int t = 1; t <= model.TrackCount(); ++t) {
        const auto& notes = model.Notes(t);
        // Limits the loop by time; the test on box then drops notes above or below the strip.
        const auto [first, last] = model.NotesBetween(t, from, to);
        for (std::size_t i = first; i < last; ++i) {
            const RollNote& note = notes[i];
            const QRect box = NoteRect(note);
            if (box.bottom() < rect.top() || box.top() > rect.bottom()) {
                continue;
            }
            painter.fillRect(box, ToQColor(PianoRollModel::NoteColour(t, note.velocity)));
            if (box.width() > 3) {
                // A thin edge in the track's own colour keeps repeated notes apart.
                painter.setPen(ToQColor(PianoRollModel::TrackColour(t)));
                // drawRect's outline reaches a pixel beyond width and height, so the box is shrunk
                // to keep the edge inside.
                painter.drawRect(box.adjusted(0, 0, -1, -1));
            }
        }
    }
}

void PianoRollView::PaintCursor(QPainter& painter) const
{
    const RollCursor& cursor = model.Cursor();
    if (cursor.track == 0) {
        return;
    }
    QPen pen(Qt::black, 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (cursor.note) {
        painter.drawRect(NoteRect(*cursor.note).adjusted(-1, -1, 1, 1));
    } else {
        pen.setColor(ToQColor(PianoRollModel::TrackColour(cursor.track)));
        pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        const int x = XOfTick(cursor.tick);
        painter.drawLine(x, NoteArea().top(), x, NoteArea().bottom());
    }
}

void PianoRollView::PaintHeader(QPainter& painter, const QRect& rect) const
{
    painter.fillRect(rect, QColor(245, 245, 235));
    const auto& lines = model.BarLines();
    // A number may start left of the strip and reach into it.
    const std::int64_t from = TickAtX(rect.left() - 60);
    auto line = std::partition_point(lines.begin(), lines.end(),
                                     [from](const RollBarLine& l) { return l.tick < from; });
    painter.setPen(QColor(60, 60, 60));
    QFont font = painter.font();
    font.setPixelSize(HeaderHeight - 5);
    painter.setFont(font);
    // Lets the first number through whatever its x. A number 10 pixels wide at x 100 then sets
    // 116, so the next is drawn from x 115 on.
    int lastTextEnd = INT_MIN;
    for (; line != lines.end(); ++line) {
        const int x = XOfTick(line->tick);
        if (x > rect.right()) {
            break;
        }
        painter.drawLine(x, HeaderHeight - 5, x, HeaderHeight - 1);
        const QString number = QString::number(line->number);
        const int width = painter.fontMetrics().horizontalAdvance(number);
        if (x + 2 > lastTextEnd) {  // zoomed out, numbers would overlap: every other one goes
            painter.drawText(QPoint(x + 2, HeaderHeight - 4), number);
            lastTextEnd = x + 2 + width + 4;
        }
    }
}

void PianoRollView::PaintPedals(QPainter& painter, const QRect& rect) const
{
    const QRect band = PedalArea();
    painter.fillRect(rect, QColor(250, 248, 240));
    const std::int64_t from = TickAtX(rect.left() - 1);
    const std::int64_t to = TickAtX(rect.right() + 1) + 1;
    const QColor colours[PedalBands] = {QColor(120, 90, 40), QColor(90, 120, 160), QColor(130, 80, 130)};
    for (int t = 1; t <= model.TrackCount(); ++t) {
        // Each span is tested, so no order among them is assumed. Tracks share the three rows, and
        // a later track paints over an earlier one.
        for (const RollPedalSpan& span : model.PedalSpans(t)) {
            if (span.end < from || span.start > to) {
                continue;
            }
            const int row = PedalRow(span.pedal);
            const int left = XOfTick(span.start);
            const int right = XOfTick(span.end);
            painter.fillRect(QRect(left, band.top() + row * PedalBandHeight + 1, std::max(1, right - left),
                                   PedalBandHeight - 2),
                             colours[row]);
        }
    }
}

void PianoRollView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !NoteArea().contains(at)) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // Inverse of YOfKey: unscrolled, y 418 to 423 gives row 67, so key 60. The area test above
    // keeps the dividend from being negative.
    const int key = keyCount - 1 - (at.y() - HeaderHeight + verticalScrollBar()->value()) / rowHeight;
    if (const auto note = model.NoteAt(TickAtX(at.x()), key); note && noteChosen) {
        // Only reports the choice; the outline moves when FollowCurrentItem is called.
        noteChosen(note->track, note->item);
    }
}

void PianoRollView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        event->angleDelta().y() > 0 ? ZoomIn() : ZoomOut();
        event->accept();
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        // A usual wheel notch reports 120, so it moves 120 pixels, to the left when turned away
        // from the user.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - event->angleDelta().y());
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void PianoRollView::keyPressEvent(QKeyEvent* event)
{
    // The equals key counts too, as it carries the plus sign on many keyboards.
    if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal) {
        ZoomIn();
    } else if (event->key() == Qt::Key_Minus) {
        ZoomOut();
    } else {
        QAbstractScrollArea::keyPressEvent(event);
    }
}

}  // namespace sorvanta::ui
