/*
 * Judges the text of a passage panel and turns it into numbers. CheckPassagePanel goes through the
 * boxes in order and stops at the first that fails; ReadPassagePanel refuses nothing and puts a
 * usable value where text cannot be read. Both ask BeatBoxesApply, so a caller must give them the
 * same BeatRule, or beat boxes could be read that were not checked.
 */
#include "edits/PassagePanel.h"

#include <algorithm>

#include "edits/BarMessages.h"
#include "edits/DialogInteger.h"
#include "model/NumericText.h"

namespace sorvanta {

namespace {

bool IsBlank(const std::string& text) { return TrimBlanks(text).empty(); }

bool IsBeatValueLetter(const std::string& text)
{
    // The length test comes first, so text[0] is read only from a one-character box: "q" can pass,
    // "" and "qq" cannot.
    return text.size() == 1 && BeatUnitsOf(text[0]).has_value();
}

}  // namespace

// With only Starting Beat filled in, SkippedWhenBothBlank answers true and both boxes are checked,
// while SkippedWhenEitherBlank answers false.
bool BeatBoxesApply(const std::string& startingBeat, const std::string& noBeats, BeatRule beatRule)
{
    const bool startBlank = IsBlank(startingBeat);
    const bool countBlank = IsBlank(noBeats);
    return beatRule == BeatRule::SkippedWhenBothBlank ? !(startBlank && countBlank) : !(startBlank || countBlank);
}

std::optional<PassageField> CheckPassagePanel(const PassagePanel& panel, BeatRule beatRule,
                                              const std::string& trackSelection, UserInterface& ui)
{
    if (!panel.mode) {
        return PassageField::Mode;
    }
    // trackSelection marks a selected track with '1': "0110" counts 2 and is refused with the
    // message, "0000" counts 0 and is refused without one.
    if (*panel.mode == PassageMode::ByItem) {
        const int selected = static_cast<int>(std::count(trackSelection.begin(), trackSelection.end(), '1'));
        if (selected > 1) {
            ShowOneTrackMessage(ui);
        }
        if (selected != 1) {
            return PassageField::Mode;
        }
    }
    const auto repeat = ParseNumeric(panel.repeatNumber);
    if (!repeat || *repeat < 1 || *repeat > maxRepeatNumber) {
        return PassageField::RepeatNumber;
    }
    if (BeatBoxesApply(panel.startingBeat, panel.noBeats, beatRule)) {
        if (!IsNumericText(panel.startingBeat)) {
            return PassageField::StartingBeat;
        }
        if (!IsNumericText(panel.noBeats)) {
            return PassageField::NoBeats;
        }
        if (!IsBeatValueLetter(panel.beatValue)) {
            return PassageField::BeatValue;
        }
    }
    return std::nullopt;
}

PassageSelection ReadPassagePanel(const PassagePanel& panel, BeatRule beatRule)
{
    PassageSelection selection;
    selection.mode = panel.mode.value_or(PassageMode::ByBar);
    selection.rangeFrom = DialogInteger(panel.from);
    selection.rangeTo = DialogInteger(panel.to);
    // The clamp holds even for an unchecked panel, so "9" becomes 4; PassageTables has no column
    // past maxRepeatNumber.
    selection.repeatNumber = std::clamp(DialogInteger(panel.repeatNumber, 1), 1, maxRepeatNumber);
    if (BeatBoxesApply(panel.startingBeat, panel.noBeats, beatRule)) {
        selection.startingBeat = DialogInteger(panel.startingBeat);
        selection.numberOfBeats = DialogInteger(panel.noBeats);
        selection.beatUnits = panel.beatValue.empty() ? 8 : BeatUnitsOf(panel.beatValue[0]).value_or(8);
    }
    return selection;
}

}  // namespace sorvanta
