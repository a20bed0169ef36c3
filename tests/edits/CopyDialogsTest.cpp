// The two copy dialogs and Balance Tracks' dialog: what they show, what OK
// refuses, and what an accepted dialog asks for.
#include "edits/CopyByBarDialog.h"
#include "edits/CopyByItemDialog.h"
#include "edits/PassageCommands.h"
#include "edits/PassagePanelForm.h"
#include "ports/DialogForm.h"
#include "support/PassageFixture.h"

namespace sorvanta::testing {
namespace {

using UI = FakeUserInterface;
using CopyDialogs = PassageFixture;

// Shows that opening values and typed values are kept apart. The fake dialog records each box as
// it stood on opening, then plays the script, while the form itself goes on holding what was
// typed.
TEST_F(CopyDialogs, CopyByBarShowsItsDefaultsAndReadsBackWhatWasTyped)
{
    DialogForm form = CopyByBarDialog::Form(CopyByBarDialog::horizontalCaption, session, ui);
    ui.scriptedDialogs = {{UI::Type("txtFromBar", "2"), UI::Type("txtToBar", "3"), UI::Type("cboPitch", "7"),
                           UI::Type("cboOctave", "8"), UI::Type("fraDestination", "optInsert"),
                           UI::Type("txtAtBar", "5"), UI::Type("txtOffset", "4"), UI::PressOk()}};
    ASSERT_EQ(ui.RunDialog(form), DialogOutcome::Ok);
    const auto& shown = ui.LastDialog();
    EXPECT_EQ(shown.title, "Horizontal Copy by Bar");
    EXPECT_EQ(shown.shownValues.at("txtTitle"), "PIECE");
    EXPECT_EQ(shown.shownValues.at("txtBeatValue"), "q");
    EXPECT_EQ(shown.shownValues.at("txtOffset"), "0");
    EXPECT_EQ(shown.shownValues.at("fraDestination"), "optAdd");
    EXPECT_EQ(shown.shownValues.at("cboPitch"), "0");
    // Params reads the form after OK has closed the dialog, so it sees the typed offset of 4 where
    // the record of the opening still says 0.
    const CopySectionParams params = CopyByBarDialog::Params(form);
    EXPECT_EQ(params.passage.rangeFrom, 2);
    EXPECT_EQ(params.passage.rangeTo, 3);
    // The beat boxes were not typed into, and their default comes through as 0 beats.
    EXPECT_EQ(params.passage.numberOfBeats, 0);
    // The box values are not both used as they stand: pitch 7 reads back as 7, but octave entry 8
    // reads back as a shift of -1.
    EXPECT_EQ(params.transposition, (Transposition{7, -1}));
    EXPECT_EQ(params.mode, CopyMode::Insert);
    EXPECT_EQ(params.atBar, 5);
    EXPECT_EQ(params.barOffset, 4);
}

// Each case starts from a fresh form, so only the boxes it types differ from the defaults, and
// exactly one box must be named as refused however many were typed.
TEST_F(CopyDialogs, CopyByBarRefusesTheFirstBadBox)
{
    struct Case {
        const char* name;
        UI::DialogScript typed;
        const char* refused;
        // An empty string here means that the refusal leaves no message text behind; the box alone
        // tells the user where to look.
        const char* message;
    };
    // Boxes that pass are typed too, so that the check under test is the first to fail. From bar 1
    // to bar 1 is a valid range, for instance, which leaves the offset of -1 as the one thing to
    // refuse. The unknown title is typed in lower case and reported in upper case.
    const Case cases[] = {
        {"to bar below from bar", {UI::Type("txtFromBar", "4"), UI::Type("txtToBar", "3")}, "txtToBar", ""},
        {"from bar not a number", {UI::Type("txtFromBar", "x"), UI::Type("txtToBar", "3")}, "txtFromBar", ""},
        {"beat boxes that are not both 0 or both not 0",
         {UI::Type("txtFromBar", "1"), UI::Type("txtToBar", "1"), UI::Type("txtStartingBeat", "0"),
          UI::Type("txtNoBeats", "2")},
         "txtNoBeats", ""},
        {"a beat value that is no letter",
         {UI::Type("txtFromBar", "1"), UI::Type("txtToBar", "1"), UI::Type("txtStartingBeat", "1"),
          UI::Type("txtNoBeats", "2"), UI::Type("txtBeatValue", "qq")},
         "txtBeatValue", ""},
        {"no placement chosen", {UI::Type("txtFromBar", "1"), UI::Type("txtToBar", "1"), UI::Type("fraDestination", "")},
         "fraDestination", "No option selected"},
        {"insert without an at bar",
         {UI::Type("txtFromBar", "1"), UI::Type("txtToBar", "1"), UI::Type("fraDestination", "optInsert")}, "txtAtBar",
         ""},
        {"a negative offset", {UI::Type("txtFromBar", "1"), UI::Type("txtToBar", "1"), UI::Type("txtOffset", "-1")},
         "txtOffset", ""},
        {"a title that names no piece", {UI::Type("txtTitle", "nope"), UI::Type("txtFromBar", "1"), UI::Type("txtToBar", "1")},
         "txtTitle", "File  NOPEdoes not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, "No option selected" from the case with no placement would still be the
        // last message in the next case, which expects none.
        ui.messages.clear();
        DialogForm form = CopyByBarDialog::Form(CopyByBarDialog::verticalCaption, session, ui);
        UI::DialogScript script = c.typed;
        script.push_back(UI::PressOk());
        ui.scriptedDialogs = {script};
        // A refused OK leaves the dialog open. The script has nothing after it, so the run ends as
        // Cancelled.
        EXPECT_EQ(ui.RunDialog(form), DialogOutcome::Cancelled);
        ASSERT_EQ(ui.LastDialog().refusals.size(), 1u);
        EXPECT_EQ(ui.LastDialog().refusals[0].field, c.refused);
        EXPECT_EQ(ui.LastMessage().text, c.message);
    }
}

// The same form behaves differently by position: track 3 has two items, so position 3 lies just
// past the end and position 1 lies inside the track.
TEST_F(CopyDialogs, CopyByItemFollowsThePositionAndTheBarNumberBox)
{
    GivenTrack(2, QuartersInBars({1, 1, 2, 2}));
    GivenTrack(3, QuartersInBars({1, 1}));

    // Past the last item: Add chosen, and the only placement allowed.
    DialogForm form = CopyByItemDialog::Form(session, 3, 3, ui);
    // Items 2 to 4 exist in track 2, which has four, so the source passes and the placement is the
    // one thing left to refuse.
    ui.scriptedDialogs = {{UI::Type("fraAtCurrent", "optInsert"), UI::Type("txtFromTrack", "2"),
                           UI::Type("txtFromItem", "2"), UI::Type("txtNoItems", "3"), UI::Tick("chkBarNos"),
                           UI::PressOk()}};
    EXPECT_EQ(ui.RunDialog(form), DialogOutcome::Cancelled);
    // A copy, because the variable is given the second dialog's record further down.
    auto shown = ui.LastDialog();
    EXPECT_EQ(shown.title, "Copy by Item");
    EXPECT_EQ(shown.shownValues.at("txtFromTrack"), "3");
    EXPECT_EQ(shown.shownValues.at("fraAtCurrent"), "optAdd");
    // This is the state on opening, with Copy Bar Numbers not ticked. The form is asked again
    // below, after the tick, and by then the box is enabled.
    EXPECT_FALSE(shown.shownEnabled.at("txtOffset"));
    ASSERT_EQ(shown.refusals.size(), 1u);
    EXPECT_EQ(shown.refusals[0].field, "fraAtCurrent") << shown.refusals[0].reason;
    EXPECT_EQ(form.Value("txtOffset"), "0") << "ticking Copy Bar Numbers puts 0 in the offset";
    EXPECT_TRUE(form.Field("txtOffset").enabled);

    // Inside the track: no placement chosen, Add refused, items checked.
    form = CopyByItemDialog::Form(session, 3, 1, ui);
    // Three tries at OK. At the first both the item count and the placement are wrong, yet only
    // the count is refused, so the items are checked before the placement. With the count at 2,
    // items 3 and 4 fit and the placement is refused next. Replace then lets the third OK through.
    ui.scriptedDialogs = {{UI::Type("fraAtCurrent", "optAdd"), UI::Type("txtFromTrack", "2"),
                           UI::Type("txtFromItem", "3"), UI::Type("txtNoItems", "3"), UI::PressOk(),
                           UI::Type("txtNoItems", "2"), UI::PressOk(), UI::Type("fraAtCurrent", "optReplace"),
                           UI::PressOk()}};
    ASSERT_EQ(ui.RunDialog(form), DialogOutcome::Ok);
    shown = ui.LastDialog();
    EXPECT_EQ(shown.shownValues.at("fraAtCurrent"), "");
    ASSERT_EQ(shown.refusals.size(), 2u);
    EXPECT_EQ(shown.refusals[0].field, "txtNoItems") << "items 3 to 5 of a track of 4";
    EXPECT_EQ(shown.refusals[1].field, "fraAtCurrent") << "Add inside the track is cleared";
    const CopyItemsParams params = CopyByItemDialog::Params(form, 3, 1);
    EXPECT_EQ(params.sourceTrack, 2);
    EXPECT_EQ(params.fromItem, 3);
    EXPECT_EQ(params.count, 2);
    EXPECT_EQ(params.mode, CopyMode::Replace);
    // The tick made in the first dialog belonged to the form that was replaced, so it does not
    // carry over.
    EXPECT_FALSE(params.copyBarNumbers);
}

// Drives the form directly instead of through a script, so that the focus request can be read
// after each single change.
TEST_F(CopyDialogs, CopyByItemMovesTheFocusWhereTheNextTypingGoes)
{
    GivenTrack(3, QuartersInBars({1, 1}));
    DialogForm form = CopyByItemDialog::Form(session, 3, 1, ui);
    form.Reset();
    EXPECT_EQ(form.focusRequest, "") << "showing the dialog leaves the focus in its first box";

    form.SetChecked("chkBarNos", true);
    EXPECT_EQ(form.focusRequest, "txtOffset");
    // A request stays on the form until it is cleared. Left in place, txtOffset would still be
    // there after the box is unticked and the next check would fail.
    form.focusRequest.clear();
    form.SetChecked("chkBarNos", false);
    EXPECT_EQ(form.focusRequest, "") << "clearing the box keeps the focus on it";

    // Inside the track: Add is cleared where it was chosen, Insert stands.
    form.Set("fraAtCurrent", "optAdd");
    EXPECT_EQ(form.focusRequest, "");
    form.Set("fraAtCurrent", "optInsert");
    EXPECT_EQ(form.focusRequest, "txtFromTitle");

    // Past the last item only Add stands.
    form = CopyByItemDialog::Form(session, 3, 3, ui);
    form.Reset();
    form.Set("fraAtCurrent", "optReplace");
    EXPECT_EQ(form.focusRequest, "");
    EXPECT_EQ(form.Value("fraAtCurrent"), "");
    form.Set("fraAtCurrent", "optAdd");
    EXPECT_EQ(form.focusRequest, "txtFromTitle");
}

// Plays one dialog through a refused OK and an accepted one, then checks the totals the command
// leaves in the track columns.
TEST_F(CopyDialogs, BalanceTracksRunsItsPanelOverTheEnabledTracks)
{
    GivenTrack(2, QuartersInBars({1, 2, 2}));
    GivenTrack(3, QuartersInBars({1, 2}, "h"));
    // From 1 and To 2 are typed once, while Item is selected, and stay in their boxes when the
    // selection changes to Bar. The second OK therefore reads them as bars 1 to 2.
    ui.scriptedDialogs = {{UI::Type(PassagePanelForm::select, PassagePanelForm::byItem), UI::Type("txtFrom", "1"),
                           UI::Type("txtTo", "2"), UI::PressOk(), UI::Type(PassagePanelForm::select, PassagePanelForm::byBar),
                           UI::Type("txtStartingBeat", "1"), UI::PressOk()}};
    BalanceTracksCommand(session, ui);
    const auto& shown = ui.LastDialog();
    EXPECT_EQ(shown.objectName, "frmBalance");
    EXPECT_EQ(shown.title, "Balance Tracks");
    EXPECT_EQ(shown.shownValues.at("txtNoRepeats"), "1");
    ASSERT_EQ(shown.refusals.size(), 1u);
    EXPECT_EQ(shown.refusals[0].field, PassagePanelForm::select);
    // The first message is looked at, since the command may add others once it runs.
    EXPECT_EQ(ui.messages.front().text, "Selection by Item can only be for one track");
    // Bar 2 with only a starting beat: the beat boxes are left alone.
    EXPECT_EQ(ui.trackColumn[2], "1440");
    EXPECT_EQ(ui.trackColumn[3], "1920");
    EXPECT_EQ(ui.status[1], "Checking from bar 1 to bar 2");
}

}  // namespace
}  // namespace sorvanta::testing
