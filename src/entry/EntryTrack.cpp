/*
 * Holds the open file of one track and carries out the entry screen's changes to it. Storing,
 * ending, inserting and deleting each build one transaction under the name Undo shows, lend it the
 * open file, describe the change and finish through Commit. Failed reads, opens and refreshes go
 * through Report, which tells the user and passes the outcome on.
 */
#include "entry/EntryTrack.h"

#include <vector>

#include "commands/Session.h"
#include "edits/EditTransaction.h"
#include "entry/EntryMessages.h"
#include "entry/TrackEdits.h"
#include "ports/UserInterface.h"
#include "storage/PiecePaths.h"

namespace sorvanta {

std::unique_ptr<EntryTrack> EntryTrack::Open(Session& session, UserInterface& ui, int track)
{
    // The object comes first because the file is opened into its own member. If that fails, the
    // user is told and the object is dropped, so the caller gets null.
    auto entryTrack = std::make_unique<EntryTrack>(session, ui, track);
    const auto paths = PiecePaths::InPieceDirectory(session.pieceDirectory, session.title);
    if (!entryTrack->Report(OpenTrackFile(entryTrack->file, paths, track))) {
        return nullptr;
    }
    return entryTrack;
}

EntryTrack::EntryTrack(Session& session, UserInterface& ui, int track)
    : session(session), ui(ui), track(track)
{
}

bool EntryTrack::Report(const TrackFileResult& result)
{
    if (!result.Ok()) {
        ShowTrackFileProblem(ui, result);
    }
    return result.Ok();
}

TrackRecord EntryTrack::Read(int position)
{
    TrackRecord record;
    // A failed read is shown to the user and gives a default record, never a partly filled one.
    if (!Report(file.ReadTrackRecord(position, record))) {
        return {};
    }
    return record;
}

bool EntryTrack::StoreRecord(int position, const TrackRecord& record, const std::function<void()>& compile)
{
    EditTransaction edit(session, ui, entrytext::AcceptEditName);
    edit.UseOpenFile(track, file);
    // Decides between adding and overwriting. On a track of 12 items, position 13 is spliced in
    // with nothing removed, while position 5 is replaced and the count stays 12.
    const bool appending = position > session.piece.itemCount[track];
    if (appending) {
        edit.Splice(track, position, 0, {&record, 1});
    } else {
        edit.Replace(track, position, {&record, 1});
    }
    return Commit(edit, compile);
}

bool EntryTrack::EndAt(int count)
{
    EditTransaction edit(session, ui, entrytext::EndEditName);
    edit.UseOpenFile(track, file);
    edit.SetEnd(track, count);
    return Commit(edit);
}

bool EntryTrack::InsertBlank(int n)
{
    EditTransaction edit(session, ui, entrytext::InsertEditName);
    edit.UseOpenFile(track, file);
    // The blanks go in front of the current item, which moves back by n. n must not be negative,
    // as the conversion to an unsigned size would turn it into a huge count.
    edit.Splice(track, session.piece.currentItem[track], 0,
                std::vector<TrackRecord>(static_cast<std::size_t>(n), BlankItem()));
    return Commit(edit);
}

bool EntryTrack::Delete(int n)
{
    EditTransaction edit(session, ui, entrytext::DeleteEditName);
    edit.UseOpenFile(track, file);
    // Removes n items starting with the current one and puts nothing in their place: at item 5
    // with n = 3, items 5, 6 and 7 go.
    edit.Splice(track, session.piece.currentItem[track], n, {});
    return Commit(edit);
}

std::optional<RevisedItem> EntryTrack::Revise(const BarRevision& revision)
{
    EditTransaction edit(session, ui, entrytext::ReviseEditName);
    edit.UseOpenFile(track, file);
    auto result = ReviseBarNumbers(edit, file, session.piece, track, revision, ui);
    // An empty answer means the track couldn't be read and the user has been told.
    if (!Report(result.read)) {
        return std::nullopt;
    }
    return result.last;
}

bool EntryTrack::Commit(EditTransaction& edit, const std::function<void()>& compile)
{
    // Makes Refresh do nothing while the transaction works on the file lent to it, so a change
    // notice arriving meanwhile doesn't refresh that file. It has to be cleared on every way out,
    // or later undos would no longer reach the open file.
    committing = true;
    const bool committed = edit.Commit(CompiledUpdate::MoveWithRecords, compile);
    committing = false;
    return committed;
}

void EntryTrack::Refresh()
{
    if (!committing) {
        (void)Report(file.Refresh());
    }
}

}  // namespace sorvanta
