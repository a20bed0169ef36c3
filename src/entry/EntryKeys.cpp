// The keys of the entry screen: those of the whole window first, then those
// of the item, bar and note fields.
#include <algorithm>
#include <string>

#include "commands/AskNumber.h"
#include "commands/Session.h"
#include "entry/EntryMessages.h"
#include "entry/EntryPresenter.h"
#include "entry/EntryTrack.h"
#include "entry/EntryView.h"
#include "entry/FieldText.h"
#include "entry/ItemCountDialog.h"
#include "edits/BarMessages.h"
#include "edits/CopyByItemDialog.h"
#include "edits/CopyItems.h"
#include "edits/FindBar.h"
#include "entry/NoteOptionsDialog.h"
#include "model/NoteTokens.h"
#include "entry/ReviseBarNumbers.h"
#include "entry/ReviseBarNumbersDialog.h"
#include "entry/TrackEdits.h"
#include "model/NumericText.h"
#include "ports/UserInterface.h"

namespace sorvanta {

using namespace entrytext;

// Returns the character to put in the field in place of the one typed, so letters change case as
// they are entered.
char EntryPresenter::KeyTyped(EntryField field, char typed)
{
    ForgetRefusal();
    if (field == EntryField::Note) {
        ++state.noteKeystrokes;
        // Backspace has already been counted as a keystroke by this point. LeaveNote corrects
        // two-letter names again, so the final text does not depend on this count.
        if (typed == '\b') {
            return typed;
        }
        const char upper = UpperCased(std::string(1, typed))[0];
        // The second key of a note name: "eb" means E flat, not "EB".
        return state.noteKeystrokes == 2 && upper == 'B' ? 'b' : upper;
    }
    // LoseFocus lower-cases the same field again, which also covers text that was not typed key by
    // key.
    if (field == EntryField::NoteValue && typed != '\b') {
        return LowerCased(std::string(1, typed))[0];
    }
    return typed;
}

// True means the key was used up here; false leaves it to the caller. Keys for the whole window
// are tried first, so no field can give them another meaning.
bool EntryPresenter::KeyPressed(EntryKey key)
{
    if (!state.entryMode) {
        return false;
    }
    ForgetRefusal();
    switch (key) {
    case EntryKey::Enter:
    case EntryKey::Tab:
        MoveFocus(Neighbour(state.focus, true), true);
        return true;
    case EntryKey::Up:
    case EntryKey::ShiftTab:
        // Set before the focus moves, because LoseFocus reads it to let an unfinished field go.
        state.movingBack = true;
        MoveFocus(Neighbour(state.focus, false), false);
        return true;
    case EntryKey::F12:
    case EntryKey::AltI:
        AcceptItem();
        return true;
    case EntryKey::Escape:
    case EntryKey::AltX:
        LeaveEntryMode();
        return true;
    default:
        break;
    }
    // The same key can differ by field: F4 searches for a tempo token in the item field but enters
    // a sostenuto token in the note field.
    switch (state.focus) {
    case EntryField::Item:
        return ItemFieldKey(key);
    case EntryField::Bar:
        return BarFieldKey(key);
    case EntryField::Note:
        return NoteFieldKey(key);
    default:
        return false;
    }
}

bool EntryPresenter::ItemFieldKey(EntryKey key)
{
    switch (key) {
    case EntryKey::F9:
        FindBarCommand();
        return true;
    case EntryKey::F4:
        FindNextToken(TokenTempo);
        return true;
    case EntryKey::F5:
        FindNextToken(TokenLocate);
        return true;
    default:
        return false;
    }
}

bool EntryPresenter::BarFieldKey(EntryKey key)
{
    // Cleared before the key is looked at, so even a key this field does not use wipes the old
    // status.
    session.dialogStatus.clear();
    switch (key) {
    case EntryKey::Home:
        // Unlike the commands below, this leaves the current item alone, so the item field needs
        // no update.
        IncrementBar();
        return true;
    case EntryKey::F11:
        InsertItemsCommand();
        // The commands work on the stored position and may move it, so the item field is written
        // again from it after each one.
        SetText(EntryField::Item, std::to_string(CurrentItem()));
        return true;
    case EntryKey::F10:
        DeleteItemsCommand();
        SetText(EntryField::Item, std::to_string(CurrentItem()));
        return true;
    case EntryKey::F8:
        CopyItemsCommand();
        SetText(EntryField::Item, std::to_string(CurrentItem()));
        return true;
    case EntryKey::F6:
        ReviseBarNumbers();
        SetText(EntryField::Item, std::to_string(CurrentItem()));
        return true;
    default:
        return false;
    }
}

// The keys only put a token in the field. Whether the track may take it, and which fields it
// hides, is decided by LeaveNote.
bool EntryPresenter::NoteFieldKey(EntryKey key)
{
    session.dialogStatus.clear();
    switch (key) {
    case EntryKey::F2:
        SetText(EntryField::Note, TokenSustainOn);
        return true;
    case EntryKey::F3:
        SetText(EntryField::Note, TokenSoftOn);
        return true;
    case EntryKey::F4:
        SetText(EntryField::Note, TokenSostenutoOn);
        return true;
    case EntryKey::F5:
        SetText(EntryField::Note, TokenTempo);
        return true;
    case EntryKey::F6:
        SetText(EntryField::Note, TokenMeter);
        return true;
    case EntryKey::F7:
        ShowNoteOptions();
        return true;
    default:
        return false;
    }
}

void EntryPresenter::IncrementBar()
{
    // A blank or unreadable bar counts as 0, so the key gives 1 there; 12 becomes 13.
    const long bar = WholeValue(state.Text(EntryField::Bar)).value_or(0) + 1;
    SetText(EntryField::Bar, std::to_string(bar));
    state.workBar = static_cast<int>(bar);
    MoveFocus(EntryField::Note);
}

void EntryPresenter::ShowNoteOptions()
{
    // The dialog may take the focus from the note field, and this flag keeps LoseFocus from
    // checking a half-typed note. GainFocus clears it afterwards.
    state.movingBack = true;
    DialogForm dialog = NoteOptionsDialog::Form();
    const bool chosen = ui.RunDialog(dialog) == DialogOutcome::Ok;
    session.dialogStatus = chosen ? NoteOptionsDialog::Token(dialog) : "";
    // The note field has the focus again once the dialog is gone.
    GainFocus(EntryField::Note);
    // This has to follow GainFocus, which sets the ordinary note help and would overwrite the one
    // shown here. A cancelled dialog leaves the status empty and the note as it was.
    if (!session.dialogStatus.empty()) {
        SetText(EntryField::Note, session.dialogStatus);
        SetHelp(HelpAcceptToken);
    }
}

void EntryPresenter::CopyItemsCommand()
{
    state.movingBack = true;
    // Track and position are taken once, so the dialog and the copy work from the same place.
    const int track = session.currentTrack;
    const int position = CurrentItem();
    DialogForm dialog = CopyByItemDialog::Form(session, track, position, ui);
    if (ui.RunDialog(dialog) == DialogOutcome::Ok) {
        const int copied = CopyItems(session, ui, CopyByItemDialog::Params(dialog, track, position));
        if (copied > 0) {
            // The edit rewrote the track's file behind the handle kept open here.
            (void)OpenTrack(track);
            // The position moves on by the number copied, but no further than one past the last
            // item. From 3 with 4 copied it becomes 7, or 6 if the track holds 5 items. The count
            // must be read after the track is opened again.
            CurrentItem() = std::min(position + copied, ItemCount() + 1);
            ShowItemCounts();
        }
    }
    // Runs after a cancelled or failed copy as well, because it ends the backward move begun
    // above.
    GainFocus(EntryField::Bar);
}

void EntryPresenter::ReviseBarNumbers()
{
    state.movingBack = true;
    DialogForm dialog = ReviseBarNumbersDialog::Form(ItemCount());
    if (ui.RunDialog(dialog) == DialogOutcome::Ok) {
        // The result holds the last item revised, which becomes the current one. If it is empty,
        // position and display stay as they were.
        if (const auto last = entryTrack->Revise(ReviseBarNumbersDialog::Revision(dialog))) {
            CurrentItem() = last->position;
            ShowRecord(last->record);
        }
    }
    GainFocus(EntryField::Bar);
}

void EntryPresenter::FindBarCommand()
{
    const auto bar = AskNumber(ui, FindBarPrompt, FindBarTitle,
                               [](double value) { return value >= 1 && value <= 9999; });
    if (!bar) {
        return;
    }
    state.workBar = static_cast<int>(*bar);
    const int track = session.currentTrack;
    // The search starts from the current item. Only a hit changes the position; otherwise the
    // message is shown and the user stays in place.
    if (const auto found = FindBar(session.piece, track, CurrentItem(), state.workBar)) {
        CurrentItem() = *found;
        SetText(EntryField::Item, std::to_string(*found));
        return;
    }
    ShowFindBarNotFound(ui, state.workBar, track);
}

// Searches forward from the current item, wraps once to the first, and stops before reaching the
// start again. With 5 items, no end marker and a start at 3, it reads 3, 4, 5 and 6, then 1 and 2.
void EntryPresenter::FindNextToken(const std::string& token)
{
    const int count = ItemCount();
    if (count == 0) {
        return;
    }
    // This is a reference, so the current item moves along with the search and must be put back if
    // nothing is found.
    int& position = CurrentItem();
    const int start = position;
    bool wrapped = false;
    for (;;) {
        const TrackRecord record = entryTrack->Read(position);
        ShowRecord(record);
        // Past the counted items is the end of the track, marker or not.
        const bool atEnd = position > count || record.noteName == TokenEnd;
        // The item the search starts from does not count as a hit, so pressing the key again goes
        // on to the next one.
        if ((position != start || wrapped) && record.noteName == token && !atEnd) {
            SetText(EntryField::Item, std::to_string(position));
            return;
        }
        if (atEnd) {
            // From item 1 there is nothing earlier to wrap to, and a second end means the rest has
            // been searched too. Without this test the loop would not stop when an end marker lies
            // before the start.
            if (start == 1 || wrapped) {
                break;
            }
            position = 1;
            wrapped = true;
            continue;
        }
        ++position;
        if (wrapped && position == start) {
            break;
        }
    }
    ui.ShowMessage(TokenNotFoundStart + token + TokenNotFoundEnd,
                    TokenTitleStart + token + TokenTitleEnd, MessageIcon::None, MessageButtons::Ok);
    // Each record read was also shown, so the display has to be put back along with the position.
    position = start;
    ShowRecord(entryTrack->Read(start));
    SetText(EntryField::Item, std::to_string(start));
}

void EntryPresenter::InsertItemsCommand()
{
    const int count = ItemCount();
    const int position = CurrentItem();
    // New items go before an existing one, so the position just past the last item is refused.
    if (count == 0 || position > count) {
        return ShowRefusal(NothingToInsertBefore);
    }
    DialogForm dialog = ItemCountDialog::InsertForm(count, session.piece.header.itemsPerTrack);
    if (ui.RunDialog(dialog) != DialogOutcome::Ok) {
        return;
    }
    const auto n = ItemCountDialog::Count(dialog);
    if (!n) {
        return;
    }
    state.insertRemaining = *n;
    if (!entryTrack->InsertBlank(*n)) {
        // A failed insert must not leave a count of blanks still to be filled.
        state.insertRemaining = 0;
        return;
    }
    SetText(EntryField::Bar, "");
    SetText(EntryField::Note, "");
    state.insertPosition = position;
}

void EntryPresenter::DeleteItemsCommand()
{
    const int count = ItemCount();
    const int position = CurrentItem();
    // At least one item must follow the current one: with 5 items, position 4 is accepted and 5 is
    // refused.
    if (count == 0 || position >= count) {
        return ShowRefusal(NothingAfterToDelete);
    }
    DialogForm dialog = ItemCountDialog::DeleteForm(count, position);
    if (ui.RunDialog(dialog) != DialogOutcome::Ok) {
        return;
    }
    const auto n = ItemCountDialog::Count(dialog);
    if (!n) {
        return;
    }
    // Any block of blanks still being filled is given up, even if the delete then fails.
    state.insertRemaining = 0;
    if (entryTrack->Delete(*n)) {
        // The position stays the same, but its record is read afresh because the track has
        // changed.
        ShowRecord(entryTrack->Read(position));
    }
}

}  // namespace sorvanta
