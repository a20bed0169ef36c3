#pragma once

#include <optional>
#include <string>

#include "midi/MidiFileChoices.h"
#include "midi/MidiSettings.h"
#include "ports/DialogForm.h"

namespace sorvanta {

struct PieceHeader;

// The boxes of frmMidFile that take a number, in the order OK checks them.
enum class MidiFileField { Patch, Reverb, Volume, MidTempo, ActiveSenseInterval };

// Presenter of the "Create .Mid File" dialog (frmMidFile): the boxes as text,
// their defaults, the spin buttons, and the OK, Cancel and Abort rules. The
// window binds its widgets to the public fields and calls the buttons.
class MidiFileDialog {
public:
    std::string patch;                // txtPatch
    std::string reverb;               // txtReverb
    std::string volume;               // txtVolume
    std::string midTempo;             // txtMidTempo (PPQN; shown and checked, not used)
    std::string copyright;            // txtCopyright
    std::string title;                // txtTitle
    bool activeSenseOn = false;       // chkActiveSense
    std::string activeSenseInterval;  // txtActiveSense

    // Refills every box; called each time the dialog is shown.
    void Fill(const MidiSettings& settings, const PieceHeader& header);

    // spnMidTempo and spnMidActiveSense: +1 (up) or -1 (down) to the number
    // in their box. Other boxes have no spin button and are left alone.
    void Spin(MidiFileField box, int step);

    // btnOK. Checks the boxes in order and returns the first one that fails,
    // for the window to put the focus there; nothing else changes then.
    // Otherwise takes patch, reverb and volume into settings, empties
    // dialogStatus, hides the dialog and returns nothing.
    [[nodiscard]] std::optional<MidiFileField> Ok(MidiSettings& settings, std::string& dialogStatus);
    // btnCancel: empties dialogStatus and hides the dialog, keeping settings.
    void Cancel(std::string& dialogStatus);
    // btnAbort: dialogStatus "abort"; the command writes nothing.
    void Abort(std::string& dialogStatus);

    bool IsOpen() const { return open; }
    MidiFileChoices Choices() const;

    // The dialog as a form over this presenter, filled as it is now: every
    // edit is kept in the public fields (read after Cancel too), the spin
    // buttons step as Spin does, OK runs Ok with settings and
    // dialogStatus, and the Abort button ends it with DialogOutcome::Aborted.
    // The form lives no longer than the presenter and the two arguments.
    DialogForm Form(MidiSettings& settings, std::string& dialogStatus);
    // The objectName of a box that takes a number ("txtPatch").
    static const char* BoxName(MidiFileField box);

private:
    bool open = false;
};


}  // namespace sorvanta
