// Accept (F12, Alt+I, the Accept Item button): checks the fields in screen
// order, compiles the item, and only when every check has passed writes its
// record, stores its compiled form and prepares the fields for the next item.
#include <cmath>
#include <string>

#include "app/Session.h"
#include "app/UserInterface.h"
#include "entry/EntryMessages.h"
#include "entry/EntryPresenter.h"
#include "entry/EntryTrack.h"
#include "entry/EntryView.h"
#include "entry/NoteTokens.h"
#include "entry/NumericText.h"
#include "model/CompileItem.h"
#include "model/Messages.h"
#include "model/NoteNames.h"
#include "model/RecalculateTracks.h"
#include "model/StoreItem.h"

namespace sorvanta {

using namespace entrytext;

namespace {

struct PedalRule {
    const char* on;
    const char* off;
    int track;
    const char* message;
    const char* title;
};

constexpr PedalRule pedalRules[] = {
    {TokenSustainOn, TokenSustainOff, 16, SustainOnTrack16, SustainTitle},
    {TokenSoftOn, TokenSoftOff, 15, SoftOnTrack15, SoftTitle},
    {TokenSostenutoOn, TokenSostenutoOff, 14, SostenutoOnTrack14, SostenutoTitle},
};

bool IsOctave(const std::string& text)
{
    return text.size() == 1 && text[0] >= '0' && text[0] <= '8';
}

}  // namespace

void EntryPresenter::Refuse(EntryField field)
{
    MoveFocus(field);
}

void EntryPresenter::AcceptItem()
{
    if (state_.suppressValidation || !state_.entryMode || !track_) {
        return;
    }
    Piece& piece = session_.piece;
    const int track = session_.currentTrack;

    // 1
    if (state_.parametersHidden) {
        ShowParameterFields();
    }
    state_.noteKeystrokes = 0;

    // 2 Bar
    const std::string bar = Trimmed(state_.Text(EntryField::Bar));
    SetText(EntryField::Bar, bar);
    const auto barValue = NumericValue(bar);
    if (!barValue || *barValue < 0 || *barValue > 9999) {
        SetText(EntryField::Bar, state_.lastGoodBar);
        return Refuse(EntryField::Bar);
    }
    state_.workBar = static_cast<int>(std::nearbyint(*barValue));
    state_.lastGoodBar = bar;

    // 3 Pedal tokens belong on their own tracks
    std::string note = Trimmed(state_.Text(EntryField::Note));
    SetText(EntryField::Note, note);
    for (const PedalRule& rule : pedalRules) {
        if ((note == rule.on || note == rule.off) && track != rule.track) {
            ui_.ShowMessage(rule.message, rule.title, MessageIcon::None, MessageButtons::Ok);
            SetText(EntryField::Note, "");
            return Refuse(EntryField::Note);
        }
    }

    // 4 Values and presets by kind
    const NoteKind kind = KindOfNote(note);
    switch (kind) {
    case NoteKind::Rest:
        SetText(EntryField::Octave, "0");
        SetText(EntryField::Dynamics, "0");
        state_.lastGoodNote = TokenRest;
        break;
    case NoteKind::Pedal:
        SetText(EntryField::Octave, "0");
        SetText(EntryField::NoteValue, "");
        SetText(EntryField::Adjustment, "0");
        SetText(EntryField::Dynamics, "0");
        break;
    case NoteKind::Tempo:
        SetText(EntryField::Octave, "0");
        SetText(EntryField::Adjustment, "0");
        break;
    case NoteKind::Locate:
        SetText(EntryField::Octave, "0");
        SetText(EntryField::NoteValue, "");
        SetText(EntryField::Adjustment, "0");
        break;
    case NoteKind::Meter:
        SetText(EntryField::Octave, "0");
        SetText(EntryField::NoteValue, "");
        break;
    case NoteKind::End:
        break;
    case NoteKind::Pitched:
        if (note.size() == 5) {
            SetText(EntryField::Note, state_.lastGoodNote);
            return Refuse(EntryField::Note);
        }
        break;
    }

    // 5 Pitched note
    if (kind == NoteKind::Pitched) {
        if (note.size() == 2 && note[1] == 'B') {
            note[1] = 'b';
        }
        if (note == "bb") {
            note = "Bb";
        }
        SetText(EntryField::Note, note);
        if (!SemitoneOf(note)) {
            SetText(EntryField::Note, state_.lastGoodNote);
            return Refuse(EntryField::Note);
        }
        state_.lastGoodNote = note;
        const std::string octave = Trimmed(state_.Text(EntryField::Octave));
        SetText(EntryField::Octave, octave);
        if (!IsOctave(octave)) {
            SetText(EntryField::Octave, state_.lastGoodOctave);
            return Refuse(EntryField::Octave);
        }
        state_.lastGoodOctave = octave;
    }

    // 6 Note value
    const std::string noteValue = Trimmed(state_.Text(EntryField::NoteValue));
    SetText(EntryField::NoteValue, noteValue);
    if (noteValue.size() > 10) {
        SetText(EntryField::NoteValue, state_.lastGoodNoteValue);
        return Refuse(EntryField::NoteValue);
    }

    // 7 Adjustment: only shortening is typed here; lengthening comes from
    // the piece's adjustment factor when tracks are recalculated.
    std::string adjustment = Trimmed(state_.Text(EntryField::Adjustment));
    if (kind != NoteKind::Meter && (adjustment.empty() || adjustment[0] != '-')) {
        adjustment = "0";
    }
    SetText(EntryField::Adjustment, adjustment);

    if (kind == NoteKind::End) {
        return AcceptEnd();
    }

    // 6 to 8 compiled by the rules shared with the recalculation
    TickRemainder remainder = state_.tickRemainder;
    const auto compiled = CompileItem(FieldsAsRecord(), CompileCaller::AcceptItem, piece, track,
                                      CurrentItem(), remainder);
    if (!compiled.work) {
        const std::string dynamics = Trimmed(state_.Text(EntryField::Dynamics));
        switch (compiled.wrongField) {
        case ItemField::Bar:
            SetText(EntryField::Bar, state_.lastGoodBar);
            return Refuse(EntryField::Bar);
        case ItemField::NoteName:
            SetText(EntryField::Note, state_.lastGoodNote);
            return Refuse(EntryField::Note);
        case ItemField::Octave:
            SetText(EntryField::Octave, state_.lastGoodOctave);
            return Refuse(EntryField::Octave);
        case ItemField::NoteValue:
            SetText(EntryField::NoteValue, state_.lastGoodNoteValue);
            return Refuse(EntryField::NoteValue);
        case ItemField::Adjustment:
            SetText(EntryField::Adjustment, "0");
            return Refuse(EntryField::Adjustment);
        case ItemField::Dynamics:
            if (!NumericValue(dynamics)) {
                // nothing is put back for a text that is no number
            } else if (kind == NoteKind::Meter) {
                SetText(EntryField::Dynamics, "4");
            } else {
                SetText(EntryField::Dynamics, state_.lastGoodDynamics);
            }
            return Refuse(EntryField::Dynamics);
        }
    }
    if (kind == NoteKind::Pitched || kind == NoteKind::Rest) {
        state_.lastGoodNoteValue = noteValue;
    }
    if (kind == NoteKind::Pitched) {
        state_.lastGoodDynamics = Trimmed(state_.Text(EntryField::Dynamics));
    }
    state_.workValue = compiled.work->workValue;

    // 10 Labels
    if (kind == NoteKind::Tempo) {
        view_.SetLabelCaption(EntryField::NoteValue, LabelNoteValue);
        view_.SetLabelCaption(EntryField::Dynamics, LabelDynamics);
    } else if (kind == NoteKind::Locate) {
        view_.SetLabelCaption(EntryField::Dynamics, LabelDynamics);
    }

    // 11 Capacity
    int& count = piece.itemCount[track];
    if (CurrentItem() == count + 1 && count >= piece.header.itemsPerTrack - 1) {
        ShowCapacityMessage(ui_, track);
        state_.storeFailed = false;
        ui_.SetBusy(false);
        return;
    }

    // 12 Store: the record first, so that the compiled item never runs
    // ahead of the text it comes from.
    if (!track_->Write(CurrentItem(), FieldsAsRecord())) {
        return;
    }
    if (!StoreItem(piece, track, *compiled.work, ui_)) {
        state_.storeFailed = true;
        return;
    }
    state_.tickRemainder = remainder;
    ShowCurrentItem();

    // 13 Growth
    const int position = CurrentItem();
    if (position - 1 > count) {
        count = position - 1;
        if (!track_->WriteEnd(count)) {
            return;
        }
        ShowTrackCount(track);
    }
    if (!track_->Sync()) {
        return;
    }

    // 14 Next position
    if (position <= count) {
        const bool fillingBlock = state_.insertRemaining > 1;
        if (fillingBlock && state_.insertPosition == position - 1) {
            ++state_.insertPosition;
            --state_.insertRemaining;
        } else {
            ShowRecord(track_->Read(position));
            return MoveFocus(EntryField::Bar);
        }
    }
    // 15
    PresetNextItem(kind);
}

void EntryPresenter::PresetNextItem(NoteKind kind)
{
    switch (kind) {
    case NoteKind::Pedal:
        SetText(EntryField::Note, TokenRest);
        SetText(EntryField::Octave, "0");
        SetText(EntryField::Dynamics, "0");
        return MoveFocus(EntryField::Note);
    case NoteKind::Tempo:
    case NoteKind::Locate:
    case NoteKind::Meter:
        return MoveFocus(EntryField::Bar);
    default:
        SetText(EntryField::Note, state_.lastGoodNote);
        SetText(EntryField::Octave, state_.lastGoodOctave);
        SetText(EntryField::NoteValue, state_.lastGoodNoteValue);
        SetText(EntryField::Adjustment, "0");
        SetText(EntryField::Dynamics, state_.lastGoodDynamics);
        return MoveFocus(EntryField::Bar);
    }
}

void EntryPresenter::AcceptEnd()
{
    Piece& piece = session_.piece;
    const int track = session_.currentTrack;
    // The items from this position on are dropped; the end marker lands here.
    piece.itemCount[track] = CurrentItem() - 1;
    if (!track_->WriteEnd(piece.itemCount[track]) || !track_->Sync()) {
        return;
    }
    session_.trackSelection.assign(static_cast<std::size_t>(piece.TrackCount()), '0');
    session_.trackSelection[static_cast<std::size_t>(track - 1)] = '1';
    RecalculateCurrentSelection();
    MoveFocus(EntryField::Bar);
}

void EntryPresenter::RecalculateCurrentSelection()
{
    const int track = session_.currentTrack;
    RecalculateTracks(session_, ui_);
    // The recalculation walks the tracks; the entry screen stays on its own.
    session_.currentTrack = track;
}

}  // namespace sorvanta
