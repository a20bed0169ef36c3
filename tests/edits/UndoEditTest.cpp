// Every change the entry screen makes is one journalled edit: Undo puts the
// track file back byte for byte and the compiled items with it, Redo makes
// the change again, and a track changed by hand since is never overwritten.
#include <array>
#include <functional>

#include "edits/EditTransaction.h"
#include "edits/UndoEdit.h"
#include "entry/EntryFixture.h"
#include "entry/EntryTrack.h"
#include "entry/ItemCountDialog.h"
#include "storage/EditJournal.h"
#include "support/ScratchDirectory.h"

namespace sorvanta::testing {
namespace {

// Edits are made through the entry presenter's keys and dialogs, through EntryTrack or through an
// EditTransaction, then taken back and repeated with UndoLastEdit and RedoLastEdit. Snapshots of
// the track file mark the states that have to return. The history lives in the piece directory as
// well as in session.journal, so a test that wants a fresh history clears both, and one that
// checks the disk copy opens a second Session on the same directory.
class UndoEdit : public EntryFixture {
protected:
    std::vector<TrackRecord> Melody(int count)
    {
        static const char* names[] = {"C", "D", "E", "F", "G", "A", "B"};
        std::vector<TrackRecord> records;
        for (int i = 0; i < count; ++i) {
            // Four quarters go to a bar: i / 4 + 1 puts the first four items in bar 1 and the next
            // four in bar 2.
            records.push_back(Note(names[i % 7], "4", "q", std::to_string(i / 4 + 1)));
        }
        return records;
    }

    std::vector<CompiledItem> Compiled(int track)
    {
        std::vector<CompiledItem> items;
        for (int i = 1; i <= session.piece.itemCount[track]; ++i) {
            items.push_back(session.piece.Item(track, i));
        }
        return items;
    }

    std::string Bytes(int track) { return FileBytes(TrackPath(track)); }

    // The piece as another program (the command line) opens it, reading
    // the history from the piece directory.
    void OpenInAnotherSession(Session& other)
    {
        // The journal object is not handed over, as sharing it would hide whether the history can
        // be read from disk. Compiled items and counts are not copied either, so a test that
        // relies on a count in the other session sets it first.
        other.title = session.title;
        other.pieceDirectory = session.pieceDirectory;
        other.piece.header = session.piece.header;
        ASSERT_TRUE(AllocatePiece(other.piece).Ok());
    }
};

TEST_F(UndoEdit, EachKindOfChangeIsUndoneByteForByteAndRedone)
{
    struct Case {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"accept appended at the end",
         [this] {
             EnterAt(2, 9);
             TypeItem("3", "g", "4", "h", "80");
         }},
        {"accept over an existing item",
         [this] {
             EnterAt(2, 4);
             TypeItem("1", "b", "3", "e", "70");
         }},
        {"END in the middle",
         [this] {
             EnterAt(2, 5);
             TypeEnter("2");
             Type("END");
             Key(EntryKey::F12);
         }},
        {"insert items",
         [this] {
             EnterAt(2, 3);
             // The dialog runs inside Key, so its answers have to be queued before F11 is pressed.
             ui.scriptedDialogs = {{ui.Type(ItemCountDialog::countBox, "4"), ui.PressOk()}};
             Key(EntryKey::F11);
         }},
        {"delete items",
         [this] {
             EnterAt(2, 2);
             ui.scriptedDialogs = {{ui.Type(ItemCountDialog::countBox, "3"), ui.PressOk()}};
             Key(EntryKey::F10);
         }},
        {"revise bar numbers",
         [this] {
             auto track = EntryTrack::Open(session, ui, 2);
             // A failed ASSERT inside a lambda leaves just the lambda, and the test goes on; the
             // ASSERT_NE on the file bytes further down then stops a case that changed nothing.
             ASSERT_TRUE(track);
             BarRevision revision;
             revision.mode = ReviseMode::Offset;
             revision.first = 2;
             revision.second = 6;
             revision.value = 10;
             ASSERT_TRUE(track->Revise(revision));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture. The journal on disk and the one held by session are both
        // dropped and the presenter is rebuilt, so that Undo finds no edit but the one this case
        // makes.
        std::filesystem::remove_all(std::filesystem::path(session.pieceDirectory) / EditJournal::folderName);
        session.journal.reset();
        entry = std::make_unique<EntryPresenter>(session, ui, view);
        GivenTrack(2, Melody(8));
        const std::string before = Bytes(2);
        const auto compiledBefore = Compiled(2);

        c.change();
        const std::string after = Bytes(2);
        const auto compiledAfter = Compiled(2);
        ASSERT_NE(after, before);

        const UndoResult undone = UndoLastEdit(session, ui);
        ASSERT_EQ(undone.outcome, UndoOutcome::Done);
        EXPECT_EQ(Bytes(2), before);
        EXPECT_EQ(Compiled(2), compiledBefore);
        EXPECT_EQ(ui.status[1], "Undone: " + undone.description);

        ASSERT_EQ(RedoLastEdit(session, ui).outcome, UndoOutcome::Done);
        EXPECT_EQ(Bytes(2), after);
        EXPECT_EQ(session.piece.itemCount[2], static_cast<int>(compiledAfter.size()));
        EXPECT_EQ(RedoLastEdit(session, ui).outcome, UndoOutcome::NothingToDo);
    }
}

TEST_F(UndoEdit, ThreeItemsAndAnInsertAreUndoneOneEditAtATime)
{
    GivenTrack(2, Melody(2));
    const std::string start = Bytes(2);
    EnterAt(2, 3);
    std::vector<std::string> states{start};
    for (const char* note : {"e", "f", "g"}) {
        // Accepting an item moves on to the next place, so e, f and g become items 3, 4 and 5
        // without another EnterAt.
        TypeItem("1", note, "4", "q", "64");
        states.push_back(Bytes(2));
    }
    EnterAt(2, 2);
    ui.scriptedDialogs = {{ui.Type(ItemCountDialog::countBox, "1"), ui.PressOk()}};
    Key(EntryKey::F11);
    ASSERT_EQ(session.piece.itemCount[2], 6);

    // The state after the insert is not in the list, so the first Undo, which takes back the
    // insert, must match the last entry. Four Undos then lead back to start.
    for (auto state = states.rbegin(); state != states.rend(); ++state) {
        ASSERT_EQ(UndoLastEdit(session, ui).outcome, UndoOutcome::Done);
        EXPECT_EQ(Bytes(2), *state);
    }
    EXPECT_EQ(UndoLastEdit(session, ui).outcome, UndoOutcome::NothingToDo);
    EXPECT_EQ(ui.LastMessage().text, "There is nothing to undo.");
}

TEST_F(UndoEdit, ATrackChangedByHandIsNotOverwritten)
{
    GivenTrack(2, Melody(4));
    EnterAt(2, 5);
    TypeItem("2", "a", "4", "q", "64");
    std::string edited = Bytes(2);
    // The altered byte is in the first record and the file keeps its length, while the edit added
    // item 5. Neither the file size nor a look at the edited item alone would reveal the change.
    edited.replace(0, 1, "D");
    WriteBytes(TrackPath(2), edited);

    const UndoResult refused = UndoLastEdit(session, ui);
    EXPECT_EQ(refused.outcome, UndoOutcome::Refused);
    EXPECT_EQ(refused.track, 2);
    EXPECT_EQ(ui.LastMessage().title, "Undo");
    EXPECT_EQ(ui.LastMessage().text, "Track 2 has changed since \"Accept Item\", so it cannot be undone.");
    EXPECT_EQ(Bytes(2), edited);
}

TEST_F(UndoEdit, ANewEditEndsWhatCouldBeRedone)
{
    GivenTrack(2, Melody(4));
    EnterAt(2, 5);
    TypeItem("2", "a", "4", "q", "64");
    ASSERT_EQ(UndoLastEdit(session, ui).outcome, UndoOutcome::Done);
    EnterAt(2, 5);
    TypeItem("2", "b", "4", "q", "64");
    const std::string after = Bytes(2);
    EXPECT_EQ(RedoLastEdit(session, ui).outcome, UndoOutcome::NothingToDo);
    EXPECT_EQ(Bytes(2), after);
}

// The marks that void the undone edits are not synced: should one be lost,
// the new edit's entry still tells that they were given up.
TEST_F(UndoEdit, AnEditGivenUpStaysGivenUpWhenItsMarkIsLost)
{
    GivenTrack(2, Melody(4));
    EnterAt(2, 5);
    TypeItem("2", "a", "4", "q", "64");
    // Two edits are undone below, so the new one gives up both; just the second of them then loses
    // its mark.
    TypeItem("2", "a", "5", "q", "64");
    ASSERT_EQ(UndoLastEdit(session, ui).outcome, UndoOutcome::Done);
    ASSERT_EQ(UndoLastEdit(session, ui).outcome, UndoOutcome::Done);
    EnterAt(2, 5);
    TypeItem("2", "b", "4", "q", "64");
    const std::string after = Bytes(2);
    // The second edit's block as if its void mark never reached the disk.
    const std::filesystem::path blocks = std::filesystem::path(session.pieceDirectory) / ".journal" / "ahead";
    std::string journal = FileBytes(blocks);
    // The second block begins at byte 4096, and its state letter follows a first line of 16 bytes.
    // Checking the layout here makes sure that the byte overwritten next is that letter: X for
    // given up, turned back into U for undone.
    ASSERT_EQ(journal.substr(4096, 18), "SORVANTA EDIT 3\nX\n");
    journal[4096 + 16] = 'U';
    WriteBytes(blocks, journal);

    Session other;
    OpenInAnotherSession(other);
    EXPECT_EQ(RedoLastEdit(other, ui).outcome, UndoOutcome::NothingToDo);
    EXPECT_EQ(Bytes(2), after);
    // The new edit itself must still work from the altered journal, so it is undone and redone
    // once.
    ASSERT_EQ(UndoLastEdit(other, ui).outcome, UndoOutcome::Done);
    ASSERT_EQ(RedoLastEdit(other, ui).outcome, UndoOutcome::Done);
    EXPECT_EQ(Bytes(2), after);
}

// The journal keeps older entries than the history on disk; another
// session, reading them all, still offers the last twenty.
TEST_F(UndoEdit, TheLastTwentyEditsCanBeUndone)
{
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "in another session" : "in the same session");
        std::filesystem::remove_all(std::filesystem::path(session.pieceDirectory) / EditJournal::folderName);
        session.journal.reset();
        entry = std::make_unique<EntryPresenter>(session, ui, view);
        GivenTrack(2, Melody(1));
        EnterAt(2, 2);
        for (int i = 0; i < 25; ++i) {
            TypeItem("1", "c", "4", "q", "64");
        }
        ASSERT_EQ(session.piece.itemCount[2], 26);
        Session other;
        if (reopened) {
            OpenInAnotherSession(other);
            // OpenInAnotherSession leaves the count unset; without 26 here, twenty Undos could not
            // end at 6.
            other.piece.itemCount[2] = 26;
        }
        Session& undoing = reopened ? other : session;
        int undone = 0;
        while (UndoLastEdit(undoing, ui).outcome == UndoOutcome::Done) {
            ++undone;
        }
        // One item and 25 edits make 26; twenty Undos leave 6, with the five oldest edits still in
        // place.
        EXPECT_EQ(undone, EditJournal::historyLength);
        EXPECT_EQ(undoing.piece.itemCount[2], 6);
    }
}

TEST_F(UndoEdit, AnEditThatCreatedATrackFileRemovesItWhenUndone)
{
    ASSERT_FALSE(std::filesystem::exists(TrackPath(5)));
    {
        EditTransaction edit(session, ui, "Copy");
        // At position 1, no items are replaced by three: a plain insert into a track that has no
        // file yet.
        edit.Splice(5, 1, 0, Melody(3));
        ASSERT_TRUE(edit.Commit());
    }
    EXPECT_EQ(session.piece.itemCount[5], 3);
    ASSERT_EQ(UndoLastEdit(session, ui).outcome, UndoOutcome::Done);
    EXPECT_FALSE(std::filesystem::exists(TrackPath(5)));
    EXPECT_EQ(session.piece.itemCount[5], 0);
    ASSERT_EQ(RedoLastEdit(session, ui).outcome, UndoOutcome::Done);
    EXPECT_EQ(session.piece.itemCount[5], 3);
}

TEST_F(UndoEdit, TheHistoryIsReadAgainFromThePieceDirectory)
{
    GivenTrack(2, Melody(4));
    const std::string before = Bytes(2);
    EnterAt(2, 5);
    TypeItem("2", "a", "4", "q", "64");

    // Another program (the command line) undoes it through a session of its own.
    Session other;
    OpenInAnotherSession(other);
    ASSERT_EQ(UndoLastEdit(other, ui).outcome, UndoOutcome::Done);
    EXPECT_EQ(Bytes(2), before);
    // The window sees it: Redo takes it up.
    ASSERT_EQ(RedoLastEdit(session, ui).outcome, UndoOutcome::Done);
    // This session's count was still 5, as the Undo ran on the other session's piece. Redo must
    // leave it at 5 rather than add one more.
    EXPECT_EQ(session.piece.itemCount[2], 5);
}

TEST_F(UndoEdit, APassageEditThatShortensATrackLeavesNothingAfterItsEnd)
{
    GivenTrack(2, Melody(8));
    const std::string before = Bytes(2);
    {
        EditTransaction edit(session, ui, "Reverse Staccato");
        // From item 3, four items are replaced by one: 8 - 4 + 1 = 5. A record takes 27 bytes, so
        // with the end marker the file must be 6 * 27 = 162 bytes long, the marker starting at
        // byte 135.
        edit.Splice(2, 3, 4, std::array{Note("E", "4", "h", "1")});
        ASSERT_TRUE(edit.Commit(CompiledUpdate::RecompileTracks));
    }
    EXPECT_EQ(session.piece.itemCount[2], 5);
    EXPECT_EQ(Bytes(2).size(), 6u * 27) << "five items and the end marker, no old records after it";
    EXPECT_EQ(Bytes(2).substr(5 * 27, 3), "END");
    ASSERT_EQ(UndoLastEdit(session, ui).outcome, UndoOutcome::Done);
    EXPECT_EQ(Bytes(2), before);
    ASSERT_EQ(RedoLastEdit(session, ui).outcome, UndoOutcome::Done);
    // Redo has to shorten the file again, after Undo had brought back its full length.
    EXPECT_EQ(Bytes(2).size(), 6u * 27);
}

}  // namespace
}  // namespace sorvanta::testing
