// A dialog shown while a command runs from the command line.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/CliUserInterface.h"
#include "entry/ReviseBarNumbersDialog.h"

namespace sorvanta {
namespace {

namespace Revise = ReviseBarNumbersDialog;

TEST(CliDialog, TakesThePresetAnswers)
{
    std::ostringstream errors;
    cli::CliUserInterface ui(errors);
    // The answers are kept under the form's name and used when a form of that name is run. They
    // are text, as on a command line, and Revision turns them into numbers.
    ui.PresetDialog("frmReviseBarNos", {{"mode", "offset"}, {"from-item", "2"}, {"count", "4"}, {"bar", "-1"}});
    DialogForm form = Revise::Form(5);
    ASSERT_EQ(ui.RunDialog(form), DialogOutcome::Ok);
    const BarRevision revision = Revise::Revision(form);
    EXPECT_EQ(revision.mode, ReviseMode::Offset);
    // In offset mode from-item comes back as first, count as second and bar as value.
    EXPECT_EQ(revision.first, 2);
    EXPECT_EQ(revision.second, 4);
    EXPECT_EQ(revision.value, -1);
    EXPECT_EQ(errors.str(), "");
    EXPECT_FALSE(ui.FailedDialog().has_value());
}

TEST(CliDialog, WithoutAnswersOkTakesTheDefaults)
{
    std::ostringstream errors;
    cli::CliUserInterface ui(errors);
    // No answers are preset in this test, so the text box keeps the 3 it was made with.
    DialogForm accepted("frmSample", "Sample");
    accepted.AddText("txtCount", "Count", "3");
    ASSERT_EQ(ui.RunDialog(accepted), DialogOutcome::Ok);
    EXPECT_EQ(accepted.Value("txtCount"), "3");

    // Revise Bar Numbers shows its boxes empty, which OK refuses.
    DialogForm refused = Revise::Form(5);
    // Nobody can correct the box, so a refused OK ends the dialog as Cancelled, and the reason
    // goes to the error stream.
    EXPECT_EQ(ui.RunDialog(refused), DialogOutcome::Cancelled);
    // The upper bound of 5 is the number given to Form.
    EXPECT_EQ(errors.str(), "Revise Bar Numbers: From Item: From Item must be a number from 1 to 5.\n");
    ASSERT_TRUE(ui.FailedDialog().has_value());
    EXPECT_EQ(ui.FailedDialog()->status, FormFillStatus::Refused);
}

TEST(CliDialog, AnOptionTheDialogLacksIsAUsageError)
{
    std::ostringstream errors;
    cli::CliUserInterface ui(errors);
    // The form knows from-item but not from-bar.
    ui.PresetDialog("frmReviseBarNos", {{"from-bar", "2"}});
    DialogForm form = Revise::Form(5);
    EXPECT_EQ(ui.RunDialog(form), DialogOutcome::Cancelled);
    ASSERT_TRUE(ui.FailedDialog().has_value());
    // The outcome is Cancelled here too; only the status in FailedDialog tells a wrong option from
    // a refused value.
    EXPECT_EQ(ui.FailedDialog()->status, FormFillStatus::UsageError);
    EXPECT_EQ(errors.str(), "Revise Bar Numbers: unknown option --from-bar\n");
}

}  // namespace
}  // namespace sorvanta
