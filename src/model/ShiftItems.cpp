/*
 * Copies items in place, starting at the end the move heads for: shifting 3..5 by 1 writes 6, 5,
 * then 4.
 */
#include "model/ShiftItems.h"

#include "model/Piece.h"

namespace sorvanta {

void ShiftItems(Piece& piece, int track, int from, int last, int by)
{
    if (by > 0) {
        for (int i = last; i >= from; --i) {
            piece.Item(track, i + by) = piece.Item(track, i);
        }
    } else if (by < 0) {
        for (int i = from; i <= last; ++i) {
            piece.Item(track, i + by) = piece.Item(track, i);
        }
    }
}

}  // namespace sorvanta
