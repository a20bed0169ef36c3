// The copy commands as one edit each: what reaches the track files, and
// Undo putting every file back byte for byte.
#include "edits/CopyItems.h"
#include "edits/CopySection.h"
#include "edits/VerticalCopy.h"
#include "support/EditFixture.h"
#include "support/SectionCopy.h"

namespace sorvanta::testing {
namespace {

using CopyCommands = EditFixture;

TEST_F(CopyCommands, CopySectionWritesTheTrackRecompilesItAndUndoTakesItBack)
{
    GivenTrack(2, QuartersInBars({1, 1, 2, 2}));
    GivenTrack(3, QuartersInBars({1, 2}, "h"));
    // One pair of tracks serves the three modes, because undoing a copy leaves the next mode the
    // same starting point.
    for (const CopyMode mode : {CopyMode::Add, CopyMode::Insert, CopyMode::Replace}) {
        SCOPED_TRACE(static_cast<int>(mode));
        CopySectionParams params = SectionOf(Tracks({2, 3}), 1, 1, mode, 2);
        params.transposition = {7, 0};
        ExpectUndoRestores([&] { EXPECT_TRUE(CopySection(session, ui, params)); });
    }
    // The copy as it stays: G4 and A4 after bar 2 of track 2, compiled.
    ASSERT_TRUE(CopySection(session, ui, SectionOf(Tracks({2}), 1, 1, CopyMode::Add)));
    // Four quarters and the two items of bar 1 make six, so item 5 is the first copied one. The
    // records and the compiled count must agree, which shows that the track was recompiled after
    // being written.
    EXPECT_EQ(Items(2).size(), 6u);
    EXPECT_EQ(session.piece.itemCount[2], 6);
    EXPECT_EQ(session.piece.Item(2, 5).key, 60);
    EXPECT_EQ(ui.status[2], "Select a menu item");
    EXPECT_FALSE(ui.busy);
}

TEST_F(CopyCommands, VerticalCopyToATrackWithoutAFileIsUndoneByRemovingIt)
{
    // Track 4 has a file and track 5 has none, so one copy has to extend a file and create
    // another. Undo must then remove the created file, because leaving it behind empty would not
    // restore the earlier state.
    GivenTrack(2, QuartersInBars({1, 1, 2, 2}));
    GivenTrack(4, QuartersInBars({1}));
    VerticalCopyParams params;
    params.sourceTrack = 2;
    params.copy = SectionOf(Tracks({4, 5}), 1, 2, CopyMode::Add);
    ExpectUndoRestores([&] { EXPECT_TRUE(VerticalCopy(session, ui, params)); });
    EXPECT_FALSE(std::filesystem::exists(Paths().TrackFile(5)));
}

TEST_F(CopyCommands, CopyItemsIsOneEditTooAndAnswersHowManyItCopied)
{
    // Items 1 to 3 of track 2 go in at position 2 of track 3, which would then hold five items.
    // The command answers with the number of items copied, not with the new length.
    GivenTrack(2, QuartersInBars({1, 1, 2, 2}));
    GivenTrack(3, QuartersInBars({1, 1}));
    CopyItemsParams params;
    params.track = 3;
    params.position = 2;
    params.sourceTrack = 2;
    params.fromItem = 1;
    params.count = 3;
    params.mode = CopyMode::Insert;
    ExpectUndoRestores([&] { EXPECT_EQ(CopyItems(session, ui, params), 3); });
}

TEST_F(CopyCommands, CopyingFromAnotherPieceReadsItAndChangesOnlyThisOne)
{
    GivenTrack(2, {Typed("A", "3", "h", 1), Typed("B", "3", "h", 2)}, "OTHER");
    GivenTrack(2, QuartersInBars({1}));
    // Read before the copy, so the comparison below shows that the source piece was not written
    // to.
    const std::string other = FileBytes(scratch.Path() / "OTHER.PCR" / "OTHER02");
    CopySectionParams params = SectionOf(Tracks({2}), 1, 2, CopyMode::Add);
    params.sourceTitle = "OTHER";
    ExpectUndoRestores([&] { EXPECT_TRUE(CopySection(session, ui, params)); });
    EXPECT_EQ(FileBytes(scratch.Path() / "OTHER.PCR" / "OTHER02"), other);

    // A title with no piece behind it must make the command fail with a message. The params are
    // otherwise those that have just worked, so the title is the sole reason for the refusal.
    params.sourceTitle = "NOPE";
    EXPECT_FALSE(CopySection(session, ui, params));
    EXPECT_EQ(ui.LastMessage().text, "File  NOPEdoes not exist");
    EXPECT_EQ(ui.LastMessage().title, "Validate File Name");
}

}  // namespace
}  // namespace sorvanta::testing
