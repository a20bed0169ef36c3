/*
 * Builds splices from raw record bytes and counts what a splice inserts.
 */
#include "edits/EditPlan.h"

#include "model/TrackRecordView.h"

namespace sorvanta {

TrackSplice TrackSplice::OfRecordBytes(int track, int first, int removed, std::string insertedBytes)
{
    TrackSplice splice(track, first, removed, {});
    splice.insertedBytes = std::move(insertedBytes);
    return splice;
}

int TrackSplice::InsertedCount() const
{
    // Both forms add up: two records plus 54 bytes, at 27 each, count as four.
    return static_cast<int>(inserted.size() + insertedBytes.size() / trackRecordSize);
}

}  // namespace sorvanta
