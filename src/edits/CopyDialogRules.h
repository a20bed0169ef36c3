#pragma once

#include <optional>
#include <string>

#include "edits/CopyPassage.h"
#include "edits/Transposition.h"

namespace sorvanta {

class DialogForm;
struct DialogField;
struct FieldChoice;
struct FieldRefusal;
struct Session;
class UserInterface;

// What the two copy dialogs share: the source title box, the two
// transposition lists and the placement options.
namespace CopyDialogRules {

// From Title: typed in capitals, the open piece's title by default; any
// other title must name a piece in the file directory.
void AddSourceTitle(DialogForm& form, const char* name, const char* label, const Session& session, UserInterface& ui);
// Capitals, as the title box shows them.
std::string Capitals(std::string text);

// cboPitch and cboOctave, both at "no transposition".
void AddTranspositionLists(DialogForm& form, const char* pitch, const char* octave);
Transposition TranspositionOf(const DialogForm& form, const char* pitch, const char* octave);

// A placement option group refused with "No option selected" when none is chosen.
DialogField& AddPlacement(DialogForm& form, const char* name, std::vector<FieldChoice> choices, std::string chosen,
                          const std::string& caption, UserInterface& ui);

}  // namespace CopyDialogRules

}  // namespace sorvanta
