// What each field of the entry screen does when it gets or loses the focus.
#include <string>
#include <utility>

#include "commands/Session.h"
#include "entry/EntryMessages.h"
#include "entry/EntryPresenter.h"
#include "entry/EntryTrack.h"
#include "entry/EntryView.h"
#include "entry/FieldText.h"
#include "model/NoteTokens.h"
#include "model/CompileItem.h"
#include "model/NumericText.h"
#include "model/PieceHeader.h"
#include "model/TrackRoles.h"
#include "ports/ProgramInfo.h"
#include "ports/UserInterface.h"

namespace sorvanta {

using namespace entrytext;

namespace {

// What the note field says when a track that takes only its own tokens is
// given anything else.
const char* OnlyOwnTokensMessage(int track)
{
    // The default answers for any track other than the three named, so the caller must already
    // know that the track takes only its own tokens. TrackRuleBroken asks TakesOnlyItsOwnTokens
    // first.
    switch (track) {
    case tempoTrack:
        return OnlyTrack1;
    case sustainTrack:
        return OnlyTrack16;
    case softTrack:
        return OnlyTrack15;
    default:
        return OnlyTrack14;
    }
}

// Both ends of the range count as valid: 1 and 999 pass, while 0, 1000 and text that does not
// parse fail. LeaveTempo applies the same limits, so the two must be changed together.
bool IsValidTempo(const std::string& text)
{
    const auto value = ParseNumeric(text);
    return value && *value >= 1 && *value <= 999;
}

}  // namespace

// Returns nothing when the track number shown is the track that is open, opening it if need be.
// Otherwise it returns the track field, which GainFocus passes on as the place the focus must go
// back to.
std::optional<EntryField> EntryPresenter::EnsureTrackSelected()
{
    const auto track = WholeValue(state.Text(EntryField::Track));
    // The empty test has to come first, because the two range tests dereference the value.
    if (!track || *track < 1 || *track > session.piece.TracksInUse()) {
        ShowRefusal(TrackRefusal());
        return EntryField::Track;
    }
    // Reached with the mouse past a track number that was never left (the
    // tempo field puts "1" there): the fields must not edit another track
    // than the one shown.
    if (!entryTrack || entryTrack->Track() != *track) {
        // Besides opening the track, SelectTrack resets the bar, note and parameter fields, so
        // text typed for the former track does not carry over to this one.
        if (!SelectTrack(static_cast<int>(*track))) {
            return EntryField::Track;
        }
    }
    return std::nullopt;
}

// The result is the field the focus must go to instead, or nothing when this field may keep it. A
// refused field returns early, so its help text is not set and its text is not selected.
std::optional<EntryField> EntryPresenter::GainFocus(EntryField field)
{
    // Reading the flag also clears it. The notice that the tempo moved the user to track 1 can
    // therefore appear only on the first focus change after LeaveTempo set it.
    const bool trackSetByTempo = std::exchange(state.trackSetByTempo, false);
    // Arriving in a text field ends the backward move, so its checks apply again when it is left.
    // The tempo field is left out, and LoseFocus checks that one whatever the flag says.
    if (field != EntryField::Tempo && IsTextField(field)) {
        state.movingBack = false;
    }
    // The enum order is the tab order, so this covers the item field up to dynamics. Those fields
    // all work on the open track, which must match the number shown before one of them is edited.
    if (IsTextField(field) && Index(field) > Index(EntryField::Track)) {
        if (const auto back = EnsureTrackSelected()) {
            return back;
        }
    }
    const Piece& piece = session.piece;
    switch (field) {
    case EntryField::Tempo:
        SetHelp(HelpTempo);
        break;
    case EntryField::Track:
        // A mouse click can reach the track field with an unusable tempo still standing, so the
        // tempo is checked again here.
        if (!IsValidTempo(state.Text(EntryField::Tempo))) {
            ShowRefusal(TempoRefused);
            return EntryField::Tempo;
        }
        SetHelp((trackSetByTempo ? std::string(TempoChangesOnTrack1) + "; " : std::string()) + HelpTrackStart +
                std::to_string(piece.TracksInUse()) + ")");
        break;
    case EntryField::Item:
        SetHelp(HelpItem);
        break;
    case EntryField::Bar: {
        // The text of the item field is only tested for being a number; the range test uses the
        // stored position. One past the last item is allowed for adding at the end: with 5 items,
        // positions 1 to 6 pass.
        const bool itemNumeric = ParseNumeric(state.Text(EntryField::Item)).has_value();
        const int position = CurrentItem();
        if (!itemNumeric || position < 1 || position > ItemCount() + 1) {
            ShowRefusal(ItemRefusal());
            return EntryField::Item;
        }
        if (state.parametersHidden) {
            ShowParameterFields();
        }
        SetHelp(HelpBar);
        break;
    }
    case EntryField::Note:
        // LeaveNote changes captions and hides fields to suit the token it finds. Both are undone
        // here because the user may now type a different kind of note.
        ResetLabels();
        if (state.parametersHidden) {
            ShowParameterFields();
        }
        SetHelp(HelpNote);
        break;
    case EntryField::Octave:
        SetHelp(HelpOctave);
        break;
    case EntryField::NoteValue:
        SetHelp(HelpNoteValue);
        break;
    case EntryField::Adjustment:
        SetHelp(HelpAdjustment);
        break;
    case EntryField::Dynamics:
        SetHelp(HelpDynamics);
        break;
    // The buttons and None hold no text, so they leave before the selection below.
    default:
        return std::nullopt;
    }
    view.SelectAllText(field);
    return std::nullopt;
}

// Like GainFocus, this returns the field to go to, or nothing to let the move stand. The result is
// not always a refusal: LeaveNote can send the focus forward to the Accept button.
std::optional<EntryField> EntryPresenter::LoseFocus(EntryField field)
{
    // This comes before the tempo check, so it is the one flag that lets even a bad tempo be left.
    if (state.suppressValidation) {
        return std::nullopt;
    }
    if (field == EntryField::Tempo) {
        return LeaveTempo();  // checked even while moving back
    }
    // A user stepping back may leave a field half filled. Without this, an empty bar or a bad item
    // number would hold the focus.
    if (state.movingBack) {
        return std::nullopt;
    }
    switch (field) {
    case EntryField::Track:
        return LeaveTrack();
    case EntryField::Item:
        return LeaveItem();
    case EntryField::Bar:
        // The bar has only to be a number here; no range is applied.
        if (!ParseNumeric(state.Text(EntryField::Bar))) {
            ShowRefusal(BarRefused);
            return EntryField::Bar;
        }
        return std::nullopt;
    case EntryField::Note:
        return LeaveNote();
    case EntryField::NoteValue:
        SetHelp("");
        // The text is brought to one form on leaving, so " Q " becomes "q".
        SetText(EntryField::NoteValue, LowerCased(Trimmed(state.Text(EntryField::NoteValue))));
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Text that is no number stays in the field to be corrected, while a number out of range is
// replaced by the last good tempo.
std::optional<EntryField> EntryPresenter::LeaveTempo()
{
    if (state.parametersHidden) {
        ShowParameterFields();
    }
    const std::string text = state.Text(EntryField::Tempo);
    const auto value = ParseNumeric(text);
    if (!value) {
        ShowRefusal(TempoRefused);
        return EntryField::Tempo;
    }
    if (*value < 1 || *value > 999) {
        ShowRefusal(TempoRefused);
        ui.Beep();
        SetText(EntryField::Tempo, state.lastGoodTempo);
        return EntryField::Tempo;
    }
    // This must come before the question below: if the user declines the change, AskTempoChange
    // overwrites it with the old tempo.
    state.lastGoodTempo = text;
    // The tempos are compared as numbers, so another spelling of the same value raises no
    // question. A header tempo that does not parse counts as different.
    const auto pieceTempo = ParseNumeric(session.piece.header.tempo);
    if (!pieceTempo || *pieceTempo != *value) {
        AskTempoChange(text);
    }
    // The track field always goes back to the tempo track; a user who was
    // on another track is told why it changed.
    state.trackSetByTempo = entryTrack && entryTrack->Track() != 1;
    // Only the text changes here. The track itself is opened later, by LeaveTrack or by
    // EnsureTrackSelected.
    SetText(EntryField::Track, "1");
    return std::nullopt;
}

void EntryPresenter::AskTempoChange(const std::string& newTempo)
{
    Piece& piece = session.piece;
    const std::string oldTempo = piece.header.tempo;
    const auto answer =
        ui.ShowMessage(TempoChangeStart + oldTempo + TempoChangeMiddle + newTempo + TempoChangeEnd,
                        TempoChangeTitle, MessageIcon::Question, MessageButtons::YesNo);
    if (answer != MessageResult::Yes) {
        SetText(EntryField::Tempo, oldTempo);
        // The declined tempo must not come back as the one put back later.
        state.lastGoodTempo = oldTempo;
        return;
    }
    piece.header.tempo = newTempo;
    // One '1' per track marks them all, so a piece with 3 tracks gives "111". This replaces
    // whatever selection the session held, and it is not put back afterwards.
    session.trackSelection.assign(static_cast<std::size_t>(piece.TrackCount()), '1');
    ui.SetBusy(true);
    RecalculateCurrentSelection();
    ui.SetBusy(false);
}

std::optional<EntryField> EntryPresenter::LeaveTrack()
{
    if (state.parametersHidden) {
        ShowParameterFields();
    }
    const int trackCount = session.piece.TracksInUse();
    // The same test serves the typed text and the remembered one. With 4 tracks in use, "4" passes
    // and "0" or "5" does not.
    const auto isTrack = [trackCount](const std::string& text) {
        const auto value = WholeValue(text);
        return value && *value >= 1 && *value <= trackCount;
    };
    const std::string text = state.Text(EntryField::Track);
    if (!isTrack(text)) {
        ShowRefusal(TrackRefusal());
        ui.Beep();
        // The remembered number may be empty or no longer name a track in use. In that case the
        // refused text stays.
        if (isTrack(state.lastGoodTrack)) {
            SetText(EntryField::Track, state.lastGoodTrack);
        }
        return EntryField::Track;
    }
    // This runs even when the number has not changed, so leaving the track field always resets the
    // entry fields.
    if (!SelectTrack(static_cast<int>(*WholeValue(text)))) {
        return EntryField::Track;
    }
    return std::nullopt;
}

// Nothing below is touched unless the track opens, so after a failure the session still names the
// former track.
bool EntryPresenter::SelectTrack(int track)
{
    if (!OpenTrack(track)) {
        return false;
    }
    state.lastGoodTrack = state.Text(EntryField::Track);
    session.currentTrack = track;
    state.tickRemainder.Reset();
    state.insertRemaining = 0;  // an unfilled block belongs to the track left
    ShowCurrentItem();
    // Read back only after ShowCurrentItem, so that the number remembered belongs to the new
    // track.
    state.lastGoodItem = state.Text(EntryField::Item);
    SetText(EntryField::Bar, "");
    SetText(EntryField::Note, "");
    SetText(EntryField::Octave, "");
    SetText(EntryField::NoteValue, "");
    SetText(EntryField::Adjustment, "0");
    SetText(EntryField::Dynamics, "64");
    // The remembered values go together with the fields; otherwise a value from the former track
    // could be put back on this one.
    state.lastGoodBar.clear();
    state.lastGoodNote.clear();
    state.lastGoodNoteValue.clear();
    state.lastGoodDynamics.clear();
    state.lastGoodOctave = "0";
    return true;
}

std::optional<EntryField> EntryPresenter::LeaveItem()
{
    if (state.parametersHidden) {
        ShowParameterFields();
    }
    const auto position = WholeValue(state.Text(EntryField::Item));
    // One past the last item is valid, so on an empty track only item 1 can be chosen.
    if (!position || *position < 1 || *position > ItemCount() + 1) {
        ShowRefusal(ItemRefusal());
        SetText(EntryField::Item, state.lastGoodItem);
        return EntryField::Item;
    }
    SelectItem(static_cast<int>(*position));
    return std::nullopt;
}

void EntryPresenter::SelectItem(int position)
{
    CurrentItem() = position;
    // The defaults go in first and the record, if there is one, is shown over them. On an empty
    // track they are what remains.
    if (position == 1) {
        SetText(EntryField::Bar, "1");
        SetText(EntryField::Note, "");
        SetText(EntryField::Octave, "");
        SetText(EntryField::NoteValue, "");
        SetText(EntryField::Adjustment, "0");
        SetText(EntryField::Dynamics, "64");
        state.workValue = 64;
    }
    // The position after the last item has no record to read, so the fields keep their contents
    // there.
    if (position <= ItemCount()) {
        ShowRecord(entryTrack->Read(position));
    }
    state.lastGoodItem = state.Text(EntryField::Item);
}

// Two rules are checked: a track reserved for its own tokens takes nothing else, and tokens of the
// tempo track go on no other track. When one is broken, the message is shown here and the caller
// has only to keep the focus.
bool EntryPresenter::TrackRuleBroken(long track, const std::string& note)
{
    // A number that names no track has no role; the track field refuses it.
    const int t = track >= 1 && track <= maxTrackCount ? static_cast<int>(track) : 0;
    const int ownTrack = OwnTrackOf(note);
    // Rests and the end marker are exempt from the first rule, since the reserved tracks need them
    // too.
    const bool restOrEnd = note == TokenRest || note == TokenEnd;
    const char* broken = nullptr;
    if (TakesOnlyItsOwnTokens(t) && !restOrEnd && ownTrack != t) {
        broken = OnlyOwnTokensMessage(t);
    } else if (t != tempoTrack && ownTrack == tempoTrack) {
        broken = TempoMeterOnTrack1;
    }
    if (broken) {
        ui.ShowMessage(broken, ProgramTitle, MessageIcon::None, MessageButtons::Ok);
    }
    return broken != nullptr;
}

std::optional<EntryField> EntryPresenter::LeaveNote()
{
    std::string note = UpperCased(Trimmed(state.Text(EntryField::Note)));
    // Written back before the rule check, so a refused note is also shown in its tidied form.
    SetText(EntryField::Note, note);
    const auto track = WholeValue(state.Text(EntryField::Track)).value_or(0);
    if (TrackRuleBroken(track, note)) {
        return EntryField::Note;
    }
    // The upper-casing above turned a flat sign into a capital: "eb" became "EB" and is now made
    // "Eb".
    if (note.size() == 2 && note[1] == 'B') {
        note[1] = 'b';
        SetText(EntryField::Note, note);
    }
    const ItemKind kind = KindOfNoteName(note);
    switch (kind) {
    case ItemKind::Rest:
        // This flag makes the bar, note, tempo, track and item handlers call ShowParameterFields
        // later. Any case that hides a field has to set it.
        state.parametersHidden = true;
        SetShown(EntryField::Octave, false, true);
        SetShown(EntryField::Dynamics, false, true);
        return std::nullopt;
    case ItemKind::End:
    case ItemKind::Pedal:
        // These tokens take no parameters, so the focus skips straight to the Accept button.
        HideParameterFields();
        return EntryField::Accept;
    case ItemKind::Tempo:
    case ItemKind::Meter:
        state.parametersHidden = true;
        SetShown(EntryField::Octave, false, false);
        SetShown(EntryField::NoteValue, false, false);
        // A meter borrows two fields: adjustment takes its top number and dynamics its bottom one.
        if (kind == ItemKind::Meter) {
            view.SetLabelCaption(EntryField::Adjustment, LabelTopNumber);
            view.SetLabelCaption(EntryField::Dynamics, LabelBottomNumber);
        } else {
            // A tempo item needs only its beats per minute, typed in the dynamics field; the beat
            // value is filled in as "q".
            SetShown(EntryField::Adjustment, false, false);
            SetText(EntryField::NoteValue, "q");
            view.SetLabelCaption(EntryField::NoteValue, LabelBeatValue);
            view.SetLabelCaption(EntryField::Dynamics, LabelBeatsPerMinute);
        }
        return std::nullopt;
    case ItemKind::Locate:
        state.parametersHidden = true;
        SetShown(EntryField::Octave, false, false);
        SetShown(EntryField::NoteValue, false, false);
        SetShown(EntryField::Adjustment, false, false);
        // The dynamics field is the only parameter left, and it takes the location.
        view.SetLabelCaption(EntryField::Dynamics, LabelLocation);
        return std::nullopt;
    case ItemKind::Note:
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace sorvanta
