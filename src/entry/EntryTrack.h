#pragma once

#include <memory>
#include <optional>

#include "entry/ReviseBarNumbers.h"
#include "model/TrackRecord.h"
#include "storage/TrackFile.h"

namespace sorvanta {

struct Session;
class UserInterface;

// The track file of the entry screen's current track, kept open while the
// track is current. Every change sets changedFlag; a failed read or write is
// shown to the user and answered false, so the command stops there.
class EntryTrack {
public:
    // Opens (creating when missing) the track's file; tells the user and
    // answers nothing when the file cannot be used.
    static std::unique_ptr<EntryTrack> Open(Session& session, UserInterface& ui, int track);

    EntryTrack(Session& session, UserInterface& ui, int track);

    int Track() const { return track_; }
    // The record at position; blank fields past the end of the file.
    TrackRecord Read(int position);
    bool Write(int position, const TrackRecord& record);
    bool WriteEnd(int count);
    // Makes everything written so far durable; once per command.
    bool Sync();

    // The item commands at the track's current position, each synced.
    bool InsertBlank(int n);
    bool Delete(int n);
    std::optional<RevisedItem> Revise(const BarRevision& revision);

private:
    bool Report(const TrackFileResult& result);

    Session& session_;
    UserInterface& ui_;
    int track_;
    TrackFile file_;
};

}  // namespace sorvanta
