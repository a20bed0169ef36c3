// The dialog table: defaults on every showing, rules in field order, fields
// that follow a check box.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ports/DialogForm.h"

namespace sorvanta {
namespace {

// Accepts a value that is non-empty and holds digits only, so "", "-5" and "1.5" are refused. The
// refusal leaves its field name empty; Ok then reports the field whose rule refused, which is how
// the case with "x" below comes back as txtFromBar.
std::optional<FieldRefusal> NeedsNumber(const DialogForm& form, const char* name)
{
    const std::string& text = form.Value(name);
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
        return std::nullopt;
    }
    return FieldRefusal{"", "a number, please", true};
}

// From Bar, To Bar (not lower than From Bar), and a Percent box that only
// its check box enables.
DialogForm PassageForm()
{
    DialogForm form("frmSample", "Sample Passage");
    form.AddText("txtFromBar", "From Bar", "1").rule = [](const DialogForm& f) {
        return NeedsNumber(f, "txtFromBar");
    };
    form.AddText("txtToBar", "To Bar").rule = [](const DialogForm& f) -> std::optional<FieldRefusal> {
        if (auto refusal = NeedsNumber(f, "txtToBar")) {
            return refusal;
        }
        // Both stoi calls rely on checks that have already run: the lines above cover txtToBar,
        // and txtFromBar comes earlier in the form, so Ok would have stopped at its rule. Without
        // that order stoi would throw on text such as "x". With 5 and 4 the rule refuses, with 4
        // and 4 it passes.
        if (std::stoi(f.Value("txtToBar")) < std::stoi(f.Value("txtFromBar"))) {
            return FieldRefusal{"", "To Bar is lower than From Bar", false};
        }
        return std::nullopt;
    };
    form.AddCheck("chkPercent", "Percent");
    form.AddText("txtPercent", "Percent Value", "50").rule = [](const DialogForm& f) {
        return NeedsNumber(f, "txtPercent");
    };
    form.AddOptions("fraWay", "Way", {{"optUp", "&Up", ""}, {"optDown", "&Down", ""}}, "optUp");
    // Copies the check box into the enabled state of txtPercent, whichever field changed, since
    // the index is ignored. Ok skips the rule of a disabled field, so this line decides whether
    // the percent text counts.
    form.onChange = [](DialogForm& f, std::size_t) { f.Field("txtPercent").enabled = f.Checked("chkPercent"); };
    return form;
}

TEST(DialogForm, EveryShowingStartsFromTheDefaults)
{
    DialogForm form = PassageForm();
    form.Reset();
    form.Set("txtFromBar", "7");
    form.SetChecked("chkPercent", true);
    form.Choose("fraWay", 1);
    EXPECT_TRUE(form.Field("txtPercent").enabled);
    EXPECT_EQ(form.Chosen("fraWay"), 1u);

    // The first showing left three fields changed and txtPercent enabled; the second Reset has to
    // undo all of that, including the enabled state that onChange derives.
    form.Reset();
    EXPECT_EQ(form.Value("txtFromBar"), "1");
    EXPECT_EQ(form.Value("txtToBar"), "");
    EXPECT_FALSE(form.Checked("chkPercent"));
    EXPECT_FALSE(form.Field("txtPercent").enabled) << "the change rule runs after the reset too";
    EXPECT_EQ(form.Chosen("fraWay"), 0u);
}

TEST(DialogForm, OkStopsAtTheFirstRefusalInFieldOrder)
{
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        bool percent;
        const char* percentText;
        std::optional<std::string> refused;
        std::string reason;
    } cases[] = {
        {"all good", "2", "4", false, "", std::nullopt, ""},
        {"first field first", "x", "y", false, "", "txtFromBar", "a number, please"},
        {"to below from", "5", "4", false, "", "txtToBar", "To Bar is lower than From Bar"},
        {"to equal to from", "4", "4", false, "", std::nullopt, ""},
        {"a disabled box is not checked", "1", "2", false, "abc", std::nullopt, ""},
        {"an enabled box is", "1", "2", true, "abc", "txtPercent", "a number, please"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogForm form = PassageForm();
        form.Reset();
        form.Set("txtFromBar", c.from);
        form.Set("txtToBar", c.to);
        form.SetChecked("chkPercent", c.percent);
        // The text is set even when the box is off, so "abc" passes while the field is disabled
        // and is refused once it is enabled.
        form.Set("txtPercent", c.percentText);
        const auto refusal = form.Ok();
        ASSERT_EQ(refusal.has_value(), c.refused.has_value());
        if (refusal) {
            EXPECT_EQ(refusal->field, *c.refused);
            EXPECT_EQ(refusal->reason, c.reason);
        }
    }
}

TEST(DialogForm, ARuleMayPutTheFocusIntoAnotherField)
{
    DialogForm form("frmSample", "Sample");
    // No default option is named, so after Reset the test of Chosen is false and the rule refuses
    // until an option is picked.
    form.AddOptions("fraMode", "", {{"optA", "A", ""}, {"optB", "B", ""}}).rule =
        [](const DialogForm& f) -> std::optional<FieldRefusal> {
        if (f.Chosen("fraMode")) {
            return std::nullopt;
        }
        // A field name given here is kept, so the refusal points at txtFirst although the rule
        // belongs to fraMode.
        return FieldRefusal{"txtFirst", "choose one", false};
    };
    form.AddText("txtFirst", "First");
    form.Reset();
    ASSERT_TRUE(form.Ok().has_value());
    EXPECT_EQ(form.Ok()->field, "txtFirst");
    form.Choose("fraMode", 1);
    EXPECT_EQ(form.Value("fraMode"), "optB");
    EXPECT_FALSE(form.Ok().has_value());
}

TEST(DialogForm, SpinStepsTheBoxThroughItsRule)
{
    DialogForm form("frmSample", "Sample");
    DialogField& box = form.AddText("txtTempo", "Tempo", "120");
    // Takes the current text and the step and returns the new text, so the three calls below go
    // from 120 to 121, 122 and back to 121.
    box.spin = [](const std::string& text, int step) { return std::to_string(std::stoi(text) + step); };
    form.AddText("txtOther", "Other", "9");
    form.Reset();
    form.Spin("txtTempo", 1);
    form.Spin("txtTempo", 1);
    form.Spin("txtTempo", -1);
    form.Spin("txtOther", 1);
    EXPECT_EQ(form.Value("txtTempo"), "121");
    EXPECT_EQ(form.Value("txtOther"), "9") << "a box without a spin button stays";
}

TEST(DialogForm, ANameTheFormLacksIsAnError)
{
    DialogForm form = PassageForm();
    EXPECT_THROW((void)form.Value("txtMissing"), std::out_of_range);
    EXPECT_THROW(form.Set("txtMissing", "1"), std::out_of_range);
    // IndexOf is the way to ask for a name that may be absent: it returns an empty optional where
    // Value and Set throw.
    EXPECT_FALSE(form.IndexOf("txtMissing").has_value());
}

TEST(DialogForm, PlainLabelDropsAccessKeys)
{
    EXPECT_EQ(PlainLabel("&END"), "END");
    EXPECT_EQ(PlainLabel("S&OFOF"), "SOFOF");
    // A doubled ampersand stands for one real one, while a single ampersand is dropped wherever it
    // stands in the label.
    EXPECT_EQ(PlainLabel("Rock && Roll"), "Rock & Roll");
    EXPECT_EQ(PlainLabel("No. of Beats"), "No. of Beats");
}

}  // namespace
}  // namespace sorvanta
