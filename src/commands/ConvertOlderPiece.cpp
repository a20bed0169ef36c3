/*
 * Converts an older piece and makes the result the session's open piece. Every question and path
 * check comes before the conversion, and the session's piece is replaced only once the conversion
 * has succeeded, so a refusal up to then leaves the open piece in place. Opening then sets the
 * title and paths, sizes the tables from the converted header and compiles all tracks.
 */
#include "commands/ConvertOlderPiece.h"

#include <variant>

#include "commands/CommandMessages.h"
#include "commands/RecalculateTracks.h"
#include "commands/RecentFiles.h"
#include "commands/SaveChanges.h"
#include "commands/Session.h"
#include "model/AllocatePiece.h"
#include "ports/MainWindowView.h"
#include "ports/ShowError.h"
#include "ports/UserInterface.h"
#include "storage/ConvertOldPiece.h"
#include "storage/FileWriteResult.h"
#include "storage/HeaderFile.h"
#include "storage/TableMessages.h"

namespace sorvanta {

// Each failure status has its own message, while Converted returns silently, so a successful
// result may be passed too.
void ShowConversionFailure(UserInterface& ui, const ConversionResult& result, const std::string& title)
{
    using Status = ConversionResult::Status;
    switch (result.status) {
    case Status::Converted:
        return;
    case Status::AlreadyExists:
        ui.ShowMessage("File " + title + ".PCR" + " already exists", commandtext::ConvertFileTitle, MessageIcon::Exclamation);
        return;
    case Status::TracksCollide:
        ui.ShowMessage("Tracks " + std::to_string(result.collidingTracks[0]) + " and " +
                           std::to_string(result.collidingTracks[1]) + " of " + title +
                           ".PLY both hold items, and both would become track 14 here. Nothing has been "
                           "converted.",
                       commandtext::ConvertFileTitle, MessageIcon::Exclamation);
        return;
    case Status::DamagedFile:
        ui.ShowMessage("The file " + result.file + " is damaged: " + result.reason + ". Nothing has been converted.",
                       DamagedFileTitle, MessageIcon::Exclamation);
        return;
    case Status::SystemError:
        // An error number of 0 means there is no system error to put into words, so the file and
        // the recorded reason are shown instead.
        if (result.errorNumber == 0) {
            ui.ShowMessage(result.file + ": " + result.reason, commandtext::ConvertFileTitle,
                           MessageIcon::None);
        } else {
            ui.ShowMessage(ErrorText(result.errorNumber) + " has occured", commandtext::ConvertFileTitle, MessageIcon::None);
        }
        return;
    }
}

void ShowOldPathProblem(UserInterface& ui, OldPathProblem problem)
{
    ui.ShowMessage(problem == OldPathProblem::NotPlyFile ? "Only titles with .PLY extension can be selected"
                                                         : "Invalid Directory",
                   commandtext::ConvertChoiceTitle, MessageIcon::Exclamation);
}

namespace {

// The converted piece becomes the open piece, compiled from its new track
// files.
void OpenConvertedPiece(Session& session, UserInterface& ui, MainWindowView& view, const OldPiece& old,
                        const ConversionResult& converted)
{
    session.title = old.title;
    view.SetTitleLabel(session.title);
    session.headerPath = converted.headerFile.string();
    session.pieceDirectory = converted.headerFile.parent_path().string();
    // Cleared for the new piece, because a set flag makes the save prompt below be passed over.
    session.skipDialog = false;
    AddRecentFile(session, view, session.headerPath);

    session.piece.header = converted.header;
    // This must follow the header copy, which overwrites the whole header, so that the piece
    // carries the session's file directory.
    session.piece.header.fileDirectory = session.fileDirectory;
    // The tables are sized from the piece alone, so its header has to be in place first. On
    // failure nothing is compiled and the piece does not count as open.
    if (const TableResult sized = AllocatePiece(session.piece); !sized.Ok()) {
        ShowTableProblem(ui, sized);
        session.fileOpenFlag = false;
        return;
    }
    ShowEmptyTrackColumn(ui, session.piece.TrackCount());
    session.fileOpenFlag = true;
    // One '1' per track chooses them all for the recalculation: three tracks give "111".
    session.trackSelection.assign(static_cast<std::size_t>(session.piece.header.trackCount), '1');
    // A track that stops on a wrong item has said so and keeps what was
    // compiled before it; the track files hold everything.
    (void)RecalculateTracks(session, ui);
    // Marks the piece as having something to save, so the next command that would replace it can
    // offer to do so.
    session.changedFlag = true;
}

}  // namespace

void ConvertOlderPiece(Session& session, UserInterface& ui, MainWindowView& view)
{
    if (ui.ShowMessage("This function will convert files created in Tidewell Player to the format for Sorvanta",
                       commandtext::ConvertConfirmTitle, MessageIcon::Stop, MessageButtons::OkCancel) != MessageResult::Ok) {
        return;
    }
    // The prompt appears only for unsaved changes and when skipDialog is clear; a false answer
    // ends the command before a file is chosen.
    if (session.changedFlag && !session.skipDialog &&
        !OfferToSaveChanges(session, ui, SavePrompt::BeforeRecentFile)) {
        return;
    }
    const auto chosen = ui.ChooseOpenFile(commandtext::ConvertFilter, session.fileDirectory);
    if (!chosen) {
        return;
    }
    // The result holds either a problem or the located piece. Testing for the problem first is
    // what lets std::get below succeed, and old refers into this variable, which must therefore
    // outlive it.
    const auto located = LocateOldPiece(*chosen);
    if (const auto* problem = std::get_if<OldPathProblem>(&located)) {
        ShowOldPathProblem(ui, *problem);
        return;
    }
    const OldPiece& old = std::get<OldPiece>(located);

    ui.SetStatus(1, "Converting...");
    ui.SetStatus(2, "");
    ui.SetBusy(true);
    const ConversionResult converted = ConvertOldPiece(old, session.fileDirectory, session.defaults);
    if (converted.Ok()) {
        OpenConvertedPiece(session, ui, view, old, converted);
    } else {
        // The busy state ends before the message box waits for the user.
        ui.SetBusy(false);
        ShowConversionFailure(ui, converted, old.title);
    }
    ui.SetBusy(false);
    ui.SetStatus(1, "");
    ui.SetStatus(2, commandtext::MenuInstructions);
}

}  // namespace sorvanta
