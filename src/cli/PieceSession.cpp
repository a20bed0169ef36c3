#include "cli/PieceSession.h"

#include <iostream>

#include "cli/CliCommand.h"
#include "cli/CliUserInterface.h"
#include "cli/PieceArgument.h"
#include "commands/MakeEditsDurable.h"
#include "commands/RecalculateTracks.h"
#include "commands/RecoverInterruptedEdit.h"
#include "commands/Session.h"
#include "commands/ShowWriteFailure.h"
#include "midi/TrackEnableMask.h"
#include "model/AllocatePiece.h"
#include "model/ParseInteger.h"
#include "model/PieceDefaults.h"
#include "ports/ProgramInfo.h"
#include "storage/HeaderFile.h"
#include "storage/PiecePaths.h"
#include "storage/TableMessages.h"

namespace sorvanta::cli {

std::optional<int> OpenPieceSession(const std::string& argument, Session& session, CliUserInterface& ui)
{
    const auto location = LocatePiece(argument);
    if (!location) {
        return ExitUsage;
    }
    const PieceDefaults defaults = StartUpPieceValues(session.piece.header);
    if (!ReadPieceValues(*location, defaults, session.piece.header, ui)) {
        return ExitFailure;
    }
    if (const TableResult sized = AllocatePiece(session.piece); !sized.Ok()) {
        ShowTableProblem(ui, sized);
        return ExitFailure;
    }
    session.title = location->title;
    session.fileDirectory = location->fileDirectory.string();
    session.pieceDirectory = location->pieceDirectory.string();
    session.headerPath = location->headerFile.string();
    session.fileOpenFlag = true;
    session.trackEnableMask = NewTrackEnableMask();
    // The track files as the window would open them: an edit cut short
    // rolled back, the last ones written again should they not have
    // reached the disk.
    (void)RecoverInterruptedEdit(session.pieceDirectory, session.title, ui);
    return std::nullopt;
}

// The piece as the window holds it once open: every track compiled, after
// an edit that was cut short has been rolled back.
std::optional<int> OpenPieceForEdit(const std::string& argument, Session& session, CliUserInterface& ui)
{
    if (const auto failed = OpenPieceSession(argument, session, ui)) {
        return failed;
    }
    // Blank places an insert left are items waiting for their notes, as
    // the window holds them, not data errors.
    const std::string everyTrack(static_cast<std::size_t>(session.piece.TrackCount()), '1');
    const PiecePaths paths = PiecePaths::InPieceDirectory(session.pieceDirectory, session.title);
    if (!RecompileRestoredTracks(session.piece, paths, everyTrack, ui).Ok()) {
        return ExitFailure;  // its message has been shown; nothing is changed
    }
    session.changedFlag = false;
    return std::nullopt;
}

int SavePieceAndReport(Session& session, CliUserInterface& ui)
{
    if (!MakeEditsDurable(session, ui, ProgramTitle)) {
        return ExitFailure;
    }
    if (session.changedFlag) {
        const FileWriteResult written =
            WriteHeaderFile(session.headerPath, session.piece, session.fileDirectory);
        if (!written.Ok()) {
            ShowWriteFailure(ui, written, ProgramTitle);
            return ExitFailure;
        }
    }
    for (int t = 1; t <= session.piece.TrackCount(); ++t) {
        std::cout << "Track " << t << ": " << session.piece.itemCount[t] << " items\n";
    }
    return ExitOk;
}

std::optional<std::string> ParseTrackList(const std::string& list, int trackCount)
{
    std::string selection(static_cast<std::size_t>(trackCount), '0');
    std::size_t from = 0;
    while (from <= list.size()) {
        const std::size_t comma = std::min(list.find(',', from), list.size());
        const auto track = ParseStrictInteger(std::string_view(list).substr(from, comma - from), 1, trackCount);
        if (!track) {
            return std::nullopt;
        }
        selection[static_cast<std::size_t>(*track - 1)] = '1';
        from = comma + 1;
    }
    return selection;
}

CliOption SuppressOption(const std::string& help)
{
    return {"suppress", 0, OptionValue::Required, "N,M,...", help};
}

std::optional<int> SuppressListedTracks(const std::string& list, Session& session)
{
    const int trackCount = session.piece.TrackCount();
    const auto selection = ParseTrackList(list, trackCount);
    if (!selection) {
        return UsageError("--suppress takes track numbers 1 to " + std::to_string(trackCount) +
                          " separated by commas, not '" + list + "'");
    }
    SuppressTracks(session.trackEnableMask, *selection, trackCount);
    return std::nullopt;
}

}  // namespace sorvanta::cli
