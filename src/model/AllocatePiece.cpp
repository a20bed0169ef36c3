#include "model/AllocatePiece.h"

#include <new>

#include "app/UserInterface.h"
#include "model/Messages.h"
#include "model/Piece.h"

namespace sorvanta {

bool AllocatePiece(Piece& piece, UserInterface& ui)
{
    const int tracks = piece.header.trackCount;
    const int capacity = piece.header.itemsPerTrack;
    try {
        // Every table is created before any of the piece is read, so a piece
        // too large for memory is refused before it is half loaded.
        const std::size_t stride = static_cast<std::size_t>(capacity) + 1;
        std::vector<CompiledItem> cells((static_cast<std::size_t>(tracks) + 1) * stride);
        std::vector<int> counts(static_cast<std::size_t>(tracks) + 1, 0);
        std::vector<int> positions(static_cast<std::size_t>(tracks) + 1, 1);
        piece.cells = std::move(cells);
        piece.stride = stride;
        piece.itemCount = std::move(counts);
        piece.currentItem = std::move(positions);
    } catch (const std::bad_alloc&) {
        ui.ShowMessage(messages::outOfMemoryText, messages::outOfMemoryTitle, MessageIcon::Exclamation);
        return false;
    }
    for (int t = 1; t <= tracks; ++t) {
        ui.SetTrackColumnValue(t, "0");
    }
    return true;
}

}  // namespace sorvanta
