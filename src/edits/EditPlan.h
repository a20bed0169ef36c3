#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/TrackRecord.h"

namespace sorvanta {

// Records first..first+removed-1 of a track become `inserted`; later records
// move when the counts differ. first may be the item after the last one.
struct TrackSplice {
    TrackSplice() = default;
    TrackSplice(int track, int first, int removed, std::vector<TrackRecord> inserted)
        : track(track), first(first), removed(removed), inserted(std::move(inserted))
    {
    }
    static TrackSplice OfRecordBytes(int track, int first, int removed, std::string insertedBytes);

    int track = 0;
    int first = 0;
    int removed = 0;
    std::vector<TrackRecord> inserted;
    // Or the inserted records as a track file holds them, 27 bytes each
    // (inserted then empty): a copy moves tens of thousands as they are.
    std::string insertedBytes;

    int InsertedCount() const;
    bool operator==(const TrackSplice&) const = default;
};

// What one edit does to the piece, worked out before anything is written:
// at most a few splices per track, in increasing order of first and not
// overlapping. Committed as one transaction, so Undo takes it back whole.
struct EditPlan {
    std::string description;  // names the edit for Undo ("Copy a Section")
    std::vector<TrackSplice> splices;

    bool Empty() const { return splices.empty(); }
};

}  // namespace sorvanta
