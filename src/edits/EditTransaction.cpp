#include "edits/EditTransaction.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <span>

#include "commands/RecalculateTracks.h"
#include "commands/RecompileSplicedTrack.h"
#include "commands/Session.h"
#include "commands/ShowWriteFailure.h"
#include "edits/PieceJournal.h"
#include "model/Piece.h"
#include "model/RecompileMark.h"
#include "model/ShiftItems.h"
#include "ports/ShowError.h"
#include "ports/UserInterface.h"
#include "ports/WhileScreenRedraws.h"
#include "storage/EditJournal.h"
#include "storage/PiecePaths.h"
#include "storage/TrackFile.h"

namespace sorvanta {
namespace {

// One staged change to a track, in the track's numbering at the time it is
// applied (after the changes staged before it).
struct TrackOperation {
    int first = 1;
    int removed = 0;
    std::string inserted;  // the records as the track file holds them
    bool setsEnd = false;  // SetEnd: the track ends before first

    int Inserted() const { return static_cast<int>(inserted.size() / trackRecordSize); }
};

const std::string& EndRecordBytes()
{
    static const std::string bytes = [] {
        TrackRecord end;
        end.noteName = "END";
        return FormatTrackRecord(end);
    }();
    return bytes;
}

bool OnlyInPlace(const std::vector<TrackOperation>& operations, int count)
{
    return std::all_of(operations.begin(), operations.end(), [&](const TrackOperation& operation) {
        return !operation.setsEnd &&
               operation.removed == operation.Inserted() &&
               operation.first + operation.removed - 1 <= count;
    });
}

int FirstChanged(const std::vector<TrackOperation>& operations)
{
    int first = operations.front().first;
    for (const TrackOperation& operation : operations) {
        first = std::min(first, operation.first);
    }
    return first;
}

std::string FormattedRecords(std::span<const TrackRecord> records)
{
    std::string bytes;
    bytes.reserve(records.size() * trackRecordSize);
    for (const TrackRecord& record : records) {
        AppendTrackRecord(bytes, record);
    }
    return bytes;
}

// What one track becomes: the region to write and the new item count.
struct TrackPlan {
    JournalRegion region;
    int newCount = 0;
    bool trimmed = false;  // the file ends at the new end marker
};

class TrackPlanner {
public:
    // trimTail: a track that gets shorter is cut after its end marker, so
    // no old records stay behind it (the passage edits); the entry screen's
    // Delete and END have always left them, unread.
    TrackPlanner(TrackFile& file, int count, bool trimTail) : file(file), itemCount(count), trimTail(trimTail) {}

    std::optional<TrackFileResult> Plan(int track, bool existed,
                                        const std::vector<TrackOperation>& operations, TrackPlan& plan)
    {
        plan.region.track = track;
        plan.region.existed = existed;
        plan.region.oldRecords = existed ? file.RecordCount() : 0;
        return OnlyInPlace(operations, itemCount) ? InPlace(operations, plan) : Shifting(operations, plan);
    }

private:
    // Records rewritten where they stand: only the stretch they span.
    std::optional<TrackFileResult> InPlace(const std::vector<TrackOperation>& operations, TrackPlan& plan)
    {
        int first = FirstChanged(operations);
        int last = first;
        for (const TrackOperation& operation : operations) {
            last = std::max(last, operation.first + operation.removed - 1);
        }
        std::string old;
        if (auto read = ReadOld(first, last - first + 1, old)) {
            return read;
        }
        std::string bytes = old;
        bytes.resize(static_cast<std::size_t>(last - first + 1) * trackRecordSize, ' ');
        for (const TrackOperation& operation : operations) {
            bytes.replace(static_cast<std::size_t>(operation.first - first) * trackRecordSize,
                          operation.inserted.size(), operation.inserted);
        }
        plan.newCount = itemCount;
        return Finish(first, std::move(old), std::move(bytes), plan);
    }

    // Records inserted or removed: everything from the first change to the
    // end marker is written again.
    std::optional<TrackFileResult> Shifting(const std::vector<TrackOperation>& operations, TrackPlan& plan)
    {
        const int first = std::min(FirstChanged(operations), itemCount + 1);
        // Everything from the first change to the end of the file, read
        // once: the old side of the region is cut from it below.
        std::string old;
        if (auto read = ReadOld(first, std::max(0, file.RecordCount() - first + 1), old)) {
            return read;
        }
        // The records that only move are moved as the bytes they are.
        const auto items = static_cast<std::size_t>(itemCount - first + 1) * trackRecordSize;
        std::string bytes = old.substr(0, items);
        bytes.resize(items, ' ');
        for (const TrackOperation& operation : operations) {
            const auto at = static_cast<std::size_t>(operation.first - first) * trackRecordSize;
            if (operation.setsEnd) {
                bytes.resize(std::min(bytes.size(), at));
                continue;
            }
            if (at > bytes.size()) {
                bytes.resize(at, ' ');  // a gap before an appended item holds blank items
            }
            const auto removed = std::min(static_cast<std::size_t>(operation.removed) * trackRecordSize, bytes.size() - at);
            bytes.replace(at, removed, operation.inserted);
        }
        plan.newCount = first - 1 + static_cast<int>(bytes.size() / trackRecordSize);
        bytes += EndRecordBytes();
        // The old side covers what the new one writes over, and all of the
        // old tail when it is cut off.
        if (!trimTail) {
            old.resize(std::min(old.size(), bytes.size()));
        }
        plan.trimmed = trimTail;
        return Finish(first, std::move(old), std::move(bytes), plan);
    }

    std::optional<TrackFileResult> ReadOld(int first, int count, std::string& bytes)
    {
        bytes.clear();
        if (count <= 0 || !file.IsOpen()) {
            return std::nullopt;
        }
        if (auto read = file.ReadRecordBytes(first, count, bytes); !read.Ok()) {
            return read;
        }
        return std::nullopt;
    }

    std::optional<TrackFileResult> Finish(int first, std::string old, std::string bytes, TrackPlan& plan)
    {
        JournalRegion& region = plan.region;
        // The file stays whole records: a gap before the region becomes
        // blank items, written with it.
        if (first > region.oldRecords + 1) {
            const int gap = first - region.oldRecords - 1;
            bytes.insert(0, static_cast<std::size_t>(gap) * trackRecordSize, ' ');
            first = region.oldRecords + 1;
        }
        region.first = first;
        region.oldBytes = std::move(old);
        region.newBytes = std::move(bytes);
        const int lastWritten = first - 1 + static_cast<int>(region.newBytes.size() / trackRecordSize);
        region.newRecords = plan.trimmed ? lastWritten : std::max(region.oldRecords, lastWritten);
        return std::nullopt;
    }

    TrackFile& file;
    int itemCount;
    bool trimTail;
};

// Bytes of journal and track writes past which they run beside the screen.
constexpr std::size_t largeWriteBytes = 256 * 1024;

std::size_t JournalBytes(const JournalEntry& entry)
{
    std::size_t bytes = 0;
    for (const JournalRegion& region : entry.regions) {
        bytes += region.oldBytes.size() + region.newBytes.size();
    }
    return bytes;
}

// The compiled items follow their records, as the entry screen's insert and
// delete always moved them; the places of inserted records keep what they
// held until they are compiled.
void MoveCompiledItems(Piece& piece, int track, const std::vector<TrackOperation>& operations)
{
    int& count = piece.itemCount[track];
    for (const TrackOperation& operation : operations) {
        if (operation.setsEnd) {
            count = std::min(count, operation.first - 1);
            continue;
        }
        const int inserted = operation.Inserted();
        const int grow = inserted - operation.removed;
        ShiftItems(piece, track, operation.first + operation.removed, count, grow);
        count = std::max(count + grow, operation.first + inserted - 1);
    }
}

// A track changed by one splice needs only that splice compiled, where
// that gives what recompiling the whole track would.
bool CompileOnlySplice(Piece& piece, const PiecePaths& paths, const JournalRegion& written,
                       const std::vector<TrackOperation>& operations, UserInterface& ui)
{
    if (operations.size() != 1 || operations.front().setsEnd) {
        return false;
    }
    const TrackOperation& operation = operations.front();
    return RecompileSplicedTrack(piece, paths, written.track,
                                 {operation.first, operation.removed, operation.Inserted()}, ui,
                                 {written.newBytes, written.first});
}

// What is staged for one track, and the item count Commit finds it will have.
struct StagedTrack {
    int track = 0;
    std::vector<TrackOperation> operations;
    int newCount = 0;
};

// Each changed track compiled again: only its splice where that gives the
// same items, else the whole track from its file.
void RecompileChangedTracks(Piece& piece, const PiecePaths& paths, const JournalEntry& entry,
                            const std::vector<StagedTrack>& staged, UserInterface& ui)
{
    std::string selection(static_cast<std::size_t>(piece.TrackCount()), '0');
    for (std::size_t i = 0; i < staged.size(); ++i) {
        const int track = staged[i].track;
        if (track >= 1 && track <= piece.TrackCount() &&
            !CompileOnlySplice(piece, paths, entry.regions[i], staged[i].operations, ui)) {
            selection[static_cast<std::size_t>(track - 1)] = '1';
        }
    }
    if (selection.find('1') != std::string::npos) {
        (void)RecalculateTracks(piece, paths, selection, ui, false);
    }
}

}  // namespace

struct EditTransaction::Impl {
    Session& session;
    UserInterface& ui;
    std::string description;
    std::vector<std::pair<int, TrackFile*>> openFiles;
    std::vector<StagedTrack> operations;  // tracks in staging order
    std::optional<int> oldCapacity;

    std::vector<TrackOperation>& Of(int track)
    {
        for (StagedTrack& staged : operations) {
            if (staged.track == track) {
                return staged.operations;
            }
        }
        operations.push_back({track, {}, 0});
        return operations.back().operations;
    }

    // Where in openFiles track's handle is; openFiles.size() for none.
    std::size_t OpenFileIndex(int track) const
    {
        std::size_t at = 0;
        while (at < openFiles.size() && openFiles[at].first != track) {
            ++at;
        }
        return at;
    }
};

EditTransaction::EditTransaction(Session& session, UserInterface& ui, std::string description)
    : impl(new Impl{session, ui, std::move(description), {}, {}, {}})
{
}

EditTransaction::~EditTransaction() { delete impl; }

void EditTransaction::UseOpenFile(int track, TrackFile& file) { impl->openFiles.push_back({track, &file}); }

void EditTransaction::Splice(int track, int first, int removed, std::span<const TrackRecord> inserted)
{
    impl->Of(track).push_back({first, removed, FormattedRecords(inserted), false});
}

void EditTransaction::Splice(TrackSplice splice)
{
    std::string inserted = std::move(splice.insertedBytes);
    if (!splice.inserted.empty()) {
        inserted.insert(0, FormattedRecords(splice.inserted));
    }
    impl->Of(splice.track).push_back({splice.first, splice.removed, std::move(inserted), false});
}

void EditTransaction::Replace(int track, int first, std::span<const TrackRecord> records)
{
    Splice(track, first, static_cast<int>(records.size()), records);
}

void EditTransaction::SetEnd(int track, int count) { impl->Of(track).push_back({count + 1, 0, {}, true}); }

void EditTransaction::NoteCapacityGrown(int oldCapacity)
{
    if (!impl->oldCapacity) {
        impl->oldCapacity = oldCapacity;
    }
}

bool EditTransaction::Commit(CompiledUpdate update, const std::function<void()>& compileInserted)
{
    Session& session = impl->session;
    UserInterface& ui = impl->ui;
    if (impl->operations.empty()) {
        return true;
    }
    EditJournal* journal = PieceJournal(session);
    if (journal == nullptr) {
        ShowError(ui, EINVAL);
        return false;
    }
    const PiecePaths& paths = journal->Paths();
    Piece& piece = session.piece;

    JournalEntry entry;
    entry.description = impl->description;
    entry.newCapacity = piece.header.itemsPerTrack;
    entry.oldCapacity = impl->oldCapacity.value_or(entry.newCapacity);
    // The files held open that still are the tracks' files are written
    // through those handles, not opened again by name: they are moved to
    // the front of openFiles, the first `held` of them.
    std::vector<std::pair<int, TrackFile*>>& openFiles = impl->openFiles;
    std::size_t held = 0;
    for (StagedTrack& staged : impl->operations) {
        ui.LetScreenRedraw();
        const int track = staged.track;
        TrackFile own;
        const std::size_t open = impl->OpenFileIndex(track);
        TrackFile* file = open < openFiles.size() ? openFiles[open].second : nullptr;
        const bool throughHandle = file != nullptr && file->WritesItsPath();
        if (throughHandle) {
            std::swap(openFiles[open], openFiles[held++]);
        }
        // access, not stat: see TrackFile::Refresh.
        const bool existed = throughHandle || access(paths.TrackFile(track).c_str(), F_OK) == 0;
        if (file == nullptr && existed) {
            if (auto opened = own.Open(paths.TrackFile(track)); !opened.Ok()) {
                ShowTrackFileProblem(ui, opened);
                return false;
            }
            file = &own;
        }
        TrackFile none;
        TrackPlanner planner(file != nullptr ? *file : none, piece.itemCount[track],
                             update == CompiledUpdate::RecompileTracks);
        TrackPlan plan;
        if (auto failed = planner.Plan(track, existed, staged.operations, plan)) {
            ShowTrackFileProblem(ui, *failed);
            return false;
        }
        if (update == CompiledUpdate::MoveWithRecords && plan.newCount > piece.Capacity()) {
            ShowError(ui, ENOSPC);
            return false;
        }
        staged.newCount = plan.newCount;
        entry.regions.push_back(std::move(plan.region));
    }

    // The piece in memory stays as it was until the files are written, so
    // the screen may redraw from it meanwhile. A small write (an accepted
    // item) is done before a thread would have started.
    const std::size_t bytes = JournalBytes(entry);
    const bool large = bytes >= largeWriteBytes;
    auto write = [&](auto work) { return large ? WhileScreenRedraws(ui, work) : work(); };
    // A small edit, such as an Accept, costs one sync: its entry is written
    // ahead and its tracks are synced later. A large one rolls back whole
    // when cut short.
    const bool writeAhead = bytes <= EditJournal::writeAheadLimit;
    if (auto begun = write([&] { return writeAhead ? journal->WriteAhead(entry) : journal->Begin(entry); });
        !begun.Ok()) {
        ShowWriteFailure(ui, begun, impl->description);
        return false;
    }
    const TrackSync sync = writeAhead ? TrackSync::Later : TrackSync::Now;
    const std::span<const std::pair<int, TrackFile*>> heldFiles(openFiles.data(), held);
    const FileWriteResult applied = write([&] {
        FileWriteResult written = journal->Apply(entry, JournalSide::New, sync, heldFiles);
        // Whatever reached the tracks goes back; the journal keeps the old
        // bytes should even that fail.
        if (!written.Ok() && journal->Apply(entry, JournalSide::Old, TrackSync::Now, heldFiles).Ok()) {
            (void)journal->SetState(entry, JournalState::Void, true);
        }
        return written;
    });
    if (!applied.Ok()) {
        ShowWriteFailure(ui, applied, impl->description);
        return false;
    }
    for (std::size_t i = held; i < openFiles.size(); ++i) {
        (void)openFiles[i].second->Refresh();  // written by name: its length known afresh, or the new copy opened
    }

    if (update == CompiledUpdate::MoveWithRecords) {
        for (const StagedTrack& staged : impl->operations) {
            MoveCompiledItems(piece, staged.track, staged.operations);
            piece.itemCount[staged.track] = staged.newCount;
            ForgetRecompiled(piece, staged.track);  // the records changed; the caller compiles what it inserted
        }
        if (compileInserted) {
            compileInserted();
        }
    } else {
        RecompileChangedTracks(piece, paths, entry, impl->operations, ui);
    }
    if (!writeAhead) {
        // Done: should this byte not reach the disk, the tracks holding the
        // new records tell the next Open that the edit was finished.
        (void)journal->SetState(entry, JournalState::Done, false);
    }
    session.changedFlag = true;
    for (std::size_t i = 0; i < impl->operations.size(); ++i) {
        ui.LetScreenRedraw();
        const StagedTrack& staged = impl->operations[i];
        const JournalRegion& region = entry.regions[i];
        session.observers.TracksChanged(staged.track, region.first, std::max(staged.newCount, region.oldRecords));
    }
    return true;
}

}  // namespace sorvanta
