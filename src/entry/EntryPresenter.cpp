/*
 * Runs the entry screen by keeping EntryState and the view in step: texts, visibility and focus
 * are written to both by SetText, SetShown and MoveFocus. A focus change first lets the field
 * being left object or redirect, then lets the new field send the focus back. Counts, tempo and
 * current positions live in the session's piece, while entryTrack holds the open file of the
 * current track until the screen is left or another track is opened. Entry mode has to be on
 * before the focus can move, so EnterEntryMode comes before any focus call.
 */
#include "entry/EntryPresenter.h"

#include <string>

#include "commands/CommandMessages.h"
#include "commands/Session.h"
#include "entry/EntryMessages.h"
#include "entry/EntryTrack.h"
#include "entry/EntryView.h"
#include "ports/UserInterface.h"

namespace sorvanta {

using namespace entrytext;

// Session, user interface and view are kept as references, so all three have to outlive the
// presenter.
EntryPresenter::EntryPresenter(Session& session, UserInterface& ui, EntryView& view)
    : session(session), ui(ui), view(view)
{
    session.observers.Subscribe(*this);
}

// The session holds on to this object from the constructor on; without this call it would go on
// notifying a destroyed presenter.
EntryPresenter::~EntryPresenter() { session.observers.Unsubscribe(*this); }

// The item range is ignored because the file is refreshed as a whole. A change on another track
// needs nothing here, as that track's file isn't the one held open.
void EntryPresenter::TracksChanged(int track, int, int)
{
    if (entryTrack && entryTrack->Track() == track) {
        entryTrack->Refresh();
    }
}

// No track number is compared: with the whole piece replaced, whichever file is open is out of
// date.
void EntryPresenter::PieceReplaced()
{
    if (entryTrack) {
        entryTrack->Refresh();
    }
}

bool EntryPresenter::AddEditScanNotes()
{
    if (!session.fileOpenFlag) {
        return false;
    }
    session.currentMenu = "mnuEdtNotes";
    state.noteKeystrokes = 0;
    EnterEntryMode();
    ShowItemCounts();
    Piece& piece = session.piece;
    // Places each track on the position after its last item, ready to append: a track of 12 items
    // starts at 13, an empty one at 1.
    for (int t = 1; t <= piece.TrackCount(); ++t) {
        piece.currentItem[t] = piece.itemCount[t] + 1;
    }
    ShowTempo(piece.header.tempo);
    // Has to follow EnterEntryMode, since MoveFocus returns at once outside entry mode.
    FocusTempo();
    return true;
}

bool EntryPresenter::GoToItem(int track, int item)
{
    // The track is checked before it is used as an index into itemCount. One past the end is
    // allowed: with 12 items, 13 passes and 14 is turned down. Nothing on the screen has changed
    // yet when this answers false.
    if (!session.fileOpenFlag || track < 1 || track > session.piece.TracksInUse() || item < 1 ||
        item > session.piece.itemCount[track] + 1) {
        return false;
    }
    // This also resets the current position of every track and focuses the tempo field, so it has
    // to run before the requested track and item are selected.
    if (!state.entryMode) {
        AddEditScanNotes();
    }
    // The field that has the focus is not checked on the way: the user
    // chose to go elsewhere.
    state.focus = EntryField::None;
    // Replaces a tempo that was typed but not confirmed with the piece's own.
    ShowTempo(session.piece.header.tempo);
    SetText(EntryField::Track, std::to_string(track));
    if (!SelectTrack(track)) {
        MoveFocus(EntryField::Track);
        return false;
    }
    SetText(EntryField::Item, std::to_string(item));
    SelectItem(item);
    MoveFocus(EntryField::Bar);
    return true;
}

void EntryPresenter::EnterEntryMode()
{
    state.entryMode = true;
    state.suppressValidation = false;
    state.movingBack = false;
    view.SetMenusEnabled(false);
    view.SetEntryEnabled(true);
    ShowParameterFields();
    ResetLabels();
    // Cleared before SetHelp, because the help line prefers a refusal while there is one.
    state.refusal.clear();
    SetHelp("");
    ui.SetStatus(2, EntryInstructions);
}

void EntryPresenter::LeaveEntryMode()
{
    // Nothing the user left in a field is checked on the way out.
    state.suppressValidation = true;
    // From here on MoveFocus and Neighbour do nothing, so clearing and hiding fields can't start a
    // focus change.
    state.entryMode = false;
    state.insertRemaining = 0;
    view.SetMenusEnabled(true);
    for (int i = 0; i < entryTextFieldCount; ++i) {
        // Empties the shown texts; the last good texts in the state stay as they are.
        SetText(FieldAt(i), "");
    }
    view.SetEntryEnabled(false);
    // Menu mode shows the whole entry area, whatever item was left hidden.
    ShowParameterFields();
    ResetLabels();
    state.focus = EntryField::None;
    state.refusal.clear();
    SetHelp("");
    ui.SetStatus(2, commandtext::MenuInstructions);
    // Closes the track's file. Later change notices find no open track and do nothing.
    entryTrack.reset();
}

void EntryPresenter::ShowTempo(const std::string& tempo)
{
    // Kept as the last good tempo as well, so that a refused entry has a text to go back to.
    state.lastGoodTempo = tempo;
    SetText(EntryField::Tempo, tempo);
}

void EntryPresenter::ShowTrack(const std::string& track)
{
    // Changes the text and no more: the track isn't selected and its file isn't opened.
    SetText(EntryField::Track, track);
}

void EntryPresenter::FocusTempo()
{
    MoveFocus(EntryField::Tempo);
}

void EntryPresenter::MenuOpened()
{
    state.suppressValidation = false;
}

void EntryPresenter::ShowItemCounts()
{
    for (int t = 1; t <= session.piece.TracksInUse(); ++t) {
        ShowTrackCount(t);
    }
}

void EntryPresenter::ShowTrackCount(int track)
{
    ui.SetTrackColumnValue(track, std::to_string(session.piece.itemCount[track]));
}

void EntryPresenter::FieldEdited(EntryField field, const std::string& text)
{
    // The state has a text slot for text fields alone, so other controls are skipped. The view
    // isn't written back, as it already shows what was typed.
    if (IsTextField(field)) {
        state.Text(field) = text;
    }
}

void EntryPresenter::SetText(EntryField field, const std::string& text)
{
    state.Text(field) = text;
    view.ShowText(field, text);
}

void EntryPresenter::SetShown(EntryField field, bool fieldShown, bool labelShown)
{
    // CanTakeFocus reads this flag rather than asking the view, so a field hidden without going
    // through here would still be offered the focus.
    state.fieldVisible[Index(field)] = fieldShown;
    state.labelVisible[Index(field)] = labelShown;
    view.SetFieldVisible(field, fieldShown);
    view.SetLabelVisible(field, labelShown);
}

void EntryPresenter::HideParameterFields()
{
    state.parametersHidden = true;
    for (EntryField f : {EntryField::Octave, EntryField::NoteValue, EntryField::Adjustment,
                         EntryField::Dynamics}) {
        SetShown(f, false, false);
    }
}

void EntryPresenter::ShowParameterFields()
{
    for (EntryField f : {EntryField::Octave, EntryField::NoteValue, EntryField::Adjustment,
                         EntryField::Dynamics}) {
        SetShown(f, true, true);
    }
    state.parametersHidden = false;
}

void EntryPresenter::ResetLabels()
{
    view.SetLabelCaption(EntryField::Adjustment, LabelAdjustment);
    view.SetLabelCaption(EntryField::Dynamics, LabelDynamics);
    view.SetLabelCaption(EntryField::NoteValue, LabelNoteValue);
}

void EntryPresenter::SetHelp(const std::string& text)
{
    // Stored even while a refusal covers the line, so the newest help appears once ForgetRefusal
    // clears it.
    state.help = text;
    ShowHelpLine();
}

void EntryPresenter::ShowRefusal(const std::string& reason)
{
    state.refusal = reason;
    ShowHelpLine();
}

void EntryPresenter::ForgetRefusal()
{
    if (!state.refusal.empty()) {
        state.refusal.clear();
        ShowHelpLine();
    }
}

void EntryPresenter::ShowHelpLine()
{
    ui.SetStatus(1, state.refusal.empty() ? state.help : state.refusal);
}

std::string EntryPresenter::TrackRefusal() const
{
    return TrackRefusedStart + std::to_string(session.piece.TracksInUse());
}

std::string EntryPresenter::ItemRefusal() const
{
    // Counts the append position: with 12 items the range runs to 13.
    return ItemRefusedStart + std::to_string(ItemCount() + 1);
}

// ---- focus machinery ----

bool EntryPresenter::CanTakeFocus(EntryField field) const
{
    if (!state.entryMode || field == EntryField::None) {
        return false;
    }
    // Controls that aren't text fields have no visibility flag and can take the focus throughout
    // entry mode.
    return !IsTextField(field) || state.fieldVisible[Index(field)];
}

EntryField EntryPresenter::Neighbour(EntryField from, bool forward) const
{
    if (!state.entryMode) {
        return EntryField::None;
    }
    // Without a starting field the search begins just outside the row, so the first step lands on
    // the first control going forward and on the last going backward.
    int i = from == EntryField::None ? (forward ? -1 : entryControlCount) : Index(from);
    for (int step = 0; step < entryControlCount; ++step) {
        // Going back adds the count less one instead of subtracting one, which keeps the remainder
        // from turning negative. With 11 controls, stepping back from 0 gives (0 + 10) % 11 = 10.
        // After a full round without a match the starting field is returned.
        i = (i + (forward ? 1 : entryControlCount - 1)) % entryControlCount;
        if (CanTakeFocus(FieldAt(i))) {
            return FieldAt(i);
        }
    }
    return from;
}

void EntryPresenter::MoveFocus(EntryField to, bool forward)
{
    if (!state.entryMode) {
        return;
    }
    const EntryField from = state.focus;
    if (from == to) {
        // Already there: the text is selected again so that typing replaces it.
        if (IsTextField(to)) {
            view.SelectAllText(to);
        }
        return;
    }
    if (IsTextField(from)) {
        // Leaving runs while state.focus still names the old field. An answer replaces the
        // requested destination, and the old field itself as the answer means it was refused.
        if (const auto instead = LoseFocus(from)) {
            to = *instead;
        }
        if (to == from) {
            // Refused: the field keeps the focus, its text selected again.
            view.SetFocus(from);
            if (const auto back = GainFocus(from)) {
                MoveFocus(*back, false);
            }
            return;
        }
    }
    // Tested after LoseFocus, which may have chosen another destination. A hidden field gives way
    // to the next usable one in the direction of travel.
    if (!CanTakeFocus(to)) {
        to = Neighbour(to, forward);
    }
    // A field may refuse the focus back to an earlier one whose text is not
    // valid; that one may refuse again, so follow the chain backwards.
    for (;;) {
        // Set before the view is told, so that a FocusMoved for this same field finds nothing to
        // do. The loop ends when GainFocus names no other field.
        state.focus = to;
        view.SetFocus(to);
        const auto back = GainFocus(to);
        if (!back || *back == to) {
            return;
        }
        to = *back;
    }
}

void EntryPresenter::FocusMoved(EntryField to)
{
    if (to == EntryField::None || to == state.focus) {
        return;
    }
    ForgetRefusal();
    if (!CanTakeFocus(to)) {
        // The click has already moved the focus on the screen, so it is put back to the field the
        // state still names.
        view.SetFocus(state.focus);
        return;
    }
    // The direction follows the order of the controls, so a click on an earlier one counts as
    // moving back.
    MoveFocus(to, Index(to) > Index(state.focus));
}

}  // namespace sorvanta

namespace sorvanta {

// ---- the current track and item ----

bool EntryPresenter::OpenTrack(int track)
{
    entryTrack.reset();  // one handle per role: the old file is closed first
    // When the open fails no track file is held at all, not even the previous one.
    entryTrack = EntryTrack::Open(session, ui, track);
    return entryTrack != nullptr;
}

int& EntryPresenter::CurrentItem()
{
    // Returns a reference: assigning to it moves the position stored in the piece, which
    // EntryTrack uses for inserting and deleting.
    return session.piece.currentItem[session.currentTrack];
}

int EntryPresenter::ItemCount() const
{
    return session.piece.itemCount[session.currentTrack];
}

void EntryPresenter::ShowCurrentItem()
{
    SetText(EntryField::Item, std::to_string(CurrentItem()));
}

void EntryPresenter::ShowRecord(const TrackRecord& record)
{
    // Shows the same six fields that FieldsAsRecord collects; a field added to one has to be added
    // to the other. The texts go through SetText, so state and view agree.
    SetText(EntryField::Note, record.noteName);
    SetText(EntryField::Octave, record.octave);
    SetText(EntryField::NoteValue, record.noteValue);
    SetText(EntryField::Adjustment, record.adjustment);
    SetText(EntryField::Dynamics, record.dynamics);
    SetText(EntryField::Bar, record.bar);
}

TrackRecord EntryPresenter::FieldsAsRecord() const
{
    // Takes the texts from the state exactly as typed, without trimming or checking.
    TrackRecord record;
    record.noteName = state.Text(EntryField::Note);
    record.octave = state.Text(EntryField::Octave);
    record.noteValue = state.Text(EntryField::NoteValue);
    record.adjustment = state.Text(EntryField::Adjustment);
    record.dynamics = state.Text(EntryField::Dynamics);
    record.bar = state.Text(EntryField::Bar);
    return record;
}

}  // namespace sorvanta
