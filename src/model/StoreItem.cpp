#include "model/StoreItem.h"

#include "model/Piece.h"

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

TableResult StoreItem(Piece& piece, int track, const WorkItem& work)
{
    if (TrackIsFull(piece, track)) {
        return {TableStatus::TrackFull, track};
    }
    // workTicks already holds whole ticks: the fractions stay in the carry.
    CompiledItem& item = piece.Item(track, piece.currentItem[track]);
    item.key = static_cast<std::int16_t>(work.workKey);
    item.ticks = static_cast<std::int32_t>(work.workTicks);
    item.value = static_cast<std::int16_t>(work.workValue);
    item.bar = static_cast<std::int16_t>(work.workBar);
    ++piece.currentItem[track];
    return {};
}

}  // namespace sorvanta
