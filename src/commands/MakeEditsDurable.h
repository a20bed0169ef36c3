#pragma once

#include <string>

namespace sorvanta {

struct Session;
class UserInterface;

// Syncs the track files that the open piece's last edits left for the system
// to write out (Save, closing the piece, Exit). When one cannot be synced the
// user is told, under title, and false is answered: those edits stay in the
// journal, and the next Open writes them again.
bool MakeEditsDurable(Session& session, UserInterface& ui, const std::string& title);

}  // namespace sorvanta
