// The dialogs of Edit Dynamics, Randomize a Passage, Revise Parameters and
// the two tempo-series commands: what each refuses (the focus going to the
// box), how the boxes follow their check boxes and what is typed, what they
// keep between showings, and what an accepted dialog asks for.
#include <functional>

#include "edits/DynamicsDialog.h"
#include "edits/ParametersDialog.h"
#include "edits/RandomDialog.h"
#include "edits/TempoRestsDialog.h"
#include "edits/TempoSeriesDialog.h"
#include "ports/DialogForm.h"
#include "support/PassageFixture.h"

namespace sorvanta::testing {
namespace {

using UI = FakeUserInterface;

// Gives the tests one short builder for each of the five forms and a way to drive them. Dynamics,
// TempoRests and TempoSeries are built from the same kept, so what a Keep call stores there shows
// in a form built later. Random and Parameters are built without it, so nothing is carried over
// between their forms here.
class ValueDialogs : public PassageFixture {
protected:
    // Googletest makes a new fixture object for each test, so the kept boxes start afresh with
    // every test and last no longer than it.
    KeptBoxes kept;
    std::string oneTrack = Tracks({2});
    std::string twoTracks = Tracks({2, 3});

    DialogForm Dynamics(const std::string& tracks) { return DynamicsDialog::Form(tracks, kept, ui); }
    // The form opens with Track showing 3 and refuses a track above 16, in line with the two
    // numbers passed here.
    DialogForm Random() { return RandomDialog::Form(16, 3, ui); }
    DialogForm Parameters() { return ParametersDialog::Form(oneTrack, ui); }
    DialogForm TempoRests() { return TempoRestsDialog::Form(kept); }
    DialogForm TempoSeries() { return TempoSeriesDialog::Form(kept, ui); }

    // Shows the form with the script typed, then OK.
    DialogOutcome Run(DialogForm& form, UI::DialogScript typed)
    {
        // The script came in by value, so adding OK leaves the caller's list as it was. Nothing
        // follows OK, so when the form refuses it there is no further step to play and the run is
        // expected to end as Cancelled.
        typed.push_back(UI::PressOk());
        // Assigning, not appending, drops whatever an earlier run left, so the dialog finds just
        // this one script.
        ui.scriptedDialogs = {typed};
        return ui.RunDialog(form);
    }
};

TEST_F(ValueDialogs, OkRefusesTheFirstBadBoxAndPutsTheFocusThere)
{
    struct Case {
        const char* name;
        // A builder and not a ready form, so the loop makes a new one for each row and nothing
        // typed for one row reaches the next.
        std::function<DialogForm()> form;
        UI::DialogScript typed;
        const char* refused;
        const char* reason;
    };
    auto dynamics = [this] { return Dynamics(oneTrack); };
    auto random = [this] { return Random(); };
    auto parameters = [this] { return Parameters(); };
    auto rests = [this] { return TempoRests(); };
    auto series = [this] { return TempoSeries(); };
    // A good range, bars 1 to 4, so that a refusal comes from the box the row is about and not
    // from the passage. The rests rows type their own range because their boxes are txtFromBar and
    // txtToBar.
    const UI::DialogScript bars = {UI::Type("txtFrom", "1"), UI::Type("txtTo", "4")};
    // Copies the range and appends the row's own steps, so the bars are typed first; bars itself
    // is const and serves the next row unchanged.
    auto with = [&](UI::DialogScript more) {
        UI::DialogScript script = bars;
        script.insert(script.end(), more.begin(), more.end());
        return script;
    };
    // The ceiling on Upper Limit follows the chosen mode: 200 is refused under optDynamics, which
    // stops at 127, while optAdjustment runs to 999 and refuses 1000. Equal limits, 61 and 61, are
    // refused too, since Lower must be below Upper. The seed 4294967296 is 2 to the power of 32,
    // one past the largest unsigned 32-bit value. Reasons are compared word for word, so a new
    // wording in a dialog has to be made here as well.
    const Case cases[] = {
        {"dynamics: a From Value of 0", dynamics, with({UI::Type("txtFromValue", "0"), UI::Type("txtToValue", "90")}),
         "txtFromValue", "From Value must be a number from 1 to 127."},
        {"dynamics: a To Value above 127", dynamics,
         with({UI::Type("txtFromValue", "40"), UI::Type("txtToValue", "128")}), "txtToValue",
         "To Value must be a number from 1 to 127."},
        {"dynamics: a percentage that is no number", dynamics,
         with({UI::Tick("chkPercent"), UI::Type("txtPercent", "ten")}), "txtPercent", "Percent must be a number."},
        {"dynamics: one beat box of two", dynamics,
         with({UI::Type("txtStartingBeat", "2"), UI::Type("txtFromValue", "40"), UI::Type("txtToValue", "90")}),
         "txtNoBeats", "No. of Beats must be a number."},
        {"random: track 17", random,
         with({UI::Type("txtTrack", "17"), UI::Type("fraMode", "optDynamics"), UI::Type("txtLower", "1"),
               UI::Type("txtUpper", "9")}),
         "txtTrack", "Track must be a number from 1 to 16."},
        {"random: neither Dynamics nor Tempo", random, with({UI::Type("txtLower", "1"), UI::Type("txtUpper", "9")}),
         "fraMode", "Choose Dynamics or Tempo."},
        {"random: Lower not below Upper", random,
         with({UI::Type("fraMode", "optDynamics"), UI::Type("txtLower", "61"), UI::Type("txtUpper", "61")}),
         "txtLower", "Lower Limit must be less than Upper Limit."},
        {"random: a velocity above 127", random,
         with({UI::Type("fraMode", "optDynamics"), UI::Type("txtLower", "60"), UI::Type("txtUpper", "200")}),
         "txtUpper", "Upper Limit must be a number from 1 to 127."},
        {"random: a speed above 999", random,
         with({UI::Type("fraMode", "optAdjustment"), UI::Type("txtLower", "60"), UI::Type("txtUpper", "1000")}),
         "txtUpper", "Upper Limit must be a number from 1 to 999."},
        {"random: a Lower Limit of 0", random,
         with({UI::Type("fraMode", "optDynamics"), UI::Type("txtLower", "0"), UI::Type("txtUpper", "9")}), "txtLower",
         "Lower Limit must be a number from 1 to 127."},
        {"random: a seed past 32 bits", random,
         with({UI::Type("fraMode", "optDynamics"), UI::Type("txtLower", "1"), UI::Type("txtUpper", "9"),
               UI::Type("txtSeed", "4294967296")}),
         "txtSeed", "Seed must be blank or a whole number from 0 to 4294967295."},
        {"parameters: a note that is none", parameters, with({UI::Tick("chkNote"), UI::Type("txtNote", "H")}),
         "txtNote", "Note must be a note name such as C, F# or Bb, or R."},
        {"parameters: octave 9", parameters, with({UI::Tick("chkOctave"), UI::Type("txtOctave", "9")}), "txtOctave",
         "Octave must be a number from 0 to 8."},
        {"parameters: a dot after a digit", parameters,
         with({UI::Tick("chkDuration"), UI::Type("txtDuration", "q3.")}), "txtDuration",
         "Duration must be a note value such as q, h., e3 or hq."},
        {"parameters: a first letter that is no note value", parameters,
         with({UI::Tick("chkDuration"), UI::Type("txtDuration", "a")}), "txtDuration",
         "Duration must be a note value such as q, h., e3 or hq."},
        {"rests: From Bar after To Bar", rests, {UI::Type("txtFromBar", "8"), UI::Type("txtToBar", "5")}, "txtFromBar",
         "From Bar and To Bar must be numbers, From Bar not above To Bar."},
        {"rests: a double dot", rests,
         {UI::Type("txtFromBar", "5"), UI::Type("txtToBar", "8"), UI::Type("txtRestValue", "q..")}, "txtRestValue",
         "Rest Value must be a note-value letter, dotted (q.) or with a tuplet number (e3)."},
        {"rests: no rest a bar", rests,
         {UI::Type("txtFromBar", "5"), UI::Type("txtToBar", "8"), UI::Type("txtRestsPerBar", "0")}, "txtRestsPerBar",
         "# Rests per Bar must be a number from 1 to 32766."},
        {"series: a speed of 1000", series, with({UI::Type("txtFromValue", "60"), UI::Type("txtToValue", "1000")}),
         "txtToValue", "To Value must be a number from 0 to 999."},
        {"series: no From Value", series, with({UI::Type("txtToValue", "90")}), "txtFromValue",
         "From Value must be a number from 0 to 999."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogForm form = c.form();
        EXPECT_EQ(Run(form, c.typed), DialogOutcome::Cancelled);
        // An ASSERT, since the lines after it index refusals[0]. A count of 1 also rules out a
        // second refusal for the same OK.
        ASSERT_EQ(ui.LastDialog().refusals.size(), 1u);
        EXPECT_EQ(ui.LastDialog().refusals[0].field, c.refused);
        EXPECT_EQ(ui.LastDialog().refusals[0].reason, c.reason);
    }
    // One check after the loop covers every row, because the messages are not cleared between
    // rows. The streamed text is evaluated only on failure, so LastMessage is not called when the
    // list is empty.
    EXPECT_TRUE(ui.messages.empty()) << "refusals are silent: " << ui.LastMessage().text;
}

// The typed numbers are within their limits, so the refusal comes from pairing By Item with two
// tracks. Unlike the refusals above it is told in a message, and the form is still not accepted.
TEST_F(ValueDialogs, ByItemOnTwoTracksShowsTheOneTrackMessage)
{
    DialogForm form = Dynamics(twoTracks);
    EXPECT_EQ(Run(form, {UI::Type("fraSelect", "optByItem"), UI::Type("txtFrom", "1"), UI::Type("txtTo", "4"),
                         UI::Type("txtFromValue", "40"), UI::Type("txtToValue", "90")}),
              DialogOutcome::Cancelled);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.LastMessage().text, "Selection by Item can only be for one track");
    EXPECT_EQ(ui.LastMessage().title, "Selection by Item");
    EXPECT_EQ(ui.LastMessage().icon, MessageIcon::Information);
}

// Percent and the ramp exclude each other. Ticking chkPercent empties both ramp boxes and asks for
// the focus in txtPercent. It is clearing the check box, not typing a ramp value, that empties
// txtPercent here and sends the focus to txtFromValue.
TEST_F(ValueDialogs, PercentEmptiesTheRampBoxesAndTheRampBoxesEmptyPercent)
{
    // The loop variable is a copy, because the elements of a braced list are const and the form
    // has to be changed. Both dialogs use the same box names, so one body serves them.
    for (DialogForm form : {Dynamics(oneTrack), TempoSeries()}) {
        SCOPED_TRACE(form.objectName);
        // The form is driven directly and not through RunDialog, so the test itself puts it in its
        // opening state.
        form.Reset();
        form.Set("txtFromValue", "40");
        form.Set("txtToValue", "90");
        form.SetChecked("chkPercent", true);
        EXPECT_EQ(form.Value("txtFromValue"), "");
        EXPECT_EQ(form.Value("txtToValue"), "");
        EXPECT_EQ(form.focusRequest, "txtPercent");
        // Emptied so that the request read after the untick can only be the one the untick made.
        form.focusRequest.clear();
        form.Set("txtPercent", "10");
        form.SetChecked("chkPercent", false);
        EXPECT_EQ(form.Value("txtPercent"), "");
        EXPECT_EQ(form.focusRequest, "txtFromValue");
    }
}

TEST_F(ValueDialogs, TheBoxesFollowWhatIsTyped)
{
    // Tempo lives on track 1.
    DialogForm random = Random();
    random.Reset();
    EXPECT_EQ(random.Value("txtTrack"), "3") << "the current track";
    // Choosing index 1 picks the tempo mode, and the track box goes from 3 to 1 without being
    // typed in.
    random.Choose("fraMode", 1);
    EXPECT_EQ(random.Value("txtTrack"), "1");

    // Note names in capitals but a flat's "b"; note values in lower case;
    // ticking a replacement puts the focus in its box, clearing it empties it.
    DialogForm parameters = Parameters();
    parameters.Reset();
    parameters.SetChecked("chkNote", true);
    EXPECT_EQ(parameters.focusRequest, "txtNote");
    // The list's type is deduced from the first entry, which names std::pair, and the others
    // convert to it. The entry bb shows that the rule goes by position: its first b is the note
    // and becomes B, its second is the flat and stays small.
    for (const auto& [typed, shown] : {std::pair{"e", "E"}, {"eb", "Eb"}, {"bb", "Bb"}, {"f#", "F#"}, {"r", "R"}}) {
        parameters.Set("txtNote", typed);
        EXPECT_EQ(parameters.Value("txtNote"), shown) << typed;
    }
    parameters.SetChecked("chkNote", false);
    EXPECT_EQ(parameters.Value("txtNote"), "");
    parameters.SetChecked("chkDuration", true);
    // The letter changes case and the dot is kept; in the rests form below, the tuplet number of
    // E3 is kept in the same way.
    parameters.Set("txtDuration", "Q.");
    EXPECT_EQ(parameters.Value("txtDuration"), "q.");

    DialogForm rests = TempoRests();
    rests.Reset();
    rests.Set("txtRestValue", "E3");
    EXPECT_EQ(rests.Value("txtRestValue"), "e3");
}

// Keeping takes two steps: an accepted form is handed to Keep, which stores its boxes in kept, and
// a form built afterwards reads them back. Run does not call Keep, so each part of the test must
// do so before it builds its second form.
TEST_F(ValueDialogs, TheValueBoxesAreKeptAndThePassageStartsAfresh)
{
    DialogForm first = Dynamics(oneTrack);
    ASSERT_EQ(Run(first, {UI::Type("txtFrom", "5"), UI::Type("txtTo", "8"), UI::Type("txtNoRepeats", "2"),
                          UI::Type("txtFromValue", "40"), UI::Type("txtToValue", "100")}),
              DialogOutcome::Ok);
    DynamicsDialog::Keep(first, kept);
    DialogForm again = Dynamics(oneTrack);
    // Nothing is typed in this run. The dialog is opened just so that its opening values are
    // recorded in shownValues, and then cancelled.
    ui.scriptedDialogs = {{UI::PressCancel()}};
    (void)ui.RunDialog(again);
    const auto& shown = ui.LastDialog().shownValues;
    EXPECT_EQ(shown.at("txtFromValue"), "40");
    EXPECT_EQ(shown.at("txtToValue"), "100");
    // From was typed as 5 and the repeats as 2, yet they come back blank and as 1, so they are not
    // taken from the first form.
    EXPECT_EQ(shown.at("txtFrom"), "");
    EXPECT_EQ(shown.at("txtNoRepeats"), "1");
    EXPECT_EQ(shown.at("fraSelect"), "optByBar");

    DialogForm rests = TempoRests();
    ASSERT_EQ(Run(rests, {UI::Type("txtFromBar", "5"), UI::Type("txtToBar", "8"), UI::Type("txtRestValue", "e"),
                          UI::Type("txtRestsPerBar", "8")}),
              DialogOutcome::Ok);
    TempoRestsDialog::Keep(rests, kept);
    DialogForm restsAgain = TempoRests();
    ui.scriptedDialogs = {{UI::PressCancel()}};
    (void)ui.RunDialog(restsAgain);
    // The range starts blank, while the rest value and the count per bar come back as e and 8.
    EXPECT_EQ(ui.LastDialog().shownValues.at("txtFromBar"), "");
    EXPECT_EQ(ui.LastDialog().shownValues.at("txtRestValue"), "e");
    EXPECT_EQ(ui.LastDialog().shownValues.at("txtRestsPerBar"), "8");

    // Percent is kept with its state; Insert Tempo Items is never.
    DialogForm series = TempoSeries();
    // chkControl is ticked here so that finding it unticked later proves it was not carried over;
    // left alone, it would look the same either way.
    ASSERT_EQ(Run(series, {UI::Type("txtFrom", "5"), UI::Type("txtTo", "8"), UI::Tick("chkControl"),
                           UI::Tick("chkPercent"), UI::Type("txtPercent", "-10")}),
              DialogOutcome::Ok);
    TempoSeriesDialog::Keep(series, kept);
    DialogForm seriesAgain = TempoSeries();
    ui.scriptedDialogs = {{UI::PressCancel()}};
    (void)ui.RunDialog(seriesAgain);
    EXPECT_EQ(ui.LastDialog().shownValues.at("chkControl"), UncheckedValue);
    EXPECT_EQ(ui.LastDialog().shownValues.at("chkPercent"), CheckedValue);
    EXPECT_EQ(ui.LastDialog().shownValues.at("txtPercent"), "-10");
}

// Each part reads the request with Params from a form whose OK was accepted. The ASSERT on the
// outcome comes first, so Params is not called on a refused form.
TEST_F(ValueDialogs, AcceptedDialogsAskForWhatWasTyped)
{
    DialogForm dynamics = Dynamics(oneTrack);
    ASSERT_EQ(Run(dynamics, {UI::Type("txtFrom", "1"), UI::Type("txtTo", "4"), UI::Tick("chkPercent"),
                             UI::Type("txtPercent", "-10.4")}),
              DialogOutcome::Ok);
    const EditDynamicsParams ramp = DynamicsDialog::Params(dynamics);
    EXPECT_EQ(ramp.passage.rangeTo, 4);
    // The typed -10.4 becomes -10. Rounding down would have given -11.
    EXPECT_EQ(ramp.percent, -10);

    DialogForm random = Random();
    // 60 and 61 are the closest whole limits that pass, as Lower must be below Upper. Track 4 is
    // typed over the 3 that the box opens with.
    ASSERT_EQ(Run(random, {UI::Type("txtTrack", "4"), UI::Type("txtFrom", "2"), UI::Type("txtTo", "3"),
                           UI::Type("fraMode", "optDynamics"), UI::Type("txtLower", "60"), UI::Type("txtUpper", "61"),
                           UI::Type("txtSeed", " 1234 ")}),
              DialogOutcome::Ok);
    const RandomizeParams scattered = RandomDialog::Params(random);
    EXPECT_EQ(scattered.track, 4);
    EXPECT_EQ(scattered.mode, RandomMode::Dynamics);
    EXPECT_EQ(scattered.lower, 60);
    EXPECT_EQ(scattered.upper, 61);
    // The blanks typed around the number are ignored.
    EXPECT_EQ(scattered.seed, 1234u);

    DialogForm parameters = Parameters();
    // From and To may name the same bar, which makes a passage of one bar.
    ASSERT_EQ(Run(parameters, {UI::Type("txtFrom", "1"), UI::Type("txtTo", "1"), UI::Tick("chkOctave"),
                               UI::Type("txtOctave", "3"), UI::Tick("chkDuration"), UI::Type("txtDuration", "hq")}),
              DialogOutcome::Ok);
    const ReviseParametersParams revised = ParametersDialog::Params(parameters);
    // A replacement left unticked is an empty optional and not an empty string, which asks for the
    // notes' own value to stay.
    EXPECT_EQ(revised.noteName, std::nullopt) << "Note left unticked";
    EXPECT_EQ(revised.octave, "3");
    EXPECT_EQ(revised.noteValue, "hq");

    DialogForm series = TempoSeries();
    ASSERT_EQ(Run(series, {UI::Type("txtFrom", "5"), UI::Type("txtTo", "8"), UI::Tick("chkControl"),
                           UI::Type("txtFromValue", "60"), UI::Type("txtToValue", "90")}),
              DialogOutcome::Ok);
    const TempoSeriesParams tempos = TempoSeriesDialog::Params(series);
    EXPECT_TRUE(tempos.insertTempoItems);
    // Without a percentage the request is a ramp, here from 60 to 90.
    EXPECT_EQ(tempos.percent, std::nullopt);
    EXPECT_EQ(tempos.fromValue, 60);
    EXPECT_EQ(tempos.toValue, 90);
}

}  // namespace
}  // namespace sorvanta::testing
