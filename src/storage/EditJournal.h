#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "storage/FileWriteResult.h"
#include "storage/PiecePaths.h"

namespace sorvanta {

// Where an edit stands, kept as one byte in its journal entry.
enum class JournalState : char {
    Pending = 'P',   // being written: the old bytes are safe, the new may be half there
    Done = 'D',      // the track files hold the new bytes
    Undoing = 'u',   // the old bytes are being put back
    Undone = 'U',    // the track files hold the old bytes again
    Redoing = 'r',   // the new bytes are being put back
    Void = 'X',      // rolled back or discarded; the slot is free
};

// One stretch of one track file that an edit changed: records first.. held
// oldBytes and now hold newBytes (oldBytes is shorter when the edit
// lengthened the file). The file had oldRecords records before and has
// newRecords after.
struct JournalRegion {
    int track = 0;
    bool existed = true;  // the track file was there before the edit
    int first = 1;
    int oldRecords = 0;
    int newRecords = 0;
    // Of the whole file before and after, so that a change made anywhere in
    // it since (by hand, or by another program) is seen.
    std::uint64_t oldFileHash = 0;
    std::uint64_t newFileHash = 0;
    std::string oldBytes;
    std::string newBytes;
};

// One edit as the journal keeps it.
struct JournalEntry {
    int slot = -1;
    std::uint64_t sequence = 0;
    JournalState state = JournalState::Void;
    std::string description;  // "Accept Item", for Undo's status line
    int oldCapacity = 0;      // items per track before and after the edit
    int newCapacity = 0;
    std::vector<JournalRegion> regions;  // in the order they were written

    std::vector<int> Tracks() const;
};

// Which side of an entry the track files are to hold.
enum class JournalSide { Old, New };

// The journal of a piece: the last few edits, each in a slot file of a hidden
// folder of the piece directory, with the bytes before and after, so that an
// edit cut short by a crash can be rolled back and the last edits undone and
// redone, by the window and the command line alike. Nothing that reads a
// piece looks into that folder.
class EditJournal {
public:
    static constexpr int slotCount = 20;
    static constexpr const char* folderName = ".journal";

    explicit EditJournal(PiecePaths paths);

    // Reads every slot; a slot that cannot be read as an entry counts as free.
    void Load();
    const std::vector<JournalEntry>& Entries() const { return entries; }

    // The edit Undo takes back (the newest done one) and the one Redo does
    // again (the oldest undone one newer than every done one).
    const JournalEntry* LastDone() const;
    const JournalEntry* NextUndone() const;

    // The entry with its record bytes, read back from its slot.
    std::optional<JournalEntry> ReadWhole(const JournalEntry& header) const;

    // Gives the entry a slot and a sequence number and writes it, state
    // Pending, durably, before any track file is touched.
    FileWriteResult Begin(JournalEntry& entry);
    // Records a new state; durable when sync is set.
    FileWriteResult SetState(JournalEntry& entry, JournalState state, bool sync);

    // Writes one side of the entry into the track files and syncs them: the
    // regions, then the file lengths (an absent file is removed again).
    FileWriteResult Apply(const JournalEntry& entry, JournalSide side) const;
    // Whether the track files hold that side of the entry; the track that
    // does not, when one does not.
    std::optional<int> FirstTrackNotHolding(const JournalEntry& entry, JournalSide side) const;

    // After a crash: an entry left Pending is finished when every track
    // already holds its new side, else rolled back; a half undo or redo is
    // carried through. Answers the edit rolled back, if one was.
    std::optional<JournalEntry> Recover();

    const PiecePaths& Paths() const { return paths; }

private:
    std::uint64_t TrackHash(int track) const;
    std::filesystem::path Folder() const;
    std::filesystem::path SlotPath(int slot) const;
    int ChooseSlot() const;
    void Store(const JournalEntry& entry);

    PiecePaths paths;
    std::vector<JournalEntry> entries;  // in sequence order
    // What this journal last left in each track file, so that an edit
    // does not read a whole track to know it.
    mutable std::map<int, std::uint64_t> trackHashes;
};

}  // namespace sorvanta
