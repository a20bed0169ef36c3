#pragma once

#include "model/PieceDefaults.h"

namespace sorvanta {

// Items per track, tracks and ticks per quarter note: the built-in value,
// then the setting when it holds a usable number (at start-up and by New).
void ReadPieceDefaults(PieceDefaults& defaults);

// ReadPieceDefaults, and at start-up also the default tempo adjustment.
void ReadStartUpDefaults(PieceDefaults& defaults);

}  // namespace sorvanta
