#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "edits/EditPlan.h"
#include "model/TrackRecord.h"

namespace sorvanta {

struct Session;
class TrackFile;
class UserInterface;

// How the compiled items of a changed track follow its records.
enum class CompiledUpdate {
    // The items of a splice move with their records (inserted places keep
    // what the cells held; the caller compiles them, as Accept does).
    MoveWithRecords,
    // Each changed track is recompiled from its file after the write, as the
    // passage edits want; a track changed by one splice compiles only that
    // splice where that gives the same items (RecompileSplicedTrack).
    RecompileTracks,
};

// One change to the open piece's track files and compiled items, made so
// that it can never half-happen and can be undone:
//   1. the caller stages what each track becomes (Splice, SetEnd);
//   2. Commit writes the old and the new bytes of every changed range to a
//      journal in the piece directory and syncs it, writes the new records,
//      updates the compiled items, sets changedFlag and tells the piece's
//      observers. A small edit's entry says it is committed, and the track
//      files are synced later (before its journal slot is reused, at Save
//      and when the piece is closed); a large edit's entry says it is
//      pending, the tracks are synced at once, and the entry is marked done.
// A program (or machine) stopped at any point leaves a journal from which
// the next Open rolls a pending edit back (or forward, when every track was
// already written) and writes committed edits again.
// This is the only code that writes track records.
class EditTransaction {
public:
    // description names the edit for Undo's status line ("Accept Item").
    EditTransaction(Session& session, UserInterface& ui, std::string description);
    EditTransaction(const EditTransaction&) = delete;
    EditTransaction& operator=(const EditTransaction&) = delete;
    ~EditTransaction();

    // Uses an already open handle for track's file (the entry screen keeps
    // its current track open); other tracks are opened by Commit.
    void UseOpenFile(int track, TrackFile& file);

    // Records first..first+removed-1 of track (from 1) are replaced by
    // inserted; the later records move when the counts differ and the end
    // marker follows the last item. first may be itemCount + 1 (appending).
    // Several splices of one track must not overlap and are given in
    // increasing order of first.
    void Splice(int track, int first, int removed, std::span<const TrackRecord> inserted);
    // The same for a splice of a plan, whose records may come as bytes.
    void Splice(TrackSplice splice);
    // Replaces records first.. with records, the count staying (the usual
    // passage edit: a range rewritten in place).
    void Replace(int track, int first, std::span<const TrackRecord> records);
    // The track ends after count items: the end marker is written at
    // count + 1; records after it stay in the file, unread, as before.
    void SetEnd(int track, int count);

    // Capacity grown during this edit (by the capacity box), kept so that an
    // undo can put the smaller one back.
    void NoteCapacityGrown(int oldCapacity);

    // Carries the edit out. Answers false, after telling the user, when a
    // file could not be read or written; tracks already written are then
    // put back from the journal. An empty transaction commits nothing.
    // With MoveWithRecords, compileInserted runs once the records are written
    // and the compiled items moved, before the piece's observers are told,
    // so that they see the new items compiled (Accept stores its item there).
    [[nodiscard]] bool Commit(CompiledUpdate update = CompiledUpdate::RecompileTracks,
                              const std::function<void()>& compileInserted = {});

private:
    struct Impl;
    Impl* impl;
};

}  // namespace sorvanta
