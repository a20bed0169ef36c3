#include "commands/MakeMidiFile.h"

#include "commands/CommandMessages.h"
#include "commands/MidiFileDialog.h"
#include "commands/RecalculateTracks.h"
#include "commands/Session.h"
#include "commands/ShowWriteFailure.h"
#include "midi/CheckBalance.h"
#include "midi/EventLists.h"
#include "midi/MidiFileWriter.h"
#include "midi/MidiMessages.h"
#include "midi/ReadPreviousMidiSettings.h"
#include "ports/UserInterface.h"
#include "storage/FileReplacement.h"

namespace sorvanta {

namespace {

struct Made {
    std::string problem;  // the piece cannot be written; nothing was
    FileWriteResult written;
    std::size_t size = 0;
};

// The file handed over whole, to a writer that must not see a part of it.
Made MakeWhole(const Piece& piece, const EventLists& lists, const MidiFileRequest& request,
               const WriteMidiBytes& whole)
{
    const MidiFileBytes bytes = BuildMidiFile(piece, lists, request);
    if (!bytes.Ok()) {
        return {bytes.problem, {}, 0};
    }
    return {"", whole(bytes.bytes), bytes.bytes.size()};
}

// The file written a chunk at a time beside the one it replaces. Where the
// new file cannot even be begun, the chunks are still made and dropped, so
// that a piece the format cannot carry is reported as such all the same.
Made MakeInPlaceOf(const std::filesystem::path& file, const Piece& piece, const EventLists& lists,
                   const MidiFileRequest& request)
{
    FileReplacement replacement(file);
    const FileWriteResult begun = replacement.Begin();
    const MidiWriteResult made = WriteMidiFile(piece, lists, request, [&](std::string_view bytes) {
        return !begun.Ok() || replacement.Write(bytes);
    });
    if (!made.problem.empty()) {
        return {made.problem, {}, 0};  // the replacement gives the new file up
    }
    return {"", begun.Ok() ? replacement.Commit() : begun, made.size};
}

MakeMidiFileResult Make(Session& session, UserInterface& ui, MidiFileKind kind,
                        const MidiFileTarget& elsewhere)
{
    MakeMidiFileResult result{MidiFileOutcome::NoPieceOpen, MidiFilePath(session)};
    if (!session.fileOpenFlag) {
        ShowNoFileOpen(ui);
        return result;
    }
    // Every track is recompiled from its file, so the file holds what was typed.
    session.trackSelection.assign(static_cast<std::size_t>(session.piece.TrackCount()), '1');
    if (!RecalculateTracks(session, ui).Ok()) {
        result.outcome = MidiFileOutcome::RecalculationFailed;
        return result;
    }

    ui.SetBusy(true);
    ui.SetStatus(1, miditext::CheckingBalance);
    ui.SetStatus(2, "");
    const bool modified = kind == MidiFileKind::Modified;
    EventLists lists;
    if (modified) {
        BuildEventLists(session.piece, session.trackEnableMask, lists);
    } else {
        BuildEventLists(session.piece, lists);
    }
    const BalanceResult balance =
        CheckBalance(session.piece, lists, modified ? BalanceRule::MakeModifiedMidi : BalanceRule::MakeMidi, session.piece.header,
                     session.trackEnableMask, ui);
    if (!balance.balanced) {
        ui.SetStatus(1, "");
        ui.SetBusy(false);
        result.outcome = MidiFileOutcome::OutOfBalance;
        return result;
    }
    // The check is over before the dialog asks for the file's settings.
    ui.SetStatus(1, "");
    ui.SetBusy(false);

    MidiSettings settings = MidiSettings::Defaults(session.piece.header.ppqn);
    ReadPreviousMidiSettings(result.file, settings);
    MidiFileDialog dialog;
    dialog.Fill(settings, session.piece.header);
    DialogForm form = dialog.Form(settings, session.dialogStatus);
    const DialogOutcome outcome = ui.RunDialog(form);
    if (outcome == DialogOutcome::Cancelled) {
        dialog.Cancel(session.dialogStatus);
    }
    if (outcome == DialogOutcome::Aborted) {
        dialog.Abort(session.dialogStatus);
        result.outcome = MidiFileOutcome::Aborted;
        return result;
    }

    ui.SetStatus(1, miditext::MakingMidiFile);
    ui.SetBusy(true);
    MidiFileRequest request;
    request.kind = kind;
    request.pieceTempo = session.piece.header.tempo;
    request.settings = settings;
    request.choices = dialog.Choices();
    request.balanceReference = balance.balanceReference;
    const Made made = elsewhere.whole
                          ? MakeWhole(session.piece, lists, request, elsewhere.whole)
                          : MakeInPlaceOf(elsewhere.file.empty() ? result.file : elsewhere.file, session.piece, lists,
                                          request);
    if (!made.problem.empty()) {
        ui.SetStatus(1, "");
        ui.SetBusy(false);
        ui.ShowMessage(made.problem, miditext::ProblemTitle, MessageIcon::Exclamation);
        result.outcome = MidiFileOutcome::Refused;
        return result;
    }
    ui.SetStatus(1, "");
    ui.SetBusy(false);
    if (!made.written.Ok()) {
        ShowWriteFailure(ui, made.written, miditext::ProblemTitle);
        result.outcome = MidiFileOutcome::WriteFailed;
        return result;
    }
    result.outcome = MidiFileOutcome::Written;
    // Cancel in the dialog still writes the file, so the user is told so.
    const std::string fileName = result.file.filename().string();
    ui.SetStatus(1, outcome == DialogOutcome::Cancelled ? commandtext::WroteMidiFileWithPreviousSettings(fileName)
                                                        : commandtext::WroteMidiFile(fileName, made.size));
    return result;
}

}  // namespace

std::filesystem::path MidiFilePath(const Session& session)
{
    return std::filesystem::path(session.pieceDirectory) / (session.title + ".MID");
}

MakeMidiFileResult MakeMidiFile(Session& session, UserInterface& ui, const MidiFileTarget& elsewhere)
{
    return Make(session, ui, MidiFileKind::Plain, elsewhere);
}

MakeMidiFileResult MakeModifiedMidiFile(Session& session, UserInterface& ui, const MidiFileTarget& elsewhere)
{
    return Make(session, ui, MidiFileKind::Modified, elsewhere);
}

}  // namespace sorvanta
