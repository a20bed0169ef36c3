/*
 * Plays the MIDI file a piece already has, through an external player. RunPlay finds the piece,
 * fills in just the session fields set below, makes sure the file exists and then hands over to
 * PlayMidiFile with a SpawnedProgram as the runner. No track is compiled, so the piece is not
 * opened as the midi command opens it.
 */
#include <filesystem>

#include "cli/CliCommand.h"
#include "cli/CliUserInterface.h"
#include "cli/PieceArgument.h"
#include "cli/SpawnedProgram.h"
#include "commands/PlayMidiFile.h"
#include "commands/Session.h"
#include "commands/StartUp.h"
#include "storage/Profile.h"

namespace sorvanta::cli {
namespace {

int RunPlay(const CliArguments& args, CliUserInterface& ui)
{
    const auto location = LocatePiece(args.operands[0]);
    if (!location) {
        return ExitUsage;
    }
    Session session;
    session.fileOpenFlag = true;
    session.headerPath = location->headerFile.string();
    // The option comes before the setting, and the built-in player is used when the result is
    // empty. An empty --player therefore goes straight to the built-in player, not to the setting.
    session.defaultPlayer = args.Value("player").value_or(ProfileGet("DefaultPlayer"));
    if (session.defaultPlayer.empty()) {
        session.defaultPlayer = BuiltInDefaultPlayer;
    }
    // Nothing is made here: a missing file is named before any player starts.
    const std::string file = PlayedMidiFile(session.headerPath);
    // With an error code the test answers false instead of throwing, so a path that cannot be
    // examined, or that is a directory, is reported like a missing file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        ui.ShowMessage("There is no " + file + " to play yet (sorvanta-cli midi makes it)", commandtext::PlayMidiFileTitle,
                       MessageIcon::Information, MessageButtons::Ok);
        return ExitFailure;
    }
    SpawnedProgram runner;
    const ProgramOutcome outcome = PlayMidiFile(session, ui, runner);
    // A player that started and ended with status 3 makes this command exit with 3. Its status
    // means nothing if it never started, hence ExitFailure.
    return outcome.started ? outcome.exitStatus : ExitFailure;
}

}  // namespace

CliCommand PlayCommand()
{
    return {"play",
            {{"PIECE"},
             "Play .Mid File: hands the piece's existing TITLE.MID to the default player (the settings' "
             "DefaultPlayer, timidity when none is set; %f in it stands for the file) and exits with the "
             "player's exit status.",
             {{"player", 0, OptionValue::Required, "COMMAND",
               "play with this command line instead of the settings' player"}}},
            RunPlay};
}

}  // namespace sorvanta::cli
