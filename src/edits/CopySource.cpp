/*
 * Decides where a copy reads from: the open piece, or another piece in the file directory. The
 * dialog's title rule uses the same test and message as CopySource, so both judge a title alike.
 */
#include "edits/CopySource.h"

#include "edits/OpenPiecePassageSource.h"
#include "commands/Session.h"
#include "ports/UserInterface.h"
#include "storage/PieceExists.h"
#include "storage/PiecePaths.h"

namespace sorvanta {

bool IsOpenPieceTitle(const Session& session, const std::string& sourceTitle)
{
    return sourceTitle.empty() || sourceTitle == session.title;
}

void ShowNoSuchPiece(UserInterface& ui, const std::string& title)
{
    // The text runs the title into "does" as it always has.
    ui.ShowMessage("File  " + title + "does not exist", "Validate File Name", MessageIcon::Exclamation);
}

std::optional<PassageSource> CopySource(const Session& session, const std::string& sourceTitle, UserInterface& ui)
{
    // Tested first, so the open piece is never looked up in the file directory, even when its
    // title is given in full.
    if (IsOpenPieceTitle(session, sourceTitle)) {
        return OpenPiecePassageSource(session, ui);
    }
    if (PieceExists(session.fileDirectory, sourceTitle) == "error") {
        ShowNoSuchPiece(ui, sourceTitle);
        return std::nullopt;
    }
    return PassageSource::OtherPiece(PiecePaths(session.fileDirectory, sourceTitle), ui);
}

}  // namespace sorvanta
