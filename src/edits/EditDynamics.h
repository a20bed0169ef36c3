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
class ValueClamp;

inline constexpr const char* EditDynamicsName = "Edit Dynamics";
inline constexpr const char* UpdatingDynamics = "Updating dynamics...";

// What the Edit Dynamics dialog collects.
struct EditDynamicsParams {
    std::string trackSelection;
    PassageSelection passage;
    // Percent ticked: every note's velocity changed by this percentage.
    std::optional<int> percent;
    // Otherwise a straight ramp from fromValue on the first note of each
    // track's range to toValue on its last.
    int fromValue = 0;
    int toValue = 0;
};

// Works out Edit Dynamics: for each track of the passage, the notes of its
// range (rests and control items are passed over and take no step) get
// their new velocity in the dynamics field. Velocities are held within 1 to
// 127, counted in clamp. Nothing when the passage is not found (after its
// message).
EditPlan PlanEditDynamics(const Piece& piece, PassageSource& source, const EditDynamicsParams& params,
                          ValueClamp& clamp, UserInterface& ui);

// Edit Dynamics on the open piece as one edit; the status line then says
// when velocities had to be held within their limits. False when nothing
// was changed.
bool EditDynamics(Session& session, UserInterface& ui, const EditDynamicsParams& params);

// Whether item i of track is a note: a key of 1 to 127 that sounds for some
// ticks (rests are 0, control items above 127).
bool IsSoundingNote(const Piece& piece, int track, int item);

}  // namespace sorvanta
