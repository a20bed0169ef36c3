/*
 * Recompiles a whole piece from the command line. The path runs from the located piece through its
 * header values and AllocatePiece to RecalculateTracks, and only then to WriteHeaderFile, so a
 * failure at a checked step leaves the header file unwritten. The item counts are printed last,
 * once the header has been written.
 */
#include <iostream>

#include "cli/CliCommand.h"
#include "cli/CliUserInterface.h"
#include "cli/PieceArgument.h"
#include "commands/RecalculateTracks.h"
#include "commands/RecoverInterruptedEdit.h"
#include "commands/ShowWriteFailure.h"
#include "model/AllocatePiece.h"
#include "model/Piece.h"
#include "model/PieceDefaults.h"
#include "ports/ProgramInfo.h"
#include "storage/HeaderFile.h"
#include "storage/PiecePaths.h"
#include "storage/TableMessages.h"

namespace sorvanta::cli {
namespace {

int RunRecalc(const CliArguments& args, CliUserInterface& ui)
{
    const auto location = LocatePiece(args.operands[0]);
    if (!location) {
        return ExitUsage;
    }
    Piece piece;
    const PieceDefaults defaults = StartUpPieceValues(piece.header);
    if (!ReadPieceValues(*location, defaults, piece.header, ui)) {
        return ExitFailure;
    }
    if (const TableResult sized = AllocatePiece(piece); !sized.Ok()) {
        ShowTableProblem(ui, sized);
        return ExitFailure;
    }
    (void)RecoverInterruptedEdit(location->pieceDirectory.string(), location->title, ui);
    const PiecePaths paths = PiecePaths::InPieceDirectory(location->pieceDirectory, location->title);
    // One '1' for each track selects them all: a piece of 4 tracks gives "1111".
    const std::string everyTrack(static_cast<std::size_t>(piece.header.trackCount), '1');
    if (!RecalculateTracks(piece, paths, everyTrack, ui, false).Ok()) {
        return ExitFailure;  // the message has been shown; nothing is written
    }
    // The same piece object that was recalculated is written, so the header file receives the
    // values as they stand after the recompile.
    const FileWriteResult written = WriteHeaderFile(paths.HeaderFile(), piece, location->fileDirectory.string());
    if (!written.Ok()) {
        ShowWriteFailure(ui, written, ProgramTitle);
        return ExitFailure;
    }
    // Tracks are numbered from 1 up to and including TrackCount(), and itemCount is indexed by
    // that number.
    for (int t = 1; t <= piece.TrackCount(); ++t) {
        std::cout << "Track " << t << ": " << piece.itemCount[t] << " items\n";
    }
    return ExitOk;
}

}  // namespace

CliCommand RecalcCommand()
{
    return {"recalc",
            {{"PIECE"},
             "Recompiles every track from its track file and writes the header file, as Recalc and Save do, "
             "then prints each track's item count.",
             {}},
            RunRecalc};
}

}  // namespace sorvanta::cli
