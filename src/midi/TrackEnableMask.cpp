/*
 * Keeps track suppression as a text of '0' and '1' characters, where track t sits at index t - 1.
 * Suppressing and reinstating differ only in the mark that SetSelected writes over the selected
 * positions, and IsTrackSuppressed reads the same positions back.
 */
#include "midi/TrackEnableMask.h"

#include <algorithm>

namespace sorvanta {

namespace {

bool SetSelected(std::string& trackEnableMask, const std::string& trackSelection, int trackCount,
                 char mark)
{
    if (trackSelection.find('1') == std::string::npos) {
        return false;
    }
    const int tracks = std::min(trackCount, static_cast<int>(trackSelection.size()));
    // A mask shorter than the tracks in play is padded with '1' before the loop indexes it, so the
    // added tracks stay enabled unless selected.
    if (static_cast<int>(trackEnableMask.size()) < tracks) {
        trackEnableMask.resize(static_cast<std::size_t>(tracks), '1');
    }
    for (int t = 1; t <= tracks; ++t) {
        if (trackSelection[t - 1] == '1') {
            trackEnableMask[t - 1] = mark;
        }
    }
    return true;
}

}  // namespace

std::string NewTrackEnableMask() { return std::string(MaskTracks, '1'); }

bool IsTrackSuppressed(const std::string& trackEnableMask, int track)
{
    return track >= 1 && track <= static_cast<int>(trackEnableMask.size()) &&
           trackEnableMask[track - 1] == '0';
}

bool SuppressTracks(std::string& trackEnableMask, const std::string& trackSelection, int trackCount)
{
    return SetSelected(trackEnableMask, trackSelection, trackCount, '0');
}

bool ReinstateTracks(std::string& trackEnableMask, const std::string& trackSelection, int trackCount)
{
    return SetSelected(trackEnableMask, trackSelection, trackCount, '1');
}

}  // namespace sorvanta
