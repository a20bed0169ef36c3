#pragma once

#include <string>

#include "edits/PassagePanel.h"
#include "edits/PassageSelection.h"

namespace sorvanta {

class DialogForm;
class UserInterface;

// The common passage panel as fields of a dialog form, so that every
// passage dialog shows the same boxes under the same rules.
namespace PassagePanelForm {

inline constexpr const char* select = "fraSelect";
inline constexpr const char* byBar = "optByBar";
inline constexpr const char* byItem = "optByItem";
inline constexpr const char* from = "txtFrom";
inline constexpr const char* to = "txtTo";
inline constexpr const char* repeatNumber = "txtNoRepeats";
inline constexpr const char* startingBeat = "txtStartingBeat";
inline constexpr const char* noBeats = "txtNoBeats";
inline constexpr const char* beatValue = "txtBeatValue";

// Adds By Bar / By Item, From, To, Repeat Number, Starting Beat, No. of
// Beats and Beat Value with their defaults and the panel's OK rules. The
// one-track rule reads trackSelection when OK is pressed, so it must outlive
// the form; its message goes to ui.
void Add(DialogForm& form, BeatRule beatRule, const std::string& trackSelection, UserInterface& ui);

// The panel's boxes as they stand.
PassagePanel Panel(const DialogForm& form);
// The passage an accepted form describes.
PassageSelection Passage(const DialogForm& form, BeatRule beatRule);

}  // namespace PassagePanelForm

}  // namespace sorvanta
