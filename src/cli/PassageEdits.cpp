// The passage edits of the Edit menu and Copy items (F8), for scripts: the
// same dialogs filled from options, the same core operations.
#include "cli/CliCommand.h"
#include "cli/CliEdit.h"
#include "cli/CliUserInterface.h"
#include "cli/PieceSession.h"
#include "commands/Session.h"
#include "edits/CopyByBarDialog.h"
#include "edits/CopyByItemDialog.h"
#include "edits/CopyItems.h"
#include "edits/CopySection.h"
#include "edits/PassageMessages.h"
#include "edits/VerticalCopy.h"
#include "model/FormOptions.h"
#include "model/Piece.h"
#include "ports/DialogForm.h"

namespace sorvanta::cli {
namespace {

// Shorthand for an option that has no one-letter form and must carry a value, which is what nearly
// all the options below are.
CliOption Value(std::string name, std::string valueName, std::string help, bool required = false)
{
    return {std::move(name), 0, OptionValue::Required, std::move(valueName), std::move(help), required};
}

// Shared by copy-section and vertical-copy, which each put their own track options in front. The
// mode is not marked required here; ModeGiven makes that check, so its absence is reported with
// the dialog's own message.
std::vector<CliOption> CopyByBarOptions()
{
    return {
        Value("from-piece", "TITLE", "From Title: the piece copied from (default this piece)"),
        Value("from-bar", "N", "From Bar", true),
        Value("to-bar", "N", "To Bar", true),
        Value("starting-beat", "B", "StartingBeat of a beat window inside the bars"),
        Value("beats", "C", "No. of Beats of the window"),
        Value("beat-value", "L", "Beat Value: a note-value letter of xwhqestzy (default q)"),
        Value("transpose", "S", "Pitch: semitones up (1 to 11) or down (-1 to -11)"),
        Value("octaves", "O", "Octave: octaves up (1 to 7) or down (-1 to -7)"),
        Value("mode", "MODE", "add (after the last item), insert or replace (at At Bar); required"),
        Value("at-bar", "N", "At Bar: where insert and replace put the copy"),
        Value("offset", "N", "Bar No. Offset: added to every copied bar number (default 0)"),
    };
}

// Every option given that names a box of the form, as typed into it.
std::vector<GivenOption> FormAnswers(const DialogForm& form, const CliArguments& args)
{
    // The form decides which options count: going through its boxes instead of the arguments
    // leaves out options such as --tracks that the commands handle themselves. An option given
    // without a value is passed on with an empty optional, which is how a tick box is answered.
    std::vector<GivenOption> answers;
    for (const FormOption& option : ListFormOptions(form)) {
        if (args.Has(option.name)) {
            answers.push_back({option.name, args.Value(option.name)});
        }
    }
    return answers;
}

// The window's dialog opens with Add chosen; a script names its placement.
bool ModeGiven(const CliArguments& args, UserInterface& ui, const std::string& caption)
{
    if (args.Has("mode")) {
        return true;
    }
    ui.ShowMessage(passagetext::NoOptionSelected, caption, MessageIcon::None);
    return false;
}

// The part both bar copies share: checks the mode, fills the dialog and turns it into parameters.
// An empty result means success and params filled; otherwise the value is the exit status and
// params is untouched.
std::optional<int> CopyByBar(Session& session, CliUserInterface& ui, const CliArguments& args, const char* caption,
                             CopySectionParams& params)
{
    if (!ModeGiven(args, ui, caption)) {
        return ExitFailure;
    }
    // The form is built before the answers because FormAnswers needs its list of boxes. Params is
    // read only after RunForm has accepted the form.
    DialogForm form = CopyByBarDialog::Form(caption, session, ui);
    if (const auto failed = RunForm(form, FormAnswers(form, args), ui)) {
        return failed;
    }
    params = CopyByBarDialog::Params(form);
    return std::nullopt;
}

int RunCopySection(Session& session, CliUserInterface& ui, const CliArguments& args)
{
    // The tracks come from an option and not from the dialog, so they are settled before the
    // dialog is run.
    const auto tracks = TracksOption(session, args, CopySectionName);
    if (!tracks) {
        return ExitFailure;
    }
    CopySectionParams params;
    if (const auto failed = CopyByBar(session, ui, args, CopyByBarDialog::horizontalCaption, params)) {
        return *failed;
    }
    // The selection must be set after CopyByBar, which assigns the whole structure and would
    // overwrite an earlier value.
    params.trackSelection = *tracks;
    (void)CopySection(session, ui, params);
    return ExitOk;
}

int RunVerticalCopy(Session& session, CliUserInterface& ui, const CliArguments& args)
{
    // The input box asks again until it holds one of the piece's tracks.
    const auto from = WholeOption(args, "from-track");
    // WholeOption can come back empty, so that is tested before the range. With 8 tracks, 1 to 8
    // pass, while 0 and 9 are refused with a message stating the range.
    if (!from || *from < 1 || *from > session.piece.header.trackCount) {
        return RefusedValue(VerticalCopyName, "--from-track takes a track number from 1 to " +
                                                  std::to_string(session.piece.header.trackCount));
    }
    const auto tracks = TracksOption(session, args, VerticalCopyName);
    if (!tracks) {
        return ExitFailure;
    }
    VerticalCopyParams params;
    // CopyByBar fills only params.copy, so the source track set here survives it. The target
    // selection lies inside params.copy and therefore has to wait until afterwards.
    params.sourceTrack = static_cast<int>(*from);
    if (const auto failed = CopyByBar(session, ui, args, CopyByBarDialog::verticalCaption, params.copy)) {
        return *failed;
    }
    params.copy.trackSelection = *tracks;
    (void)VerticalCopy(session, ui, params);
    return ExitOk;
}

int RunCopyItems(Session& session, CliUserInterface& ui, const CliArguments& args)
{
    using CopyByItemDialog::caption;
    const int tracks = session.piece.TrackCount();
    const auto track = WholeOption(args, "track");
    // The track is checked before anything else because it then indexes itemCount, and the form is
    // built for it.
    if (!track || *track < 1 || *track > tracks) {
        return RefusedValue(caption, "--track takes a track number from 1 to " + std::to_string(tracks));
    }
    const int count = session.piece.itemCount[*track];
    // Position count + 1 means just after the last item. On a track of 10 items, leaving out
    // --item gives 11, and 1 to 11 are accepted. An --item that yields no number becomes 0, which
    // the range test refuses, so it is not mistaken for the default. An empty track accepts only
    // position 1.
    const long position = args.Has("item") ? WholeOption(args, "item").value_or(0) : count + 1;
    if (position < 1 || position > count + 1) {
        return RefusedValue(caption, "--item takes an item of track " + std::to_string(*track) + " (1 to " +
                                         std::to_string(count + 1) + ")");
    }
    // Track and position are not among the answers typed in: they are passed to the form here and
    // again to Params below, and both calls must get the same pair.
    DialogForm form = CopyByItemDialog::Form(session, static_cast<int>(*track), static_cast<int>(position), ui);
    std::vector<GivenOption> answers = FormAnswers(form, args);
    if (!args.Has("copy-bar-numbers")) {
        // The Offset box is read only while Copy Bar Numbers is ticked.
        std::erase_if(answers, [](const GivenOption& answer) { return answer.name == "offset"; });
    }
    if (const auto failed = RunForm(form, std::move(answers), ui)) {
        return *failed;
    }
    (void)CopyItems(session, ui, CopyByItemDialog::Params(form, static_cast<int>(*track), static_cast<int>(position)));
    return ExitOk;
}

}  // namespace

// The table that joins each edit's name and help to its options and the function that runs it. The
// functions look options up by the names spelled here and the form matches its boxes by name too,
// so renaming one means changing both sides.
std::vector<CliEdit> PassageEdits()
{
    // Each bar copy gets its own list, since different track options go in front: copy-section
    // takes one track list for source and target alike, vertical-copy a single source track and a
    // list of targets.
    std::vector<CliOption> section = CopyByBarOptions();
    section.insert(section.begin(), Value("tracks", "LIST", "the tracks copied, each onto itself: 2,3 or all", true));
    std::vector<CliOption> vertical = CopyByBarOptions();
    vertical.insert(vertical.begin(), {Value("from-track", "N", "the track copied from", true),
                                       Value("tracks", "LIST", "the tracks copied to: 4,5 or all", true)});
    return {
        {"copy-section", "Copy a Section: bars of each track copied onto the same track, transposed on the way.",
         section, RunCopySection},
        {"vertical-copy", "Vertical Copy: bars of one track copied onto each of the tracks given.", vertical,
         RunVerticalCopy},
        {"copy-items",
         "Copy items (F8): a run of items of any track copied to an item of a track, transposed on the way.",
         {Value("track", "N", "the track copied to", true),
          Value("item", "N", "the item the copy goes to (default after the last item)"),
          Value("from-piece", "TITLE", "Title: the piece copied from (default this piece)"),
          Value("from-track", "N", "Track: the track copied from (default --track)"),
          Value("from-item", "N", "Item: the first item copied", true),
          Value("count", "N", "No. of Items", true),
          {"copy-bar-numbers", 0, OptionValue::None, "", "the copies keep their bar numbers plus --offset (else bar 1)"},
          Value("offset", "N", "Offset: added to the kept bar numbers"),
          Value("transpose", "S", "Pitch: semitones up (1 to 11) or down (-1 to -11)"),
          Value("octaves", "O", "Octave: octaves up (1 to 7) or down (-1 to -7)"),
          Value("mode", "MODE", "insert or replace at --item; add after the last item")},
         RunCopyItems},
    };
}

}  // namespace sorvanta::cli
