#include "edits/ItemsInPlace.h"

namespace sorvanta {

TrackRecord& ItemsInPlace::Item(int item)
{
    if (first_ == 0) {
        first_ = item;
    }
    // Items are visited in order; any skipped between stay as read.
    while (first_ + static_cast<int>(changed_.size()) <= item) {
        changed_.push_back(records_[static_cast<std::size_t>(first_ + static_cast<int>(changed_.size()) - 1)]);
    }
    return changed_[static_cast<std::size_t>(item - first_)];
}

void ItemsInPlace::AddTo(EditPlan& plan)
{
    if (Empty()) {
        return;
    }
    const int count = static_cast<int>(changed_.size());
    plan.splices.push_back({track_, first_, count, std::move(changed_)});
    changed_.clear();
    first_ = 0;
}

}  // namespace sorvanta
