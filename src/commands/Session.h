#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "midi/TrackSelection.h"
#include "model/Piece.h"
#include "model/PieceDefaults.h"
#include "ports/PieceObserver.h"
#include "storage/EditJournal.h"
#include "storage/FindHelpFile.h"

namespace sorvanta {

// The working state of the main window: the open piece and everything the
// commands share about it. Owned by the application and passed by reference.
// The entry area keeps its own state (src/entry).
struct Session {
    // The open piece and where it lives.
    Piece piece;
    std::string title;          // title of the open piece (directory name without .PCR)
    std::string fileDirectory;  // directory holding the piece directories
    std::string pieceDirectory; // directory of the open piece, wherever fileDirectory points now
    std::string headerPath;     // header file of the open piece, or the path chosen in Open
    bool fileOpenFlag = false;
    bool changedFlag = false;
    // The views of the piece, told of every change to it.
    PieceObservers observers;
    // The open piece's edit journal, read when the first edit needs it.
    std::optional<EditJournal> journal;

    // File menu.
    bool skipDialog = false;               // a recent-file click: Open takes headerPath as chosen
    std::vector<std::string> recentFiles;  // header paths, most recent first, at most four

    // Track choice and the dialog handshake.
    int currentTrack = 1;
    std::string trackSelection;   // "0"/"1" per track
    std::string trackEnableMask;  // "0" for a suppressed track; kept from piece to piece
    std::string currentMenu;
    std::string dialogStatus;
    // frmTrackSel is hidden, never destroyed: its boxes last for the whole run.
    TrackSelection trackSelectionDialog;
    // The boxes some edit dialogs keep from one showing to the next, by
    // "form.box" (Edit Dynamics' values, the rests of a series of tempos).
    std::map<std::string, std::string> keptBoxes;

    // Settings and process-wide values read at start-up.
    PieceDefaults defaults;  // what new pieces take; changed by Set Parameters
    std::string defaultPlayer;
    std::string auxiliaryProgram;
    bool scaleWindows = false;          // "Resolution" on and the screen not at the design width
    std::string helpFile = HelpFileName;  // the full path once found
    bool helpFileFound = false;
    std::string samplesDirectory;  // the sample pieces, when they are there
};

}  // namespace sorvanta
