#include "entry/EntryTrack.h"

#include "commands/Session.h"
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

bool EntryTrack::Write(int position, const TrackRecord& record)
{
    session_.changedFlag = true;
    return Report(file_.WriteTrackRecord(position, record));
}

bool EntryTrack::WriteEnd(int count)
{
    session_.changedFlag = true;
    return Report(file_.WriteEndRecord(count));
}

bool EntryTrack::Sync()
{
    return Report(file_.Sync());
}

bool EntryTrack::InsertBlank(int n)
{
    Piece& piece = session_.piece;
    session_.changedFlag = true;
    const bool written = Report(InsertBlankItems(file_, piece, track_, piece.currentItem[track_], n));
    const bool synced = Sync();
    return written && synced;
}

bool EntryTrack::Delete(int n)
{
    Piece& piece = session_.piece;
    session_.changedFlag = true;
    const bool written = Report(DeleteItems(file_, piece, track_, piece.currentItem[track_], n));
    const bool synced = Sync();
    return written && synced;
}

std::optional<RevisedItem> EntryTrack::Revise(const BarRevision& revision)
{
    auto result = ReviseBarNumbers(file_, session_.piece, track_, revision, ui_);
    if (result.last) {
        session_.changedFlag = true;
    }
    const bool written = Report(result.write);
    const bool synced = Sync();
    if (!written || !synced) {
        return std::nullopt;
    }
    return result.last;
}

}  // namespace sorvanta
