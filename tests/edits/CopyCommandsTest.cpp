// The copy commands as one edit each: what reaches the track files, and
// Undo putting every file back byte for byte.
#include <map>

#include "edits/CopyItems.h"
#include "edits/CopySection.h"
#include "edits/UndoEdit.h"
#include "edits/VerticalCopy.h"
#include "support/PassageFixture.h"

namespace sorvanta::testing {
namespace {

class CopyCommands : public PassageFixture {
protected:
    // Every file of the piece directory with its bytes; the hidden journal
    // folder is no part of the piece.
    std::map<std::string, std::string> PieceFiles() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(session.pieceDirectory)) {
            if (entry.is_regular_file()) {
                files[entry.path().filename().string()] = FileBytes(entry.path());
            }
        }
        return files;
    }

    // Runs an edit that must change the piece, then checks that Undo puts
    // back every file and every compiled item as they were.
    template <typename Edit>
    void ExpectUndoRestores(Edit edit)
    {
        const auto before = PieceFiles();
        const Piece compiled = session.piece;
        edit();
        ASSERT_NE(PieceFiles(), before) << "the edit changed nothing";
        const UndoResult undone = UndoLastEdit(session, ui);
        EXPECT_EQ(undone.outcome, UndoOutcome::Done);
        EXPECT_EQ(PieceFiles(), before);
        EXPECT_EQ(session.piece.itemCount, compiled.itemCount);
        for (int t = 1; t <= compiled.TrackCount(); ++t) {
            for (int i = 1; i <= compiled.itemCount[t]; ++i) {
                EXPECT_EQ(session.piece.Item(t, i), compiled.Item(t, i)) << "track " << t << " item " << i;
            }
        }
    }

    CopySectionParams Section(const std::string& tracks, int fromBar, int toBar, CopyMode mode, int atBar = 0)
    {
        CopySectionParams params;
        params.trackSelection = tracks;
        params.passage.rangeFrom = fromBar;
        params.passage.rangeTo = toBar;
        params.mode = mode;
        params.atBar = atBar;
        return params;
    }
};

TEST_F(CopyCommands, CopySectionWritesTheTrackRecompilesItAndUndoTakesItBack)
{
    GivenTrack(2, QuartersInBars({1, 1, 2, 2}));
    GivenTrack(3, QuartersInBars({1, 2}, "h"));
    for (const CopyMode mode : {CopyMode::Add, CopyMode::Insert, CopyMode::Replace}) {
        SCOPED_TRACE(static_cast<int>(mode));
        CopySectionParams params = Section(Tracks({2, 3}), 1, 1, mode, 2);
        params.transposition = {7, 0};
        ExpectUndoRestores([&] { EXPECT_TRUE(CopySection(session, ui, params)); });
    }
    // The copy as it stays: G4 and A4 after bar 2 of track 2, compiled.
    ASSERT_TRUE(CopySection(session, ui, Section(Tracks({2}), 1, 1, CopyMode::Add)));
    EXPECT_EQ(Items(2).size(), 6u);
    EXPECT_EQ(session.piece.itemCount[2], 6);
    EXPECT_EQ(session.piece.Item(2, 5).key, 60);
    EXPECT_EQ(ui.status[2], "Select a menu item");
    EXPECT_FALSE(ui.busy);
}

TEST_F(CopyCommands, VerticalCopyToATrackWithoutAFileIsUndoneByRemovingIt)
{
    GivenTrack(2, QuartersInBars({1, 1, 2, 2}));
    GivenTrack(4, QuartersInBars({1}));
    VerticalCopyParams params;
    params.sourceTrack = 2;
    params.copy = Section(Tracks({4, 5}), 1, 2, CopyMode::Add);
    ExpectUndoRestores([&] { EXPECT_TRUE(VerticalCopy(session, ui, params)); });
    EXPECT_FALSE(std::filesystem::exists(Paths().TrackFile(5)));
}

TEST_F(CopyCommands, CopyItemsIsOneEditTooAndAnswersHowManyItCopied)
{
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
    const std::string other = FileBytes(scratch.Path() / "OTHER.PCR" / "OTHER02");
    CopySectionParams params = Section(Tracks({2}), 1, 2, CopyMode::Add);
    params.sourceTitle = "OTHER";
    ExpectUndoRestores([&] { EXPECT_TRUE(CopySection(session, ui, params)); });
    EXPECT_EQ(FileBytes(scratch.Path() / "OTHER.PCR" / "OTHER02"), other);

    params.sourceTitle = "NOPE";
    EXPECT_FALSE(CopySection(session, ui, params));
    EXPECT_EQ(ui.LastMessage().text, "File  NOPEdoes not exist");
    EXPECT_EQ(ui.LastMessage().title, "Validate File Name");
}

}  // namespace
}  // namespace sorvanta::testing
