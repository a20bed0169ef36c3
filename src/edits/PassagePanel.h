#pragma once

#include <optional>
#include <string>

#include "edits/PassageSelection.h"

namespace sorvanta {

class UserInterface;

// The boxes of the common passage panel that every passage dialog shows,
// as text: optByBar/optByItem, txtFrom, txtTo, txtNoRepeats,
// txtStartingBeat, txtNoBeats, txtBeatValue.
enum class PassageField { Mode, From, To, RepeatNumber, StartingBeat, NoBeats, BeatValue };

// When the beat boxes are left alone: some dialogs skip them only when both
// are blank, others as soon as either is.
enum class BeatRule { SkippedWhenBothBlank, SkippedWhenEitherBlank };

struct PassagePanel {
    static constexpr const char* byBarLabel = "By &Bar";
    static constexpr const char* byItemLabel = "By &Item";
    static constexpr const char* fromLabel = "From";
    static constexpr const char* toLabel = "To";
    static constexpr const char* repeatNumberLabel = "Repeat Number";
    static constexpr const char* startingBeatLabel = "Starting Beat";
    static constexpr const char* noBeatsLabel = "No. of Beats";
    static constexpr const char* beatValueLabel = "Beat Value";

    // Nothing when neither option is chosen.
    std::optional<PassageMode> mode = PassageMode::ByBar;
    std::string from;
    std::string to;
    std::string repeatNumber = "1";
    std::string startingBeat;
    std::string noBeats;
    std::string beatValue = "q";

    // The defaults, each time the dialog is shown.
    void Reset() { *this = PassagePanel{}; }
};

// The panel's OK rules: an option chosen; By Item with exactly one selected
// track (a second one shows "Selection by Item can only be for one track");
// Repeat Number from 1 to 4; unless the beat rule skips them, Starting Beat
// and No. of Beats numeric and Beat Value one letter of "xwhqestzy".
// Answers the first box that fails, where the focus goes, or nothing.
[[nodiscard]] std::optional<PassageField> CheckPassagePanel(const PassagePanel& panel, BeatRule beatRule,
                                                            const std::string& trackSelection,
                                                            UserInterface& ui);

// The passage an accepted panel describes. A box that reads as no number
// leaves 0 (1 for the repeat number); no beat window when the beat rule
// skipped the beat boxes.
PassageSelection ReadPassagePanel(const PassagePanel& panel, BeatRule beatRule);

// Whether the beat boxes take part under the rule.
bool BeatBoxesApply(const std::string& startingBeat, const std::string& noBeats, BeatRule beatRule);

}  // namespace sorvanta
