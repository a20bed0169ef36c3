#pragma once

#include <memory>
#include <optional>
#include <string>

#include "entry/EntryField.h"
#include "entry/EntryKey.h"
#include "entry/EntryState.h"
#include "model/CompileItem.h"
#include "model/TrackRecord.h"
#include "ports/PieceObserver.h"

namespace sorvanta {

struct Session;
class UserInterface;
class EntryView;
class EntryTrack;

// The entry area of the main window: the nine fields, their focus protocol,
// the keys of the entry screen and the commands behind them. Free of any
// toolkit; the window forwards focus changes, typed characters and keys.
class EntryPresenter : public PieceObserver {
public:
    EntryPresenter(Session& session, UserInterface& ui, EntryView& view);
    ~EntryPresenter() override;
    EntryPresenter(const EntryPresenter&) = delete;
    EntryPresenter& operator=(const EntryPresenter&) = delete;

    // The current track's file is taken afresh when an undo, a redo or a
    // passage edit changed it.
    void TracksChanged(int track, int firstItem, int lastItem) override;
    void PieceReplaced() override;

    // Add/Edit/Scan Notes. Does nothing and answers false when no piece is open.
    bool AddEditScanNotes();
    // Menus off, fields on: Add/Edit/Scan Notes and a new piece.
    void EnterEntryMode();
    // Exit to Menu, Esc, Alt+X; also the state the window starts in.
    void LeaveEntryMode();
    // The file commands show the piece's tempo and track 1 and put the
    // focus into the tempo field.
    void ShowTempo(const std::string& tempo);
    void ShowTrack(const std::string& track);
    void FocusTempo();
    // The File, Edit or Miscellaneous menu was opened.
    void MenuOpened();
    void ShowItemCounts();

    // The user changed a field's text (the view has it already).
    void FieldEdited(EntryField field, const std::string& text);
    // A character is about to be typed into a field: answers the character
    // to insert. Backspace ('\b') counts as a key of the note field.
    char KeyTyped(EntryField field, char typed);
    // A key the entry screen may act on; answers whether it was used.
    bool KeyPressed(EntryKey key);
    // The focus went to another control by the mouse.
    void FocusMoved(EntryField to);
    // F12, Alt+I and the Accept Item button.
    void AcceptItem();
    // Another view of the piece (the imbalance list, the piano roll) chose
    // an item: it is shown for editing with the focus in the bar field,
    // after Add/Edit/Scan Notes when the screen is not in entry mode. What
    // the fields held and was not accepted is dropped, as Esc drops it.
    // item may be the position after the track's last item. Answers false
    // when no piece is open or the position is not on the track.
    bool GoToItem(int track, int item);

    const EntryState& State() const { return state; }

private:
    // Focus protocol
    void MoveFocus(EntryField to, bool forward = true);
    bool CanTakeFocus(EntryField field) const;
    EntryField Neighbour(EntryField from, bool forward) const;
    std::optional<EntryField> GainFocus(EntryField field);
    std::optional<EntryField> EnsureTrackSelected();
    std::optional<EntryField> LoseFocus(EntryField field);
    std::optional<EntryField> LeaveTempo();
    std::optional<EntryField> LeaveTrack();
    std::optional<EntryField> LeaveItem();
    std::optional<EntryField> LeaveNote();
    // Shows the message of the track's rule for note names and answers true
    // when the name breaks it.
    bool TrackRuleBroken(long track, const std::string& note);
    void AskTempoChange(const std::string& newTempo);
    bool SelectTrack(int track);
    void RecalculateCurrentSelection();
    void SelectItem(int position);

    // Keys of single fields
    bool ItemFieldKey(EntryKey key);
    bool BarFieldKey(EntryKey key);
    bool NoteFieldKey(EntryKey key);
    void IncrementBar();
    void ShowNoteOptions();
    void ReviseBarNumbers();
    void CopyItemsCommand();
    void FindBarCommand();
    void FindNextToken(const std::string& token);
    void InsertItemsCommand();
    void DeleteItemsCommand();

    // Accept, step by step
    std::optional<EntryField> PlaceNotYetTaken();
    // The fields as Accept shows and compiles them: trimmed, a flat spelled
    // with a small b, the fields the kind does not use preset, an adjustment
    // that does not shorten read as "0".
    TrackRecord ItemToCompile(ItemKind kind) const;
    CompileResult CompileFields(const TrackRecord& item);
    // Shows the fields tidied in screen order up to the adjustment and
    // refuses the first one the compiler or a track role refused.
    bool ShowCheckedFields(ItemKind kind, const TrackRecord& item, const CompileResult& compiled);
    // A pedal or control token on a track that does not take it: the
    // message is shown and the note field refused.
    bool BreaksTrackRole(const std::string& note);
    void ShowPresetsOf(ItemKind kind);
    bool TakeDynamics(ItemKind kind, const CompileResult& compiled);
    // Puts the field's last good text back (or its fixed one) and focuses it.
    void RefuseWrongField(ItemField field, ItemKind kind);
    void RestoreLabelsAfter(ItemKind kind);
    // Shows the capacity message when no new item fits; nothing is written.
    bool StopWhenTrackFull();
    // The record, the compiled item, the end marker after an appended item,
    // and one sync; false when a write failed (the user has been told).
    bool StoreAcceptedItem(const WorkItem& work);
    void MoveToNextPosition(ItemKind kind);
    void AcceptEnd();
    void PresetNextItem(ItemKind kind);
    void Refuse(EntryField field);
    // Why the compiler refused a field of the item, in the words of the
    // field's label as the screen shows it.
    std::string WhyRefused(ItemField field, ItemKind kind) const;

    // Display
    void SetText(EntryField field, const std::string& text);
    void SetShown(EntryField field, bool fieldShown, bool labelShown);
    void HideParameterFields();
    void ShowParameterFields();
    void ResetLabels();
    void SetHelp(const std::string& text);
    // A refusal's reason takes the help line until the next key or click.
    void ShowRefusal(const std::string& reason);
    void ForgetRefusal();
    void ShowHelpLine();
    std::string TrackRefusal() const;
    std::string ItemRefusal() const;
    void ShowTrackCount(int track);
    void ShowCurrentItem();
    void ShowRecord(const TrackRecord& record);
    TrackRecord FieldsAsRecord() const;

    // The current track's file
    bool OpenTrack(int track);
    int& CurrentItem();
    int ItemCount() const;

    Session& session;
    UserInterface& ui;
    EntryView& view;
    EntryState state;
    std::unique_ptr<EntryTrack> entryTrack;
};

}  // namespace sorvanta
