#pragma once

#include <optional>
#include <string>

#include "edits/PassageSource.h"

namespace sorvanta {

struct Session;
class UserInterface;

// The piece a copy reads: the open one when the title is empty or its own,
// else the piece of that title in the file directory. Nothing, after the
// message, for a title that names no piece there.
std::optional<PassageSource> CopySource(const Session& session, const std::string& sourceTitle, UserInterface& ui);

// Whether a copy's source title names the open piece.
bool IsOpenPieceTitle(const Session& session, const std::string& sourceTitle);

// "File  TITLEdoes not exist" (title "Validate File Name").
void ShowNoSuchPiece(UserInterface& ui, const std::string& title);

}  // namespace sorvanta
