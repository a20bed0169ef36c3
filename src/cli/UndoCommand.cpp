// sorvanta-cli undo PIECE and redo PIECE: the window's Undo and Redo over the
// same edit journal.
#include "cli/CliCommand.h"
#include "cli/CliUserInterface.h"
#include "cli/PieceSession.h"
#include "commands/RecalculateTracks.h"
#include "commands/RecoverInterruptedEdit.h"
#include "commands/Session.h"
#include "commands/ShowWriteFailure.h"
#include "edits/UndoEdit.h"
#include "ports/ProgramInfo.h"
#include "storage/HeaderFile.h"
#include "storage/PiecePaths.h"

#include <iostream>

namespace sorvanta::cli {
namespace {

int Replay(const CliArguments& args, CliUserInterface& ui, UndoResult (*replay)(Session&, UserInterface&))
{
    Session session;
    if (const auto failed = OpenPieceSession(args.operands[0], session, ui)) {
        return *failed;
    }
    (void)RecoverInterruptedEdit(session.pieceDirectory, session.title, ui);
    // Blank places an insert left are items waiting for their notes, as
    // the window holds them, not data errors.
    const std::string everyTrack(static_cast<std::size_t>(session.piece.TrackCount()), '1');
    const PiecePaths paths = PiecePaths::InPieceDirectory(session.pieceDirectory, session.title);
    if (!RecompileRestoredTracks(session.piece, paths, everyTrack, ui).Ok()) {
        return ExitFailure;
    }
    const UndoResult result = replay(session, ui);
    if (result.outcome != UndoOutcome::Done) {
        return ExitFailure;  // nothing to undo, a changed track, or a file problem: said on stderr
    }
    std::cout << ui.Status(1) << "\n";
    const FileWriteResult written = WriteHeaderFile(session.headerPath, session.piece, session.fileDirectory);
    if (!written.Ok()) {
        ShowWriteFailure(ui, written, ProgramTitle);
        return ExitFailure;
    }
    for (int t = 1; t <= session.piece.TrackCount(); ++t) {
        std::cout << "Track " << t << ": " << session.piece.itemCount[t] << " items\n";
    }
    return ExitOk;
}

int RunUndo(const CliArguments& args, CliUserInterface& ui) { return Replay(args, ui, UndoLastEdit); }
int RunRedo(const CliArguments& args, CliUserInterface& ui) { return Replay(args, ui, RedoLastEdit); }

}  // namespace

CliCommand UndoCommand()
{
    return {"undo",
            {{"PIECE"},
             "Takes back the piece's last edit (made in the window or by edit), byte for byte, as Edit, "
             "Undo does; then writes the header file and prints each track's item count.",
             {}},
            RunUndo};
}

CliCommand RedoCommand()
{
    return {"redo", {{"PIECE"}, "Makes the last undone edit again, as Edit, Redo does.", {}}, RunRedo};
}

}  // namespace sorvanta::cli
