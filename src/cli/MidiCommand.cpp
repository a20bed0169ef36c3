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
#include "model/Latin1Text.h"
#include "storage/ReplaceFile.h"

namespace sorvanta::cli {
namespace {

// What the command line types into the dialog; a missing value keeps the
// dialog's default.
struct DialogTyping {
    std::optional<std::string> patch, volume, reverb, copyright, title, activeSenseInterval;
    bool activeSenseOn = false;
};

DialogTyping TypingOf(const CliArguments& args)
{
    return {args.Value("patch"),     args.Value("volume"), args.Value("reverb"),
            args.Value("copyright"), args.Value("title"),  args.Value("active-sense"),
            args.Has("active-sense")};
}

const char* RefusedText(MidiFileField field)
{
    switch (field) {
    case MidiFileField::Patch: return "--patch must be from 1 to 128";
    case MidiFileField::Reverb: return "--reverb must be from 0 to 127";
    case MidiFileField::Volume: return "--volume must be from 0 to 127";
    case MidiFileField::MidTempo: return "the piece's ticks per quarter note must not be above 32767";
    case MidiFileField::ActiveSenseInterval: return "--active-sense INTERVAL must be from 1 to 32767";
    }
    return "";
}

// The dialog as the command line fills it: the flags are typed over the
// defaults and OK is pressed. A value OK refuses ends the command as Abort
// does, so nothing is written.
class TypedDialog : public MidiFileDialogView {
public:
    explicit TypedDialog(const DialogTyping& typing) : typing(typing) {}

    void RunModal(MidiFileDialog& dialog, MidiSettings& settings, std::string& dialogStatus) override
    {
        auto type = [](const std::optional<std::string>& value, std::string& box) {
            if (value) {
                box = *value;
            }
        };
        type(typing.patch, dialog.patch);
        type(typing.volume, dialog.volume);
        type(typing.reverb, dialog.reverb);
        if (typing.copyright) {
            dialog.copyright = Latin1FromUtf8(*typing.copyright);
        }
        if (typing.title) {
            dialog.title = Latin1FromUtf8(*typing.title);
        }
        dialog.activeSenseOn = typing.activeSenseOn;
        type(typing.activeSenseInterval, dialog.activeSenseInterval);
        if (const auto refused = dialog.Ok(settings, dialogStatus)) {
            refusedText = RefusedText(*refused);
            dialog.Abort(dialogStatus);
        }
    }

    const std::string& RefusedValue() const { return refusedText; }

private:
    const DialogTyping& typing;
    std::string refusedText;
};

FileWriteResult WriteToStandardOutput(std::string_view bytes)
{
    FileWriteResult result;
    result.file = "standard output";
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
        result.errorNumber = errno != 0 ? errno : EIO;
    }
    return result;
}

int RunMidi(const CliArguments& args, CliUserInterface& ui)
{
    const bool modified = args.Has("modified");
    const auto suppress = args.Value("suppress");
    if (suppress && !modified) {
        return UsageError("--suppress applies to the modified file only (add --modified)");
    }
    Session session;
    if (const auto failed = OpenPieceSession(args.operands[0], session, ui)) {
        return *failed;
    }
    if (suppress) {
        if (const auto failed = SuppressListedTracks(*suppress, session)) {
            return *failed;
        }
    }
    const auto output = args.Value("output");
    WriteMidiBytes elsewhere;
    if (output == "-") {
        elsewhere = WriteToStandardOutput;
    } else if (output) {
        elsewhere = [&](std::string_view bytes) { return ReplaceFile(*output, bytes); };
    }
    const DialogTyping typing = TypingOf(args);
    TypedDialog dialog(typing);
    const MakeMidiFileResult result = modified ? MakeModifiedMidiFile(session, ui, dialog, elsewhere)
                                               : MakeMidiFile(session, ui, dialog, elsewhere);
    switch (result.outcome) {
    case MidiFileOutcome::Written:
        if (output != "-") {
            std::cout << (output ? *output : result.file.string()) << "\n";
        }
        return ExitOk;
    case MidiFileOutcome::Aborted:
        return UsageError(dialog.RefusedValue());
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
