/*
 * Makes a piece's MIDI file by running the same dialog-driven operation as the window, with the
 * dialog answered from the command line. RunMidi first refuses bad options, then opens the piece,
 * applies track suppression, presets the dialog's answers and starts the make operation. The
 * outcome comes back as an exit status, and a box the dialog refused is translated into the option
 * that filled it. With "-" as output the MIDI bytes go to standard output, so the file name is
 * then not printed.
 */
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <optional>

#include "cli/CliCommand.h"
#include "cli/CliUserInterface.h"
#include "cli/PieceSession.h"
#include "commands/MakeMidiFile.h"
#include "commands/MidiFileDialog.h"
#include "commands/Session.h"
#include "midi/TrackEnableMask.h"
#include "model/FormOptions.h"
#include "model/ParseInteger.h"

namespace sorvanta::cli {
namespace {

// The dialog's boxes the command line's options type into; a box not given
// keeps the dialog's default.
std::vector<GivenOption> DialogAnswers(const CliArguments& args)
{
    // An option left out adds no answer. --active-sense can add two: given bare it yields only the
    // tick, while with 480 it yields the tick plus an active-sense-interval answer of "480".
    std::vector<GivenOption> answers;
    for (const char* name : {"patch", "volume", "reverb", "copyright", "title"}) {
        if (const auto value = args.Value(name)) {
            answers.push_back({name, *value});
        }
    }
    if (args.Has("active-sense")) {
        answers.push_back({"active-sense", std::nullopt});
        if (const auto interval = args.Value("active-sense")) {
            answers.push_back({"active-sense-interval", *interval});
        }
    }
    return answers;
}

// The option to blame for a box the dialog refused.
std::string RefusedText(const std::string& box)
{
    // The keys are the dialog's own box names, which it reports on refusal. txtMidTempo has no
    // option behind it, so its text speaks of the piece instead. A box missing from this table
    // still gets a general message naming it.
    const struct {
        const char* box;
        const char* text;
    } texts[] = {
        {"txtPatch", "--patch must be from 1 to 128"},
        {"txtReverb", "--reverb must be from 0 to 127"},
        {"txtVolume", "--volume must be from 0 to 127"},
        {"txtMidTempo", "the piece's ticks per quarter note must not be above 32767"},
        {"txtActiveSense", "--active-sense INTERVAL must be from 1 to 32767"},
    };
    for (const auto& text : texts) {
        if (box == text.box) {
            return text.text;
        }
    }
    return "the dialog refused " + box;
}

// The dialog reads the number a box's text begins with ("12abc" as 12), as
// a typist expects; a command line is read strictly, so that a mistyped
// value stops the command instead of writing a file made with a part of it.
std::optional<std::string> LooseNumber(const CliArguments& args)
{
    static const struct {
        const char* name;
        const char* box;
        std::int64_t low, high;
    } options[] = {
        {"patch", "txtPatch", 1, 128},
        {"volume", "txtVolume", 0, 127},
        {"reverb", "txtReverb", 0, 127},
        {"active-sense", "txtActiveSense", 1, 32767},
    };
    for (const auto& option : options) {
        const auto value = args.Value(option.name);
        // An absent option, or --active-sense without an interval, has no value and passes. For
        // --patch=12abc the strict parse fails, and the user sees "--patch must be from 1 to 128,
        // not '12abc'". The first refusal ends the search.
        if (value && !ParseStrictInteger(*value, option.low, option.high)) {
            return RefusedText(option.box) + ", not '" + *value + "'";
        }
    }
    return std::nullopt;
}

// Stands in for the file writer when the output is "-", reporting its result in the same form as a
// write to disk.
FileWriteResult WriteToStandardOutput(std::string_view bytes)
{
    FileWriteResult result;
    result.file = "standard output";
    // The flush is part of the test because fwrite may only fill a buffer; a full disk or closed
    // pipe can first show up when the buffer is emptied. EIO is the fallback so that a failure
    // never carries error number 0.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
        result.errorNumber = errno != 0 ? errno : EIO;
    }
    return result;
}

int RunMidi(const CliArguments& args, CliUserInterface& ui)
{
    // The option checks that need no piece come first, so a mistyped command ends before
    // OpenPieceSession, which may roll back an interrupted edit, touches anything.
    const bool modified = args.Has("modified");
    if (const auto refused = LooseNumber(args)) {
        return UsageError(*refused);
    }
    const auto suppress = args.Value("suppress");
    if (suppress && !modified) {
        return UsageError("--suppress applies to the modified file only (add --modified)");
    }
    Session session;
    if (const auto failed = OpenPieceSession(args.operands[0], session, ui)) {
        return *failed;
    }
    // This has to follow the opening: the list is checked against the piece's track count, and
    // opening sets a fresh mask that would wipe out an earlier suppression.
    if (suppress) {
        if (const auto failed = SuppressListedTracks(*suppress, session)) {
            return *failed;
        }
    }
    const auto output = args.Value("output");
    // Left empty when --output is absent, and then the result names the file written. A missing
    // option compares unequal to "-", so the first test needs no check for a value.
    MidiFileTarget elsewhere;
    if (output == "-") {
        elsewhere.whole = WriteToStandardOutput;
    } else if (output) {
        elsewhere.file = *output;
    }
    // A value OK refuses ends the command as Abort does, so nothing is written.
    ui.PresetDialog("frmMidFile", DialogAnswers(args));
    // The answers must be preset before this call, since the dialog is run inside it. Both
    // variants take the same session and target.
    const MakeMidiFileResult result = modified ? MakeModifiedMidiFile(session, ui, elsewhere)
                                               : MakeMidiFile(session, ui, elsewhere);
    switch (result.outcome) {
    case MidiFileOutcome::Written:
        if (output != "-") {
            std::cout << (output ? *output : result.file.string()) << "\n";
        }
        return ExitOk;
    case MidiFileOutcome::Aborted:
        // An abort caused by a refused box is the user's input error and names the option. An
        // abort without a recorded refusal ends in plain ExitFailure.
        if (ui.FailedDialog() && ui.FailedDialog()->refusal) {
            return UsageError(RefusedText(ui.FailedDialog()->refusal->field));
        }
        return ExitFailure;
    default:
        return ExitFailure;
    }
}

}  // namespace

CliCommand MidiCommand()
{
    return {"midi",
            {{"PIECE"},
             "Make .MID file: recompiles every track, checks the balance and writes TITLE.MID into the piece "
             "directory, then prints the file's name. The patch, volume, reverb and copyright of the piece's "
             "previous .MID file are the defaults.",
             {
                 {"output", 'o', OptionValue::Required, "FILE",
                  "write the MIDI file to FILE (- for standard output) and leave the piece's .MID file as it is"},
                 {"modified", 0, OptionValue::None, "",
                  "Make (Modified) .MID File: the tracks of --suppress are silent and the default meter and tempo "
                  "are always written"},
                 SuppressOption("with --modified: the tracks to silence"),
                 {"patch", 0, OptionValue::Required, "N", "the patch (program), 1 to 128"},
                 {"volume", 0, OptionValue::Required, "N", "the volume, 0 to 127"},
                 {"reverb", 0, OptionValue::Required, "N", "the reverb, 0 to 127"},
                 {"copyright", 0, OptionValue::Required, "TEXT", "the copyright text"},
                 {"title", 0, OptionValue::Required, "TEXT", "the title text"},
                 {"active-sense", 0, OptionValue::Optional, "INTERVAL",
                  "add an active-sensing chunk, one message every INTERVAL ticks (by default 1.08 quarter notes)"},
             }},
            RunMidi};
}

}  // namespace sorvanta::cli
