#pragma once

#include <sys/types.h>

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "storage/DurableBlockFile.h"
#include "storage/FileWriteResult.h"
#include "storage/PiecePaths.h"

namespace sorvanta {

struct JournalEntryBytes;
class TrackFile;
class TrackRegions;

// Where an edit stands, kept as one byte in its journal entry.
enum class JournalState : char {
    Pending = 'P',    // being written: the old bytes are safe, the new may be half there
    Committed = 'C',  // the entry is whole on disk; the track files' new bytes may not be yet
    Done = 'D',       // the track files hold the new bytes, on disk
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
    // Its place: the number of its slot file, or of its block in the shared file.
    int slot = -1;
    bool shared = false;  // kept in a block of the shared file, not in a slot file
    std::uint64_t sequence = 0;
    // The newest edit in effect when this one was made (0 for none): an
    // edit undone before then was given up by making this one.
    std::uint64_t after = 0;
    JournalState state = JournalState::Void;
    std::string description;  // "Accept Item", for Undo's status line
    int oldCapacity = 0;      // items per track before and after the edit
    int newCapacity = 0;
    std::vector<JournalRegion> regions;  // in the order they were written

    std::vector<int> Tracks() const;
};

// Which side of an entry the track files are to hold.
enum class JournalSide { Old, New };

// Whether Apply syncs the track files it writes.
enum class TrackSync {
    Now,
    // Left to the system to write out: the entry, Committed on disk, holds
    // the bytes until the tracks are synced, and recovery writes them again.
    Later,
};

// What opening a piece after a crash found in its journal.
struct JournalRecovery {
    // The edit rolled back because it was cut short, if one was.
    std::optional<JournalEntry> rolledBack;
    // Tracks whose committed edits could not be written again because the
    // track file had been changed since (by hand, or by another program),
    // with the newest of those edits: the file is left as it was found.
    std::vector<std::pair<int, std::string>> leftAsFound;
    // Committed edits that could not be written again for this failure; the
    // next Open tries again.
    std::optional<FileWriteResult> writeFailure;
};

// The journal of a piece: the last edits, each in a slot file or a block of
// one shared file in a hidden folder of the piece directory, with the bytes
// before and after, so that an edit cut short by a crash can be rolled back
// and the last edits undone and redone, by the window and the command line
// alike. Nothing that reads a piece looks into that folder.
class EditJournal {
public:
    // The edits Undo can take back, newest first.
    static constexpr int historyLength = 20;
    // Slot files, for the edits too large for a block; as many as the
    // history holds, so that a slot file is never taken from an edit in it.
    static constexpr int slotCount = historyLength;
    // Blocks of the shared file, for small edits such as an Accept. Many
    // more than the history: a block written ahead may hold the only copy
    // of what its track holds, so its track is synced before the block is
    // reused, and the more blocks, the rarer that sync.
    static constexpr int blockCount = 128;
    static constexpr const char* folderName = ".journal";

    explicit EditJournal(PiecePaths paths);
    ~EditJournal();
    EditJournal(EditJournal&&) noexcept;
    EditJournal& operator=(EditJournal&&) noexcept;

    // Reads every slot file and block; one that cannot be read as an entry
    // counts as free.
    void Load();
    const std::deque<JournalEntry>& Entries() const { return entries; }

    // The edit Undo takes back (the newest done or committed one) and the one Redo does
    // again (the oldest undone one newer than every done one), in the history.
    const JournalEntry* LastDone() const;
    const JournalEntry* NextUndone() const;

    // The entry with its record bytes, read back from its slot.
    std::optional<JournalEntry> ReadWhole(const JournalEntry& header) const;

    // Two forms of writing an edit. Both give the entry a slot and a
    // sequence number and write it durably before any track file is touched.
    // Begin writes it Pending, for an edit that is then applied with
    // TrackSync::Now and marked Done: cut short, it is rolled back whole.
    FileWriteResult Begin(JournalEntry& entry);
    // WriteAhead writes it Committed, for an edit that is then applied with
    // TrackSync::Later: one sync per edit. Cut short, or lost from the disk
    // with the track writes not synced, it is rolled forward on Open.
    FileWriteResult WriteAhead(JournalEntry& entry);
    // The record bytes an entry holds up to which WriteAhead is the form to
    // use (one Accept writes a few hundred).
    static constexpr std::size_t writeAheadLimit = 64 * 1024;

    // Records a new state; durable when sync is set. Undoing and Redoing
    // first sync the tracks the committed edits wrote.
    FileWriteResult SetState(JournalEntry& entry, JournalState state, bool sync);

    // Writes one side of the entry into the track files: the regions, then
    // the file lengths (an absent file is removed again). A track whose file
    // the caller holds open in open (one that WritesItsPath) is written
    // through that handle, which then knows the file's new length.
    FileWriteResult Apply(const JournalEntry& entry, JournalSide side, TrackSync sync = TrackSync::Now,
                          std::span<const std::pair<int, TrackFile*>> open = {}) const;
    // Whether the track files hold that side of the entry; the track that
    // does not, when one does not.
    std::optional<int> FirstTrackNotHolding(const JournalEntry& entry, JournalSide side) const;

    // Syncs every track file that committed edits wrote and marks them
    // Done on disk, as at Save and when the piece is closed.
    FileWriteResult MakeTracksDurable();

    // After a crash: an entry left Pending is finished when every track
    // already holds its new side, else rolled back; a half undo or redo is
    // carried through; the committed edits of each track are written again,
    // oldest first, unless the track was changed since.
    JournalRecovery Recover();

    const PiecePaths& Paths() const { return paths; }

private:
    std::uint64_t TrackHash(int track) const;
    const std::filesystem::path& Folder() const;
    std::filesystem::path SlotPath(int slot) const;
    std::filesystem::path PathOf(const JournalEntry& entry) const;
    static off_t OffsetOf(const JournalEntry& entry);
    std::optional<JournalEntry> ReadSlotEntry(int slot, bool shared, bool withBytes) const;
    void LoadBlocks();
    bool InHistory(const JournalEntry& entry) const;
    bool HoldsHistory(bool shared, int slot) const;
    // The sequence number of the entry in memory at a place, 0 for none.
    std::uint64_t& HolderOf(bool shared, int slot);
    std::uint64_t HolderOf(bool shared, int slot) const;
    // Where in entries the entry of that sequence number is, or the one at
    // that place; entries.size() for none.
    std::size_t IndexOf(std::uint64_t sequence) const;
    std::size_t IndexAt(bool shared, int slot) const;
    const JournalEntry* EntryAt(bool shared, int slot) const;
    void IndexPlaces();
    void Forget(std::size_t index);
    void ForgetSettledBeforeHistory();
    FileWriteResult WriteByName(int track, const TrackRegions& regions, JournalSide side, TrackSync sync) const;
    FileWriteResult WriteThrough(TrackFile& file, const TrackRegions& regions, JournalSide side,
                                 TrackSync sync) const;
    int ChooseSlot() const;
    int ChooseBlock() const;
    void ForgetGivenUpEdits();
    FileWriteResult MakeFolder();
    FileWriteResult Write(JournalEntry& entry, JournalState state);
    FileWriteResult WriteBlock(const JournalEntry& entry, const JournalEntryBytes& bytes);
    FileWriteResult OpenSharedFile();
    FileWriteResult WriteSlotFile(const JournalEntry& entry, const JournalEntryBytes& bytes);
    void Store(const JournalEntry& entry);
    void ForgetMarksAt(bool shared, int slot);
    FileWriteResult MakeTracksDurable(const std::vector<int>& tracks);
    void WriteDoneMarks();
    void RollCommittedEditsForward(JournalRecovery& recovery);
    struct TrackRewrite {
        enum Outcome { Written, ChangedSince, Failed } outcome;
        FileWriteResult failure;
    };
    // Brings a track to the new side of its committed edits, oldest first,
    // from whatever mix of their writes reached the disk.
    TrackRewrite RewriteTrack(int track, const std::vector<JournalEntry>& edits);

    PiecePaths paths;
    std::filesystem::path folder;
    std::filesystem::path sharedBlocks;  // the file of the blocks written ahead
    // In sequence order: the history, and older entries still on disk that
    // recovery may need (written ahead, their tracks not yet synced). A new
    // edit mostly takes the place of the oldest.
    std::deque<JournalEntry> entries;
    // The sequence number of the entry in memory at each place (0 for
    // none), so that an edit finds the one it writes over without a search.
    std::array<std::uint64_t, blockCount> blockHolders{};
    std::array<std::uint64_t, slotCount> slotHolders{};
    // An entry before the history may have settled (Done, Undone or Void)
    // since the last look: the next edit looks at all of them, not only at
    // the one it pushes out of the history.
    bool settledBeforeHistory = false;
    // An entry may be Undone, which the next edit gives up.
    bool undoneKept = false;
    int lastBlock = -1;  // the block written last; the next one follows it
    // What this journal last left in each track file, so that an edit
    // does not read a whole track to know it.
    mutable std::map<int, std::uint64_t> trackHashes;
    bool folderMade = false;  // by this journal, so that an edit need not ask
    // The shared file of written-ahead blocks, open from one edit to the next.
    DurableBlockFile sharedFile;
    // Edits found done by a sync whose entries still say Committed on disk,
    // by place, kept while their place holds them.
    std::bitset<blockCount> unmarkedBlocks;
    std::bitset<slotCount> unmarkedSlots;
    // Where each entry is laid out before it is written, kept from one to
    // the next so that an edit's entry takes no allocations of its own.
    std::unique_ptr<JournalEntryBytes> entryBytes;
};

}  // namespace sorvanta
