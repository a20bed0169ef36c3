/*
 * Turns clicks on the boxes into a text of '0' and '1' per track. Click updates boxes and
 * selection together, and Open sizes the selection and rebuilds it by replaying the boxes through
 * Click.
 */
#include "midi/TrackSelection.h"

#include <algorithm>

namespace sorvanta {

void TrackSelection::Open(int tracks)
{
    trackCount = std::clamp(tracks, 0, MaxTracks);
    selection.assign(static_cast<std::size_t>(trackCount), '0');
    for (int box = 0; box <= trackCount; ++box) {
        Click(box, boxes[box]);
        // With All ticked the replay must stop here: a ticked track box would drop All, and an
        // unticked one would take its track out again.
        if (box == 0 && boxes[0]) {
            break;
        }
    }
}

void TrackSelection::Click(int box, bool ticked)
{
    if (!BoxTakesPart(box)) {
        return;
    }
    boxes[box] = ticked;
    if (box == 0) {
        SelectAll(ticked);
        return;
    }
    if (ticked && allSelected) {
        // A track ticked after All starts a selection of its own.
        selection.assign(selection.size(), '0');
        boxes[0] = false;
        allSelected = false;
    }
    selection[box - 1] = ticked ? '1' : '0';
}

void TrackSelection::SelectAll(bool ticked)
{
    selection.assign(selection.size(), ticked ? '1' : '0');
    allSelected = ticked;
}

void TrackSelection::ClearSelection()
{
    for (int box = 0; box <= trackCount; ++box) {
        boxes[box] = false;
    }
    selection.assign(selection.size(), '0');
    allSelected = false;
}

// The boxes keep their ticks, so the next Open builds the selection from them again.
void TrackSelection::Cancel()
{
    selection.assign(selection.size(), '0');
}

bool AnyTrackSelected(const std::string& selection)
{
    return selection.find('1') != std::string::npos;
}

}  // namespace sorvanta
