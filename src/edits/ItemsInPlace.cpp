#include "edits/ItemsInPlace.h"

namespace sorvanta {

TrackRecord& ItemsInPlace::Item(int item)
{
    if (first == 0) {
        first = item;
    }
    // Items are visited in order; any skipped between stay as read.
    while (first + static_cast<int>(changed.size()) <= item) {
        changed.push_back(records[static_cast<std::size_t>(first + static_cast<int>(changed.size()) - 1)]);
    }
    return changed[static_cast<std::size_t>(item - first)];
}

void ItemsInPlace::AddTo(EditPlan& plan)
{
    if (Empty()) {
        return;
    }
    const int count = static_cast<int>(changed.size());
    plan.splices.push_back({track, first, count, std::move(changed)});
    changed.clear();
    first = 0;
}

}  // namespace sorvanta
