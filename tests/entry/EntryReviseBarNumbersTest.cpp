// F6 in the bar field: the Revise Bar Numbers dialog and the revision.
#include "EntryFixture.h"

namespace sorvanta::testing {
namespace {

using EntryReviseBarNumbers = EntryFixture;

TEST(ReviseBarNumbersDialog, OkRules)
{
    using Control = ReviseBarNumbersDialog::Control;
    struct Case {
        const char* name;
        ReviseMode mode;
        const char* from;
        const char* second;
        const char* value;
        std::optional<Control> invalid;
    } cases[] = {
        {"bar no. ok", ReviseMode::BarNumber, "2", "3", "7", std::nullopt},
        {"from 0", ReviseMode::BarNumber, "0", "1", "7", Control::FromItem},
        {"from past the items", ReviseMode::BarNumber, "6", "1", "7", Control::FromItem},
        {"from no number", ReviseMode::BarNumber, "x", "1", "7", Control::FromItem},
        {"count 0", ReviseMode::BarNumber, "2", "0", "7", Control::NoItems},
        {"count past the items", ReviseMode::BarNumber, "2", "5", "7", Control::NoItems},
        {"count to the last", ReviseMode::BarNumber, "2", "4", "7", std::nullopt},
        {"bar too large", ReviseMode::BarNumber, "2", "1", "10000", Control::BarNumber},
        {"bar no number", ReviseMode::BarNumber, "2", "1", "", Control::BarNumber},
        {"offset ok", ReviseMode::Offset, "2", "5", "-9999", std::nullopt},
        {"to before from", ReviseMode::Offset, "3", "2", "1", Control::NoItems},
        {"to past the items", ReviseMode::Offset, "3", "6", "1", Control::NoItems},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string dialogStatus = "stale";
        ReviseBarNumbersDialog dialog(dialogStatus);
        dialog.Load(5);
        EXPECT_EQ(dialog.Mode(), ReviseMode::BarNumber);
        EXPECT_EQ(dialogStatus, "");
        dialog.SetMode(c.mode);
        dialog.fromItem = c.from;
        dialog.noItems = c.second;
        dialog.barNumber = c.value;
        EXPECT_EQ(dialog.Ok(), c.invalid);
        EXPECT_EQ(dialogStatus, c.invalid ? "" : "okay");
    }
}

TEST(ReviseBarNumbersDialog, LabelsFollowTheMode)
{
    std::string dialogStatus;
    ReviseBarNumbersDialog dialog(dialogStatus);
    dialog.Load(3);
    EXPECT_EQ(dialog.NoItemsLabel(), "No. of Items");
    EXPECT_EQ(dialog.BarNumberLabel(), "Bar Number");
    dialog.SetMode(ReviseMode::Offset);
    EXPECT_EQ(dialog.NoItemsLabel(), "To Item");
    EXPECT_EQ(dialog.BarNumberLabel(), "Offset");
    dialog.ClearMode();
    EXPECT_TRUE(dialog.Ok().has_value()) << "no option selected: the dialog stays open";
}

TEST_F(EntryReviseBarNumbers, BarNoSetsARunOfItems)
{
    GivenTrack(2, QuartersInBars({1, 1, 2, 2, 3}));
    EnterAt(2, 1);
    view.onReviseBarNumbers = [](ReviseBarNumbersDialog& dialog) {
        dialog.fromItem = "2";
        dialog.noItems = "3";
        dialog.barNumber = "9";
        ASSERT_FALSE(dialog.Ok());
    };
    Key(EntryKey::F6);
    const int expected[] = {1, 9, 9, 9, 3};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(session.piece.Item(2, i).bar, expected[i - 1]) << i;
        EXPECT_EQ(Record(2, i).bar, std::to_string(expected[i - 1])) << i;
    }
    EXPECT_EQ(session.piece.currentItem[2], 4) << "the last item revised";
    EXPECT_EQ(Field(EntryField::Item), "4");
    EXPECT_EQ(Field(EntryField::Bar), "9");
    EXPECT_EQ(Focus(), EntryField::Bar);
    EXPECT_FALSE(entry->State().movingBack);
}

TEST_F(EntryReviseBarNumbers, OffsetShiftsItemsFromTo)
{
    GivenTrack(2, QuartersInBars({1, 1, 2, 2, 3}));
    EnterAt(2, 1);
    view.onReviseBarNumbers = [](ReviseBarNumbersDialog& dialog) {
        dialog.SetMode(ReviseMode::Offset);
        dialog.fromItem = "3";
        dialog.noItems = "5";
        dialog.barNumber = "10";
        ASSERT_FALSE(dialog.Ok());
    };
    Key(EntryKey::F6);
    const int expected[] = {1, 1, 12, 12, 13};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(session.piece.Item(2, i).bar, expected[i - 1]) << i;
        EXPECT_EQ(Record(2, i).bar, std::to_string(expected[i - 1])) << i;
    }
    EXPECT_EQ(session.piece.currentItem[2], 5);
}

TEST_F(EntryReviseBarNumbers, ABarThatWouldNotFitItsFieldChangesNothing)
{
    GivenTrack(2, QuartersInBars({1, 2, 3}));
    EnterAt(2, 1);
    view.onReviseBarNumbers = [](ReviseBarNumbersDialog& dialog) {
        dialog.SetMode(ReviseMode::Offset);
        dialog.fromItem = "1";
        dialog.noItems = "3";
        dialog.barNumber = "-1002";
        ASSERT_FALSE(dialog.Ok());
    };
    Key(EntryKey::F6);
    EXPECT_EQ(ui.LastMessage().text, "Bar number -1001 Track 2 invalid");
    EXPECT_EQ(ui.LastMessage().title, "Validate Bar Numbers");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Record(2, i).bar, std::to_string(i));
        EXPECT_EQ(session.piece.Item(2, i).bar, i);
    }
}

TEST_F(EntryReviseBarNumbers, CancelChangesNothing)
{
    GivenTrack(2, QuartersInBars({1, 2}));
    EnterAt(2, 1);
    const bool changedBefore = session.changedFlag;
    view.onReviseBarNumbers = [](ReviseBarNumbersDialog& dialog) { dialog.Cancel(); };
    Key(EntryKey::F6);
    EXPECT_EQ(Record(2, 2).bar, "2");
    EXPECT_EQ(session.changedFlag, changedBefore);
    EXPECT_EQ(Field(EntryField::Item), "1");
}

}  // namespace
}  // namespace sorvanta::testing
