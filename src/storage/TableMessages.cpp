/*
 * Turns table results into messages and resets the item-count column. The EnlargePiece here calls
 * the three-argument overload, passes its result to ShowTableProblem, which stays silent on
 * success, and hands back only whether it worked.
 */
#include "storage/TableMessages.h"

#include <string>

#include "model/EnlargePiece.h"
#include "model/Messages.h"
#include "model/PieceHeader.h"
#include "ports/UserInterface.h"

namespace sorvanta {

void ShowCapacityMessage(UserInterface& ui, int track)
{
    ui.ShowMessage(modeltext::CapacityReached(track), modeltext::SpaceLimitationTitle,
                   MessageIcon::Stop);
}

void ShowTableProblem(UserInterface& ui, const TableResult& result)
{
    switch (result.status) {
    case TableStatus::Ok:
        return;
    case TableStatus::OutOfMemory:
        ui.ShowMessage(modeltext::OutOfMemoryText, modeltext::OutOfMemoryTitle,
                       MessageIcon::Exclamation);
        return;
    case TableStatus::TrackFull:
        ShowCapacityMessage(ui, result.track);
        return;
    }
}

void ShowEmptyTrackColumn(UserInterface& ui, int trackCount)
{
    // With 3 tracks, rows 1 to 3 show 0 and rows 4 to maxTrackCount are cleared.
    for (int t = 1; t <= trackCount; ++t) {
        ui.SetTrackColumnValue(t, "0");
    }
    for (int t = trackCount + 1; t <= maxTrackCount; ++t) {
        ui.SetTrackColumnValue(t, "");
    }
}

bool EnlargePiece(Piece& piece, int trackCount, int capacity, UserInterface& ui)
{
    const TableResult grown = EnlargePiece(piece, trackCount, capacity);
    // Called without a test, as an Ok result shows nothing.
    ShowTableProblem(ui, grown);
    return grown.Ok();
}

}  // namespace sorvanta
