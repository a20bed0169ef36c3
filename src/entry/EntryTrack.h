#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "entry/ReviseBarNumbers.h"
#include "model/TrackRecord.h"
#include "storage/TrackFile.h"

namespace sorvanta {

class EditTransaction;
struct Session;
class UserInterface;

// The track file of the entry screen's current track, kept open while the
// track is current. Every change is one edit of the piece (journalled, and
// undoable); a failed read or write is shown to the user and answered false,
// so the command stops there.
class EntryTrack {
public:
    // Opens (creating when missing) the track's file; tells the user and
    // answers nothing when the file cannot be used.
    static std::unique_ptr<EntryTrack> Open(Session& session, UserInterface& ui, int track);

    EntryTrack(Session& session, UserInterface& ui, int track);

    int Track() const { return track; }
    // The record at position; blank fields past the end of the file.
    TrackRecord Read(int position);
    // Accept: the record at position as one edit; after the last item it
    // is appended and the end marker follows it. compile stores the item's
    // compiled form once the record is written, before the views are told.
    bool StoreRecord(int position, const TrackRecord& record, const std::function<void()>& compile);
    // END accepted: the track ends after count items.
    bool EndAt(int count);

    // The item commands at the track's current position, each one edit.
    bool InsertBlank(int n);
    bool Delete(int n);
    std::optional<RevisedItem> Revise(const BarRevision& revision);

    // Takes the file's length afresh after an undo or redo changed it.
    void Refresh();

private:
    bool Report(const TrackFileResult& result);
    bool Commit(EditTransaction& edit, const std::function<void()>& compile = {});

    Session& session;
    UserInterface& ui;
    int track;
    TrackFile file;
    // While an edit of its own is written: that goes through the file held
    // here, which then knows the file's length without a look.
    bool committing = false;
};

}  // namespace sorvanta
