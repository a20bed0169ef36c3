/*
 * Builds the form that asks for a randomize and turns its answers into RandomizeParams. Form gives
 * the boxes their rules; Params reads them without refusing anything, so it belongs after those
 * rules have passed. TempoChosen ties the mode to the rest: it decides the highest limit, the mode
 * in the params and when the Track box is set to 1. The passage panel is added and read with the
 * same beatRule constant.
 */
#include "edits/RandomDialog.h"

#include "edits/DialogInteger.h"
#include "edits/PassagePanelForm.h"
#include "edits/ValueBoxRules.h"
#include "edits/ValueLimits.h"
#include "model/NumericText.h"
#include "model/ParseInteger.h"
#include "ports/DialogForm.h"

namespace sorvanta::RandomDialog {

namespace {

constexpr BeatRule beatRule = BeatRule::SkippedWhenBothBlank;
// Speeds go up to what the dynamics field holds.
constexpr int highestSpeed = 999;

bool TempoChosen(const DialogForm& form) { return form.Value(mode) == tempo; }

std::optional<std::uint32_t> SeedOf(const std::string& text)
{
    const std::string_view trimmed = TrimBlanks(text);
    const auto value = ParseInteger(trimmed);
    // The range is tested before the cast, which would otherwise wrap: 4294967295 is accepted,
    // while 4294967296 and -1 give nothing.
    if (!value || *value < 0 || *value > 0xFFFFFFFFLL) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(*value);
}

// Judges both limit boxes together, and the refusal names the box at fault. Each number is checked
// first, so the comparison works on readable values. Equal limits are refused: 60 and 60 fails, 60
// and 61 passes.
std::optional<FieldRefusal> LimitsRule(const DialogForm& form)
{
    const int highest = TempoChosen(form) ? highestSpeed : velocityLimits.highest;
    if (auto refused = NumberBoxFrom(form, lower, "Lower Limit", 1, highest)) {
        return refused;
    }
    if (auto refused = NumberBoxFrom(form, upper, "Upper Limit", 1, highest)) {
        return refused;
    }
    if (DialogInteger(form.Value(lower)) >= DialogInteger(form.Value(upper))) {
        return FieldRefusal{lower, "Lower Limit must be less than Upper Limit.", false};
    }
    return std::nullopt;
}

}  // namespace

DialogForm Form(int trackCount, int currentTrack, UserInterface& ui)
{
    // The Track box names the one track, so By Item always has exactly one.
    static const std::string oneTrack = "1";
    DialogForm form("frmRandom", caption);
    DialogField& which = form.AddText(track, "Track", std::to_string(currentTrack));
    which.optionName = "tracks";
    which.help = "the one track randomized (Tempo: track 1)";
    // trackCount is captured by value because the rule runs after Form has returned.
    which.rule = [trackCount](const DialogForm& form) {
        return NumberBoxFrom(form, track, "Track", 1, trackCount);
    };
    // The panel's rule keeps a reference to oneTrack, which is why that string is static and not
    // an ordinary local.
    PassagePanelForm::Add(form, beatRule, oneTrack, ui);

    // No starting option is passed, unlike for By Bar and By Item, so the rule below has to catch
    // a form left without a choice.
    DialogField& what = form.AddOptions(mode, "", {{dynamics, "&Dynamics", ""}, {tempo, "&Tempo", ""}});
    what.optionName = "mode";
    what.help = "what is scattered: the notes' dynamics or the speeds of a series of tempos";
    what.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        if (form.Chosen(mode)) {
            return std::nullopt;
        }
        return FieldRefusal{mode, "Choose Dynamics or Tempo.", false};
    };
    DialogField& low = form.AddText(lower, "Lower Limit");
    low.optionName = "lower";
    low.help = "the smallest value written, from 1";
    // Upper Limit gets no rule of its own, since this one covers both boxes.
    low.rule = LimitsRule;
    DialogField& high = form.AddText(upper, "Upper Limit");
    high.optionName = "upper";
    high.help = "the largest value written: at most 127 (Dynamics) or 999 (Tempo)";
    DialogField& seedBox = form.AddText(seed, "Seed");
    seedBox.help = "the random generator's seed, 0 to 4294967295 (blank: a fresh one)";
    seedBox.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        // Blank is tested apart from SeedOf, because it asks for a fresh seed while unreadable
        // text must be refused.
        if (TrimBlanks(form.Value(seed)).empty() || SeedOf(form.Value(seed))) {
            return std::nullopt;
        }
        return FieldRefusal{seed, "Seed must be blank or a whole number from 0 to 4294967295.", false};
    };

    // Only a change of mode rewrites the Track box. Going back to Dynamics leaves the 1 there, and
    // a track number typed after choosing Tempo is not overwritten.
    form.onChange = [](DialogForm& form, std::size_t changed) {
        // Speeds live on track 1.
        if (changed == form.IndexOf(mode) && TempoChosen(form)) {
            form.Field(track).value = "1";
        }
    };
    return form;
}

RandomizeParams Params(const DialogForm& form)
{
    RandomizeParams params;
    params.track = DialogInteger(form.Value(track));
    params.passage = PassagePanelForm::Passage(form, beatRule);
    params.mode = TempoChosen(form) ? RandomMode::Tempo : RandomMode::Dynamics;
    params.lower = DialogInteger(form.Value(lower));
    params.upper = DialogInteger(form.Value(upper));
    // A blank box leaves the seed unset, and RandomizePassage then takes one from FreshSeed.
    if (!TrimBlanks(form.Value(seed)).empty()) {
        params.seed = SeedOf(form.Value(seed));
    }
    return params;
}

}  // namespace sorvanta::RandomDialog
