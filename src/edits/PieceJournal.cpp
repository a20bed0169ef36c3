/*
 * Keeps one journal in the session and replaces it when the piece's directory or title changes.
 */
#include "edits/PieceJournal.h"

#include "commands/Session.h"
#include "storage/EditJournal.h"
#include "storage/PiecePaths.h"

namespace sorvanta {

EditJournal* PieceJournal(Session& session)
{
    if (session.journal && session.journal->Paths().PieceDirectory().native() == session.pieceDirectory &&
        session.journal->Paths().Title() == session.title) {
        return &*session.journal;  // the usual case, asked at every accept
    }
    if (!IsSafePieceTitle(session.title) || session.pieceDirectory.empty()) {
        return nullptr;
    }
    const PiecePaths paths = PiecePaths::InPieceDirectory(session.pieceDirectory, session.title);
    // Compares again with the paths as PiecePaths builds them, so a mere difference in spelling
    // need not reload the journal.
    if (!session.journal || session.journal->Paths().PieceDirectory() != paths.PieceDirectory() ||
        session.journal->Paths().Title() != paths.Title()) {
        // This replaces the old journal, so pointers returned for it must not be kept.
        session.journal.emplace(paths);
        session.journal->Load();
    }
    return &*session.journal;
}

}  // namespace sorvanta
