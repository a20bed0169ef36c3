/*
 * Puts the passage panel on a dialog form and reads it back. Add creates the fields and hangs one
 * rule on the first of them; that rule gathers the boxes with Panel, has CheckPassagePanel judge
 * them and words the refusal through ObjectNameOf and ReasonFor. Passage also goes through Panel,
 * so the check and the final reading interpret the boxes alike. The field names are the link
 * between Add and Panel, so a name changed in one must change in the other.
 */
#include "edits/PassagePanelForm.h"

#include "ports/DialogForm.h"

namespace sorvanta::PassagePanelForm {

namespace {

const char* ObjectNameOf(PassageField field)
{
    switch (field) {
    case PassageField::Mode: return select;
    case PassageField::From: return from;
    case PassageField::To: return to;
    case PassageField::RepeatNumber: return repeatNumber;
    case PassageField::StartingBeat: return startingBeat;
    case PassageField::NoBeats: return noBeats;
    case PassageField::BeatValue: return beatValue;
    }
    // Reached only by a value outside the enumerators; the option group then stands in.
    return select;
}

std::string ReasonFor(const PassagePanel& panel, PassageField field)
{
    switch (field) {
    case PassageField::Mode:
        // Mode is refused for two reasons, told apart by the panel: a set mode means By Item met
        // some other number of selected tracks than one, an empty one means no choice.
        return panel.mode ? "By Item works on exactly one selected track." : "Choose By Bar or By Item.";
    case PassageField::RepeatNumber: return "Repeat Number must be a number from 1 to 4.";
    case PassageField::StartingBeat: return "Starting Beat must be a number.";
    case PassageField::NoBeats: return "No. of Beats must be a number.";
    case PassageField::BeatValue: return "Beat Value must be one of the letters x w h q e s t z y.";
    // From and To have no reason text, since CheckPassagePanel does not return them.
    default: return {};
    }
}

}  // namespace

void Add(DialogForm& form, BeatRule beatRule, const std::string& trackSelection, UserInterface& ui)
{
    DialogField& mode = form.AddOptions(
        select, "", {{byBar, PassagePanel::byBarLabel, ""}, {byItem, PassagePanel::byItemLabel, ""}}, byBar);
    mode.optionName = "passage";
    mode.help = "by-bar: From and To are bars; by-item: items of the one selected track";
    // The whole panel is judged at its first box; the refusal names the box
    // the focus goes to.
    mode.rule = [beatRule, &trackSelection, &ui](const DialogForm& form) -> std::optional<FieldRefusal> {
        // The rule holds ui by reference just as it does trackSelection, so ui must live as long
        // as the form too.
        const PassagePanel panel = Panel(form);
        const auto refused = CheckPassagePanel(panel, beatRule, trackSelection, ui);
        if (!refused) {
            return std::nullopt;
        }
        return FieldRefusal{ObjectNameOf(*refused), ReasonFor(panel, *refused), false};
    };
    form.AddText(from, PassagePanel::fromLabel).help = "the first bar (or item)";
    form.AddText(to, PassagePanel::toLabel).help = "the last bar (or item)";
    // The starting texts "1" here and "q" below repeat the defaults of PassagePanel, so the two
    // places have to be kept in step.
    DialogField& repeat = form.AddText(repeatNumber, PassagePanel::repeatNumberLabel, "1");
    repeat.optionName = "repeat";
    repeat.help = "which occurrence of the bars, 1 to 4";
    form.AddText(startingBeat, PassagePanel::startingBeatLabel).help = "the first beat of a beat window";
    DialogField& beats = form.AddText(noBeats, PassagePanel::noBeatsLabel);
    beats.optionName = "beats";
    beats.help = "how many beats the window holds";
    form.AddText(beatValue, PassagePanel::beatValueLabel, "q").help = "the beat's note-value letter";
}

PassagePanel Panel(const DialogForm& form)
{
    PassagePanel panel;
    const std::string& chosen = form.Value(select);
    // A new panel already stands at By Bar. A value that is neither option clears the mode, which
    // the check then refuses.
    if (chosen == byItem) {
        panel.mode = PassageMode::ByItem;
    } else if (chosen != byBar) {
        panel.mode.reset();
    }
    panel.from = form.Value(from);
    panel.to = form.Value(to);
    panel.repeatNumber = form.Value(repeatNumber);
    panel.startingBeat = form.Value(startingBeat);
    panel.noBeats = form.Value(noBeats);
    panel.beatValue = form.Value(beatValue);
    return panel;
}

// The beatRule must be the one given to Add.
PassageSelection Passage(const DialogForm& form, BeatRule beatRule)
{
    return ReadPassagePanel(Panel(form), beatRule);
}

}  // namespace sorvanta::PassagePanelForm
