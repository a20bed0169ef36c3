#pragma once

#include <string>
#include <vector>

#include "edits/ApplyStaccato.h"
#include "edits/EditPlan.h"

namespace sorvanta {

inline constexpr const char* ReverseStaccatoCaption = "Reverse Staccato";
inline constexpr const char* ReversingStaccato = "Reversing staccato...";
inline constexpr const char* ReverseStaccatoWarning =
    "Parameters selected must be exactly the same as originally entered, or the results may not be accurate";

// Shown after the track choice, before the dialog.
void ShowReverseStaccatoWarning(UserInterface& ui);

// Items first..first+inRange-1 of `items` (item 1 at index 0, every item of
// the track from the passage's first on) with each shortened note joined to
// the rest after it; the rest after the last item of the range may be
// joined too. Answers the items that replace them and, in `consumed`, how
// many items they replace.
std::vector<TrackRecord> JoinStaccatoPairs(const std::vector<TrackRecord>& items, int first, int inRange,
                                           int count, int& consumed);

// Works out Reverse Staccato over the located passage (the proportion plays
// no part): every note followed by a rest gets back the value staccato took
// from it, and the rest goes. Tracks with nothing to join are left out.
EditPlan PlanReverseStaccato(const Piece& piece, PassageSource& source, const StaccatoParams& params,
                             UserInterface& ui);

// Reverse Staccato on the open piece as one edit. False when nothing changed.
bool ReverseStaccato(Session& session, UserInterface& ui, const StaccatoParams& params);

}  // namespace sorvanta
