#pragma once

namespace sorvanta {

struct Session;
class UserInterface;

// The menu commands of the rhythm and structure edits as the main window
// runs them: the track choice (frmTrackSel) where the command has one, then
// the Run function, which the command line calls with the tracks already
// in session.trackSelection. Each Run function shows the command's dialog
// or question and answers whether the piece changed.

// Edit, Apply Staccato.
void ApplyStaccatoCommand(Session& session, UserInterface& ui);
bool RunApplyStaccato(Session& session, UserInterface& ui);

// Edit, Reverse Staccato: warns that the passage must be the one staccato
// was applied to before the dialog.
void ReverseStaccatoCommand(Session& session, UserInterface& ui);
bool RunReverseStaccato(Session& session, UserInterface& ui);

// Edit, Set up a 2 Note Pattern: the tempo and pedal tracks are taken out
// of the choice; with none left the command ends.
void TwoNotePatternCommand(Session& session, UserInterface& ui);
bool RunTwoNotePattern(Session& session, UserInterface& ui);

// Edit, Set a Track to Rests: one track only, after "Okay to continue ?".
void SetTrackToRestsCommand(Session& session, UserInterface& ui);
bool RunSetTrackToRests(Session& session, UserInterface& ui);

// Edit, Delete by Bar.
void DeleteByBarCommand(Session& session, UserInterface& ui);
bool RunDeleteByBar(Session& session, UserInterface& ui);

// Edit, Renumber Bars: every track, after its question.
bool RenumberBarsCommand(Session& session, UserInterface& ui);

}  // namespace sorvanta
