#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "model/CompiledItem.h"
#include "support/ScriptedPieceReader.h"
#include "ui/PianoRollView.h"

namespace sorvanta::ui {
namespace {

using sorvanta::testing::ScriptedPiece;

// Two tracks in a bar of 4/4 at 480 ticks: a loud C5 and a soft E5 on
// track 2, a G4 across the bar on track 3; the sustaining pedal down for
// the first half.
ScriptedPiece Fixture()
{
    ScriptedPiece piece;
    piece.tracks[2] = {{72, 480, 127, 1}, {76, 480, 20, 1}, {0, 960, 0, 1}};
    piece.tracks[3] = {{67, 1920, 90, 1}};
    piece.tracks[16] = {{keys::SustainPedal, 0, 127, 1}, {0, 960, 0, 1}, {keys::SustainPedal, 0, 0, 1},
                        {0, 960, 0, 1}};
    piece.currentTrack = 3;
    return piece;
}

class PianoRollViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(640, 320);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.SetPixelsPerQuarter(48);
        view.Refresh();
        // Key 80 at the top of the notes.
        view.verticalScrollBar()->setValue((127 - 80) * view.RowHeight());
        QCoreApplication::processEvents();
    }

    // Where a note must be, worked out from the roll's scale alone:
    // 48 pixels a quarter note, one row per key from 127 down.
    QRect Expected(int key, int start, int length) const
    {
        const int x = start * 48 / 480 - view.horizontalScrollBar()->value();
        const int y = PianoRollView::HeaderHeight + (127 - key) * view.RowHeight() - view.verticalScrollBar()->value();
        return QRect(x, y, length * 48 / 480, view.RowHeight());
    }

    QColor Pixel(QPoint at)
    {
        const QImage image = view.viewport()->grab().toImage();
        return image.pixelColor(at);
    }

    ScriptedPiece piece = Fixture();
    PianoRollView view{piece};
};

TEST_F(PianoRollViewTest, DrawsEveryNoteAtItsPitchStartAndLengthInItsShade)
{
    const struct {
        int track, key, start, length, velocity;
    } notes[] = {{2, 72, 0, 480, 127}, {2, 76, 480, 480, 20}, {3, 67, 0, 1920, 90}};
    for (const auto& note : notes) {
        SCOPED_TRACE(note.key);
        const RollNote drawn = *view.Model().NoteAt(note.start, note.key);
        EXPECT_EQ(view.NoteRect(drawn), Expected(note.key, note.start, note.length));
        const QRect box = Expected(note.key, note.start, note.length);
        const RollColour shade = PianoRollModel::NoteColour(note.track, note.velocity);
        EXPECT_EQ(Pixel(box.center()), QColor(shade.red, shade.green, shade.blue));
        EXPECT_NE(Pixel(box.center() + QPoint(0, view.RowHeight())), QColor(shade.red, shade.green, shade.blue))
            << "the row below is not the note";
    }
    // After the E5 comes a rest: nothing drawn in its row there.
    EXPECT_EQ(Pixel(Expected(76, 960, 960).center()), QColor(Qt::white));
}

TEST_F(PianoRollViewTest, DrawsThePedalBandAndOutlinesTheCurrentNote)
{
    const int bandTop = view.viewport()->height() - PianoRollView::PedalBands * PianoRollView::PedalBandHeight;
    const int sustainRow = bandTop + PianoRollView::PedalBandHeight / 2;
    EXPECT_NE(Pixel(QPoint(Expected(72, 480, 1).left(), sustainRow)), QColor(250, 248, 240)) << "pedal down";
    EXPECT_EQ(Pixel(QPoint(Expected(72, 1440, 1).left(), sustainRow)), QColor(250, 248, 240)) << "pedal up";

    piece.currentItem[3] = 1;
    view.FollowCurrentItem();
    QCoreApplication::processEvents();
    const QRect g4 = Expected(67, 0, 1920);
    EXPECT_EQ(Pixel(QPoint(g4.center().x(), g4.top() - 1)), QColor(Qt::black)) << "outlined";

    piece.currentTrack = 2;
    piece.currentItem[2] = 2;
    view.FollowCurrentItem();
    QCoreApplication::processEvents();
    EXPECT_NE(Pixel(QPoint(g4.center().x(), g4.top() - 1)), QColor(Qt::black)) << "the old outline is gone";
    const QRect e5 = Expected(76, 480, 480);
    EXPECT_EQ(Pixel(QPoint(e5.center().x(), e5.top() - 1)), QColor(Qt::black));
}

TEST_F(PianoRollViewTest, AClickChoosesTheNoteUnderIt)
{
    std::vector<std::pair<int, int>> chosen;
    view.OnNoteChosen([&](int track, int item) { chosen.emplace_back(track, item); });
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, Expected(76, 480, 480).center());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, Expected(67, 0, 1920).center() + QPoint(60, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, Expected(70, 0, 480).center());  // no note there
    EXPECT_EQ(chosen, (std::vector<std::pair<int, int>>{{2, 2}, {3, 1}}));
}

TEST(PianoRollViewShown, OpensOnThePiecesNotesAndKeepsThemInSightAsItGrows)
{
    ScriptedPiece piece = Fixture();
    PianoRollView view(piece);
    view.Refresh();  // before it has a size, as when the piece is opened with the roll hidden
    view.resize(400, 120);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const auto inSight = [&view](int key) {
        const RollNote note = *view.Model().NoteAt(view.Model().Notes(key == 67 ? 3 : 2).front().start, key);
        const QRect rect = view.NoteRect(note);
        return rect.top() >= PianoRollView::HeaderHeight &&
               rect.bottom() < view.viewport()->height() - PianoRollView::PedalBands * PianoRollView::PedalBandHeight;
    };
    EXPECT_TRUE(inSight(72));
    EXPECT_TRUE(inSight(67));
    view.resize(400, 400);
    QCoreApplication::processEvents();
    EXPECT_TRUE(inSight(72));
    EXPECT_TRUE(inSight(67));
}

TEST_F(PianoRollViewTest, ZoomKeepsTheScaleTheNotesAreDrawnAt)
{
    view.ZoomIn();
    EXPECT_DOUBLE_EQ(view.PixelsPerQuarter(), 72);
    const RollNote c5 = *view.Model().NoteAt(0, 72);
    EXPECT_EQ(view.NoteRect(c5).width(), 72);
    view.ZoomOut();
    view.ZoomOut();
    EXPECT_DOUBLE_EQ(view.PixelsPerQuarter(), 32);
    EXPECT_EQ(view.NoteRect(c5).width(), 32);
}

}  // namespace
}  // namespace sorvanta::ui
