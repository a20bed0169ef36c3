#include <gtest/gtest.h>

#include <vector>

#include "commands/ChooseTracks.h"
#include "commands/Session.h"
#include "midi/TrackEnableMask.h"
#include "support/FakeMainWindowView.h"

namespace sorvanta {
namespace {

class SuppressCommandTest : public ::testing::Test {
protected:
    Session session;
    testing::FakeMainWindowView view;
    std::string shownCaption;

    void SetUp() override { session.trackEnableMask = NewTrackEnableMask(); }

    // The user ticks these boxes and presses OK (or Cancel).
    void Answer(std::vector<int> boxes, bool cancel = false)
    {
        view.trackSelectionScript = [this, boxes, cancel](TrackSelection& dialog) {
            shownCaption = dialog.Caption();
            for (int box : boxes) {
                dialog.Click(box, true);
            }
            if (cancel) {
                dialog.Cancel();
            }
        };
    }
};

TEST_F(SuppressCommandTest, SuppressSilencesTheChosenTracksAndReinstateGivesThemBack)
{
    Answer({3, 7});
    SuppressCommand(session, view);
    EXPECT_EQ(shownCaption, "Suppress");
    EXPECT_EQ(session.trackEnableMask, "1101110111111111");

    session.trackSelectionDialog.ClearSelection();
    Answer({7, 9});  // 9 was never suppressed: no change there
    ReinstateCommand(session, view);
    EXPECT_EQ(shownCaption, "Reinstate");
    EXPECT_EQ(session.trackEnableMask, "1101111111111111");
    EXPECT_EQ(session.trackSelectionDialog.Caption(), "Tracks");
}

TEST_F(SuppressCommandTest, AllSuppressesEveryTrackOfThePiece)
{
    session.piece.header.trackCount = 16;
    Answer({0});
    SuppressCommand(session, view);
    EXPECT_EQ(session.trackEnableMask, std::string(16, '0'));
}

TEST_F(SuppressCommandTest, CancelSuppressesNothingAndTheNextUseIsCaptionedTracks)
{
    Answer({2}, true);
    SuppressCommand(session, view);
    EXPECT_EQ(session.trackEnableMask, std::string(16, '1'));
    EXPECT_EQ(session.trackSelection, std::string(16, '0'));

    Answer({});
    ChooseTracks(session, view);
    EXPECT_EQ(shownCaption, "Tracks");
    EXPECT_EQ(session.trackSelection, "0100000000000000") << "the box of track 2 kept its tick";
}

TEST_F(SuppressCommandTest, APieceOfEightTracksChoosesAmongEight)
{
    session.piece.header.trackCount = 8;
    Answer({0});
    SuppressCommand(session, view);
    EXPECT_EQ(session.trackSelection, "11111111");
    EXPECT_EQ(session.trackEnableMask, "0000000011111111");
}

}  // namespace
}  // namespace sorvanta
