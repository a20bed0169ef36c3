#pragma once

#include <string>

#include "edits/EditPlan.h"
#include "edits/PassageSelection.h"
#include "edits/StaccatoValues.h"

namespace sorvanta {

struct Piece;
struct Session;
class PassageSource;
class UserInterface;

inline constexpr const char* ApplyStaccatoCaption = "Apply Staccato";
inline constexpr const char* UpdatingStaccato = "Updating staccato...";

// What the Staccato dialog collects.
struct StaccatoParams {
    std::string trackSelection;
    PassageSelection passage;
    StaccatoProportion proportion = StaccatoProportion::OneHalf;
};

// Works out Apply Staccato over the located passage: each note shortened by
// the proportion and followed by a rest (octave "0", adjustment "0",
// dynamics "0", the note's bar) that fills its value. So that Reverse
// Staccato with the same passage always gives the original items back, the
// plan is empty, after a message naming the track and item, when a note
// Reverse Staccato would join with the rest after it stays unshortened (a
// "y" before a rest), or when a shortened value could not be joined back;
// and, after the capacity message, when a track would not hold its rests.
EditPlan PlanApplyStaccato(const Piece& piece, PassageSource& source, const StaccatoParams& params,
                           UserInterface& ui);

// Apply Staccato on the open piece as one edit: planned, committed,
// recompiled, the status line reset. False when nothing was changed.
bool ApplyStaccato(Session& session, UserInterface& ui, const StaccatoParams& params);

}  // namespace sorvanta
