#pragma once

#include <string>

#include "edits/CopyPassage.h"
#include "edits/EditPlan.h"

namespace sorvanta {

struct Piece;
struct Session;
class PassageSource;
class UserInterface;

inline constexpr const char* CopyItemsName = "Copy Items";

// What the Copy by Item dialog collects (F8 on the entry screen).
struct CopyItemsParams {
    int track = 0;      // the entry screen's current track, copied to
    int position = 0;   // its current item
    std::string sourceTitle;
    int sourceTrack = 0;
    int fromItem = 0;
    int count = 0;
    bool copyBarNumbers = false;  // else every copied item gets bar 1
    int offset = 0;               // added to the kept bar numbers
    Transposition transposition;
    CopyMode mode = CopyMode::Add;
};

// Works out Copy items: count items from fromItem of the source track of
// `source`, placed at the position of the destination track. Items past the
// end of another piece's track are not there and are not copied.
EditPlan PlanCopyItems(const Piece& piece, PassageSource& source, const CopyItemsParams& params, UserInterface& ui);

// Copy items on the open piece, as one edit. Answers the number of items
// copied (0 when nothing changed); the entry screen moves on past them.
int CopyItems(Session& session, UserInterface& ui, const CopyItemsParams& params);

}  // namespace sorvanta
