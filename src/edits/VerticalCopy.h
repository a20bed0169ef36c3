#pragma once

#include "edits/CopySection.h"

namespace sorvanta {

inline constexpr const char* VerticalCopyName = "Vertical Copy";
inline constexpr const char* VerticalCopyPrompt = "Enter track to copy from (then select tracks to copy to)";

// What Vertical Copy collects: the track copied from (its input box), the
// tracks copied to (copy.trackSelection) and the Copy by Bar dialog.
struct VerticalCopyParams {
    int sourceTrack = 0;
    CopySectionParams copy;
};

// Works out Vertical Copy: the passage of the source track of `source`,
// copied onto each destination track of `piece` in ascending order. A missing
// At Bar ends the plan there, keeping the tracks before it.
EditPlan PlanVerticalCopy(const Piece& piece, PassageSource& source, const VerticalCopyParams& params,
                          UserInterface& ui);

bool VerticalCopy(Session& session, UserInterface& ui, const VerticalCopyParams& params);

}  // namespace sorvanta
