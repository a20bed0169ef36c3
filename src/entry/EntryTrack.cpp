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
    auto entryTrack = std::make_unique<EntryTrack>(session, ui, track);
    const auto paths = PiecePaths::InPieceDirectory(session.pieceDirectory, session.title);
    if (!entryTrack->Report(OpenTrackFile(entryTrack->file_, paths, track))) {
        return nullptr;
    }
    return entryTrack;
}

EntryTrack::EntryTrack(Session& session, UserInterface& ui, int track)
    : session_(session), ui_(ui), track_(track)
{
}

bool EntryTrack::Report(const TrackFileResult& result)
{
    if (!result.Ok()) {
        ShowTrackFileProblem(ui_, result);
    }
    return result.Ok();
}

TrackRecord EntryTrack::Read(int position)
{
    TrackRecord record;
    if (!Report(file_.ReadTrackRecord(position, record))) {
        return {};
    }
    return record;
}

bool EntryTrack::StoreRecord(int position, const TrackRecord& record, const std::function<void()>& compile)
{
    EditTransaction edit(session_, ui_, entrytext::AcceptEditName);
    edit.UseOpenFile(track_, file_);
    const bool appending = position > session_.piece.itemCount[track_];
    if (appending) {
        edit.Splice(track_, position, 0, {record});
    } else {
        edit.Replace(track_, position, {record});
    }
    return edit.Commit(CompiledUpdate::MoveWithRecords, compile);
}

bool EntryTrack::EndAt(int count)
{
    EditTransaction edit(session_, ui_, entrytext::EndEditName);
    edit.UseOpenFile(track_, file_);
    edit.SetEnd(track_, count);
    return edit.Commit(CompiledUpdate::MoveWithRecords);
}

bool EntryTrack::InsertBlank(int n)
{
    EditTransaction edit(session_, ui_, entrytext::InsertEditName);
    edit.UseOpenFile(track_, file_);
    edit.Splice(track_, session_.piece.currentItem[track_], 0,
                std::vector<TrackRecord>(static_cast<std::size_t>(n), BlankItem()));
    return edit.Commit(CompiledUpdate::MoveWithRecords);
}

bool EntryTrack::Delete(int n)
{
    EditTransaction edit(session_, ui_, entrytext::DeleteEditName);
    edit.UseOpenFile(track_, file_);
    edit.Splice(track_, session_.piece.currentItem[track_], n, {});
    return edit.Commit(CompiledUpdate::MoveWithRecords);
}

std::optional<RevisedItem> EntryTrack::Revise(const BarRevision& revision)
{
    EditTransaction edit(session_, ui_, entrytext::ReviseEditName);
    edit.UseOpenFile(track_, file_);
    auto result = ReviseBarNumbers(edit, file_, session_.piece, track_, revision, ui_);
    if (!Report(result.read)) {
        return std::nullopt;
    }
    return result.last;
}

void EntryTrack::Refresh() { (void)Report(file_.Refresh()); }

}  // namespace sorvanta
