// Accept (F12, Alt+I, the Accept Item button): checks the fields in screen
// order, compiles the item, and only when every check has passed writes its
// record, stores its compiled form and prepares the fields for the next item.
//
// The compiler decides whether the item is good. Accept compiles the fields
// as it will show them, then goes through them in screen order showing each
// one tidied, and stops at the field the compiler refused, putting that
// field's last good text back.
#include <string>
#include <utility>

#include "commands/RecalculateTracks.h"
#include "commands/Session.h"
#include "entry/EntryMessages.h"
#include "entry/EntryPresenter.h"
#include "entry/EntryTrack.h"
#include "entry/EntryView.h"
#include "entry/FieldText.h"
#include "model/NoteTokens.h"
#include "model/CompileItem.h"
#include "model/NumericText.h"
#include "model/StoreItem.h"
#include "model/TrackRoles.h"
#include "ports/UserInterface.h"
#include "storage/TableMessages.h"

namespace sorvanta {

using namespace entrytext;

namespace {

// What Accept says when a pedal token is not on its pedal's track.
struct PedalMessage {
    int track;
    const char* text;
    const char* title;
};

constexpr PedalMessage pedalMessages[] = {
    {sustainTrack, SustainOnTrack16, SustainTitle},
    {softTrack, SoftOnTrack15, SoftTitle},
    {sostenutoTrack, SostenutoOnTrack14, SostenutoTitle},
};

// The texts Accept puts into the fields a kind of item does not use;
// nullptr leaves the field as typed.
struct KindPresets {
    ItemKind kind;
    const char* octave;
    const char* noteValue;
    const char* adjustment;
    const char* dynamics;
};

constexpr KindPresets kindPresets[] = {
    {ItemKind::Rest, "0", nullptr, nullptr, "0"},
    {ItemKind::Pedal, "0", "", "0", "0"},
    {ItemKind::Tempo, "0", nullptr, "0", nullptr},
    {ItemKind::Locate, "0", "", "0", nullptr},
    {ItemKind::Meter, "0", "", nullptr, nullptr},
};

const KindPresets* PresetsOf(ItemKind kind)
{
    for (const KindPresets& presets : kindPresets) {
        if (presets.kind == kind) {
            return &presets;
        }
    }
    return nullptr;
}

// A flat typed with a capital B ("EB", "BB") is spelled with a small one.
std::string SpelledNoteName(std::string note)
{
    if (note.size() == 2 && note[1] == 'B') {
        note[1] = 'b';
    }
    if (note == "bb") {
        note = "Bb";
    }
    return note;
}

// Only shortening is typed here; lengthening comes from the piece's
// adjustment factor when tracks are recalculated. METER keeps its top number.
std::string ShorteningOnly(ItemKind kind, std::string adjustment)
{
    if (kind != ItemKind::Meter && (adjustment.empty() || adjustment[0] != '-')) {
        return "0";
    }
    return adjustment;
}

bool IsDashesOnly(const std::string& text)
{
    return !text.empty() && text.find_first_not_of('-') == std::string::npos;
}

// The compiler refuses an adjustment for one of three reasons; the text
// tells which.
const char* AdjustmentRefusal(ItemKind kind, const std::string& adjustment, int item)
{
    if (kind == ItemKind::Meter) {
        return TopNumberRefused;
    }
    // The k-th dash reaches back k items; the place before item 1 is the last.
    if (IsDashesOnly(adjustment)) {
        return static_cast<int>(adjustment.size()) > item ? TooManyDashes : ShorteningTooLong;
    }
    const auto value = ParseNumeric(adjustment);
    return !value || *value < -999 ? AdjustmentRefused : ShorteningTooLong;
}

}  // namespace

void EntryPresenter::Refuse(EntryField field)
{
    MoveFocus(field);
}

void EntryPresenter::AcceptItem()
{
    if (state.suppressValidation || !state.entryMode || !entryTrack) {
        return;
    }
    ForgetRefusal();
    if (const auto place = PlaceNotYetTaken()) {
        ShowRefusal(*place == EntryField::Track ? TrackNotLeft : ItemNotLeft);
        return Refuse(*place);
    }
    // Every field shows again; the next note name starts a new key count.
    if (state.parametersHidden) {
        ShowParameterFields();
    }
    state.noteKeystrokes = 0;

    const ItemKind kind = KindOfNoteName(Trimmed(state.Text(EntryField::Note)));
    const TrackRecord item = ItemToCompile(kind);
    const CompileResult compiled = CompileFields(item);
    if (!ShowCheckedFields(kind, item, compiled)) {
        return;
    }
    if (kind == ItemKind::End) {
        return AcceptEnd();
    }
    if (!TakeDynamics(kind, compiled)) {
        return;
    }
    RestoreLabelsAfter(kind);
    if (StopWhenTrackFull()) {
        return;
    }
    if (!StoreAcceptedItem(compiled.work)) {
        return;
    }
    MoveToNextPosition(kind);
}

std::optional<EntryField> EntryPresenter::PlaceNotYetTaken()
{
    // A track or item number typed but not yet left names another place
    // than the one the item would go to; it counts once its field is left.
    const int track = session.currentTrack;
    for (EntryField place : {EntryField::Track, EntryField::Item}) {
        const int current = place == EntryField::Track ? track : CurrentItem();
        if (WholeValue(state.Text(place)) != current) {
            return place;
        }
    }
    return std::nullopt;
}

TrackRecord EntryPresenter::ItemToCompile(ItemKind kind) const
{
    TrackRecord item = FieldsAsRecord();
    item.bar = Trimmed(item.bar);
    item.noteName = Trimmed(item.noteName);
    if (kind == ItemKind::Note) {
        item.noteName = SpelledNoteName(item.noteName);
        item.octave = Trimmed(item.octave);
    }
    if (const KindPresets* presets = PresetsOf(kind)) {
        const std::pair<std::string*, const char*> fields[] = {
            {&item.octave, presets->octave},
            {&item.noteValue, presets->noteValue},
            {&item.adjustment, presets->adjustment},
            {&item.dynamics, presets->dynamics},
        };
        for (const auto& [text, preset] : fields) {
            if (preset != nullptr) {
                *text = preset;
            }
        }
    }
    item.noteValue = Trimmed(item.noteValue);
    // The leading "-" is looked for before the blanks go: " -5" is no
    // shortening, and becomes "0".
    item.adjustment = Trimmed(ShorteningOnly(kind, item.adjustment));
    return item;
}

CompileResult EntryPresenter::CompileFields(const TrackRecord& item)
{
    const Piece& piece = session.piece;
    CompileContext context;
    context.caller = CompileCaller::AcceptItem;
    context.ppqn = piece.header.ppqn;
    context.adjustFactor = piece.header.adjustFactor;
    context.piece = &piece;
    context.track = session.currentTrack;
    context.item = CurrentItem();
    context.tickRemainder = state.tickRemainder;
    return CompileItem(item, context);
}

bool EntryPresenter::ShowCheckedFields(ItemKind kind, const TrackRecord& item,
                                       const CompileResult& compiled)
{
    // Answers false, after refusing the field, when the compiler stopped at it.
    const auto passes = [&](ItemField field) {
        if (compiled.wrongField == field) {
            RefuseWrongField(field, kind);
            return false;
        }
        return true;
    };

    SetText(EntryField::Bar, item.bar);
    if (!passes(ItemField::Bar)) {
        return false;
    }
    state.workBar = compiled.work.workBar;
    state.lastGoodBar = item.bar;

    const std::string typedNote = Trimmed(state.Text(EntryField::Note));
    SetText(EntryField::Note, typedNote);
    if (BreaksTrackRole(typedNote)) {
        return false;
    }
    ShowPresetsOf(kind);

    if (kind == ItemKind::Note) {
        SetText(EntryField::Note, item.noteName);
        if (!passes(ItemField::NoteName)) {
            return false;
        }
        state.lastGoodNote = item.noteName;
        SetText(EntryField::Octave, item.octave);
        if (!passes(ItemField::Octave)) {
            return false;
        }
        state.lastGoodOctave = item.octave;
    }

    SetText(EntryField::NoteValue, item.noteValue);
    if (!passes(ItemField::NoteValue)) {
        return false;
    }
    if (kind == ItemKind::Note || kind == ItemKind::Rest) {
        state.lastGoodNoteValue = item.noteValue;
    }

    SetText(EntryField::Adjustment, item.adjustment);
    return passes(ItemField::Adjustment);
}

bool EntryPresenter::BreaksTrackRole(const std::string& note)
{
    const int track = session.currentTrack;
    const int ownTrack = OwnTrackOf(note);
    for (const PedalMessage& pedal : pedalMessages) {
        if (pedal.track == ownTrack && track != ownTrack) {
            ui.ShowMessage(pedal.text, pedal.title, MessageIcon::None, MessageButtons::Ok);
            SetText(EntryField::Note, "");
            Refuse(EntryField::Note);
            return true;
        }
    }
    // The note field checks these when it is left; F12 in that field, or
    // moving back out of it, must not let a note onto the tempo track or a
    // tempo change onto another.
    if (TrackRuleBroken(track, UpperCased(note))) {
        Refuse(EntryField::Note);
        return true;
    }
    return false;
}

void EntryPresenter::ShowPresetsOf(ItemKind kind)
{
    if (kind == ItemKind::Rest) {
        state.lastGoodNote = TokenRest;
    }
    const KindPresets* presets = PresetsOf(kind);
    if (presets == nullptr) {
        return;
    }
    const std::pair<EntryField, const char*> fields[] = {
        {EntryField::Octave, presets->octave},
        {EntryField::NoteValue, presets->noteValue},
        {EntryField::Adjustment, presets->adjustment},
        {EntryField::Dynamics, presets->dynamics},
    };
    for (const auto& [field, preset] : fields) {
        if (preset != nullptr) {
            SetText(field, preset);
        }
    }
}

bool EntryPresenter::TakeDynamics(ItemKind kind, const CompileResult& compiled)
{
    if (compiled.wrongField == ItemField::Dynamics) {
        RefuseWrongField(ItemField::Dynamics, kind);
        return false;
    }
    if (kind == ItemKind::Note) {
        state.lastGoodDynamics = Trimmed(state.Text(EntryField::Dynamics));
    }
    state.workValue = compiled.work.workValue;
    return true;
}

std::string EntryPresenter::WhyRefused(ItemField field, ItemKind kind) const
{
    switch (field) {
    case ItemField::Bar:
        return BarRefused;
    case ItemField::NoteName:
        return NoteNameRefused;
    case ItemField::Octave:
        return OctaveRefused;
    case ItemField::NoteValue:
        return kind == ItemKind::Tempo ? BeatValueRefused : NoteValueRefused;
    case ItemField::Adjustment:
        return AdjustmentRefusal(kind, state.Text(EntryField::Adjustment),
                                 session.piece.currentItem[session.currentTrack]);
    case ItemField::Dynamics:
        switch (kind) {
        case ItemKind::Tempo:
            return BeatsPerMinuteRefused;
        case ItemKind::Locate:
            return LocationRefused;
        case ItemKind::Meter:
            return BottomNumberRefused;
        default:
            return DynamicsRefused;
        }
    }
    return {};
}

void EntryPresenter::RefuseWrongField(ItemField field, ItemKind kind)
{
    ShowRefusal(WhyRefused(field, kind));
    switch (field) {
    case ItemField::Bar:
        SetText(EntryField::Bar, state.lastGoodBar);
        return Refuse(EntryField::Bar);
    case ItemField::NoteName:
        SetText(EntryField::Note, state.lastGoodNote);
        return Refuse(EntryField::Note);
    case ItemField::Octave:
        SetText(EntryField::Octave, state.lastGoodOctave);
        return Refuse(EntryField::Octave);
    case ItemField::NoteValue:
        SetText(EntryField::NoteValue, state.lastGoodNoteValue);
        return Refuse(EntryField::NoteValue);
    case ItemField::Adjustment:
        SetText(EntryField::Adjustment, "0");
        return Refuse(EntryField::Adjustment);
    case ItemField::Dynamics:
        // A text that is no number stays for the user to mend; an odd METER
        // bottom number becomes the usual 4.
        if (ParseNumeric(Trimmed(state.Text(EntryField::Dynamics)))) {
            SetText(EntryField::Dynamics, kind == ItemKind::Meter ? "4" : state.lastGoodDynamics);
        }
        return Refuse(EntryField::Dynamics);
    }
}

void EntryPresenter::RestoreLabelsAfter(ItemKind kind)
{
    if (kind == ItemKind::Tempo) {
        view.SetLabelCaption(EntryField::NoteValue, LabelNoteValue);
        view.SetLabelCaption(EntryField::Dynamics, LabelDynamics);
    } else if (kind == ItemKind::Locate) {
        view.SetLabelCaption(EntryField::Dynamics, LabelDynamics);
    }
}

bool EntryPresenter::StopWhenTrackFull()
{
    const int track = session.currentTrack;
    if (!TrackIsFull(session.piece, track)) {
        return false;
    }
    ShowCapacityMessage(ui, track);
    state.storeFailed = false;
    ui.SetBusy(false);
    return true;
}

bool EntryPresenter::StoreAcceptedItem(const WorkItem& work)
{
    Piece& piece = session.piece;
    const int track = session.currentTrack;
    // The record first, so that the compiled item never runs ahead of the
    // text it comes from; an appended item moves the end marker, and the
    // views hear of the new item, compiled, from the edit.
    TableResult stored;
    if (!entryTrack->StoreRecord(CurrentItem(), FieldsAsRecord(),
                             [&] { stored = StoreItem(piece, track, work); })) {
        return false;
    }
    if (!stored.Ok()) {
        ShowTableProblem(ui, stored);
        state.storeFailed = true;
        return false;
    }
    state.tickRemainder = work.tickRemainder;
    ShowCurrentItem();
    return true;
}

void EntryPresenter::MoveToNextPosition(ItemKind kind)
{
    // An existing item is shown for editing, unless an inserted block is
    // being filled
    const int position = CurrentItem();
    if (position <= ItemCount()) {
        const bool fillingBlock = state.insertRemaining > 1;
        if (fillingBlock && state.insertPosition == position - 1) {
            ++state.insertPosition;
            --state.insertRemaining;
        } else {
            ShowRecord(entryTrack->Read(position));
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
        SetText(EntryField::Note, state.lastGoodNote);
        SetText(EntryField::Octave, state.lastGoodOctave);
        SetText(EntryField::NoteValue, state.lastGoodNoteValue);
        SetText(EntryField::Adjustment, "0");
        // A rest's 0 is no velocity for the note that follows it.
        SetText(EntryField::Dynamics, state.lastGoodDynamics.empty() ? "64" : state.lastGoodDynamics);
        return MoveFocus(EntryField::Bar);
    }
}

void EntryPresenter::AcceptEnd()
{
    Piece& piece = session.piece;
    const int track = session.currentTrack;
    // The items from this position on are dropped; the end marker lands here.
    if (!entryTrack->EndAt(CurrentItem() - 1)) {
        return;
    }
    session.trackSelection.assign(static_cast<std::size_t>(piece.TrackCount()), '0');
    session.trackSelection[static_cast<std::size_t>(track - 1)] = '1';
    RecalculateCurrentSelection();
    // The END just taken is not checked again on its way out of the note
    // field (that check would send the focus on to Accept Item): the bar
    // field is next, wherever F12 was pressed.
    state.focus = EntryField::Accept;
    MoveFocus(EntryField::Bar);
}

void EntryPresenter::RecalculateCurrentSelection()
{
    const int track = session.currentTrack;
    (void)RecalculateTracks(session, ui);
    // The recalculation walks the tracks; the entry screen stays on its own.
    session.currentTrack = track;
}

}  // namespace sorvanta
