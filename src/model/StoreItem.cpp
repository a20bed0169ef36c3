#include "model/StoreItem.h"

#include "model/Messages.h"
#include "model/Piece.h"
#include "ports/UserInterface.h"

namespace sorvanta {

bool TrackIsFull(const Piece& piece, int track)
{
    const int count = piece.itemCount[track];
    const int position = piece.currentItem[track];
    // The tables may be smaller than itemsPerTrack says only while a change
    // of capacity is under way; never write past them.
    return position > piece.Capacity() ||
           (position > count && count >= piece.header.itemsPerTrack - 1);
}

void ShowCapacityMessage(UserInterface& ui, int track)
{
    ui.ShowMessage(messages::CapacityReached(track), messages::spaceLimitationTitle,
                   MessageIcon::Stop);
}

bool StoreItem(Piece& piece, int track, const WorkItem& work, UserInterface& ui)
{
    if (TrackIsFull(piece, track)) {
        ShowCapacityMessage(ui, track);
        return false;
    }
    // workTicks already holds whole ticks: the fractions stay in the carry.
    CompiledItem& item = piece.Item(track, piece.currentItem[track]);
    item.key = static_cast<std::int16_t>(work.workKey);
    item.ticks = static_cast<std::int32_t>(work.workTicks);
    item.value = static_cast<std::int16_t>(work.workValue);
    item.bar = static_cast<std::int16_t>(work.workBar);
    ++piece.currentItem[track];
    return true;
}

}  // namespace sorvanta
