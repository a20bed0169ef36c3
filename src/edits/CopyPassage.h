#pragma once

#include <optional>
#include <string_view>
#include <string>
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

// The track a copy reads: its records as the track file holds them (item 1
// first, 27 bytes each) and what the user calls it in a message.
struct CopySourceTrack {
    std::string_view recordBytes;
    int track = 0;
    std::string otherPiece;  // the title when it is not the open piece
};

// Items first..first+count-1 of the source, transposed and with their new
// bar numbers; items past the end of the source are not there to copy.
// Nothing, after a message, when an item would not fit its field: a bar
// beyond the four places of the bar field (the invalid-bar message naming
// the destination track), or a note transposed below octave 0 or above the
// highest MIDI note (naming the source item), which no track file can hold.
// The records come as a track file holds them, 27 bytes each.
[[nodiscard]] std::optional<std::string> CopiedRecords(const CopySourceTrack& source, int first, int count,
                                                       const CopyRules& rules, int destinationTrack,
                                                       UserInterface& ui);

// The splice that puts `copied` on a track of `piece` at `position`
// (ignored for Add). A track holds at most itemsPerTrack - 1 items: a copy
// that would pass that keeps the items that fit and shows the capacity
// message for the track.
TrackSplice PlaceCopy(const Piece& piece, int track, CopyMode mode, int position, std::string copied,
                      UserInterface& ui);

}  // namespace sorvanta
