#pragma once

#include <string>

#include "edits/CopyPassage.h"
#include "edits/EditPlan.h"
#include "edits/PassageRange.h"
#include "edits/PassageSelection.h"

namespace sorvanta {

struct Piece;
struct Session;
class PassageSource;
class UserInterface;

inline constexpr const char* CopySectionName = "Copy a Section";
inline constexpr const char* CopyInProgress = "Copy in progress...";

// What the Copy by Bar dialog collects for Copy a Section.
struct CopySectionParams {
    std::string trackSelection;  // the tracks copied, each onto itself
    std::string sourceTitle;     // the piece copied from; empty or the open piece's title for this one
    PassageSelection passage;    // From Bar, To Bar and the beat window (By Bar, first occurrence)
    Transposition transposition;
    CopyMode mode = CopyMode::Add;
    int atBar = 0;      // Insert and Replace: the first item of this bar
    int barOffset = 0;  // added to every copied bar number
};

// Works out Copy a Section over `source` (the piece copied from, already
// chosen): for each selected track with the passage, the passage copied onto
// the same track of `piece`. A missing At Bar on a track shows Find Bar's
// message and ends the plan there, keeping the tracks before it.
EditPlan PlanCopySection(const Piece& piece, PassageSource& source, const CopySectionParams& params,
                         UserInterface& ui);

// One range of the source copied onto destinationTrack of `piece` at the
// place the mode and At Bar give, added to the plan. False, after the
// message, when the edit must stop there: At Bar missing on the track, a
// file that cannot be read, or a bar that would not fit (the plan is then
// emptied, so that nothing is written).
bool PlanCopyOfRange(const Piece& piece, PassageSource& source, const PassageRange& range, int destinationTrack,
                     const CopySectionParams& params, EditPlan& plan, UserInterface& ui);

// Copy a Section on the open piece, as one edit: planned, committed,
// recompiled, the status line reset. False when nothing was changed.
bool CopySection(Session& session, UserInterface& ui, const CopySectionParams& params);

}  // namespace sorvanta
