#pragma once

#include <vector>

#include "edits/EditPlan.h"
#include "model/TrackRecord.h"

namespace sorvanta {

// Items of one track rewritten where they stand: the records of the items
// changed are collected, and the splice spans only the first to the last
// of them, so an edit of a few items writes (and journals) little.
class ItemsInPlace {
public:
    // records: the track's records as read (item 1 at index 0).
    ItemsInPlace(int track, const std::vector<TrackRecord>& records) : track(track), records(records) {}

    // The record of item (from 1) as it will be written; the first call for
    // an item starts from its record as read.
    TrackRecord& Item(int item);
    bool Empty() const { return first == 0; }
    // The splice over the changed items, added to the plan; nothing when
    // no item was touched.
    void AddTo(EditPlan& plan);

private:
    int track;
    const std::vector<TrackRecord>& records;
    int first = 0;
    std::vector<TrackRecord> changed;  // items first .. first + size - 1
};

}  // namespace sorvanta
