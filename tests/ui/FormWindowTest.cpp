// The one dialog window, built from the table of a real dialog (Revise Bar
// Numbers) and driven by real key events.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "commands/Session.h"
#include "commands/SettingsDialog.h"
#include "entry/ReviseBarNumbersDialog.h"
#include "support/FakeUserInterface.h"
#include "ui/FormWindow.h"

namespace sorvanta::ui {
namespace {

namespace Revise = ReviseBarNumbersDialog;

// Runs `steps` while the dialog shows, then lets Run return.
DialogOutcome RunWhileShowing(FormWindow& window, std::function<void()> steps)
{
    // The zero timer is queued before Run starts and fires once Run's event loop turns, so the
    // steps meet a dialog that is already up. With the window as context object, the call is
    // dropped if the window is destroyed first.
    QTimer::singleShot(0, &window, [&window, steps] {
        // The steps send their keys to the application's focus widget, and there is one only while
        // a window is active, so activation has to come first.
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            ADD_FAILURE() << "the dialog never became active";
        steps();
        // Steps that closed the dialog keep the outcome they caused. One still open is rejected
        // here, or Run would go on waiting and the test would hang.
        if (window.isVisible())
            window.done(QDialog::Rejected);
    });
    return window.Run();
}

// Gives an empty string when no widget has the focus, so a lost focus shows as a failed comparison
// instead of a null dereference.
QString Focused()
{
    QWidget* widget = QApplication::focusWidget();
    return widget ? widget->objectName() : QString();
}

// Each test gets a fresh form and window. Tests may show the window more than once, and they look
// controls up by the object names the table gives them.
class FormWindowTest : public ::testing::Test {
protected:
    // Looks the control up by type and name together, so a control of the wrong kind counts as
    // missing. Throwing keeps the returned reference valid for callers, which use it unchecked.
    template <typename Widget = QWidget>
    Widget& Child(const char* name)
    {
        auto* child = window.findChild<Widget*>(name);
        if (!child)
            throw std::runtime_error(std::string("no control ") + name);
        return *child;
    }
    QLineEdit& Box(const char* name) { return Child<QLineEdit>(name); }
    // Sends the key to whatever has the focus at that moment, so a run of calls follows the focus
    // from control to control as a typist would. Something must have the focus.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

    // The 5 is the piece's item count, the limit quoted in the refusal text below. The form is
    // declared before the window built from it, so it is constructed first and destroyed last, and
    // after OK it holds the accepted values.
    DialogForm form = Revise::Form(5);
    FormWindow window{form, nullptr, false};
};

// A dialog of one short box is still as wide as its title: the window's
// placement fits it to its boxes, and must not cut the title.
TEST(FormWindowTitle, ANarrowDialogIsAsWideAsItsTitle)
{
    DialogForm narrow("frmNarrow", "Series of Tempos Prep, a Title Far Wider Than Its Box");
    narrow.AddText("txtBox", "Box");
    FormWindow window{narrow, nullptr, false};
    int shownWidth = 0;
    // The width is read while the dialog shows, because placement may still resize it on the way
    // to the screen.
    RunWhileShowing(window, [&] { shownWidth = window.width(); });
    // The title is measured in bold, which is normally wider than the window's plain font, so the
    // check also covers a title bar drawn in bold.
    QFont bold = window.font();
    bold.setBold(true);
    EXPECT_GE(shownWidth, QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + 100)
        << "the title is cut off";
}

TEST_F(FormWindowTest, ControlsAreNamedAndCaptionedFromTheTable)
{
    EXPECT_EQ(window.objectName(), "frmReviseBarNos");
    EXPECT_EQ(window.windowTitle(), "Revise Bar Numbers");
    EXPECT_EQ(Child<QRadioButton>("optBarno").text(), "Bar No.");
    EXPECT_EQ(Child<QRadioButton>("optOffset").text(), "Offset");
    EXPECT_EQ(Child<QLabel>("lblFromItem").text(), "From Item");
    EXPECT_EQ(Child<QPushButton>("btnOK").text(), "&OK");
    EXPECT_EQ(Child<QPushButton>("btnCancel").text(), "&Cancel");
    for (const char* name : {"txtFromItem", "txtNoItems", "txtBarNumber"})
        EXPECT_NO_THROW(Box(name)) << name;
}

TEST_F(FormWindowTest, ShownWithDefaultsFocusFirstBoxAndWholeTextSelected)
{
    int shownWidth = 0;
    // The first showing leaves traces on purpose: a typed 4, the Offset option and the label that
    // goes with it. The second showing must have none of them.
    const DialogOutcome first = RunWhileShowing(window, [&] {
        shownWidth = window.width();
        QTest::keyClicks(&Box("txtFromItem"), "4");
        Child<QRadioButton>("optOffset").click();
        EXPECT_EQ(Child<QLabel>("lblNoItems").text(), "To Item");
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    EXPECT_EQ(first, DialogOutcome::Cancelled);
    EXPECT_GE(shownWidth, window.fontMetrics().horizontalAdvance(window.windowTitle()) + 100)
        << "the title is not cut off";

    QString focusAtShow, selectedAfterTab, labelAtShow;
    bool barNoChosen = false;
    RunWhileShowing(window, [&] {
        focusAtShow = Focused();
        barNoChosen = Child<QRadioButton>("optBarno").isChecked();
        labelAtShow = Child<QLabel>("lblNoItems").text();
        QTest::keyClicks(&Box("txtFromItem"), "12");
        Key(Qt::Key_Return);
        // Return has moved the focus to the next box, so Up enters From Item afresh; the selection
        // comes from entering the box, not from typing in it.
        Key(Qt::Key_Up);  // back into From Item: its whole text is selected
        selectedAfterTab = Box("txtFromItem").selectedText();
    });
    EXPECT_EQ(focusAtShow, "txtFromItem") << "the first enabled box, not the option buttons";
    EXPECT_TRUE(barNoChosen) << "shown again: the defaults, not the last showing's choice";
    EXPECT_EQ(labelAtShow, "No. of Items");
    EXPECT_EQ(selectedAfterTab, "12");
}

TEST_F(FormWindowTest, EnterMovesOnAndUpMovesBackFromEveryKindOfControl)
{
    QStringList path;
    RunWhileShowing(window, [&] {
        // The loop uses the keypad's Enter and the later steps use Return; both keys have to move
        // on.
        for (int i = 0; i < 3; ++i) {
            Key(Qt::Key_Enter);
            path << Focused();
        }
        Key(Qt::Key_Up);
        path << Focused();
        // An option button is not reached by the walk above, so it gets the focus directly. Return
        // from it leads to the first box.
        Child<QRadioButton>("optBarno").setFocus();
        Key(Qt::Key_Return);
        path << Focused();
        EXPECT_TRUE(window.isVisible()) << "Enter presses no button";
    });
    EXPECT_EQ(path, (QStringList{"txtNoItems", "txtBarNumber", "btnOK", "txtBarNumber", "txtFromItem"}));
}

TEST(FormWindowCheckBoxes, EnterMovesOnFromSetParametersCheckBoxes)
{
    Session session;
    sorvanta::testing::FakeUserInterface ui;
    SettingsDialog settings(session, ui);
    settings.Fill();
    DialogForm form = settings.Form();
    FormWindow window{form, nullptr, false};
    QStringList path;
    RunWhileShowing(window, [&] {
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            path << Focused();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        path << Focused();
    });
    // The first Enter already lands on a check box, the second has to leave it for txtDelay, and
    // Up from the next check box returns there.
    EXPECT_EQ(path, (QStringList{"chkDefaultActsen", "txtDelay", "chkDefaultDelay", "txtDelay"}));
}

TEST_F(FormWindowTest, OkPutsTheFocusIntoTheFirstRefusedFieldAndSaysWhy)
{
    QString focusAfterRefusal, selected, reason;
    // reasonAfterNextKey starts as true, the failing value, so the test cannot pass if the steps
    // stop before reading the label.
    bool openAfterRefusal = false, reasonShown = false, reasonAfterNextKey = true;
    const DialogOutcome outcome = RunWhileShowing(window, [&] {
        QTest::keyClicks(&Box("txtFromItem"), "2");
        Key(Qt::Key_Return);
        QTest::keyClicks(&Box("txtNoItems"), "9");  // beyond the five items
        Key(Qt::Key_Return);
        QTest::keyClicks(&Box("txtBarNumber"), "99999");  // refused too, but later
        QTest::mouseClick(&Child<QPushButton>("btnOK"), Qt::LeftButton);
        openAfterRefusal = window.isVisible();
        focusAfterRefusal = Focused();
        // The refused 9 is selected whole, so the 3 typed next replaces it instead of making 93.
        selected = Box("txtNoItems").selectedText();
        reason = Child<QLabel>("lblReason").text();
        reasonShown = Child<QLabel>("lblReason").isVisible();
        QTest::keyClicks(&Box("txtNoItems"), "3");
        reasonAfterNextKey = Child<QLabel>("lblReason").isVisible();
        // The focus is still in No. of Items, so the second bad value is replaced directly,
        // without walking to its box.
        Box("txtBarNumber").setText("7");
        QTest::mouseClick(&Child<QPushButton>("btnOK"), Qt::LeftButton);
    });
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(focusAfterRefusal, "txtNoItems");
    EXPECT_EQ(selected, "9");
    EXPECT_EQ(reason, "No. of Items must be at least 1 and reach no further than item 5.");
    EXPECT_TRUE(reasonShown);
    EXPECT_FALSE(reasonAfterNextKey) << "the reason goes at the next key";
    EXPECT_EQ(outcome, DialogOutcome::Ok);
    const BarRevision revision = Revise::Revision(form);
    // Starting at item 2, three items cover 2, 3 and 4, which stays within the five; the refused 9
    // would have reached item 10.
    EXPECT_EQ(revision.first, 2);
    EXPECT_EQ(revision.second, 3);
    EXPECT_EQ(revision.value, 7);
}

TEST_F(FormWindowTest, ARefusedFieldCarriesItsReasonForScreenReadersWhileFocused)
{
    QString whileFocused, afterLeaving, otherField;
    RunWhileShowing(window, [&] {
        QTest::keyClicks(&Box("txtFromItem"), "2");
        Key(Qt::Key_Return);
        QTest::keyClicks(&Box("txtNoItems"), "9");
        QTest::mouseClick(&Child<QPushButton>("btnOK"), Qt::LeftButton);
        whileFocused = Box("txtNoItems").accessibleDescription();
        otherField = Box("txtFromItem").accessibleDescription();
        // Return takes the focus out of the refused box, and its description must go with it.
        Key(Qt::Key_Return);
        afterLeaving = Box("txtNoItems").accessibleDescription();
    });
    EXPECT_EQ(whileFocused, "No. of Items must be at least 1 and reach no further than item 5.");
    EXPECT_EQ(otherField, "");
    EXPECT_EQ(afterLeaving, "");
}

TEST_F(FormWindowTest, CancelEscapeAndClosingTheWindowCancel)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Cancel", [&] { QTest::mouseClick(&Child<QPushButton>("btnCancel"), Qt::LeftButton); }},
        {"Esc", [&] { Key(Qt::Key_Escape); }},
        {"close", [&] { window.close(); }},
    };
    for (const auto& [name, cancel] : ways) {
        SCOPED_TRACE(name);
        bool closed = false;
        // The copy `cancel = cancel` is needed because C++17 does not let a lambda capture a
        // structured binding by default capture.
        const DialogOutcome outcome = RunWhileShowing(window, [&, cancel = cancel] {
            QTest::keyClicks(&Box("txtFromItem"), "1");
            Box("txtNoItems").setText("1");
            Box("txtBarNumber").setText("1");  // a form OK would accept
            cancel();
            // Read before RunWhileShowing rejects a window left open; otherwise that rejection
            // could pass for a cancel that did nothing.
            closed = !window.isVisible();
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(outcome, DialogOutcome::Cancelled);
    }
}

}  // namespace
}  // namespace sorvanta::ui
