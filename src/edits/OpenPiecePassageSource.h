#pragma once

#include "commands/Session.h"
#include "edits/PassageSource.h"
#include "storage/PiecePaths.h"

namespace sorvanta {

// The passages of the piece the session has open, read from its compiled
// items and its own track files.
inline PassageSource OpenPiecePassageSource(const Session& session, UserInterface& ui)
{
    return PassageSource::OpenPiece(session.piece, PiecePaths::InPieceDirectory(session.pieceDirectory, session.title),
                                    ui);
}

}  // namespace sorvanta
