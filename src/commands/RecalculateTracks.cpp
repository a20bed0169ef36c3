/*
 * Rebuilds the compiled items of the selected tracks from their track files. The session version
 * checks the title, derives the paths and calls the piece version, which takes the tracks in
 * ascending order through one Recalculation; its Track clears and reads a track and Items compiles
 * and stores the records. Each record depends on the one before through the tick remainder, so a
 * track is worked from item 1 on. The first failure ends the whole run, leaving later tracks
 * untouched.
 */
#include "commands/RecalculateTracks.h"

#include <algorithm>
#include <cerrno>
#include <string>

#include "commands/ResetStatusLine.h"
#include "commands/Session.h"
#include "model/CompileItem.h"
#include "model/TrackRecordCompiler.h"
#include "model/NoteTokens.h"
#include "model/Messages.h"
#include "model/Piece.h"
#include "model/RecompileMark.h"
#include "model/StoreItem.h"
#include "ports/ShowError.h"
#include "ports/UserInterface.h"
#include "storage/PiecePaths.h"
#include "storage/TableMessages.h"
#include "storage/TrackFile.h"

namespace sorvanta {
namespace {

void ClearTrack(Piece& piece, int track)
{
    piece.itemCount[track] = 0;
    piece.currentItem[track] = 1;
    piece.items.ClearTrack(track);
}

// A track ends at the first record whose note name begins with "END".
bool IsEndMarker(std::string_view recordBytes)
{
    // A leading blank may be padding before the name, so only another character can rule the
    // marker out here. The test for empty comes first because it guards the access to character 0.
    if (!recordBytes.empty() && recordBytes[0] != ' ' && recordBytes[0] != 'E') {
        return false;  // settled without trimming the name
    }
    return TrackRecordField(recordBytes, noteNamePlace).substr(0, 3) == TokenEnd;
}

// One object serves a whole run, so the buffer and the compiler are reused from track to track.
// The result stays Done until a step fails, and the caller must then stop, as the next track would
// go on with the old failure still recorded.
class Recalculation {
public:
    Recalculation(Piece& piece, const PiecePaths& paths, UserInterface& ui, bool keepBlanks = false)
        : piece(piece), paths(paths), ui(ui), keepBlanks(keepBlanks)
    {
    }

    // Compiles one track from its file; false when the recalculation must stop.
    bool Track(int track)
    {
        ui.SetTrackColumnValue(track, "0");
        ClearTrack(piece, track);
        // The mark goes before the file is read, so a track that fails on the way is left without
        // one. RecompileSplicedTrack declines a track with no mark.
        ForgetRecompiled(piece, track);
        const TrackFileResult read = ReadTrackFile(paths.TrackFile(track), bytes);
        if (!read.Ok()) {
            ShowTrackFileProblem(ui, read);
            ResetStatusLine(ui);
            // The reason falls back to the error number as text when the reader gave no wording.
            result = {RecalculateStatus::FileProblem, track, 0, read.file,
                       read.reason.empty() ? std::to_string(read.errorNumber) : read.reason};
            return false;
        }
        const bool finished = Items(track);
        ui.SetTrackColumnValue(track, std::to_string(piece.itemCount[track]));
        return finished;
    }

    RecalculateResult Result() const { return result; }

private:
    bool Items(int track)
    {
        if (bytes.empty()) {
            MarkRecompiled(piece, track, true);
            return true;  // no file, or an empty one: the track has no items
        }
        CompileContext context = RecalculationContext(piece, track);
        bool wholeTicks = true;
        bool keptBlank = false;
        // The loop has no upper limit of its own: it ends at the end marker, at a record that does
        // not compile, or when StoreItem refuses the item.
        for (int item = 1;; ++item) {
            // Past the end of the file every field reads blank, which is no item.
            const std::string_view record = TrackRecordBytes(bytes, item);
            if (IsEndMarker(record)) {
                // A track with kept blanks gets no mark, so RecompileSplicedTrack will not build
                // on it.
                if (!keptBlank) {
                    MarkRecompiled(piece, track, wholeTicks);
                }
                return true;
            }
            context.item = item;
            const CompileResult compiled = compiler.Compile(record, context);
            // The capacity test keeps the write below within the track and also ends the loop for
            // a file without an end marker, where every further record would count as a blank.
            if (!compiled.Ok() && keepBlanks && item <= piece.Capacity()) {
                // A place Insert Items left blank waits for its note.
                piece.Item(track, item) = CompiledItem{};
                piece.itemCount[track] = item;
                // StoreItem is passed no item number and goes by currentItem. As it is not called
                // for a blank, the position has to be moved on here, or the next note would land
                // in the blank's place.
                piece.currentItem[track] = item + 1;
                keptBlank = true;
                continue;
            }
            if (!compiled.Ok()) {
                ui.ShowMessage(modeltext::DataError(track, item), modeltext::DataErrorTitle,
                                MessageIcon::Exclamation);
                ResetStatusLine(ui);
                // If item 5 is the wrong one, itemCount still says 4 and items 1 to 4 remain.
                result = {RecalculateStatus::DataError, track, item, {}, {}};
                return false;
            }
            if (const TableResult stored = StoreItem(piece, track, compiled.work); !stored.Ok()) {
                ShowTableProblem(ui, stored);
                ui.SetBusy(false);
                result = {RecalculateStatus::CapacityReached, track, item, {}, {}};
                return false;
            }
            context.tickRemainder = compiled.work.tickRemainder;
            // Once an item leaves a remainder this stays false, even if a later item brings the
            // remainder back to zero.
            wholeTicks = wholeTicks && context.tickRemainder.IsZero();
            piece.itemCount[track] = item;
        }
    }

    Piece& piece;
    const PiecePaths& paths;
    UserInterface& ui;
    bool keepBlanks;
    std::string bytes;  // the track file being compiled; its records are read in place
    TrackRecordCompiler compiler;  // remembers texts across the tracks
    RecalculateResult result;
};

}  // namespace

RecalculateResult RecalculateTracks(Piece& piece, const PiecePaths& paths,
                                    std::string_view trackSelection, UserInterface& ui,
                                    bool resetStatusLine)
{
    Recalculation recalculation(piece, paths, ui);
    // The header's track count comes from the piece's data, so it is limited to the tracks the
    // piece really has room for.
    const int tracks = std::min(piece.header.trackCount, piece.TrackCount());
    for (int track = 1; track <= tracks; ++track) {
        const auto index = static_cast<std::size_t>(track - 1);
        // Character 0 stands for track 1, and tracks beyond the end of the text count as not
        // selected: "101" takes tracks 1 and 3.
        if (index >= trackSelection.size() || trackSelection[index] != '1') {
            continue;
        }
        ui.LetScreenRedraw();
        if (!recalculation.Track(track)) {
            return recalculation.Result();
        }
    }
    if (resetStatusLine) {
        ResetStatusLine(ui);
    }
    return recalculation.Result();
}

RecalculateResult RecompileRestoredTracks(Piece& piece, const PiecePaths& paths,
                                          std::string_view trackSelection, UserInterface& ui)
{
    // The last argument turns on keepBlanks. Unlike RecalculateTracks, a run that succeeds leaves
    // the status line alone.
    Recalculation recalculation(piece, paths, ui, true);
    const int tracks = std::min(piece.header.trackCount, piece.TrackCount());
    for (int track = 1; track <= tracks; ++track) {
        const auto index = static_cast<std::size_t>(track - 1);
        if (index >= trackSelection.size() || trackSelection[index] != '1') {
            continue;
        }
        ui.LetScreenRedraw();
        if (!recalculation.Track(track)) {
            break;
        }
    }
    return recalculation.Result();
}

RecalculateResult RecalculateTracks(Session& session, UserInterface& ui)
{
    // Set before the title is checked, so the piece counts as changed even when nothing could be
    // read.
    session.changedFlag = true;
    if (!IsSafePieceTitle(session.title)) {
        // No piece is open under this title: there are no track files to read.
        ShowError(ui, EINVAL);
        return {RecalculateStatus::FileProblem, 0, 0, session.pieceDirectory, "no piece title"};
    }
    const PiecePaths paths = PiecePaths::InPieceDirectory(session.pieceDirectory, session.title);
    RecalculateResult result = RecalculateTracks(session.piece, paths, session.trackSelection, ui,
                                                 session.currentMenu == "mnuFilRecalc");
    // Told after a failure as well, since the stopping track has already been cleared and perhaps
    // partly refilled.
    session.observers.PieceReplaced();
    // The entry screen's track follows the recalculation, as far as it went.
    const int tracks = std::min(session.piece.header.trackCount, session.piece.TrackCount());
    if (result.track != 0) {
        session.currentTrack = result.track;
    } else {
        // After a full run the highest selected track becomes current: with "1100" that is track
        // 2. If none is selected, currentTrack stays as it was.
        for (int track = tracks; track >= 1; --track) {
            const auto index = static_cast<std::size_t>(track - 1);
            if (index < session.trackSelection.size() && session.trackSelection[index] == '1') {
                session.currentTrack = track;
                break;
            }
        }
    }
    return result;
}

}  // namespace sorvanta
