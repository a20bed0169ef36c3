#pragma once

#include <string_view>

namespace sorvanta {

struct Piece;
class PiecePaths;
class UserInterface;

// One splice already written to a track file: its items first..first+removed-1
// became `inserted` new items (first may be the item after the last one).
struct SplicedItems {
    int first = 1;
    int removed = 0;
    int inserted = 0;
};

// The track's records from record `first` on as they were just written, held
// by the writer: read from there when they reach the end marker.
struct WrittenRecords {
    std::string_view bytes;
    int first = 1;
};

// Brings the track's compiled items in line with its file after one splice
// without recompiling the whole track: the items before the splice stay,
// those after it move with their records, and only the inserted items are
// compiled, with the few after them whose "-" adjustments reach back into
// them. That gives exactly the items a full recompile would when the track
// was last recompiled with whole ticks between items and its items have not
// changed since (RecompileMark): an item's ticks then depend only on its own
// record and the items its dashes reach, at most four back.
// False when that cannot be shown, or when a full recompile would stop (an
// item that does not compile, a fraction of a tick carried to the next
// item, a full track, an end marker out of place): the caller then
// recompiles the track whole, which also shows the message; the items may
// have been changed meanwhile. On success the count is shown in the track
// column, as a recompile shows it.
// The records are read from written where it holds them all from the splice
// to the end marker, else from the track file.
[[nodiscard]] bool RecompileSplicedTrack(Piece& piece, const PiecePaths& paths, int track,
                                         const SplicedItems& splice, UserInterface& ui,
                                         const WrittenRecords& written = {});

}  // namespace sorvanta
