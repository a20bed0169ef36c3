// The rhythm and structure edits of the Edit menu for scripts: Apply and
// Reverse Staccato, the 2 note pattern, a track to rests, Delete by Bar and
// Renumber Bars, each through its own dialog's rules.
#include <utility>

#include "cli/CliCommand.h"
#include "cli/CliEdit.h"
#include "cli/CliUserInterface.h"
#include "cli/PieceSession.h"
#include "commands/Session.h"
#include "edits/ApplyStaccato.h"
#include "edits/DeleteByBar.h"
#include "edits/ReverseStaccato.h"
#include "edits/SetTrackToRests.h"
#include "edits/StructureEditCommands.h"
#include "edits/TwoNotePattern.h"
#include "model/Piece.h"

namespace sorvanta::cli {
namespace {

// Builds an option that takes a value. It is optional unless the caller passes true as the last
// argument.
CliOption Valued(std::string name, std::string valueName, std::string help, bool required = false)
{
    return {std::move(name), 0, OptionValue::Required, std::move(valueName), std::move(help), required};
}

// Marked as required because the edits that use it choose their tracks before doing anything else.
CliOption TracksListOption(std::string help) { return Valued("tracks", "N,M|all", std::move(help), true); }

// --tracks as the track choice, refused as the track selection would be
// (exit 1, like any value a box refuses).
std::optional<int> ChooseListedTracks(Session& session, const CliArguments& args, const char* caption)
{
    const auto selection = TracksOption(session, args, caption);
    if (!selection) {
        return ExitFailure;
    }
    // The edits receive only the session and the user interface, so the choice reaches them
    // through the session. The empty result returned next means success, the reverse of the empty
    // selection above, which means a refusal.
    session.trackSelection = *selection;
    return std::nullopt;
}

// The options given, typed into the boxes of the form they are named for.
void Preset(CliUserInterface& ui, const CliArguments& args, const char* formName,
            std::initializer_list<const char*> boxes)
{
    std::vector<GivenOption> answers;
    // The flag has no value of its own, so it becomes the answer "by-item" to the form's passage
    // choice. Only the two staccato edits offer it, through PanelOptions; for the other forms the
    // test finds nothing.
    if (args.Has("by-item")) {
        answers.push_back({"passage", "by-item"});
    }
    // Each name serves as both option and box: --from 5 --to 8 gives the answers from=5 and to=8.
    // An option that was not given adds no answer.
    for (const char* box : boxes) {
        if (const auto value = args.Value(box)) {
            answers.push_back({box, *value});
        }
    }
    // The answers are stored under the form's name, so this has to happen before the edit that
    // shows the form is run.
    ui.PresetDialog(formName, std::move(answers));
}

// How a dialog the options could not fill ends the command.
int DialogStatus(const CliUserInterface& ui)
{
    // An answer that breaks the usage rules ends with ExitUsage, and any other failed fill ends
    // with ExitFailure.
    if (const auto& failed = ui.FailedDialog()) {
        return failed->status == FormFillStatus::UsageError ? ExitUsage : ExitFailure;
    }
    return ExitOk;
}

// One body for the edits that share this signature; the edit itself is the template argument. The
// order of the steps counts: the tracks go into the session, the answers are preset, the edit
// runs, and only then can the user interface tell whether a dialog failed. A refused track choice
// returns before anything is preset or run.
template <bool (*Run)(Session&, UserInterface&)>
int RunWithDialog(Session& session, CliUserInterface& ui, const CliArguments& args, const char* caption,
                  const char* formName, std::initializer_list<const char*> boxes)
{
    if (const auto failed = ChooseListedTracks(session, args, caption)) {
        return *failed;
    }
    Preset(ui, args, formName, boxes);
    (void)Run(session, ui);
    return DialogStatus(ui);
}

// Shared by staccato and its reverse, which fill the same form. Each name has to match an option
// from StaccatoOptions, or its value would never reach the form. by-item is not listed because
// Preset adds it itself.
constexpr std::initializer_list<const char*> staccatoBoxes = {"from",  "to",         "repeat",    "starting-beat",
                                                              "beats", "beat-value", "proportion"};

int RunStaccato(Session& session, CliUserInterface& ui, const CliArguments& args)
{
    return RunWithDialog<RunApplyStaccato>(session, ui, args, ApplyStaccatoCaption, "frmStaccato", staccatoBoxes);
}

// Differs from RunStaccato only in the edit and the caption, so a box added to staccatoBoxes
// appears in both.
int RunReverse(Session& session, CliUserInterface& ui, const CliArguments& args)
{
    return RunWithDialog<RunReverseStaccato>(session, ui, args, ReverseStaccatoCaption, "frmStaccato", staccatoBoxes);
}

// The box names repeat the option names of "two-note" in StructureEdits; a rename there has to be
// made here too.
int RunTwoNote(Session& session, CliUserInterface& ui, const CliArguments& args)
{
    return RunWithDialog<RunTwoNotePattern>(
        session, ui, args, TwoNotePatternCaption, "frmTwoNote",
        {"from-bar", "to-bar", "note1", "octave1", "note2", "octave2", "note-value", "notes-per-bar"});
}

// The bars are called from-bar and to-bar here, not from and to, and there is no repeat box, so
// this edit lists its own options instead of using PanelOptions.
int RunDelete(Session& session, CliUserInterface& ui, const CliArguments& args)
{
    return RunWithDialog<RunDeleteByBar>(session, ui, args, DeleteByBarCaption, "frmDeletebyBar",
                                         {"from-bar", "to-bar", "starting-beat", "beats", "beat-value"});
}

// There is no form to preset, so this goes around RunWithDialog: the tracks are chosen and the
// edit runs at once.
int RunRests(Session& session, CliUserInterface& ui, const CliArguments& args)
{
    if (const auto failed = ChooseListedTracks(session, args, SetTrackToRestsCaption)) {
        return *failed;
    }
    (void)RunSetTrackToRests(session, ui);
    return ExitOk;
}

// Takes no track choice, in line with its empty option list: the renumbering covers every track.
int RunRenumber(Session& session, CliUserInterface& ui, const CliArguments&)
{
    (void)RenumberBarsCommand(session, ui);
    return ExitOk;
}

std::vector<CliOption> PanelOptions()
{
    return {
        {"by-item", 0, OptionValue::None, "", "the passage is items From to To of one track (else bars)"},
        Valued("from", "N", "From: the first bar (or item)"),
        Valued("to", "N", "To: the last bar (or item)"),
        Valued("repeat", "K", "Repeat Number: which occurrence of the bars, 1 to 4 (default 1)"),
        Valued("starting-beat", "B", "Starting Beat of a beat window inside the bars"),
        Valued("beats", "C", "No. of Beats of the window (both beat options, or neither)"),
        Valued("beat-value", "L", "Beat Value: a note-value letter of xwhqestzy (default q)"),
    };
}

std::vector<CliOption> StaccatoOptions(const char* proportionHelp)
{
    std::vector<CliOption> options{TracksListOption("the tracks edited")};
    // The list returned by PanelOptions lives until the loop ends, so its elements can be moved
    // out instead of copied.
    for (CliOption& option : PanelOptions()) {
        options.push_back(std::move(option));
    }
    options.push_back(Valued("proportion", "1/4|1/2|3/4", proportionHelp, true));
    return options;
}

}  // namespace

// Ties each edit's name and help text to its options and to the function that runs it. The option
// names are what the run functions look up, so the two have to change together.
std::vector<CliEdit> StructureEdits()
{
    return {
        {"staccato",
         "Apply Staccato: shortens every note of a passage to a proportion of its value and fills the gap with a "
         "rest.",
         StaccatoOptions("Proportion of note: how much of each note sounds"),
         RunStaccato},
        {"reverse-staccato",
         "Reverse Staccato: joins each note and the rest after it again; give the passage staccato was applied "
         "to.",
         StaccatoOptions("Proportion of note, as given to staccato"),
         RunReverse},
        {"two-note",
         "Set up a 2 Note Pattern: replaces bars by two notes taking turns (not on tracks 1 and 14 to 16).",
         {TracksListOption("the tracks patterned"), Valued("from-bar", "N", "From Bar", true),
          Valued("to-bar", "N", "To Bar", true), Valued("note1", "NAME", "Note Name 1 (C, F#, Bb, R)", true),
          Valued("octave1", "N", "Octave 1, 0 to 8", true), Valued("note2", "NAME", "Note Name 2", true),
          Valued("octave2", "N", "Octave 2, 0 to 8", true),
          Valued("note-value", "V", "Note Value of every note (q, e., q3)", true),
          Valued("notes-per-bar", "N", "# Notes per Bar", true)},
         RunTwoNote},
        {"track-to-rests",
         "Set a Track to Rests: every note of one track becomes a rest; pedals, tempos and rests stay. Asks "
         "first: give --yes.",
         {TracksListOption("the one track")},
         RunRests},
        {"delete-by-bar",
         "Delete by Bar: removes bars (or a beat window in them) from the tracks; later bars keep their numbers.",
         {TracksListOption("the tracks edited"), Valued("from-bar", "N", "From Bar", true),
          Valued("to-bar", "N", "To Bar", true), Valued("starting-beat", "B", "Starting Beat of a beat window"),
          Valued("beats", "C", "No. of Beats of the window"),
          Valued("beat-value", "L", "Beat Value: a note-value letter of xwhqestzy (default q)")},
         RunDelete},
        {"renumber-bars",
         "Renumber Bars: gives the bars of every track unique, increasing numbers, repeats included. Asks first: "
         "give --yes.",
         {},
         RunRenumber},
    };
}

}  // namespace sorvanta::cli
