#pragma once

#include <string>

namespace sorvanta {

// The mask covers every track a piece can have, whatever the open piece's
// trackCount, so suppressions carry over from piece to piece.
inline constexpr int MaskTracks = 16;

// "1" for every track: nothing suppressed.
std::string NewTrackEnableMask();

// "0" suppresses a track; any other character, or a track beyond the mask's
// length, is enabled.
bool IsTrackSuppressed(const std::string& trackEnableMask, int track);

// Suppress and Reinstate after their track selection: every track 1 to
// trackCount selected ("1") in trackSelection becomes "0", respectively "1",
// in the mask. An empty selection changes nothing. Returns whether any
// track was selected.
bool SuppressTracks(std::string& trackEnableMask, const std::string& trackSelection, int trackCount);
bool ReinstateTracks(std::string& trackEnableMask, const std::string& trackSelection, int trackCount);

}  // namespace sorvanta
