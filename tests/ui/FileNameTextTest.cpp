/*
 * Checks that text outside ASCII survives the way between bytes and the screen. Names of files and
 * pieces are UTF-8, while text kept inside files, such as the description, is Latin-1, so the same
 * letter has different bytes depending on where it is stored. One test feeds bytes directly to the
 * message conversion; the others run the program in a directory with an accented name and compare
 * captions, labels and prompts with what is on disk or in the session.
 */
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

#include "DialogTyping.h"
#include "ModalDriver.h"
#include "ProgramFixture.h"
#include "ui/FileNameText.h"

namespace sorvanta::ui {
namespace {

namespace fs = std::filesystem;
using testing::typing::Child;

TEST(MessageToQString, NamesInUtf8AndFileTextInLatin1BothShowReadably)
{
    struct Case {
        const char* bytes;
        const char* shownUtf8;
    };
    const Case cases[] = {
        {"Error 2 No such file or directory", "Error 2 No such file or directory"},
        {"Could not write /home/jos\xC3\xA9/A.PCR: No space left on device",
         "Could not write /home/jos\xC3\xA9/A.PCR: No space left on device"},
        {"Token \xA9 not found", "Token \xC2\xA9 not found"},  // Latin-1 file text
        // Both in one message: not UTF-8, so the whole text is read as Latin-1.
        {"/home/jos\xC3\xA9 \xA9", "/home/jos\xC3\x83\xC2\xA9 \xC2\xA9"},
    };
    for (const Case& c : cases) {
        // Adds the input bytes to a failure, since the loop reports each case from the same line.
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(MessageToQString(c.bytes), QString::fromUtf8(c.shownUtf8));
    }
}

// Key presses carrying their text, as a keyboard sends letters QTest has no key for.
void TypeText(QWidget& widget, const QString& text)
{
    for (const QChar c : text) {
        // Key code 0 stands for no particular key; a line edit inserts the text that the event
        // carries. sendEvent delivers at once, so events on the stack are enough.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &press);
        QApplication::sendEvent(&widget, &release);
    }
}

// The program started on a file directory whose name is not ASCII.
class AccentedDirectoryTest : public ProgramFixture {
protected:
    // Replaces the fixture's directory name, so the program is already running in the accented
    // directory when a test begins.
    std::string FileDirectoryName() const override { return "M\xC3\xBAsica"; }  // "Música"

    QString Shown(const fs::path& path) const { return QString::fromUtf8(path.c_str()); }
};

TEST_F(AccentedDirectoryTest, TheCaptionShowsTheFileDirectoryAsItIsNamed)
{
    const QString caption = program.Window().windowTitle();
    EXPECT_EQ(caption, "Sorvanta - Current File Directory: " + Shown(fileDirectory));
    // Spells the letter out as a character, so the check does not rest on Shown, which the line
    // above uses for its expected value.
    EXPECT_TRUE(caption.endsWith(QStringLiteral("/M\u00FAsica"))) << caption.toStdString();
}

// "étude" becomes "éTUDE": only ASCII letters are upper-cased.
TEST_F(AccentedDirectoryTest, NewMakesAUtf8PieceDirectoryAndShowsItsTitle)
{
    QString boxTitle;
    {
        sorvanta::testing::ModalScript script;
        script.Then<QInputDialog>([&](QInputDialog& box) {
            boxTitle = box.windowTitle();
            box.setTextValue(QStringLiteral("\u00E9tude"));
            box.accept();
        });
        program.Window().MenuAction("mnuFilNew")->trigger();
    }
    EXPECT_EQ(boxTitle, "Directory is " + Shown(fileDirectory));
    // The first letter keeps its two UTF-8 bytes C3 A9, and the rest is upper-cased.
    const std::string title = "\xC3\xA9TUDE";
    // Comparing the full listing also rules out a second directory under a differently encoded
    // name.
    ASSERT_EQ(sorvanta::testing::EntryNames(fileDirectory), std::vector<std::string>{title + ".PCR"});
    EXPECT_EQ(Child<QLabel>(program.Window(), "lblTitle").text(), QStringLiteral("\u00E9TUDE"));
    const fs::path headerFile = fileDirectory / (title + ".PCR") / (title + ".PCR");
    EXPECT_EQ(program.Window().MenuAction("mnuFileArray(1)")->text(), Shown(headerFile));

    {
        sorvanta::testing::ModalScript noDialogExpected;
        // The piece already has its name and place, so Save must not ask for either.
        program.Window().MenuAction("mnuFilSave")->trigger();
    }
    EXPECT_TRUE(fs::is_regular_file(headerFile));
}

// The description is file text: shown from Latin-1 and stored as Latin-1, while
// the title it starts from and the save prompt that names the piece are names.
TEST_F(AccentedDirectoryTest, TheDescriptionStaysLatin1BesideAUtf8Title)
{
    {
        sorvanta::testing::ModalScript script;
        script.Then<QInputDialog>([](QInputDialog& box) {
            box.setTextValue(QStringLiteral("\u00C9tude"));
            box.accept();
        });
        program.Window().MenuAction("mnuFilNew")->trigger();
    }
    QString shownDescription;
    {
        sorvanta::testing::ModalScript script;
        script.Then<QDialog>([&](QDialog& dialog) {
            QLineEdit& description = Child<QLineEdit>(dialog, "txtDescription");
            // Read before the typing below replaces it, as this is the text the program proposes.
            shownDescription = description.text();
            description.setFocus();
            description.selectAll();
            TypeText(description, QStringLiteral("Caf\u00E9 \u00A9"));
            QTest::mouseClick(&Child<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
        });
        program.Window().MenuAction("mnuMisParameters")->trigger();
    }
    EXPECT_EQ(shownDescription, QStringLiteral("Settings for \u00C9TUDE"));
    // Each accented character is a single byte here, E9 and A9; in UTF-8 they would be C3 A9 and
    // C2 A9.
    EXPECT_EQ(program.CurrentSession().piece.header.description, "Caf\xE9 \xA9");
    // The prompt below depends on this flag, because New asks about saving only for a changed
    // piece.
    ASSERT_TRUE(program.CurrentSession().changedFlag);

    QString prompt;
    {
        sorvanta::testing::ModalScript script;
        script.Then<QMessageBox>([&](QMessageBox& box) {
            prompt = box.text();
            // Cancel also stops New itself, so no name box follows and one step is enough.
            box.button(QMessageBox::Cancel)->click();
        });
        program.Window().MenuAction("mnuFilNew")->trigger();
    }
    EXPECT_EQ(prompt, QStringLiteral("Do you wish to save the changes to \u00C9TUDE?"));
}

}  // namespace
}  // namespace sorvanta::ui
