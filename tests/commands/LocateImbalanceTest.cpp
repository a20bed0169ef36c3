/*
 * Runs LocateImbalance on small typed pieces and checks which bars it names, what it shows and
 * what it returns. Open writes the track files and sizes empty tables in the session, so the
 * command has to read and compile those files before it can measure a bar. Results come back as a
 * list of BarImbalance values, which BarImbalanceText turns into words at 480 ticks to the
 * quarter.
 */
#include "commands/LocateImbalance.h"

#include <gtest/gtest.h>

#include "commands/Session.h"
#include "midi/TrackEnableMask.h"
#include "model/AllocatePiece.h"
#include "support/FakeUserInterface.h"
#include "support/ScratchDirectory.h"
#include "support/TypedPiece.h"

namespace sorvanta {
namespace {

using namespace sorvanta::testing;

class LocateImbalanceTest : public ::testing::Test {
protected:
    // Opens the typed piece as New or Open leaves it: tables sized and empty.
    void Open(const std::map<int, std::vector<TypedItem>>& tracks)
    {
        session.title = "ETUDE";
        session.fileDirectory = scratch.Path().string();
        session.pieceDirectory = WriteTypedPiece(scratch.Path(), session.title, tracks).string();
        session.piece.header.itemsPerTrack = 100;
        ASSERT_TRUE(AllocatePiece(session.piece).Ok());
        session.fileOpenFlag = true;
        session.trackEnableMask = NewTrackEnableMask();
        // Emptied so that the durations read later can come only from the command under test.
        ui.trackColumn.clear();
    }

    ScratchDirectory scratch;
    Session session;
    FakeUserInterface ui;
};

TEST_F(LocateImbalanceTest, WithoutAPieceOnlyTheMessageIsShown)
{
    const LocateImbalanceResult result = LocateImbalance(session, ui);
    EXPECT_EQ(result.outcome, LocateImbalanceOutcome::NoPieceOpen);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.LastMessage().text, "No file has yet been opened");
}

TEST_F(LocateImbalanceTest, NamesTheBarFromTheTrackFilesAndShowsTheLengths)
{
    Open(PieceMissingAnEighth());
    const LocateImbalanceResult result = LocateImbalance(session, ui);
    EXPECT_EQ(result.outcome, LocateImbalanceOutcome::Found);
    ASSERT_EQ(result.imbalances.size(), 1u);
    // A whole note is 1920 ticks here, so three full bars make 5760. Track 2 lacks one eighth, 480
    // / 2 = 240 ticks, and its length below is 5760 - 240 = 5520.
    EXPECT_EQ(BarImbalanceText(result.imbalances[0], 480), "Track 2, bar 3: short by 1 e (240 ticks)");
    EXPECT_EQ(result.imbalances[0].firstItem, 6);
    EXPECT_TRUE(ui.messages.empty()) << "the list is the answer";
    EXPECT_EQ(ui.trackColumnHeading, "Durations");
    EXPECT_EQ(ui.trackColumn[1], "5760");
    EXPECT_EQ(ui.trackColumn[2], "5520");
    EXPECT_EQ(ui.trackColumn[16], "0");
    EXPECT_EQ(ui.status[1], "");
    EXPECT_EQ(session.piece.itemCount[2], 10);
}

TEST_F(LocateImbalanceTest, AMendedPieceIsInBalanceBarByBar)
{
    auto tracks = PieceMissingAnEighth();
    // Adds the missing eighth to bar 3 of track 2, which brings it up to 5760 ticks like track 1.
    tracks[2].push_back({"C", "4", "e", "64", "3"});
    Open(tracks);
    const LocateImbalanceResult result = LocateImbalance(session, ui);
    EXPECT_EQ(result.outcome, LocateImbalanceOutcome::EveryBarInBalance);
    EXPECT_TRUE(result.imbalances.empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.LastMessage().text, "Every bar is in balance");
    EXPECT_EQ(ui.LastMessage().title, "Sorvanta");
    EXPECT_EQ(ui.LastMessage().icon, MessageIcon::None);
}

TEST_F(LocateImbalanceTest, ADataErrorIsToldAndTheBarsCompiledBeforeItAreMeasured)
{
    auto tracks = PieceMissingAnEighth();
    // Index 1 is the second item, as the message counts items from 1. Compiling track 3 ends
    // there, leaving it one full bar.
    tracks[3][1].noteValue = "w0";  // not a note value
    Open(tracks);
    const LocateImbalanceResult result = LocateImbalance(session, ui);
    ASSERT_GE(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Error in data on Track 3, Item 2");
    // Track 3 stops after bar 1, so bars 2 and 3 are missing there too.
    std::vector<std::string> lines;
    for (const BarImbalance& imbalance : result.imbalances) {
        lines.push_back(BarImbalanceText(imbalance, 480));
    }
    // The list runs by bar first and by track within a bar, so both entries for bar 3 follow the
    // one for bar 2.
    EXPECT_EQ(lines, (std::vector<std::string>{"Track 3, bar 2: short by 1 w (1920 ticks)",
                                               "Track 2, bar 3: short by 1 e (240 ticks)",
                                               "Track 3, bar 3: short by 1 w (1920 ticks)"}));
}

}  // namespace
}  // namespace sorvanta
