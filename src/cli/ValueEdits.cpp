// Edit Dynamics, Randomize a Passage, Revise Parameters and the two
// tempo-series edits, for scripts: each dialog filled from the options as
// typed into its boxes, then the window's own operation.
#include <iostream>

#include "cli/CliCommand.h"
#include "cli/CliEdit.h"
#include "cli/CliUserInterface.h"
#include "cli/PieceSession.h"
#include "commands/Session.h"
#include "edits/DynamicsDialog.h"
#include "edits/ParametersDialog.h"
#include "edits/RandomDialog.h"
#include "edits/TempoRestsDialog.h"
#include "edits/TempoSeriesDialog.h"
#include "model/FormOptions.h"
#include "model/Piece.h"
#include "ports/DialogForm.h"

namespace sorvanta::cli {
namespace {

// Builds an option that takes a value; it may be left out unless the last argument is true.
CliOption Value(std::string name, std::string valueName, std::string help, bool required = false)
{
    return {std::move(name), 0, OptionValue::Required, std::move(valueName), std::move(help), required};
}

// Builds an option that is either present or absent. No required argument is passed on, so that
// field keeps its default.
CliOption Flag(std::string name, std::string help) { return {std::move(name), 0, OptionValue::None, "", std::move(help)}; }

// These names are looked up again in Answers::Panel, so an option added here has no effect until
// it is listed there too.
std::vector<CliOption> PanelOptions()
{
    return {
        Flag("by-item", "the passage is items From to To of the one track (else bars)"),
        Value("from", "N", "From: the first bar (or item)"),
        Value("to", "N", "To: the last bar (or item)"),
        Value("repeat", "K", "Repeat Number: which occurrence of the bars, 1 to 4 (default 1)"),
        Value("starting-beat", "B", "Starting Beat of a beat window inside the bars"),
        Value("beats", "C", "No. of Beats of the window"),
        Value("beat-value", "L", "Beat Value: a note-value letter of xwhqestzy (default q)"),
    };
}

// Joins two option lists, keeping their order. Both are taken by value, so the elements can be
// moved. For "dynamics", the tracks option and the 7 panel options make 8, and the second call
// adds 3 more to give 11.
std::vector<CliOption> With(std::vector<CliOption> options, std::vector<CliOption> more)
{
    for (CliOption& option : more) {
        options.push_back(std::move(option));
    }
    return options;
}

// The answers of a dialog, in the form's option names.
class Answers {
public:
    explicit Answers(const CliArguments& args) : args(args) {}

    // The passage panel's boxes.
    Answers& Panel()
    {
        // The passage is a choice on the form, so the flag is translated into that choice's value.
        // Without the flag no passage answer is given.
        if (args.Has("by-item")) {
            given.push_back({"passage", "by-item"});
        }
        // Option and box share one name here, which is why it is passed twice.
        for (const char* box : {"from", "to", "repeat", "starting-beat", "beats", "beat-value"}) {
            Typed(box, box);
        }
        return *this;
    }
    // --option VALUE typed into the box the form calls formName.
    Answers& Typed(const char* option, const char* formName)
    {
        // An option left out adds nothing, so the form receives no answer for that box.
        if (const auto value = args.Value(option)) {
            given.push_back({formName, *value});
        }
        return *this;
    }
    // --option VALUE ticks the check box `check` and types VALUE into its box.
    Answers& TickedWith(const char* option, const char* check, const char* box)
    {
        // One option becomes two answers: --percent -10 ticks percent, then types -10 into
        // percent-value. The tick carries no text, hence the nullopt.
        if (const auto value = args.Value(option)) {
            given.push_back({check, std::nullopt});
            given.push_back({box, *value});
        }
        return *this;
    }
    // --option ticks the check box.
    Answers& Ticked(const char* option, const char* check)
    {
        if (args.Has(option)) {
            given.push_back({check, std::nullopt});
        }
        return *this;
    }
    // Moves the answers out and leaves the list empty, so it is called once, after the last box
    // has been added.
    std::vector<GivenOption> Take() { return std::move(given); }

private:
    // Held by reference, so an Balance of lifetimes applies: the arguments have to outlive this
    // object, as they do in the run functions below.
    const CliArguments& args;
    std::vector<GivenOption> given;
};

// What the status line said once the edit ended (a clamp, the seed used).
int ReportStatus(const CliUserInterface& ui)
{
    // An empty status prints nothing, not even a blank line.
    if (const std::string said = ui.Status(1); !said.empty()) {
        std::cout << said << "\n";
    }
    return ExitOk;
}

// Builds the form itself, fills it through RunForm and passes the resulting parameters to the
// edit, the pattern that the other run functions here follow as well. The tracks come first
// because the form is built from the selection.
int RunDynamics(Session& session, CliUserInterface& ui, const CliArguments& args)
{
    namespace dialog = DynamicsDialog;
    const auto tracks = TracksOption(session, args, dialog::caption);
    if (!tracks) {
        return ExitFailure;
    }
    // Has to be set before the form is built and the parameters are completed, since both read it
    // from the session.
    session.trackSelection = *tracks;
    DialogForm form = dialog::Form(session.trackSelection, session.keptBoxes, ui);
    Answers answers(args);
    answers.Panel().TickedWith("percent", "percent", "percent-value").Typed("from-value", "from-value").Typed("to-value", "to-value");
    // A value from RunForm is the exit status to end with, so a form that could not be completed
    // never reaches the edit.
    if (const auto failed = RunForm(form, answers.Take(), ui)) {
        return *failed;
    }
    EditDynamicsParams params = dialog::Params(form);
    // The tracks were not among the answers typed into the form, so they are carried over from the
    // session.
    params.trackSelection = session.trackSelection;
    (void)EditDynamics(session, ui, params);
    return ReportStatus(ui);
}

// Here --tracks is typed into a box of the form like any other answer, so the session's track
// selection is not changed. The form gets the number of tracks and the current track instead.
int RunRandomize(Session& session, CliUserInterface& ui, const CliArguments& args)
{
    DialogForm form = RandomDialog::Form(session.piece.TrackCount(), session.currentTrack, ui);
    Answers answers(args);
    answers.Typed("tracks", "tracks").Panel().Typed("mode", "mode").Typed("lower", "lower").Typed("upper", "upper");
    // The seed is optional: when it is left out, no answer is given for its box.
    answers.Typed("seed", "seed");
    if (const auto failed = RunForm(form, answers.Take(), ui)) {
        return *failed;
    }
    (void)RandomizePassage(session, ui, RandomDialog::Params(form));
    return ReportStatus(ui);
}

// Follows the same steps as RunDynamics: choose the tracks, build the form from them, fill it,
// then run the edit with the selection added to the parameters.
int RunReviseParameters(Session& session, CliUserInterface& ui, const CliArguments& args)
{
    namespace dialog = ParametersDialog;
    const auto tracks = TracksOption(session, args, dialog::caption);
    if (!tracks) {
        return ExitFailure;
    }
    session.trackSelection = *tracks;
    DialogForm form = dialog::Form(session.trackSelection, ui);
    Answers answers(args);
    // The three pairs are independent. --octave 5 alone ticks octave and types 5 into
    // octave-value, while note and duration receive no answer and stay as the form has them.
    answers.Panel()
        .TickedWith("note", "note", "note-name")
        .TickedWith("octave", "octave", "octave-value")
        .TickedWith("duration", "duration", "duration-value");
    if (const auto failed = RunForm(form, answers.Take(), ui)) {
        return *failed;
    }
    ReviseParametersParams params = dialog::Params(form);
    params.trackSelection = session.trackSelection;
    (void)ReviseParameters(session, ui, params);
    return ReportStatus(ui);
}

// Has neither a track choice nor the passage panel; the range comes from from-bar and to-bar
// alone.
int RunTempoRests(Session& session, CliUserInterface& ui, const CliArguments& args)
{
    DialogForm form = TempoRestsDialog::Form(session.keptBoxes);
    Answers answers(args);
    // The three options named here and rests-per-bar below keep their names on the form, so each
    // is passed as both option and box.
    answers.Typed("from-bar", "from-bar").Typed("to-bar", "to-bar").Typed("rest-value", "rest-value");
    answers.Typed("rests-per-bar", "rests-per-bar");
    if (const auto failed = RunForm(form, answers.Take(), ui)) {
        return *failed;
    }
    (void)SetUpTempoRests(session, ui, TempoRestsDialog::Params(form));
    return ReportStatus(ui);
}

// Selects no tracks, because this edit works on track 1; the passage comes from the panel alone.
int RunTempoSeries(Session& session, CliUserInterface& ui, const CliArguments& args)
{
    DialogForm form = TempoSeriesDialog::Form(session.keptBoxes, ui);
    Answers answers(args);
    // insert is only ticked, while percent is ticked and also has a value to type.
    answers.Panel().Ticked("insert", "insert").TickedWith("percent", "percent", "percent-value");
    answers.Typed("from-value", "from-value").Typed("to-value", "to-value");
    if (const auto failed = RunForm(form, answers.Take(), ui)) {
        return *failed;
    }
    (void)SetUpTempoSeries(session, ui, TempoSeriesDialog::Params(form));
    return ReportStatus(ui);
}

}  // namespace

// Ties each edit's name and help to its options and run function. An option name here has to equal
// the first argument of the Typed, Ticked or TickedWith call that reads it; the later arguments
// follow the form's own names.
std::vector<CliEdit> ValueEdits()
{
    // Shared by "dynamics" and "revise-parameters". "randomize" declares its own, because it takes
    // a single track and may go without one.
    const CliOption tracks = Value("tracks", "LIST", "the tracks edited: 2,3 or all (frmTrackSel's choice)", true);
    // Shared by "dynamics" and "tempo-series", which both read it through TickedWith.
    const CliOption percent = Value("percent", "P", "tick Percent: change every value by P percent (-10 slower or softer)");
    return {
        {"dynamics",
         "Edit Dynamics: a straight ramp of velocities over the notes of a passage (--from-value, --to-value), "
         "or every velocity changed by a percentage (--percent).",
         With(With({tracks}, PanelOptions()),
              {percent, Value("from-value", "N", "From Value: the first note's velocity, 1 to 127"),
               Value("to-value", "N", "To Value: the last note's velocity, 1 to 127")}),
         RunDynamics},
        {"randomize",
         "Randomize a Passage: each note's velocity (--mode dynamics) or each TEMPO item's speed (--mode tempo) "
         "drawn between two limits; the seed used is printed, and --seed gives the same values again.",
         With(With({Value("tracks", "N", "Track: the one track (tempo works on track 1)")}, PanelOptions()),
              {Value("mode", "MODE", "dynamics or tempo", true),
               Value("lower", "N", "Lower Limit, from 1", true),
               Value("upper", "N", "Upper Limit, at most 127 (dynamics) or 999 (tempo)", true),
               Value("seed", "N", "Seed: 0 to 4294967295 (default: a fresh one, printed)")}),
         RunRandomize},
        {"revise-parameters",
         "Revise Parameters: the note name, octave and/or note value of every item of a passage; rests keep "
         "their name and octave.",
         With(With({tracks}, PanelOptions()),
              {Value("note", "X", "tick Note: the new note name (C, F#, Bb ...) or R"),
               Value("octave", "N", "tick Octave: the new octave, 0 to 8"),
               Value("duration", "V", "tick Duration: the new note value (q, h., e3 ...)")}),
         RunReviseParameters},
        {"tempo-rests",
         "Set Up Rests for a Series of Tempos: the items of bars From Bar to To Bar of track 1 replaced by a "
         "grid of rests (--grow N answers the capacity box).",
         {Value("from-bar", "N", "From Bar", true), Value("to-bar", "N", "To Bar", true),
          Value("rest-value", "V", "Rest Value: the rests' note value (default q)"),
          Value("rests-per-bar", "N", "# Rests per Bar (default 4)")},
         RunTempoRests},
        {"tempo-series",
         "Set Up a Series of Tempos on track 1: a TEMPO item before each rest of the passage (--insert), or the "
         "TEMPO items there revised; speeds ramp from --from-value to --to-value, or change by --percent.",
         With(PanelOptions(),
              {Flag("insert", "Insert Tempo Items: one in front of each rest"), percent,
               Value("from-value", "N", "From Value: the first speed, 0 to 999"),
               Value("to-value", "N", "To Value: the last speed, 0 to 999")}),
         RunTempoSeries},
    };
}

}  // namespace sorvanta::cli
