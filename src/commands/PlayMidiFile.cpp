/*
 * Runs the two outside programs of the Play menu through the ProgramRunner and waits for them to
 * end. Both functions return the outcome of the run and show a message when nothing was started,
 * whether the setting was empty or the start failed.
 */
#include "commands/PlayMidiFile.h"

#include "commands/CommandMessages.h"
#include "commands/ProgramCommandLine.h"
#include "commands/Session.h"
#include "ports/UserInterface.h"

namespace sorvanta {

std::string PlayedMidiFile(const std::string& headerPath)
{
    // With fewer than three characters the unsigned size() - 3 would wrap round, so the path is
    // returned unchanged. Otherwise "A.PCR" becomes "A.MID".
    if (headerPath.size() < 3) {
        return headerPath;
    }
    return headerPath.substr(0, headerPath.size() - 3) + "MID";
}

ProgramOutcome PlayMidiFile(const Session& session, UserInterface& ui, ProgramRunner& runner)
{
    if (!session.fileOpenFlag) {
        ShowNoFileOpen(ui);
        return {};
    }
    const std::vector<std::string> command = PlayerCommand(session.defaultPlayer, PlayedMidiFile(session.headerPath));
    // A setting without words never reaches the runner; the default outcome takes its place.
    const ProgramOutcome outcome = command.empty() ? ProgramOutcome{} : runner.RunProgramAndWait(command);
    if (!outcome.started) {
        ui.ShowMessage("Program " + session.defaultPlayer +
                           " is not available. Check if you have this program or select another one "
                           "(Miscellaneous; Select Default Player",
                       commandtext::PlayMidiFileTitle, MessageIcon::Information);
    }
    return outcome;
}

ProgramOutcome RunAuxiliaryProgram(const Session& session, UserInterface& ui, ProgramRunner& runner)
{
    const ProgramOutcome outcome =
        session.auxiliaryProgram.empty() ? ProgramOutcome{} : runner.RunProgramAndWait({session.auxiliaryProgram});
    if (!outcome.started) {
        ui.ShowMessage("Auxiliary program has not yet been set up (Miscellaneous; Select Auxiliary Program",
                       commandtext::RunAuxiliaryTitle, MessageIcon::Information);
    }
    return outcome;
}

}  // namespace sorvanta
