#pragma once

#include <string>

#include "edits/CopySection.h"

namespace sorvanta {

class DialogForm;
struct Session;
class UserInterface;

// The Copy by Bar dialog frmCopyByBar of Copy a Section ("Horizontal Copy by
// Bar") and Vertical Copy ("Vertical Copy by Bar").
namespace CopyByBarDialog {

inline constexpr const char* horizontalCaption = "Horizontal Copy by Bar";
inline constexpr const char* verticalCaption = "Vertical Copy by Bar";

inline constexpr const char* title = "txtTitle";
inline constexpr const char* fromBar = "txtFromBar";
inline constexpr const char* toBar = "txtToBar";
inline constexpr const char* startingBeat = "txtStartingBeat";
inline constexpr const char* noBeats = "txtNoBeats";
inline constexpr const char* beatValue = "txtBeatValue";
inline constexpr const char* pitch = "cboPitch";
inline constexpr const char* octave = "cboOctave";
inline constexpr const char* destination = "fraDestination";
inline constexpr const char* add = "optAdd";
inline constexpr const char* insert = "optInsert";
inline constexpr const char* replace = "optReplace";
inline constexpr const char* atBar = "txtAtBar";
inline constexpr const char* offset = "txtOffset";

// The form, its From Title defaulting to the open piece; a title that names
// no piece in the file directory is refused with "File  TITLEdoes not
// exist". ui receives that message and "No option selected".
DialogForm Form(const std::string& caption, const Session& session, UserInterface& ui);

// What an accepted form asks for; the tracks are the caller's.
CopySectionParams Params(const DialogForm& form);

}  // namespace CopyByBarDialog

}  // namespace sorvanta
