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

EntryPresenter::EntryPresenter(Session& session, UserInterface& ui, EntryView& view)
    : session_(session), ui_(ui), view_(view)
{
    session_.observers.Subscribe(*this);
}

EntryPresenter::~EntryPresenter() { session_.observers.Unsubscribe(*this); }

void EntryPresenter::TracksChanged(int track, int, int)
{
    if (track_ && track_->Track() == track) {
        track_->Refresh();
    }
}

void EntryPresenter::PieceReplaced()
{
    if (track_) {
        track_->Refresh();
    }
}

bool EntryPresenter::AddEditScanNotes()
{
    if (!session_.fileOpenFlag) {
        return false;
    }
    session_.currentMenu = "mnuEdtNotes";
    state_.noteKeystrokes = 0;
    EnterEntryMode();
    ShowItemCounts();
    Piece& piece = session_.piece;
    for (int t = 1; t <= piece.TrackCount(); ++t) {
        piece.currentItem[t] = piece.itemCount[t] + 1;
    }
    ShowTempo(piece.header.tempo);
    FocusTempo();
    return true;
}

bool EntryPresenter::GoToItem(int track, int item)
{
    if (!session_.fileOpenFlag || track < 1 || track > session_.piece.TracksInUse() || item < 1 ||
        item > session_.piece.itemCount[track] + 1) {
        return false;
    }
    if (!state_.entryMode) {
        AddEditScanNotes();
    }
    // The field that has the focus is not checked on the way: the user
    // chose to go elsewhere.
    state_.focus = EntryField::None;
    ShowTempo(session_.piece.header.tempo);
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
    state_.entryMode = true;
    state_.suppressValidation = false;
    state_.movingBack = false;
    view_.SetMenusEnabled(false);
    view_.SetEntryEnabled(true);
    ShowParameterFields();
    ResetLabels();
    ui_.SetStatus(1, "");
    ui_.SetStatus(2, EntryInstructions);
}

void EntryPresenter::LeaveEntryMode()
{
    // Nothing the user left in a field is checked on the way out.
    state_.suppressValidation = true;
    state_.entryMode = false;
    state_.insertRemaining = 0;
    view_.SetMenusEnabled(true);
    for (int i = 0; i < entryTextFieldCount; ++i) {
        SetText(FieldAt(i), "");
    }
    view_.SetEntryEnabled(false);
    // Menu mode shows the whole entry area, whatever item was left hidden.
    ShowParameterFields();
    ResetLabels();
    state_.focus = EntryField::None;
    ui_.SetStatus(1, "");
    ui_.SetStatus(2, commandtext::MenuInstructions);
    track_.reset();
}

void EntryPresenter::ShowTempo(const std::string& tempo)
{
    state_.lastGoodTempo = tempo;
    SetText(EntryField::Tempo, tempo);
}

void EntryPresenter::ShowTrack(const std::string& track)
{
    SetText(EntryField::Track, track);
}

void EntryPresenter::FocusTempo()
{
    MoveFocus(EntryField::Tempo);
}

void EntryPresenter::MenuOpened()
{
    state_.suppressValidation = false;
}

void EntryPresenter::ShowItemCounts()
{
    for (int t = 1; t <= session_.piece.TracksInUse(); ++t) {
        ShowTrackCount(t);
    }
}

void EntryPresenter::ShowTrackCount(int track)
{
    ui_.SetTrackColumnValue(track, std::to_string(session_.piece.itemCount[track]));
}

void EntryPresenter::FieldEdited(EntryField field, const std::string& text)
{
    if (IsTextField(field)) {
        state_.Text(field) = text;
    }
}

void EntryPresenter::SetText(EntryField field, const std::string& text)
{
    state_.Text(field) = text;
    view_.ShowText(field, text);
}

void EntryPresenter::SetShown(EntryField field, bool fieldShown, bool labelShown)
{
    state_.fieldVisible[Index(field)] = fieldShown;
    state_.labelVisible[Index(field)] = labelShown;
    view_.SetFieldVisible(field, fieldShown);
    view_.SetLabelVisible(field, labelShown);
}

void EntryPresenter::HideParameterFields()
{
    state_.parametersHidden = true;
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
    state_.parametersHidden = false;
}

void EntryPresenter::ResetLabels()
{
    view_.SetLabelCaption(EntryField::Adjustment, LabelAdjustment);
    view_.SetLabelCaption(EntryField::Dynamics, LabelDynamics);
    view_.SetLabelCaption(EntryField::NoteValue, LabelNoteValue);
}

void EntryPresenter::SetHelp(const std::string& text)
{
    ui_.SetStatus(1, text);
}

// ---- focus machinery ----

bool EntryPresenter::CanTakeFocus(EntryField field) const
{
    if (!state_.entryMode || field == EntryField::None) {
        return false;
    }
    return !IsTextField(field) || state_.fieldVisible[Index(field)];
}

EntryField EntryPresenter::Neighbour(EntryField from, bool forward) const
{
    if (!state_.entryMode) {
        return EntryField::None;
    }
    int i = from == EntryField::None ? (forward ? -1 : entryControlCount) : Index(from);
    for (int step = 0; step < entryControlCount; ++step) {
        i = (i + (forward ? 1 : entryControlCount - 1)) % entryControlCount;
        if (CanTakeFocus(FieldAt(i))) {
            return FieldAt(i);
        }
    }
    return from;
}

void EntryPresenter::MoveFocus(EntryField to, bool forward)
{
    if (!state_.entryMode) {
        return;
    }
    const EntryField from = state_.focus;
    if (from == to) {
        // Already there: the text is selected again so that typing replaces it.
        if (IsTextField(to)) {
            view_.SelectAllText(to);
        }
        return;
    }
    if (IsTextField(from)) {
        if (const auto instead = LoseFocus(from)) {
            to = *instead;
        }
        if (to == from) {
            // Refused: the field keeps the focus, its text selected again.
            view_.SetFocus(from);
            if (const auto back = GainFocus(from)) {
                MoveFocus(*back, false);
            }
            return;
        }
    }
    if (!CanTakeFocus(to)) {
        to = Neighbour(to, forward);
    }
    // A field may refuse the focus back to an earlier one whose text is not
    // valid; that one may refuse again, so follow the chain backwards.
    for (;;) {
        state_.focus = to;
        view_.SetFocus(to);
        const auto back = GainFocus(to);
        if (!back || *back == to) {
            return;
        }
        to = *back;
    }
}

void EntryPresenter::FocusMoved(EntryField to)
{
    if (to == EntryField::None || to == state_.focus) {
        return;
    }
    if (!CanTakeFocus(to)) {
        view_.SetFocus(state_.focus);
        return;
    }
    MoveFocus(to, Index(to) > Index(state_.focus));
}

}  // namespace sorvanta

namespace sorvanta {

// ---- the current track and item ----

bool EntryPresenter::OpenTrack(int track)
{
    track_.reset();  // one handle per role: the old file is closed first
    track_ = EntryTrack::Open(session_, ui_, track);
    return track_ != nullptr;
}

int& EntryPresenter::CurrentItem()
{
    return session_.piece.currentItem[session_.currentTrack];
}

int EntryPresenter::ItemCount() const
{
    return session_.piece.itemCount[session_.currentTrack];
}

void EntryPresenter::ShowCurrentItem()
{
    SetText(EntryField::Item, std::to_string(CurrentItem()));
}

void EntryPresenter::ShowRecord(const TrackRecord& record)
{
    SetText(EntryField::Note, record.noteName);
    SetText(EntryField::Octave, record.octave);
    SetText(EntryField::NoteValue, record.noteValue);
    SetText(EntryField::Adjustment, record.adjustment);
    SetText(EntryField::Dynamics, record.dynamics);
    SetText(EntryField::Bar, record.bar);
}

TrackRecord EntryPresenter::FieldsAsRecord() const
{
    TrackRecord record;
    record.noteName = state_.Text(EntryField::Note);
    record.octave = state_.Text(EntryField::Octave);
    record.noteValue = state_.Text(EntryField::NoteValue);
    record.adjustment = state_.Text(EntryField::Adjustment);
    record.dynamics = state_.Text(EntryField::Dynamics);
    record.bar = state_.Text(EntryField::Bar);
    return record;
}

}  // namespace sorvanta
