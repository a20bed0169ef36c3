// Accept (F12, Alt+I, the Accept Item button): checks the fields in screen
// order, compiles the item, and only when every check has passed writes its
// record, stores its compiled form and prepares the fields for the next item.
#include <cmath>
#include <string>

#include "commands/RecalculateTracks.h"
#include "commands/Session.h"
#include "entry/EntryMessages.h"
#include "entry/EntryPresenter.h"
#include "entry/EntryTrack.h"
#include "entry/EntryView.h"
#include "entry/FieldText.h"
#include "entry/NoteTokens.h"
#include "model/CompileItem.h"
#include "model/NoteNames.h"
#include "model/NumericText.h"
#include "model/StoreItem.h"
#include "ports/UserInterface.h"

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

    // A track or item number typed but not yet left names another place
    // than the one the item would go to; it counts once its field is left.
    for (EntryField place : {EntryField::Track, EntryField::Item}) {
        const int current = place == EntryField::Track ? track : CurrentItem();
        if (WholeValue(state_.Text(place)) != current) {
            return Refuse(place);
        }
    }

    // Every field shows again; the next note name starts a new key count.
    if (state_.parametersHidden) {
        ShowParameterFields();
    }
    state_.noteKeystrokes = 0;

    // Bar
    const std::string bar = Trimmed(state_.Text(EntryField::Bar));
    SetText(EntryField::Bar, bar);
    const auto barValue = ParseNumeric(bar);
    if (!barValue || *barValue < 0 || *barValue > 9999) {
        SetText(EntryField::Bar, state_.lastGoodBar);
        return Refuse(EntryField::Bar);
    }
    state_.workBar = static_cast<int>(std::nearbyint(*barValue));
    state_.lastGoodBar = bar;

    // Pedal tokens belong on their own tracks
    std::string note = Trimmed(state_.Text(EntryField::Note));
    SetText(EntryField::Note, note);
    for (const PedalRule& rule : pedalRules) {
        if ((note == rule.on || note == rule.off) && track != rule.track) {
            ui_.ShowMessage(rule.message, rule.title, MessageIcon::None, MessageButtons::Ok);
            SetText(EntryField::Note, "");
            return Refuse(EntryField::Note);
        }
    }
    // The note field checks these when it is left; F12 in that field, or
    // moving back out of it, must not let a note onto the tempo track or a
    // tempo change onto another.
    if (TrackRuleBroken(track, UpperCased(note))) {
        return Refuse(EntryField::Note);
    }

    // Values and presets by kind
    const ItemKind kind = KindOfNoteName(note);
    switch (kind) {
    case ItemKind::Rest:
        SetText(EntryField::Octave, "0");
        SetText(EntryField::Dynamics, "0");
        state_.lastGoodNote = TokenRest;
        break;
    case ItemKind::Pedal:
        SetText(EntryField::Octave, "0");
        SetText(EntryField::NoteValue, "");
        SetText(EntryField::Adjustment, "0");
        SetText(EntryField::Dynamics, "0");
        break;
    case ItemKind::Tempo:
        SetText(EntryField::Octave, "0");
        SetText(EntryField::Adjustment, "0");
        break;
    case ItemKind::Locate:
        SetText(EntryField::Octave, "0");
        SetText(EntryField::NoteValue, "");
        SetText(EntryField::Adjustment, "0");
        break;
    case ItemKind::Meter:
        SetText(EntryField::Octave, "0");
        SetText(EntryField::NoteValue, "");
        break;
    case ItemKind::End:
        break;
    case ItemKind::Note:
        if (note.size() == 5) {
            SetText(EntryField::Note, state_.lastGoodNote);
            return Refuse(EntryField::Note);
        }
        break;
    }

    // Pitched note
    if (kind == ItemKind::Note) {
        if (note.size() == 2 && note[1] == 'B') {
            note[1] = 'b';
        }
        if (note == "bb") {
            note = "Bb";
        }
        SetText(EntryField::Note, note);
        if (!SemitoneOfNoteName(note)) {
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

    // Note value
    const std::string noteValue = Trimmed(state_.Text(EntryField::NoteValue));
    SetText(EntryField::NoteValue, noteValue);
    if (noteValue.size() > 10) {
        SetText(EntryField::NoteValue, state_.lastGoodNoteValue);
        return Refuse(EntryField::NoteValue);
    }

    // Adjustment: only shortening is typed here; lengthening comes from
    // the piece's adjustment factor when tracks are recalculated.
    std::string adjustment = Trimmed(state_.Text(EntryField::Adjustment));
    if (kind != ItemKind::Meter && (adjustment.empty() || adjustment[0] != '-')) {
        adjustment = "0";
    }
    SetText(EntryField::Adjustment, adjustment);

    if (kind == ItemKind::End) {
        return AcceptEnd();
    }

    // Note value, adjustment and dynamics by the rules shared with the
    // recalculation
    CompileContext context;
    context.caller = CompileCaller::AcceptItem;
    context.ppqn = piece.header.ppqn;
    context.adjustFactor = piece.header.adjustFactor;
    context.piece = &piece;
    context.track = track;
    context.item = CurrentItem();
    context.tickRemainder = state_.tickRemainder;
    const CompileResult compiled = CompileItem(FieldsAsRecord(), context);
    // The fields are checked in screen order: a refusal of the adjustment
    // or the dynamics comes after the note value has passed.
    const bool noteValuePassed = compiled.Ok() || *compiled.wrongField == ItemField::Adjustment ||
                                 *compiled.wrongField == ItemField::Dynamics;
    if (noteValuePassed && (kind == ItemKind::Note || kind == ItemKind::Rest)) {
        state_.lastGoodNoteValue = noteValue;
    }
    if (!compiled.Ok()) {
        const std::string dynamics = Trimmed(state_.Text(EntryField::Dynamics));
        switch (*compiled.wrongField) {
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
            if (!ParseNumeric(dynamics)) {
                // nothing is put back for a text that is no number
            } else if (kind == ItemKind::Meter) {
                SetText(EntryField::Dynamics, "4");
            } else {
                SetText(EntryField::Dynamics, state_.lastGoodDynamics);
            }
            return Refuse(EntryField::Dynamics);
        }
    }
    if (kind == ItemKind::Note) {
        state_.lastGoodDynamics = Trimmed(state_.Text(EntryField::Dynamics));
    }
    state_.workValue = compiled.work.workValue;

    // Labels
    if (kind == ItemKind::Tempo) {
        view_.SetLabelCaption(EntryField::NoteValue, LabelNoteValue);
        view_.SetLabelCaption(EntryField::Dynamics, LabelDynamics);
    } else if (kind == ItemKind::Locate) {
        view_.SetLabelCaption(EntryField::Dynamics, LabelDynamics);
    }

    // Capacity
    int& count = piece.itemCount[track];
    if (CurrentItem() == count + 1 && count >= piece.header.itemsPerTrack - 1) {
        ShowCapacityMessage(ui_, track);
        state_.storeFailed = false;
        ui_.SetBusy(false);
        return;
    }

    // Store: the record first, so that the compiled item never runs
    // ahead of the text it comes from.
    if (!track_->Write(CurrentItem(), FieldsAsRecord())) {
        return;
    }
    if (!StoreItem(piece, track, compiled.work, ui_)) {
        state_.storeFailed = true;
        return;
    }
    state_.tickRemainder = compiled.work.tickRemainder;
    ShowCurrentItem();

    // An appended item moves the end marker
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

    // Next position: an existing item is shown for editing, unless an
    // inserted block is being filled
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
    // Presets for a new item, so that F12 alone repeats it
    PresetNextItem(kind);
}

void EntryPresenter::PresetNextItem(ItemKind kind)
{
    switch (kind) {
    case ItemKind::Pedal:
        SetText(EntryField::Note, TokenRest);
        SetText(EntryField::Octave, "0");
        SetText(EntryField::Dynamics, "0");
        return MoveFocus(EntryField::Note);
    case ItemKind::Tempo:
    case ItemKind::Locate:
    case ItemKind::Meter:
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
    (void)RecalculateTracks(session_, ui_);
    // The recalculation walks the tracks; the entry screen stays on its own.
    session_.currentTrack = track;
}

}  // namespace sorvanta
