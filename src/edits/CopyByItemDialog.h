#pragma once

#include "edits/CopyItems.h"

namespace sorvanta {

class DialogForm;
struct Session;
class UserInterface;

// The Copy by Item dialog frmCopyByItem (F8 on the entry screen): a run of
// items of any track, of this piece or another, copied to the current item.
namespace CopyByItemDialog {

inline constexpr const char* caption = "Copy by Item";
inline constexpr const char* title = "txtFromTitle";
inline constexpr const char* fromTrack = "txtFromTrack";
inline constexpr const char* fromItem = "txtFromItem";
inline constexpr const char* noItems = "txtNoItems";
inline constexpr const char* barNumbers = "chkBarNos";
inline constexpr const char* offset = "txtOffset";
inline constexpr const char* pitch = "cboPitch";
inline constexpr const char* octave = "cboOctave";
inline constexpr const char* placement = "fraAtCurrent";
inline constexpr const char* insert = "optInsert";
inline constexpr const char* replace = "optReplace";
inline constexpr const char* add = "optAdd";

// The form for a copy to `position` of `track`: Add is chosen when the
// position is past the track's last item and is the one placement allowed
// there; elsewhere only Insert and Replace are.
DialogForm Form(const Session& session, int track, int position, UserInterface& ui);

// What an accepted form asks for.
CopyItemsParams Params(const DialogForm& form, int track, int position);

}  // namespace CopyByItemDialog

}  // namespace sorvanta
