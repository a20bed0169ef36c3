#pragma once

namespace sorvanta {

class EditJournal;
struct Session;

// The edit journal of the session's open piece, read from the piece
// directory the first time an edit or Undo needs it; nothing when no piece
// with a usable title is open.
EditJournal* PieceJournal(Session& session);

}  // namespace sorvanta
