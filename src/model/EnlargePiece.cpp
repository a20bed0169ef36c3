#include "model/EnlargePiece.h"

#include <algorithm>
#include <new>
#include <vector>

#include "app/UserInterface.h"
#include "model/Messages.h"
#include "model/Piece.h"

namespace sorvanta {

bool EnlargePiece(Piece& piece, int trackCount, int capacity, UserInterface& ui)
{
    const int oldTracks = std::max(piece.TrackCount(), 0);
    const int oldCapacity = std::max(piece.Capacity(), 0);
    const int tracks = std::max(oldTracks, trackCount);
    const int items = std::max(oldCapacity, capacity);
    if (tracks == oldTracks && items == oldCapacity) {
        return true;
    }
    try {
        const std::size_t stride = static_cast<std::size_t>(items) + 1;
        std::vector<CompiledItem> cells((static_cast<std::size_t>(tracks) + 1) * stride);
        for (int t = 0; t <= oldTracks && !piece.cells.empty(); ++t) {
            const auto from = piece.cells.begin() + static_cast<std::ptrdiff_t>(t * piece.stride);
            std::copy(from, from + oldCapacity + 1, cells.begin() + static_cast<std::ptrdiff_t>(t * stride));
        }
        std::vector<int> counts(static_cast<std::size_t>(tracks) + 1, 0);
        std::vector<int> positions(static_cast<std::size_t>(tracks) + 1, 1);
        std::copy(piece.itemCount.begin(), piece.itemCount.end(), counts.begin());
        std::copy(piece.currentItem.begin(), piece.currentItem.end(), positions.begin());
        piece.cells = std::move(cells);
        piece.stride = stride;
        piece.itemCount = std::move(counts);
        piece.currentItem = std::move(positions);
    } catch (const std::bad_alloc&) {
        ui.ShowMessage(messages::outOfMemoryText, messages::outOfMemoryTitle, MessageIcon::Exclamation);
        return false;
    }
    return true;
}

}  // namespace sorvanta
