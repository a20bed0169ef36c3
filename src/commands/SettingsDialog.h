#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "ports/DialogForm.h"

namespace sorvanta {

struct Session;
class UserInterface;

// The rows of the Set Parameters dialog, top to bottom.
enum class SettingsField { Actsen, Delay, Temadj, Description, Tracks, Nts };

// Set Parameters (frmMisc, caption "Miscellaneous"): edits the open piece's
// values and, on request, makes them the defaults for all titles.
class SettingsDialog {
public:
    static constexpr const char* Caption = "Miscellaneous";
    static constexpr const char* DefaultBoxCaption = "Default for all Titles";

    // ui reports a store that cannot be enlarged (out of memory).
    SettingsDialog(Session& session, UserInterface& ui);

    // Each time the dialog is shown: fills the boxes from the piece.
    void Fill();

    // txtActsen, txtDelay, txtTemadj, txtDescription, txtTracks, txtNts.
    const std::string& Text(SettingsField field) const;
    // The user typed into a box: the row's "Default for all Titles" box is
    // cleared. The view calls this for the user's edits only, not for Fill.
    void Type(SettingsField field, std::string text);

    // chkDefaultActsen ... chkDefaultNts; Description has none.
    static bool HasDefaultBox(SettingsField field) { return field != SettingsField::Description; }
    bool DefaultTicked(SettingsField field) const;
    void SetDefaultTicked(SettingsField field, bool ticked);

    // spnActsen, spnDelay, spnTemadj: adds or subtracts 1 and clears the
    // row's default box; the view then gives the box the focus.
    void SpinUp(SettingsField field) { Spin(field, 1); }
    void SpinDown(SettingsField field) { Spin(field, -1); }

    // Checks and applies the boxes in order; a piece that is open keeps its
    // compiled items when its store grows. Returns the box that failed a
    // check (the view puts the focus there and keeps the dialog open; what
    // earlier steps assigned stays), or nothing when the dialog is to close.
    [[nodiscard]] std::optional<SettingsField> Ok();
    // Why the last Ok refused its box, when the box's rule alone does not
    // tell (a capacity below what a track holds); empty otherwise.
    const std::string& RefusalReason() const { return refusalReason; }

    // The dialog as a form over this presenter, filled as it is now: the
    // rows' boxes, spin buttons and default boxes in order; every edit goes
    // through Type and SetDefaultTicked, and OK through Ok (its rule sits on
    // the first box, as Ok checks and applies the rows in its own order).
    // The form lives no longer than the presenter.
    DialogForm Form();
    // The objectName of a row's box ("txtActsen") and of its default box.
    static const char* BoxName(SettingsField field);
    static const char* DefaultBoxName(SettingsField field);

private:
    static constexpr int FieldCount = 6;
    static std::size_t Index(SettingsField field) { return static_cast<std::size_t>(field); }
    void Spin(SettingsField field, int step);

    Session& session;
    UserInterface& ui;
    std::array<std::string, FieldCount> texts;
    std::array<bool, FieldCount> defaultTicks{};
    std::string refusalReason;
};

// Miscellaneous, Set Parameters: fills the dialog and shows it modally.
void SetParameters(Session& session, UserInterface& ui);

}  // namespace sorvanta
