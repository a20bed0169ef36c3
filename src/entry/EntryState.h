#pragma once

#include <array>
#include <string>

#include "entry/EntryField.h"
#include "model/TickRemainder.h"

namespace sorvanta {

// The entry screen's own working state: what the fields hold and show, the
// flags of the focus protocol and the last good text of each field.
struct EntryState {
    bool entryMode = false;
    // Set when the entry screen is left; cleared when a menu is opened.
    // While set, no field is checked and Accept does nothing.
    bool suppressValidation = true;
    bool parametersHidden = false;
    // The focus moves backwards or to a dialog: the field left is not checked.
    bool movingBack = false;
    // Leaving the tempo field put track 1 in place of the track being edited.
    bool trackSetByTempo = false;
    int noteKeystrokes = 0;  // keys typed into the note field since the last Accept
    bool storeFailed = false;
    int insertRemaining = 0;  // items of an Insert Items block still to be filled
    int insertPosition = 0;

    std::string lastGoodTempo;
    std::string lastGoodTrack;
    std::string lastGoodItem;
    std::string lastGoodBar;
    std::string lastGoodNote;
    std::string lastGoodOctave = "0";
    std::string lastGoodNoteValue;
    std::string lastGoodDynamics;

    int workBar = 0;
    int workValue = 0;
    // Fraction of a tick carried from one accepted item to the next on the track.
    TickRemainder tickRemainder;

    std::array<std::string, entryTextFieldCount> text{};
    std::array<bool, entryTextFieldCount> fieldVisible{true, true, true, true, true,
                                                       true, true, true, true};
    std::array<bool, entryTextFieldCount> labelVisible{true, true, true, true, true,
                                                       true, true, true, true};
    EntryField focus = EntryField::None;
    // The help line: the focused field's help, or, until the next key, why
    // a field was refused.
    std::string help;
    std::string refusal;

    std::string& Text(EntryField field) { return text[Index(field)]; }
    const std::string& Text(EntryField field) const { return text[Index(field)]; }
};

}  // namespace sorvanta
