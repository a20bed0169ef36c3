#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "edits/PassageSelection.h"

namespace sorvanta {

struct Session;
class UserInterface;

inline constexpr const char* BalanceTracksCaption = "Balance Tracks";
inline constexpr const char* CheckingBalanceOfTracks = "Checking balance of tracks...";

// The tracks Balance Tracks measures: every enabled track of the piece.
std::string BalanceTrackSelection(const Session& session);

// Balance Tracks after its dialog: locates the passage on the enabled
// tracks and shows, in the track column headed "Durations", the ticks of
// the notes and rests of each track's passage (0 for a suppressed track or
// one without the passage). By Bar it first says "Checking from bar F to bar
// T". Answers the totals by track (index 0 unused), or nothing when the
// passage was not found (its message has been shown). Changes nothing.
std::optional<std::vector<std::int64_t>> BalanceTracks(Session& session, UserInterface& ui,
                                                       const PassageSelection& passage);

}  // namespace sorvanta
