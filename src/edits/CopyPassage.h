#pragma once

#include <optional>
#include <vector>

#include "edits/EditPlan.h"
#include "edits/Transposition.h"
#include "model/TrackRecord.h"

namespace sorvanta {

struct Piece;
class UserInterface;

// Where copied items go on their track: appended after the last item,
// inserted before the item at the position, or written over the items from
// the position on (lengthening the track when they run past its end).
enum class CopyMode { Add, Insert, Replace };

// What a copy does to each item on the way.
struct CopyRules {
    Transposition transposition;
    // The copied items keep their bar numbers, plus barOffset; otherwise
    // they all get bar 1.
    bool keepBarNumbers = true;
    int barOffset = 0;
};

// Items first..first+count-1 of `source` (records of a track, item 1 at
// index 0), transposed and with their new bar numbers; items past the end
// of the source are not there to copy. Nothing, after the invalid-bar
// message naming the destination track, when a bar would not fit the four
// places of the bar field.
[[nodiscard]] std::optional<std::vector<TrackRecord>> CopiedRecords(const std::vector<TrackRecord>& source,
                                                                    int first, int count, const CopyRules& rules,
                                                                    int destinationTrack, UserInterface& ui);

// The splice that puts `copied` on a track of `piece` at `position`
// (ignored for Add). A track holds at most itemsPerTrack - 1 items: a copy
// that would pass that keeps the items that fit and shows the capacity
// message for the track.
TrackSplice PlaceCopy(const Piece& piece, int track, CopyMode mode, int position, std::vector<TrackRecord> copied,
                      UserInterface& ui);

}  // namespace sorvanta
