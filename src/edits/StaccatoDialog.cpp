/*
 * Builds the staccato dialog and turns its accepted fields into parameters. Both directions use
 * the same beat rule, so the passage is read back under the rule the panel was built with. The
 * proportion travels as the name of the chosen option.
 */
#include "edits/StaccatoDialog.h"

#include "edits/PassagePanelForm.h"
#include "ports/DialogForm.h"

namespace sorvanta::StaccatoDialog {

namespace {

// The beat window applies only when both beat boxes are filled.
constexpr BeatRule beatRule = BeatRule::SkippedWhenEitherBlank;

}  // namespace

DialogForm Form(const std::string& caption, const std::string& trackSelection, UserInterface& ui)
{
    DialogForm form("frmStaccato", caption);
    PassagePanelForm::Add(form, beatRule, trackSelection, ui);
    // A half is what a musician means by staccato when nothing else is said.
    DialogField& share = form.AddOptions(
        proportion, "Proportion of note",
        {{oneQuarter, "1/4", ""}, {oneHalf, "1/2", ""}, {threeQuarters, "3/4", ""}}, oneHalf);
    share.optionName = "proportion";
    share.help = "how much of each note sounds";
    // The rule captures nothing and reads the form it is handed, so it does not depend on this
    // function's local variables after the return.
    share.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        if (form.Value(proportion).empty()) {
            return FieldRefusal{proportion, "Choose 1/4, 1/2 or 3/4.", false};
        }
        return std::nullopt;
    };
    return form;
}

StaccatoParams Params(const DialogForm& form)
{
    StaccatoParams params;
    params.passage = PassagePanelForm::Passage(form, beatRule);
    const std::string& chosen = form.Value(proportion);
    // Any value other than the two named ones means a half, so the result always has a proportion.
    params.proportion = chosen == oneQuarter      ? StaccatoProportion::OneQuarter
                        : chosen == threeQuarters ? StaccatoProportion::ThreeQuarters
                                                  : StaccatoProportion::OneHalf;
    return params;
}

}  // namespace sorvanta::StaccatoDialog
