#pragma once

#include <string>

#include "edits/EditPlan.h"
#include "edits/PassageSelection.h"

namespace sorvanta {

struct Piece;
struct Session;
class PassageSource;
class UserInterface;

inline constexpr const char* DeleteByBarCaption = "Delete by Bar";
inline constexpr const char* DeleteInProgress = "Delete in progress...";

// What the Delete by Bar dialog collects: the bars and an optional beat
// window (the first occurrence of the bars).
struct DeleteByBarParams {
    std::string trackSelection;
    PassageSelection passage;
};

// Works out Delete by Bar: the located passage goes from every selected
// track, one splice per track; the bars after it keep their numbers.
EditPlan PlanDeleteByBar(PassageSource& source, const DeleteByBarParams& params, UserInterface& ui);

// Delete by Bar on the open piece as one edit. False when nothing changed.
bool DeleteByBar(Session& session, UserInterface& ui, const DeleteByBarParams& params);

}  // namespace sorvanta
