#include "midi/TrackSelection.h"

#include <algorithm>

namespace sorvanta {

void TrackSelection::Open(int trackCount)
{
    trackCount_ = std::clamp(trackCount, 0, MaxTracks);
    selection_.assign(static_cast<std::size_t>(trackCount_), '0');
    for (int box = 0; box <= trackCount_; ++box) {
        Click(box, boxes_[box]);
        if (box == 0 && boxes_[0]) {
            break;
        }
    }
}

void TrackSelection::Click(int box, bool ticked)
{
    if (!BoxTakesPart(box)) {
        return;
    }
    boxes_[box] = ticked;
    if (box == 0) {
        SelectAll(ticked);
        return;
    }
    if (ticked && allSelected_) {
        // A track ticked after All starts a selection of its own.
        selection_.assign(selection_.size(), '0');
        boxes_[0] = false;
        allSelected_ = false;
    }
    selection_[box - 1] = ticked ? '1' : '0';
}

void TrackSelection::SelectAll(bool ticked)
{
    selection_.assign(selection_.size(), ticked ? '1' : '0');
    allSelected_ = ticked;
}

void TrackSelection::ClearSelection()
{
    for (int box = 0; box <= trackCount_; ++box) {
        boxes_[box] = false;
    }
    selection_.assign(selection_.size(), '0');
    allSelected_ = false;
}

void TrackSelection::Cancel()
{
    selection_.assign(selection_.size(), '0');
}

bool AnyTrackSelected(const std::string& selection)
{
    return selection.find('1') != std::string::npos;
}

}  // namespace sorvanta
