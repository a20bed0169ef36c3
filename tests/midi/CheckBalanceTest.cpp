/*
 * Tests whether the tracks of a piece are accepted as equally long, and what becomes of a small
 * difference. Check builds the event lists, runs CheckBalance on them and hands back piece, lists,
 * screen and result together. The lists have to be built first, because the check works on them
 * and may correct them. ListTicks then adds up the events made from those lists, which shows
 * whether a correction reaches the writer.
 */
#include "midi/CheckBalance.h"

#include <gtest/gtest.h>

#include "MidiTestPiece.h"
#include "midi/EventLists.h"
#include "midi/TrackEnableMask.h"
#include "model/PieceHeader.h"
#include "support/FakeUserInterface.h"

namespace sorvanta {
namespace {

using namespace sorvanta::testing;

// Tracks 2 and 3 with a bar of 4/4 at 480, track 16 with pedals and rests
// whose total is `pedalTicks`.
Piece BarWithPedalTrack(int pedalTicks)
{
    // The outer rests stay at 480 and the middle one takes up the difference: 1915 gives 480 + 955
    // + 480.
    return MakePiece({
        {2, {Note(60, 960, 64), Note(62, 960, 64)}},
        {3, {Note(48, 1920, 50)}},
        {16, {SusOn(), Rest(480), Rest(pedalTicks - 960), SusOff(), Rest(480)}},
    });
}

struct BalanceRun {
    // The events are later made from the piece and its lists together, so the run keeps the piece
    // its lists were built from.
    Piece piece;
    FakeUserInterface ui;
    EventLists lists;
    BalanceResult result;
};

BalanceRun Check(const Piece& piece, BalanceRule rule, const std::string& mask = NewTrackEnableMask(),
          PieceHeader header = {})
{
    BalanceRun run;
    run.piece = piece;
    // A text stands here beforehand so that a test can see a failed check clear it.
    run.ui.status[1] = " Checking tracks for balance...";
    BuildEventLists(run.piece, run.lists);
    run.result = CheckBalance(run.piece, run.lists, rule, header, mask, run.ui);
    return run;
}

// The length of the track's list as the writer makes it after the check.
std::int64_t ListTicks(const BalanceRun& run, int track)
{
    std::vector<MidiEvent> events;
    BuildTrackEvents(run.piece, run.lists, track, events);
    std::int64_t total = 0;
    for (const MidiEvent& e : events) {
        // Other keys use ticks for something else: a 3/4 meter event keeps its top number there
        // and would add 3 to the length.
        if (e.key >= 0 && e.key <= 127) {
            total += e.ticks;
        }
    }
    return total;
}

TEST(BalanceTolerance, FollowsEachRule)
{
    PieceHeader header;
    EXPECT_EQ(BalanceTolerance(BalanceRule::MakeMidi, header), 15);
    EXPECT_EQ(BalanceTolerance(BalanceRule::CheckTracks, header), 15);
    header.ppqn = 31;
    EXPECT_EQ(BalanceTolerance(BalanceRule::MakeMidi, header), 0);
    struct Case {
        int delay, tempoAdjust, tolerance;
    };
    // The rows fit 5 ticks for each full 5000 in the sum of both fields, held between 10 and 50:
    // 39999 contains seven, which gives 35, while 9999 and a negative sum stay at 10.
    for (const Case& row : {Case{0, 0, 10}, Case{9999, 0, 10}, Case{10000, 5000, 15},
                            Case{20000, 19999, 35}, Case{250000, 0, 50}, Case{-90000, 0, 10}}) {
        header.delay = row.delay;
        header.tempoAdjust = row.tempoAdjust;
        EXPECT_EQ(BalanceTolerance(BalanceRule::MakeModifiedMidi, header), row.tolerance)
            << row.delay << " + " << row.tempoAdjust;
    }
}

TEST(CheckBalance, MakeMidiSpreadsASmallDifferenceOverTheShortTracksRests)
{
    // Track 16 is 5 ticks short of the 1920 set by track 2. The correction shows in the events,
    // not in the stored total or the column on screen.
    BalanceRun run = Check(BarWithPedalTrack(1915), BalanceRule::MakeMidi);
    EXPECT_TRUE(run.result.balanced);
    EXPECT_EQ(run.result.balanceReference, 1920);
    EXPECT_TRUE(run.ui.messages.empty());
    EXPECT_EQ(run.lists.trackTicks[16], 1915);  // the shown total stays as it was
    EXPECT_EQ(ListTicks(run, 16), 1920);
    EXPECT_EQ(run.ui.trackColumnHeading, "Durations");
    EXPECT_EQ(run.ui.trackColumn[16], "1915");
    EXPECT_EQ(run.ui.trackColumn[2], "1920");
    EXPECT_EQ(run.ui.trackColumn[5], "0");
}

TEST(CheckBalance, TheLimitOfEachRule)
{
    struct Case {
        const char* name;
        int pedalTicks;
        BalanceRule rule;
        bool balanced;
    };
    // Making a file and checking tracks share a tolerance of 15, but the first accepts only
    // differences below it and the second accepts 15 itself. The modified rule also includes its
    // limit, which is 10 with the default header.
    const Case cases[] = {
        {"Make .MID, 14 short", 1906, BalanceRule::MakeMidi, true},
        {"Make .MID, 15 short", 1905, BalanceRule::MakeMidi, false},
        {"Make .MID, 15 long", 1935, BalanceRule::MakeMidi, false},
        {"Check, 15 short", 1905, BalanceRule::CheckTracks, true},
        {"Check, 16 short", 1904, BalanceRule::CheckTracks, false},
        {"Modified, 10 long", 1930, BalanceRule::MakeModifiedMidi, true},
        {"Modified, 11 long", 1931, BalanceRule::MakeModifiedMidi, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        BalanceRun run = Check(BarWithPedalTrack(row.pedalTicks), row.rule);
        EXPECT_EQ(run.result.balanced, row.balanced);
        if (row.balanced) {
            EXPECT_TRUE(run.ui.messages.empty());
            EXPECT_EQ(ListTicks(run, 16), 1920);
        } else {
            ASSERT_EQ(run.ui.messages.size(), 1u);
            EXPECT_EQ(run.ui.LastMessage().text, "Tracks out of balance");
            EXPECT_EQ(run.ui.LastMessage().title, "Sorvanta");
            EXPECT_EQ(run.ui.LastMessage().icon, MessageIcon::None);
            EXPECT_EQ(run.ui.status[1], "");
            EXPECT_EQ(ListTicks(run, 16), row.pedalTicks);  // lists left as built
        }
    }
}

TEST(CheckBalance, TracksWithoutTimeNeverCountAndTheFirstNonZeroTotalIsTheReference)
{
    // Track 1 totals 0 because tempo and meter have no length, so it can neither be the reference
    // nor count as 1440 ticks short. The same goes for the pedals on track 14.
    const Piece piece = MakePiece({
        {1, {Tempo(100), Meter(3, 4)}},
        {2, {Note(60, 1440, 64)}},
        {3, {Rest(1440)}},
        {14, {Control(keys::SostenutoPedal, 127), Control(keys::SostenutoPedal, 0)}},
    });
    BalanceRun run = Check(piece, BalanceRule::MakeMidi);
    EXPECT_TRUE(run.result.balanced);
    EXPECT_EQ(run.result.balanceReference, 1440);
    EXPECT_EQ(run.ui.trackColumn[1], "0");
}

TEST(CheckBalance, AnEmptyPieceIsInBalance)
{
    BalanceRun run = Check(MakePiece({}), BalanceRule::CheckTracks);
    EXPECT_TRUE(run.result.balanced);
    EXPECT_EQ(run.result.balanceReference, 0);
    EXPECT_TRUE(run.ui.messages.empty());
}

TEST(CheckBalance, ASuppressedTrackIsLeftOutUntilAnEnabledTrackDiffers)
{
    // The fourth character stands for track 4, so the 0 there suppresses it. Its 500 ticks are far
    // outside every tolerance.
    const std::string withoutTrack4 = "1110111111111111";
    Piece piece = MakePiece({
        {2, {Rest(1920)}},
        {3, {Rest(1920)}},
        {4, {Rest(500)}},
    });
    for (BalanceRule rule : {BalanceRule::MakeModifiedMidi, BalanceRule::CheckTracks}) {
        BalanceRun run = Check(piece, rule, withoutTrack4);
        EXPECT_TRUE(run.result.balanced);
        EXPECT_EQ(run.ui.trackColumn[4], "0");
        EXPECT_EQ(ListTicks(run, 4), 500);
    }
    // Under this rule the mask excuses nothing, and track 4 fails against 1920.
    EXPECT_FALSE(Check(piece, BalanceRule::MakeMidi, withoutTrack4).result.balanced);

    // The one tick on track 3 would be accepted by itself. It is track 4, with 500 against 1920,
    // that fails once any enabled track differs.
    piece.Item(3, 1).ticks = 1921;  // an enabled track now differs, within the tolerance
    BalanceRun run = Check(piece, BalanceRule::MakeModifiedMidi, withoutTrack4);
    EXPECT_FALSE(run.result.balanced);  // and the suppressed track is tested against the reference
    EXPECT_EQ(run.ui.LastMessage().text, "Tracks out of balance");
}

TEST(CheckBalance, SuppressingEveryTrackLeavesNoReference)
{
    const Piece piece = MakePiece({{2, {Rest(1920)}}, {3, {Rest(1000)}}});
    // With every total left out the reference stays 0, so even 1920 against 1000 passes.
    BalanceRun run = Check(piece, BalanceRule::MakeModifiedMidi, std::string(16, '0'));
    EXPECT_TRUE(run.result.balanced);
    EXPECT_EQ(run.result.balanceReference, 0);
    EXPECT_EQ(run.ui.trackColumn[2], "0");
}

TEST(CheckBalance, ATrackWithNothingLeftToAdjustIsNotCalledBalanced)
{
    // Negative rests (a negative adjustment) can leave a track with no length
    // that a correction could change in the right direction.
    const Piece piece = MakePiece({
        {2, {Rest(5)}},
        {3, {Rest(-1), Rest(-1)}},
    });
    // The totals 5 and -2 differ by 7, which is within the tolerance of 10, so the failure comes
    // from the correction and has its own message.
    BalanceRun run = Check(piece, BalanceRule::MakeModifiedMidi);
    EXPECT_FALSE(run.result.balanced);
    EXPECT_EQ(run.ui.LastMessage().text,
              "Track 3 cannot be corrected: it has no note or rest left to lengthen or shorten");
}

}  // namespace
}  // namespace sorvanta
