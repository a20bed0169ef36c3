/*
 * Drives the Suppress and Reinstate commands through a scripted dialog and checks the session's
 * enable mask, the status line and the track column. Answer prepares the user's clicks and must
 * come before the command that shows the dialog. The dialog belongs to the session, so its ticked
 * boxes last from one command to the next within a test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "commands/ChooseTracks.h"
#include "commands/Session.h"
#include "midi/TrackEnableMask.h"
#include "midi/TrackSelectionDialog.h"
#include "support/FakeUserInterface.h"

namespace sorvanta {
namespace {

class SuppressCommandTest : public ::testing::Test {
protected:
    Session session;
    testing::FakeUserInterface ui;

    void SetUp() override { session.trackEnableMask = NewTrackEnableMask(); }

    // The user ticks these boxes and presses OK (or Cancel).
    void Answer(std::vector<int> boxes, bool cancel = false)
    {
        // Replaces the script list with this one dialog, so each command needs its own Answer. Box
        // 0 is All; an empty list just presses the closing button.
        testing::FakeUserInterface::DialogScript script;
        for (int box : boxes) {
            script.push_back(ui.Tick(TrackBoxName(box)));
        }
        script.push_back(cancel ? ui.PressCancel() : ui.PressOk());
        ui.scriptedDialogs = {script};
    }
    std::string ShownCaption() const { return ui.LastDialog().title; }
};

TEST_F(SuppressCommandTest, SuppressSilencesTheChosenTracksAndReinstateGivesThemBack)
{
    Answer({3, 7});
    SuppressCommand(session, ui);
    EXPECT_EQ(ShownCaption(), "Suppress");
    EXPECT_EQ(session.trackEnableMask, "1101110111111111");

    // Without this, box 3 would still be ticked and Reinstate would give track 3 back as well,
    // leaving a mask of sixteen ones.
    session.trackSelectionDialog.ClearSelection();
    Answer({7, 9});  // 9 was never suppressed: no change there
    ReinstateCommand(session, ui);
    EXPECT_EQ(ShownCaption(), "Reinstate");
    EXPECT_EQ(session.trackEnableMask, "1101111111111111");
    EXPECT_EQ(session.trackSelectionDialog.Caption(), "Tracks");
}

TEST_F(SuppressCommandTest, TheStatusLineAndTheTrackColumnSayWhichTracksAreSilent)
{
    session.piece.header.trackCount = 8;
    Answer({3, 7});
    SuppressCommand(session, ui);
    EXPECT_EQ(ui.status[1], "Silent tracks: 3, 7");
    // Runs to 16 although the piece has 8 tracks, so columns past its end are checked to be
    // unmarked.
    for (int t = 1; t <= 16; ++t) {
        EXPECT_EQ(ui.trackSuppressed[t], t == 3 || t == 7) << "track " << t;
    }

    session.trackSelectionDialog.ClearSelection();
    Answer({3});
    ReinstateCommand(session, ui);
    EXPECT_EQ(ui.status[1], "Silent tracks: 7");
    EXPECT_FALSE(ui.trackSuppressed[3]);

    session.trackSelectionDialog.ClearSelection();
    Answer({7});
    ReinstateCommand(session, ui);
    EXPECT_EQ(ui.status[1], "No track is silent");
    EXPECT_FALSE(ui.trackSuppressed[7]);
}

TEST_F(SuppressCommandTest, AllSuppressesEveryTrackOfThePiece)
{
    session.piece.header.trackCount = 16;
    Answer({0});
    SuppressCommand(session, ui);
    EXPECT_EQ(session.trackEnableMask, std::string(16, '0'));
}

TEST_F(SuppressCommandTest, CancelSuppressesNothingAndTheNextUseIsCaptionedTracks)
{
    Answer({2}, true);
    SuppressCommand(session, ui);
    EXPECT_EQ(session.trackEnableMask, std::string(16, '1'));
    // Cancel empties the selection but not the boxes, so the next showing, accepted without a
    // click, selects track 2 after all.
    EXPECT_EQ(session.trackSelection, std::string(16, '0'));

    Answer({});
    ChooseTracks(session, ui);
    EXPECT_EQ(ShownCaption(), "Tracks");
    EXPECT_EQ(session.trackSelection, "0100000000000000") << "the box of track 2 kept its tick";
}

TEST_F(SuppressCommandTest, APieceOfEightTracksChoosesAmongEight)
{
    session.piece.header.trackCount = 8;
    Answer({0});
    SuppressCommand(session, ui);
    EXPECT_EQ(session.trackSelection, "11111111");
    // The selection has one character for each of the 8 tracks while the mask keeps 16, so
    // positions 9 to 16 stay enabled.
    EXPECT_EQ(session.trackEnableMask, "0000000011111111");
}

}  // namespace
}  // namespace sorvanta
