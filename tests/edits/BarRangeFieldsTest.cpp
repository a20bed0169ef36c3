// The From Bar and To Bar boxes that Delete by Bar and the two-note pattern
// share: what OK refuses, where it puts the focus and what it says.
#include <gtest/gtest.h>

#include "edits/DeleteByBarDialog.h"
#include "edits/TwoNoteDialog.h"
#include "ports/DialogForm.h"

namespace sorvanta::testing {
namespace {

struct BarRangeCase {
    const char* name;
    const char* from;
    const char* to;
    const char* refused;  // "" when the bars are accepted
    const char* reason;
};

const BarRangeCase barRangeCases[] = {
    {"from bar not a number", "x", "4", "txtFromBar", "From Bar must be a number."},
    {"to bar not a number", "2", "", "txtToBar", "To Bar must be a number."},
    {"from bar after to bar goes back to from bar", "5", "4", "txtFromBar",
     "From Bar must not be greater than To Bar."},
    {"one bar", "4", "4", "", ""},
    {"negative bars in order", "-2", "3", "", ""},
};

// The first refusal that concerns the bar boxes, with every other box left
// as the dialog shows it.
std::optional<FieldRefusal> BarRefusal(DialogForm form, const BarRangeCase& c)
{
    form.Reset();
    form.Set("txtFromBar", c.from);
    form.Set("txtToBar", c.to);
    std::optional<FieldRefusal> refusal = form.Ok();
    if (refusal && refusal->field != "txtFromBar" && refusal->field != "txtToBar") {
        return std::nullopt;
    }
    return refusal;
}

TEST(BarRangeFields, BothDialogsRefuseTheSameBarsTheSameWay)
{
    for (const DialogForm& form : {DeleteByBarDialog::Form(), TwoNoteDialog::Form()}) {
        for (const BarRangeCase& c : barRangeCases) {
            SCOPED_TRACE(form.objectName + ": " + c.name);
            const std::optional<FieldRefusal> refusal = BarRefusal(form, c);
            if (*c.refused == '\0') {
                EXPECT_FALSE(refusal.has_value()) << refusal->reason;
                continue;
            }
            ASSERT_TRUE(refusal.has_value());
            EXPECT_EQ(refusal->field, c.refused);
            EXPECT_EQ(refusal->reason, c.reason);
        }
    }
}

}  // namespace
}  // namespace sorvanta::testing
