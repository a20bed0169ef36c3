/*
 * Presents a TrackSelection as a form and feeds every change back into it. The form decides
 * nothing itself: after each change ShowSelection copies the resulting state over all the boxes,
 * because one click can alter others.
 */
#include "midi/TrackSelectionDialog.h"

#include "midi/TrackSelection.h"

namespace sorvanta {
namespace {

constexpr const char* clearBox = "chkClear";
constexpr int rowsPerColumn = 9;

// The boxes as the selection has them.
void ShowSelection(DialogForm& form, const TrackSelection& selection)
{
    // A box number doubles as its index in form.fields, so the track boxes must be added first and
    // in order.
    for (int box = 0; box <= TrackSelection::MaxTracks; ++box) {
        DialogField& field = form.fields[static_cast<std::size_t>(box)];
        field.value = selection.Box(box) ? CheckedValue : UncheckedValue;
        field.enabled = selection.BoxTakesPart(box);
    }
    // Unticking it again makes the box work like a button, ready for the next click.
    form.Field(clearBox).value = UncheckedValue;
}

}  // namespace

std::string TrackBoxName(int box)
{
    return "chkTrack(" + std::to_string(box) + ")";
}

DialogForm TrackSelectionForm(TrackSelection& selection)
{
    DialogForm form("frmTrackSel", selection.Caption());
    for (int box = 0; box <= TrackSelection::MaxTracks; ++box) {
        DialogField& field =
            form.AddCheck(TrackBoxName(box), box == 0 ? "All" : "Track " + std::to_string(box), selection.Box(box));
        field.optionName = box == 0 ? "all" : "track-" + std::to_string(box);
    }
    form.AddCheck(clearBox, "Clear Selection").optionName = "clear";
    form.okButton = {"btnSelTrkOK", "OK"};
    form.cancelButton = {"btnSelTrkCancel", "Cancel"};
    form.enterPressesOk = true;
    form.rowsPerColumn = rowsPerColumn;
    // The handler holds a reference, so the selection must outlive the form.
    form.onChange = [&selection](DialogForm& form, std::size_t changed) {
        if (changed <= static_cast<std::size_t>(TrackSelection::MaxTracks)) {
            selection.Click(static_cast<int>(changed), form.fields[changed].value == CheckedValue);
        } else if (changed < form.fields.size() && form.Checked(clearBox)) {
            selection.ClearSelection();
        }
        ShowSelection(form, selection);
    };
    return form;
}

}  // namespace sorvanta
