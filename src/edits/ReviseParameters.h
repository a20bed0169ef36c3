#pragma once

#include <optional>
#include <string>

#include "edits/EditPlan.h"
#include "edits/PassageSelection.h"

namespace sorvanta {

struct Piece;
struct Session;
class PassageSource;
class UserInterface;

inline constexpr const char* ReviseParametersName = "Revise Parameters";
inline constexpr const char* UpdatingParameters = "Updating parameters...";

// What the Revise Parameters dialog collects: the replacements ticked.
struct ReviseParametersParams {
    std::string trackSelection;
    PassageSelection passage;
    std::optional<std::string> noteName;
    std::optional<std::string> octave;
    std::optional<std::string> noteValue;
};

// Works out Revise Parameters: every item of each range but control items
// (five-letter names) and the end marker takes the new note name and
// octave, unless it is a rest, and the new note value, rests included.
EditPlan PlanReviseParameters(PassageSource& source, const ReviseParametersParams& params, UserInterface& ui);

// Revise Parameters on the open piece as one edit, the revised tracks
// recompiled. False when nothing was changed.
bool ReviseParameters(Session& session, UserInterface& ui, const ReviseParametersParams& params);

}  // namespace sorvanta
