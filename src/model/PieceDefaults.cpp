/*
 * Fills a piece header from the process-wide defaults by plain assignment; fields not assigned
 * here, such as fileDirectory, keep what they held.
 */
#include "model/PieceDefaults.h"

#include <string>

#include "model/PieceHeader.h"

namespace sorvanta {

void CopyPieceDefaults(const PieceDefaults& defaults, PieceHeader& header)
{
    header.itemsPerTrack = defaults.itemsPerTrack;
    header.trackCount = defaults.trackCount;
    header.ppqn = defaults.ppqn;
}

void SetRebuiltHeaderValues(PieceHeader& header, const PieceDefaults& defaults)
{
    header.description.clear();
    header.tempoAdjust = defaults.tempoAdjust;
    header.delay = defaults.delay;
    header.ppqn = defaults.ppqn;
    header.trackCount = defaults.trackCount;
    header.itemsPerTrack = defaults.itemsPerTrack;
    // Tempo is text and has no counterpart in PieceDefaults.
    header.tempo = "60";
}

}  // namespace sorvanta
