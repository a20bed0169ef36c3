/*
 * Takes back or repeats a journaled edit through one routine, Replay, steered by a Direction
 * value. Replay picks the journal entry, reads it whole, checks that the tracks still hold the
 * expected side and then writes the other side. The entry's state is marked before and after the
 * writing, so a replay that stopped halfway can be told from a finished one. The session follows
 * only once the journal has been applied: first the capacity, then the recompiled tracks, the
 * changed flag and the observers.
 */
#include "edits/UndoEdit.h"

#include <cerrno>

#include "commands/RecalculateTracks.h"
#include "commands/Session.h"
#include "commands/ShowWriteFailure.h"
#include "edits/PieceJournal.h"
#include "model/Piece.h"
#include "ports/ShowError.h"
#include "ports/UserInterface.h"
#include "ports/WhileScreenRedraws.h"
#include "storage/EditJournal.h"

namespace sorvanta {

std::string undotext::TrackChanged(int track, const std::string& description)
{
    return "Track " + std::to_string(track) + " has changed since \"" + description +
           "\", so it cannot be undone.";
}

std::string undotext::Undone(const std::string& description) { return "Undone: " + description; }

std::string undotext::Redone(const std::string& description) { return "Redone: " + description; }

namespace {

// One way through the journal. The two sides are opposites: undo expects New and restores Old,
// redo the reverse. The during state covers the time in which tracks may be partly written, and
// the after state replaces it when all are done.
struct Direction {
    JournalSide expected;  // what the tracks must hold now
    JournalSide restored;  // what they hold afterwards
    JournalState during;
    JournalState after;
    const char* title;
    const char* nothing;
};

constexpr Direction undo{JournalSide::New, JournalSide::Old, JournalState::Undoing,
                         JournalState::Undone, undotext::UndoTitle, undotext::NothingToUndo};
constexpr Direction redo{JournalSide::Old, JournalSide::New, JournalState::Redoing,
                         JournalState::Done, undotext::RedoTitle, undotext::NothingToRedo};

void RecompileTracksOf(Session& session, const EditJournal& journal, const JournalEntry& entry,
                       UserInterface& ui)
{
    Piece& piece = session.piece;
    // One character per track: for a piece of 4 tracks and an entry naming tracks 2 and 4 this
    // becomes "0101". Track numbers beyond the piece are skipped, as they have no place in the
    // string.
    std::string selection(static_cast<std::size_t>(piece.TrackCount()), '0');
    for (const int track : entry.Tracks()) {
        if (track >= 1 && track <= piece.TrackCount()) {
            selection[static_cast<std::size_t>(track - 1)] = '1';
        }
    }
    (void)RecompileRestoredTracks(piece, journal.Paths(), selection, ui);
}

UndoResult Replay(Session& session, UserInterface& ui, const Direction& direction)
{
    EditJournal* journal = PieceJournal(session);
    if (journal == nullptr) {
        ui.ShowMessage(direction.nothing, direction.title, MessageIcon::Information);
        return {UndoOutcome::NothingToDo, {}, 0};
    }
    // The command line may have undone or redone since the journal was read.
    journal->Load();
    // Undo takes the latest edit still done, redo the next one that was undone. Both are looked up
    // after the reload, so the choice rests on the journal as it is now.
    const JournalEntry* header =
        direction.restored == JournalSide::Old ? journal->LastDone() : journal->NextUndone();
    if (header == nullptr) {
        ui.ShowMessage(direction.nothing, direction.title, MessageIcon::Information);
        return {UndoOutcome::NothingToDo, {}, 0};
    }
    auto entry = WhileScreenRedraws(ui, [&] { return journal->ReadWhole(*header); });
    if (!entry) {
        // An empty result carries no cause, so the user is shown the general input/output error.
        ShowError(ui, EIO);
        return {UndoOutcome::Failed, header->description, 0};
    }
    // Compared before any state is marked, so a refusal leaves the journal entry as well as the
    // tracks untouched.
    if (const auto changed =
            WhileScreenRedraws(ui, [&] { return journal->FirstTrackNotHolding(*entry, direction.expected); })) {
        ui.ShowMessage(undotext::TrackChanged(*changed, entry->description), direction.title,
                       MessageIcon::Exclamation);
        return {UndoOutcome::Refused, entry->description, *changed};
    }
    // The mark has to be in the journal before the first track is written. If it cannot be made,
    // the replay stops here without applying anything, since an interruption would otherwise leave
    // no trace.
    if (auto marked = journal->SetState(*entry, direction.during, true); !marked.Ok()) {
        ShowWriteFailure(ui, marked, direction.title);
        return {UndoOutcome::Failed, entry->description, 0};
    }
    if (auto applied = WhileScreenRedraws(ui, [&] { return journal->Apply(*entry, direction.restored); });
        !applied.Ok()) {
        // The journal still says the replay is under way: the next Open finishes it.
        ShowWriteFailure(ui, applied, direction.title);
        return {UndoOutcome::Failed, entry->description, 0};
    }
    (void)journal->SetState(*entry, direction.after, false);

    Piece& piece = session.piece;
    // The header takes the capacity that belongs to the restored side before the recompile below
    // works on the piece.
    piece.header.itemsPerTrack =
        direction.restored == JournalSide::Old ? entry->oldCapacity : entry->newCapacity;
    RecompileTracksOf(session, *journal, *entry, ui);
    session.changedFlag = true;
    for (const int track : entry->Tracks()) {
        ui.LetScreenRedraw();
        // The reported range runs one place past the last item: a track of 12 items is announced
        // as 1 to 13.
        session.observers.TracksChanged(track, 1, piece.itemCount[track] + 1);
    }
    const std::string done = direction.restored == JournalSide::Old ? undotext::Undone(entry->description)
                                                                    : undotext::Redone(entry->description);
    ui.SetStatus(1, done);
    return {UndoOutcome::Done, entry->description, 0};
}

}  // namespace

UndoResult UndoLastEdit(Session& session, UserInterface& ui) { return Replay(session, ui, undo); }

UndoResult RedoLastEdit(Session& session, UserInterface& ui) { return Replay(session, ui, redo); }

}  // namespace sorvanta
