#pragma once

#include <string>

#include "ports/ProgramRunner.h"

namespace sorvanta {

namespace commandtext {
inline constexpr const char* PlayMidiFileTitle = "Play .MID File";
inline constexpr const char* RunAuxiliaryTitle = "Run Auxiliary Program";
}  // namespace commandtext

struct Session;
class UserInterface;

// The open piece's .MID file: the header file's path with its last three
// characters replaced by "MID".
std::string PlayedMidiFile(const std::string& headerPath);

// Play, Play .Mid File: hands the piece's .MID file to the default player and
// returns when the player has ended. Whether the file exists is the player's
// to say. Says so when the player cannot be started or no piece is open.
ProgramOutcome PlayMidiFile(const Session& session, UserInterface& ui, ProgramRunner& runner);

// Play, Run Auxiliary Program: starts the auxiliary program, without
// arguments, and returns when it has ended.
ProgramOutcome RunAuxiliaryProgram(const Session& session, UserInterface& ui, ProgramRunner& runner);

}  // namespace sorvanta
