#pragma once

namespace sorvanta {

namespace commandtext {
inline constexpr const char* ProgramFilter = "Programs (*)|*|All Files (*.*)|*.*";
inline constexpr const char* SoftwareSynthesizerEntry = "Software synthesizer (timidity)";
}  // namespace commandtext

struct Session;
class UserInterface;
class Platform;

// Programs have no extension here; the second filter shows every file.

// Miscellaneous, Select Default Player: a program chosen in the Open dialog,
// then its arguments ("%f" for the .MID file), kept in "DefaultPlayer".
// Cancel in the Open dialog changes nothing.
void SelectDefaultPlayer(Session& session, UserInterface& ui);

// Miscellaneous, Select Auxiliary Program: a program chosen in the Open
// dialog, kept in "AuxiliaryProgram".
void SelectAuxiliaryProgram(Session& session, UserInterface& ui);

// Miscellaneous, Select Output: the sequencer's MIDI output ports and the
// software synthesizer to choose from; a port makes the player aplaymidi on
// that port, the synthesizer makes it timidity. Without a sequencer it says
// so and changes nothing.
void SelectMidiOutput(Session& session, UserInterface& ui, Platform& platform);

}  // namespace sorvanta
