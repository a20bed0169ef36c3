#pragma once

#include <string>
#include <vector>

#include "edits/EditPlan.h"
#include "model/TrackRecord.h"

namespace sorvanta {

struct Piece;
struct Session;
class PassageSource;
class UserInterface;

inline constexpr const char* TempoRestsName = "Set Up Rests for a Series of Tempos";
inline constexpr const char* SettingUpRests = "Setting up rests for tempo changes...";

// What the Series of Tempos Prep dialog collects.
struct TempoRestsParams {
    int fromBar = 0;
    int toBar = 0;
    std::string restValue = "q";  // the note value of every rest
    int restsPerBar = 1;
};

// The rests that take the place of bars fromBar..toBar: restsPerBar rests
// of restValue in each bar, adjustment and dynamics "0", numbered by bar.
std::vector<TrackRecord> TempoGridRests(const TempoRestsParams& params);

// Works out the rests on track 1: every item of the bar range (meters too)
// replaced, in one splice, by the grid of rests. Nothing when the bars are
// not found (after the bar message).
EditPlan PlanTempoRests(PassageSource& source, int trackCount, const TempoRestsParams& params, UserInterface& ui);

// Set Up Rests for a Series of Tempos on the open piece as one edit. The
// capacity is checked, and grown through the capacity box, before anything
// is written: when the rests would not fit and no larger capacity is given,
// track 1 stays as it was. False when nothing was changed.
bool SetUpTempoRests(Session& session, UserInterface& ui, const TempoRestsParams& params);

}  // namespace sorvanta
