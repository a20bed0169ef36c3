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

namespace sorvanta::cli {
namespace {

const char* const Usage =
    "usage: sorvanta-cli midi PIECE [--modified] [--suppress N,M,...] [--patch N] [--volume N] [--reverb N] "
    "[--copyright TEXT] [--title TEXT] [--active-sense [INTERVAL]]";

// What the command line types into the dialog; a missing value keeps the
// dialog's default.
struct DialogTyping {
    std::optional<std::string> patch, volume, reverb, copyright, title, activeSenseInterval;
    bool activeSenseOn = false;
};

struct MidiOptions {
    std::string piece;
    bool modified = false;
    std::optional<std::string> suppress;
    DialogTyping typing;
};

std::optional<MidiOptions> ParseOptions(const std::vector<std::string>& args)
{
    if (args.empty() || args[0].rfind("--", 0) == 0) {
        return std::nullopt;
    }
    MidiOptions options;
    options.piece = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& flag = args[i];
        const bool hasValue = i + 1 < args.size();
        auto take = [&](std::optional<std::string>& into) {
            if (!hasValue) {
                return false;
            }
            into = args[++i];
            return true;
        };
        bool ok = true;
        if (flag == "--modified") {
            options.modified = true;
        } else if (flag == "--suppress") {
            ok = take(options.suppress);
        } else if (flag == "--patch") {
            ok = take(options.typing.patch);
        } else if (flag == "--volume") {
            ok = take(options.typing.volume);
        } else if (flag == "--reverb") {
            ok = take(options.typing.reverb);
        } else if (flag == "--copyright") {
            ok = take(options.typing.copyright);
        } else if (flag == "--title") {
            ok = take(options.typing.title);
        } else if (flag == "--active-sense") {
            options.typing.activeSenseOn = true;
            if (hasValue && args[i + 1].rfind("--", 0) != 0) {
                take(options.typing.activeSenseInterval);
            }
        } else {
            ok = false;
        }
        if (!ok) {
            return std::nullopt;
        }
    }
    return options;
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

int RunMidi(const std::vector<std::string>& args, CliUserInterface& ui)
{
    const auto options = ParseOptions(args);
    if (!options) {
        return UsageError(Usage);
    }
    if (options->suppress && !options->modified) {
        return UsageError("--suppress applies to the modified file only (add --modified)");
    }
    Session session;
    if (const auto failed = OpenPieceSession(options->piece, session, ui)) {
        return *failed;
    }
    if (options->suppress) {
        const auto selection = ParseTrackList(*options->suppress, session.piece.TrackCount());
        if (!selection) {
            return UsageError("--suppress takes track numbers 1 to " + std::to_string(session.piece.TrackCount()) +
                              " separated by commas, not '" + *options->suppress + "'");
        }
        SuppressTracks(session.trackEnableMask, *selection, session.piece.TrackCount());
    }
    TypedDialog dialog(options->typing);
    const MakeMidiFileResult result = options->modified ? MakeModifiedMidiFile(session, ui, dialog)
                                                        : MakeMidiFile(session, ui, dialog);
    switch (result.outcome) {
    case MidiFileOutcome::Written:
        std::cout << result.file.string() << "\n";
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
            "PIECE [--modified] [--suppress N,M,...] [--patch N] [--volume N] [--reverb N] [--copyright TEXT] "
            "[--title TEXT] [--active-sense [INTERVAL]]",
            "Make .MID file (with --modified: Make (Modified) .MID File, tracks of --suppress silent): recompiles "
            "every track, checks the balance and writes TITLE.MID into the piece directory; the previous file's "
            "patch, volume, reverb and copyright are the defaults.",
            RunMidi};
}

}  // namespace sorvanta::cli
