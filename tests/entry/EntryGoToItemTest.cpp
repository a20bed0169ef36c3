/*
 * Checks jumping straight to a track and item, both from menu mode and in the middle of typing.
 * The fixture's SetUp gives track 2 four items and track 3 three, and the tests count on those
 * lengths when they pick positions. The jump goes through the presenter, after which the tests
 * compare the view's fields, the session's current items and the records read back from disk.
 */
#include <gtest/gtest.h>

#include "EntryFixture.h"

namespace sorvanta::testing {
namespace {

class EntryGoToItem : public EntryFixture {
protected:
    void SetUp() override
    {
        // The base must run first: it makes the piece directory and allocates the piece that
        // GivenTrack writes to and compiles.
        EntryFixture::SetUp();
        GivenTrack(2, QuartersInBars({1, 1, 2, 2}));
        GivenTrack(3, {Note("C", "3", "h", "1"), Note("G", "2", "h", "1"), Note("E", "3", "w", "2")});
    }
};

TEST_F(EntryGoToItem, FromMenuModeOpensTheItemForEditing)
{
    ASSERT_FALSE(entry->State().entryMode);
    ASSERT_TRUE(entry->GoToItem(3, 2));
    EXPECT_TRUE(entry->State().entryMode);
    EXPECT_FALSE(view.menusEnabled);
    EXPECT_EQ(Field(EntryField::Tempo), "60");
    EXPECT_EQ(Field(EntryField::Track), "3");
    EXPECT_EQ(Field(EntryField::Item), "2");
    EXPECT_EQ(Field(EntryField::Bar), "1");
    EXPECT_EQ(Field(EntryField::Note), "G");
    EXPECT_EQ(Field(EntryField::Octave), "2");
    EXPECT_EQ(Focus(), EntryField::Bar);
    EXPECT_EQ(session.currentTrack, 3);
    EXPECT_EQ(session.piece.currentItem[3], 2);
    // The other tracks stand after their last item, as Add/Edit/Scan Notes leaves them.
    EXPECT_EQ(session.piece.currentItem[2], 5);

    // Accepting there rewrites that item.
    Key(EntryKey::Enter);
    TypeEnter("A");
    Key(EntryKey::F12);
    EXPECT_EQ(Record(3, 2).noteName, "A");
    EXPECT_EQ(RecordCount(3), 4) << "three items and the end marker";
}

TEST_F(EntryGoToItem, WhileTypingLeavesTheFieldUncheckedAndMovesTrack)
{
    EnterAt(2);
    TypeEnter("9");
    Type("not a note");  // left unchecked: the user chose to go elsewhere
    ASSERT_TRUE(entry->GoToItem(3, 3));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Field(EntryField::Track), "3");
    EXPECT_EQ(Field(EntryField::Note), "E");
    EXPECT_EQ(Field(EntryField::Bar), "2");
    EXPECT_EQ(Focus(), EntryField::Bar);
    EXPECT_EQ(RecordCount(2), 5) << "nothing was accepted on track 2";
}

TEST_F(EntryGoToItem, ThePositionAfterTheLastItemIsOpenForANewOne)
{
    // Four items put the open position at 5. The end marker stored there is not shown as a note
    // name.
    ASSERT_TRUE(entry->GoToItem(2, 5));
    EXPECT_EQ(Field(EntryField::Item), "5");
    EXPECT_EQ(Field(EntryField::Note), "");
    EXPECT_EQ(Focus(), EntryField::Bar);
}

TEST_F(EntryGoToItem, RefusesWhatIsNotOnTheTrackOrWithoutAPiece)
{
    // 5 is the last position of a track with four items, so 6 is refused; 17 is past the sixteen
    // tracks.
    EXPECT_FALSE(entry->GoToItem(2, 6));
    EXPECT_FALSE(entry->GoToItem(17, 1));
    EXPECT_FALSE(entry->GoToItem(2, 0));
    EXPECT_FALSE(entry->State().entryMode);
    // Item 1 exists, so only the closed piece can cause this refusal.
    session.fileOpenFlag = false;
    EXPECT_FALSE(entry->GoToItem(2, 1));
}

}  // namespace
}  // namespace sorvanta::testing
