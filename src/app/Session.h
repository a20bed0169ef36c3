#pragma once

#include <string>

#include "model/Piece.h"

namespace sorvanta {

// The working state of the main window: the open piece and everything the
// commands share about it. Owned by the application and passed by reference.
struct Session {
    Piece piece;
    std::string title;          // title of the open piece (directory name without .PCR)
    std::string fileDirectory;  // directory holding the piece directories
    std::string pieceDirectory; // directory of the open piece, wherever fileDirectory points now

    int currentTrack = 1;
    std::string trackSelection;   // "0"/"1" per track
    std::string trackEnableMask;  // "0" for a suppressed track

    bool fileOpenFlag = false;
    bool changedFlag = false;
    std::string currentMenu;
    std::string dialogStatus;
};

}  // namespace sorvanta
