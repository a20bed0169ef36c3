// F6 in the bar field: the Revise Bar Numbers dialog and the revision.
#include "EntryFixture.h"
#include "entry/ReviseBarNumbersDialog.h"

namespace sorvanta::testing {
namespace {

using EntryReviseBarNumbers = EntryFixture;

namespace Revise = ReviseBarNumbersDialog;

// The form is built for a track of five items. The second field is a count in Bar No. mode and the
// last item in Offset mode: from item 2, a count of 4 just reaches item 5 and a count of 5 goes
// past it, while as a last item 5 is accepted.
TEST(ReviseBarNumbersDialog, OkRules)
{
    struct Case {
        const char* name;
        const char* mode;
        const char* from;
        const char* second;
        const char* value;
        // The field that the refusal must name, or nothing where OK accepts the form.
        std::optional<std::string> invalid;
    } cases[] = {
        {"bar no. ok", Revise::barNo, "2", "3", "7", std::nullopt},
        {"from 0", Revise::barNo, "0", "1", "7", Revise::fromItem},
        {"from past the items", Revise::barNo, "6", "1", "7", Revise::fromItem},
        {"from no number", Revise::barNo, "x", "1", "7", Revise::fromItem},
        {"count 0", Revise::barNo, "2", "0", "7", Revise::noItems},
        {"count past the items", Revise::barNo, "2", "5", "7", Revise::noItems},
        {"count to the last", Revise::barNo, "2", "4", "7", std::nullopt},
        {"bar too large", Revise::barNo, "2", "1", "10000", Revise::barNumber},
        {"bar no number", Revise::barNo, "2", "1", "", Revise::barNumber},
        {"offset ok", Revise::offset, "2", "5", "-9999", std::nullopt},
        {"to before from", Revise::offset, "3", "2", "1", Revise::noItems},
        {"to past the items", Revise::offset, "3", "6", "1", Revise::noItems},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogForm dialog = Revise::Form(5);
        // Reset puts the defaults in place, and the mode checked next is one of them. It has to
        // come before Set, or the typed values would be lost.
        dialog.Reset();
        EXPECT_EQ(dialog.Value(Revise::mode), Revise::barNo);
        dialog.Set(Revise::mode, c.mode);
        dialog.Set(Revise::fromItem, c.from);
        dialog.Set(Revise::noItems, c.second);
        dialog.Set(Revise::barNumber, c.value);
        const auto refusal = dialog.Ok();
        // One field is named even where several are wrong. From item 6 with a count of 1 lies
        // wholly past the fifth item, and the refusal names the From field.
        EXPECT_EQ(refusal ? std::optional(refusal->field) : std::nullopt, c.invalid);
        if (refusal) {
            EXPECT_FALSE(refusal->reason.empty()) << "the user is told why";
        }
    }
}

// Both modes share the same two fields, and only their labels change with the mode. A Reset must
// bring back the mode and the labels together.
TEST(ReviseBarNumbersDialog, LabelsFollowTheMode)
{
    DialogForm dialog = Revise::Form(3);
    dialog.Reset();
    EXPECT_EQ(dialog.Field(Revise::noItems).label, "No. of Items");
    EXPECT_EQ(dialog.Field(Revise::barNumber).label, "Bar Number");
    dialog.Set(Revise::mode, Revise::offset);
    EXPECT_EQ(dialog.Field(Revise::noItems).label, "To Item");
    EXPECT_EQ(dialog.Field(Revise::barNumber).label, "Offset");
    dialog.Reset();
    EXPECT_EQ(dialog.Field(Revise::noItems).label, "No. of Items") << "shown again: Bar No. once more";
    // The other three values are valid, so the missing mode alone causes the refusal. It is
    // reported at the From field, where the user can carry on.
    dialog.Set(Revise::mode, "");
    dialog.Set(Revise::fromItem, "1");
    dialog.Set(Revise::noItems, "1");
    dialog.Set(Revise::barNumber, "1");
    const auto refusal = dialog.Ok();
    ASSERT_TRUE(refusal.has_value()) << "no option selected: the dialog stays open";
    EXPECT_EQ(refusal->field, Revise::fromItem);
}

// Three items from item 2 are items 2, 3 and 4, so items 1 and 5 keep bars 1 and 3. The compiled
// items and the records on disk are both checked, since the revision has to change the two alike.
TEST_F(EntryReviseBarNumbers, BarNoSetsARunOfItems)
{
    GivenTrack(2, QuartersInBars({1, 1, 2, 2, 3}));
    EnterAt(2, 1);
    ui.scriptedDialogs = {{ui.Type(Revise::fromItem, "2"), ui.Type(Revise::noItems, "3"),
                           ui.Type(Revise::barNumber, "9"), ui.PressOk()}};
    Key(EntryKey::F6);
    ASSERT_EQ(ui.LastDialog().outcome, DialogOutcome::Ok) << "every field accepted";
    const int expected[] = {1, 9, 9, 9, 3};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(session.piece.Item(2, i).bar, expected[i - 1]) << i;
        EXPECT_EQ(Record(2, i).bar, std::to_string(expected[i - 1])) << i;
    }
    // The first item plus the count less one: 2 + 3 - 1 = 4.
    EXPECT_EQ(session.piece.currentItem[2], 4) << "the last item revised";
    EXPECT_EQ(Field(EntryField::Item), "4");
    EXPECT_EQ(Field(EntryField::Bar), "9");
    EXPECT_EQ(Focus(), EntryField::Bar);
    EXPECT_FALSE(entry->State().movingBack);
}

// Here the second number is the last item, so items 3 to 5 are shifted: 2 + 10 = 12 twice and 3 +
// 10 = 13.
TEST_F(EntryReviseBarNumbers, OffsetShiftsItemsFromTo)
{
    GivenTrack(2, QuartersInBars({1, 1, 2, 2, 3}));
    EnterAt(2, 1);
    ui.scriptedDialogs = {{ui.Type(Revise::mode, Revise::offset), ui.Type(Revise::fromItem, "3"),
                           ui.Type(Revise::noItems, "5"), ui.Type(Revise::barNumber, "10"), ui.PressOk()}};
    Key(EntryKey::F6);
    ASSERT_EQ(ui.LastDialog().outcome, DialogOutcome::Ok) << "every field accepted";
    const int expected[] = {1, 1, 12, 12, 13};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(session.piece.Item(2, i).bar, expected[i - 1]) << i;
        EXPECT_EQ(Record(2, i).bar, std::to_string(expected[i - 1])) << i;
    }
    EXPECT_EQ(session.piece.currentItem[2], 5);
}

// An offset of -1002 is within what the dialog takes, so OK closes it. Only the resulting bars
// show the problem: item 1 would get 1 - 1002 = -1001, which the message names.
TEST_F(EntryReviseBarNumbers, ABarThatWouldNotFitItsFieldChangesNothing)
{
    GivenTrack(2, QuartersInBars({1, 2, 3}));
    EnterAt(2, 1);
    ui.scriptedDialogs = {{ui.Type(Revise::mode, Revise::offset), ui.Type(Revise::fromItem, "1"),
                           ui.Type(Revise::noItems, "3"), ui.Type(Revise::barNumber, "-1002"), ui.PressOk()}};
    Key(EntryKey::F6);
    ASSERT_EQ(ui.LastDialog().outcome, DialogOutcome::Ok) << "every field accepted";
    EXPECT_EQ(ui.LastMessage().text, "Bar number -1001 Track 2 invalid");
    EXPECT_EQ(ui.LastMessage().title, "Validate Bar Numbers");
    // All three items are compared, in the file and in memory, so a revision that stopped halfway
    // would be noticed.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Record(2, i).bar, std::to_string(i));
        EXPECT_EQ(session.piece.Item(2, i).bar, i);
    }
}

// These values would pass the OK rules for a track of two items, so Cancel alone is what prevents
// the revision.
TEST_F(EntryReviseBarNumbers, CancelChangesNothing)
{
    GivenTrack(2, QuartersInBars({1, 2}));
    EnterAt(2, 1);
    // Compared with its earlier value instead of a fixed one, so the check does not depend on what
    // the set-up steps leave in the flag.
    const bool changedBefore = session.changedFlag;
    ui.scriptedDialogs = {{ui.Type(Revise::fromItem, "1"), ui.Type(Revise::noItems, "1"),
                           ui.Type(Revise::barNumber, "7"), ui.PressCancel()}};
    Key(EntryKey::F6);
    EXPECT_EQ(Record(2, 2).bar, "2");
    EXPECT_EQ(session.changedFlag, changedBefore);
    EXPECT_EQ(Field(EntryField::Item), "1");
}

}  // namespace
}  // namespace sorvanta::testing
