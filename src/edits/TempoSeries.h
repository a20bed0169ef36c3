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

inline constexpr const char* TempoSeriesName = "Set Up a Series of Tempos";
inline constexpr const char* UpdatingTempos = "Updating tempos...";
inline constexpr const char* OnlyBeforeRests = "Tempos can only be inserted before rests";
inline constexpr const char* ContinuousControllerTitle = "Continuous Controller";

// Speeds and meters live on this track.
inline constexpr int tempoTrack = 1;

// What the Series of Tempos dialog collects; the passage is on track 1.
struct TempoSeriesParams {
    PassageSelection passage;
    // Ticked: a TEMPO item goes in front of every rest of the range.
    // Otherwise the TEMPO items already there are revised.
    bool insertTempoItems = false;
    // Percent ticked: each speed changed by this percentage (a new item
    // starts from the speed in force before the range).
    std::optional<int> percent;
    // Otherwise a straight ramp over the TEMPO items written.
    int fromValue = 0;
    int toValue = 0;
};

// Works out the series over the passage of track 1. Inserting: a range
// holding anything but rests and meters shows "Tempos can only be inserted
// before rests" and plans nothing; each rest gets a TEMPO item in front of
// it carrying the rest's bar. Revising: the range reaches back one item to
// the TEMPO item in front of its first rest; each TEMPO item takes its new
// speed, the item right after one revised being passed over. Speeds are
// held within 4 to 999 (counted in clamp).
EditPlan PlanTempoSeries(const Piece& piece, PassageSource& source, const TempoSeriesParams& params,
                         ValueClamp& clamp, UserInterface& ui);

// Set Up a Series of Tempos on the open piece as one edit; an insert that
// would pass the track's capacity asks for more first. False when nothing
// was changed.
bool SetUpTempoSeries(Session& session, UserInterface& ui, const TempoSeriesParams& params);

}  // namespace sorvanta
