// A dialog filled from command-line options, as sorvanta-cli edit does.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/FormOptions.h"

namespace sorvanta {
namespace {

// From Bar, To Bar (not lower than From Bar), No. of Beats with a short
// name, a Percent box its check box enables, a direction group, a text box.
DialogForm SampleForm()
{
    // The order of the Add calls is the order in which ListFormOptions returns the fields. A test
    // below indexes that list: 0 is From Bar, 3 is Percent, 6 is Direction.
    DialogForm form("frmSample", "Sample Edit");
    DialogField& from = form.AddText("txtFromBar", "From Bar", "1");
    // Takes the place of the label in the option's description, which becomes "the first bar
    // (default 1)".
    from.help = "the first bar";
    // A rule returns nothing to accept the value, or a refusal whose text follows the field's
    // label in the message.
    from.rule = [](const DialogForm& f) -> std::optional<FieldRefusal> {
        // find_first_not_of also gives npos for an empty text, so emptiness needs its own test.
        if (f.Value("txtFromBar").find_first_not_of("0123456789") == std::string::npos &&
            !f.Value("txtFromBar").empty()) {
            return std::nullopt;
        }
        return FieldRefusal{"", "not a bar number", false};
    };
    // An empty To Bar compares lower than "1", so a fill that leaves it out cannot be accepted.
    // The accepted fills below therefore give it.
    form.AddText("txtToBar", "To Bar").rule = [](const DialogForm& f) -> std::optional<FieldRefusal> {
        if (f.Value("txtToBar") >= f.Value("txtFromBar")) {
            return std::nullopt;
        }
        // With no text here, the message falls back to "To Bar: refused".
        return FieldRefusal{"", "", true};
    };
    // Replaces the name that the label would give, no-of-beats.
    form.AddText("txtNoBeats", "No. of Beats").optionName = "beats";
    form.AddCheck("chkPercent", "&Percent");
    form.AddText("txtPercent", "Percent Value");
    form.AddCheck("chkKeep", "Keep Rests", true);
    form.AddOptions("fraWay", "Direction", {{"optUp", "&Up", ""}, {"optDown", "Down Stairs", ""}}, "optUp");
    form.AddText("txtTitle", "Title");
    // Ties the Percent Value box to the Percent check box, so whether a value for it is allowed
    // depends on another option.
    form.onChange = [](DialogForm& f, std::size_t) { f.Field("txtPercent").enabled = f.Checked("chkPercent"); };
    return form;
}

TEST(FormOptions, NamesComeFromTheLabels)
{
    // Letters become lower case, digits stay, a run of other characters becomes one hyphen, and
    // none is left at the end: "No. of Beats" gives no-of-beats, "Bar No." gives bar-no.
    const struct {
        const char* label;
        const char* name;
    } cases[] = {
        {"From Bar", "from-bar"},
        {"No. of Beats", "no-of-beats"},
        {"&Percent", "percent"},
        {"Starting  Beat", "starting-beat"},
        {"Reverb Depth (0-127)", "reverb-depth-0-127"},
        {"Bar No.", "bar-no"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(OptionNameFromLabel(PlainLabel(c.label)), c.name);
    }
}

TEST(FormOptions, ListsEveryFieldWithOneLineForHelp)
{
    const DialogForm form = SampleForm();
    const auto options = ListFormOptions(form);
    ASSERT_EQ(options.size(), form.fields.size());
    EXPECT_EQ(options[0].name, "from-bar");
    EXPECT_EQ(options[0].description, "the first bar (default 1)");
    EXPECT_EQ(options[2].name, "beats") << "the form's short name";
    EXPECT_EQ(options[3].name, "percent");
    EXPECT_FALSE(options[3].takesValue);
    // A group of buttons is one option whose value names the button.
    EXPECT_TRUE(options[6].takesValue);
    EXPECT_EQ(options[6].description, "Direction (one of: up [default] down-stairs)");
    // A box ticked by default is described by the option that unticks it.
    EXPECT_EQ(options[5].description, "Keep Rests (ticked unless --no-keep-rests)");

    const std::string help = FormOptionsHelp(form);
    EXPECT_NE(help.find("  --from-bar VALUE"), std::string::npos) << help;
    EXPECT_NE(help.find("  --percent    "), std::string::npos) << help;
    // One newline per field, so no description may break over two lines.
    EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), static_cast<long>(form.fields.size()));
}

TEST(FormOptions, FillsTheFormAsTheUserWouldAndPressesOk)
{
    DialogForm form = SampleForm();
    // The percent box comes before the check box that enables it.
    const FormFill filled = FillForm(form, {{"to-bar", "4"},
                                            {"percent-value", "30"},
                                            {"percent", std::nullopt},
                                            {"no-keep-rests", std::nullopt},
                                            {"direction", "Down Stairs"},
                                            {"title", "\xC3\x89tude"}});  // "Étude" in UTF-8
    ASSERT_TRUE(filled.Accepted()) << filled.message;
    EXPECT_EQ(form.Value("txtFromBar"), "1") << "a field not given keeps its default";
    EXPECT_EQ(form.Value("txtToBar"), "4");
    EXPECT_TRUE(form.Checked("chkPercent"));
    // Kept although its box was still disabled when the value came up in the list, because percent
    // is also among the options.
    EXPECT_EQ(form.Value("txtPercent"), "30");
    EXPECT_FALSE(form.Checked("chkKeep"));
    // The group stores the name of the chosen button, not the label that was given.
    EXPECT_EQ(form.Value("fraWay"), "optDown");
    EXPECT_EQ(form.Value("txtTitle"), "\xC9tude") << "stored as Latin-1";

    // Fills the same form again, now with the hyphenated name of the button.
    ASSERT_TRUE(FillForm(form, {{"direction", "down-stairs"}, {"to-bar", "2"}}).Accepted());
    EXPECT_EQ(form.Value("fraWay"), "optDown");
    EXPECT_TRUE(form.Checked("chkKeep")) << "each fill starts from the defaults";
}

TEST(FormOptions, UsageErrorsAndRefusals)
{
    // A usage error concerns how the options are written and names the option, as in --to-bar. A
    // refusal comes from the form and names the label, as in To Bar. In the last case to-bar is
    // given so that its rule passes and the disabled box is what refuses.
    const struct {
        const char* name;
        std::vector<GivenOption> given;
        FormFillStatus status;
        const char* message;
    } cases[] = {
        {"unknown option", {{"to-bars", "3"}}, FormFillStatus::UsageError, "unknown option --to-bars"},
        {"missing value", {{"to-bar", std::nullopt}}, FormFillStatus::UsageError, "--to-bar needs a value"},
        {"check box with a value", {{"percent", "1"}}, FormFillStatus::UsageError, "--percent takes no value"},
        {"no such button", {{"direction", "left"}}, FormFillStatus::UsageError,
         "--direction is one of up, down-stairs, not 'left'"},
        {"refused with a reason", {{"from-bar", "x"}}, FormFillStatus::Refused, "From Bar: not a bar number"},
        {"refused without one", {{"from-bar", "5"}, {"to-bar", "3"}}, FormFillStatus::Refused, "To Bar: refused"},
        {"a box its check box leaves disabled", {{"to-bar", "3"}, {"percent-value", "30"}},
         FormFillStatus::Refused, "Percent Value: not available with the other choices given"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogForm form = SampleForm();
        const FormFill filled = FillForm(form, c.given);
        EXPECT_EQ(filled.status, c.status);
        EXPECT_EQ(filled.message, c.message);
        // The refusal is set for Refused and stays empty for a usage error.
        EXPECT_EQ(filled.refusal.has_value(), c.status == FormFillStatus::Refused);
    }
}

}  // namespace
}  // namespace sorvanta
