#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/NoteTokens.h"

namespace sorvanta {

// The Options at Note dialog (F7 in the note field): one of six tokens for
// the note field, answered through dialogStatus.
class NoteOptionsDialog {
public:
    struct Option {
        const char* controlName;
        const char* caption;
        const char* token;
        const char* description;
    };
    static constexpr const char* caption = "Options at Note";
    static constexpr std::array<Option, 6> options = {{
        {"optSusof", "&SUSOF", TokenSustainOff, "Sustaining Pedal Off (not needed in continuous pedaling)"},
        {"optSofof", "S&OFOF", TokenSoftOff, "Soft Pedal Off "},
        {"optSosof", "SO&SOF", TokenSostenutoOff, "Sostenuto Pedal Off"},
        {"optEnd", "&END", TokenEnd, "Delete from this item on "},
        {"optTempo", "&TEMPO", TokenTempo, "Tempo Change (Track 1 only)"},
        {"optMeter", "&METER", TokenMeter, "Time Signature (Track 1 only)"},
    }};
    // Placement after centring, in twips (1 twip = 1/15 pixel at 96 dpi).
    static constexpr int offsetRightTwips = 1000;
    static constexpr int offsetDownTwips = 600;

    explicit NoteOptionsDialog(std::string& dialogStatus) : dialogStatus_(dialogStatus) {}

    // Called each time the dialog is shown: no option is selected.
    void Load() { selected_.reset(); }
    void Select(int index) { selected_ = index; }
    std::optional<int> Selected() const { return selected_; }
    // True when the dialog closes; OK with no option selected does nothing.
    [[nodiscard]] bool Ok();
    void Cancel() { dialogStatus_.clear(); }

private:
    std::string& dialogStatus_;
    std::optional<int> selected_;
};

}  // namespace sorvanta
