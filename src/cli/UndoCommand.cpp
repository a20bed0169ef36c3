// sorvanta-cli undo PIECE and redo PIECE: the window's Undo and Redo over the
// same edit journal.
#include "cli/CliCommand.h"
#include "cli/CliUserInterface.h"
#include "cli/PieceSession.h"
#include "commands/Session.h"
#include "edits/UndoEdit.h"

#include <iostream>

namespace sorvanta::cli {
namespace {

int Replay(const CliArguments& args, CliUserInterface& ui, UndoResult (*replay)(Session&, UserInterface&))
{
    Session session;
    if (const auto failed = OpenPieceForEdit(args.operands[0], session, ui)) {
        return *failed;
    }
    const UndoResult result = replay(session, ui);
    if (result.outcome != UndoOutcome::Done) {
        return ExitFailure;  // nothing to undo, a changed track, or a file problem: said on stderr
    }
    std::cout << ui.Status(1) << "\n";
    return SavePieceAndReport(session, ui);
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
