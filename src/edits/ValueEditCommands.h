#pragma once

namespace sorvanta {

struct Session;
class UserInterface;

// The Edit menu's commands that change item values over a passage and set
// up series of tempos, as the main window runs them: each asks for its
// tracks (where it has a choice) and its dialog, then runs its operation.

// Edit Dynamics: frmTrackSel, then frmDynamics.
void EditDynamicsCommand(Session& session, UserInterface& ui);
// Randomize a Passage: frmRandom alone; its Track box names the track.
void RandomizeCommand(Session& session, UserInterface& ui);
// Revise Parameters: frmTrackSel, then frmParameters.
void ReviseParametersCommand(Session& session, UserInterface& ui);
// Set Up Rests for a Series of Tempos: frmCCPrep, on track 1.
void TempoRestsCommand(Session& session, UserInterface& ui);
// Set Up a Series of Tempos: frmVolume, on track 1.
void TempoSeriesCommand(Session& session, UserInterface& ui);

}  // namespace sorvanta
