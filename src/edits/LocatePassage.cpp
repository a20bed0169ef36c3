/*
 * Turns a dialog's passage into item ranges by one of two routes. By item, the range is clipped to
 * the length of the lowest selected track. By bar, LocatePassageByBars fills the tables, the beat
 * window narrows them, and WalkPassage reads the ranges out, so these steps must run in this
 * order. A null result means that a step failed, while an empty list is a valid answer with
 * nothing to edit.
 */
#include "edits/LocatePassage.h"

#include <algorithm>

#include "edits/LocatePassageByBars.h"
#include "edits/PassageSelection.h"
#include "edits/PassageSource.h"
#include "edits/PassageTables.h"
#include "edits/PassageWalk.h"
#include "edits/RestrictPassageToBeats.h"
#include "storage/TrackFile.h"

namespace sorvanta {

namespace {

std::optional<std::vector<PassageRange>> LocateItems(PassageSource& source, const PassageSelection& selection,
                                                     const std::string& trackSelection, UserInterface& ui)
{
    std::vector<PassageRange> ranges;
    const int track = FirstSelectedTrack(trackSelection);
    if (track == 0) {
        return ranges;
    }
    int count = 0;
    if (const TrackFileResult read = source.ItemCount(track, count); !read.Ok()) {
        ShowTrackFileProblem(ui, read);
        return std::nullopt;
    }
    // Items the track does not have are not there to edit.
    const PassageRange range{track, std::max(selection.rangeFrom, 1), std::min(selection.rangeTo, count)};
    if (range.first <= range.last) {
        ranges.push_back(range);
    }
    return ranges;
}

}  // namespace

int FirstSelectedTrack(const std::string& trackSelection)
{
    // Position 0 stands for track 1, so "0010" gives track 3.
    const auto index = trackSelection.find('1');
    return index == std::string::npos ? 0 : static_cast<int>(index) + 1;
}

std::optional<std::vector<PassageRange>> LocatePassage(PassageSource& source, const PassageSelection& selection,
                                                       const std::string& trackSelection, UserInterface& ui)
{
    if (selection.mode == PassageMode::ByItem) {
        return LocateItems(source, selection, trackSelection, ui);
    }
    PassageTables tables;
    if (LocatePassageByBars(source, selection, trackSelection, tables, ui) != LocateStatus::Okay) {
        return std::nullopt;
    }
    if (selection.HasBeatWindow() && !RestrictPassageToBeats(source, selection, tables, ui)) {
        return std::nullopt;
    }
    return WalkPassage(tables, selection.repeatNumber);
}

}  // namespace sorvanta
