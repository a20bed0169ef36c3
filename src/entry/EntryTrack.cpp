#include "entry/EntryTrack.h"

#include "app/ProgramInfo.h"
#include "app/Session.h"
#include "app/ShowError.h"
#include "app/UserInterface.h"
#include "entry/TrackEdits.h"

namespace sorvanta {

namespace {

void ReportFailure(UserInterface& ui, const FileWriteResult& failure)
{
    if (failure.errorNumber != 0) {
        ShowError(ui, failure.errorNumber);
    } else {
        ui.ShowMessage(failure.file + ": " + failure.reason, ProgramTitle, MessageIcon::Stop);
    }
}

}  // namespace

std::unique_ptr<EntryTrack> EntryTrack::Open(Session& session, UserInterface& ui, int track)
{
    FileWriteResult error;
    auto opened = TrackFile::Open(TrackFilePath(session.pieceDirectory, session.title, track), error);
    if (!opened) {
        ReportFailure(ui, error);
        return nullptr;
    }
    return std::make_unique<EntryTrack>(session, ui, track, std::move(*opened));
}

EntryTrack::EntryTrack(Session& session, UserInterface& ui, int track, TrackFile file)
    : session_(session), ui_(ui), track_(track), file_(std::move(file))
{
}

bool EntryTrack::Report(const FileWriteResult& result)
{
    if (result.Ok()) {
        return true;
    }
    ReportFailure(ui_, result);
    return false;
}

TrackRecord EntryTrack::Read(int position)
{
    return file_.ReadTrackRecord(position);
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
    return Sync() && written;
}

bool EntryTrack::Delete(int n)
{
    Piece& piece = session_.piece;
    session_.changedFlag = true;
    const bool written = Report(DeleteItems(file_, piece, track_, piece.currentItem[track_], n));
    return Sync() && written;
}

std::optional<RevisedItem> EntryTrack::Revise(const BarRevision& revision)
{
    auto result = ReviseBarNumbers(file_, session_.piece, track_, revision, ui_);
    if (result.last) {
        session_.changedFlag = true;
    }
    const bool written = Report(result.write);
    if (!Sync() || !written) {
        return std::nullopt;
    }
    return result.last;
}

}  // namespace sorvanta
