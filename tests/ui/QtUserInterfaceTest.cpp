/*
 * Checks QtUserInterface against a real MainWindow: message boxes, input boxes, the open dialog,
 * filter conversion, and the status, caption and track column it writes to the window. Modal calls
 * block until the dialog closes, so a test first registers a handler with WhenModalShows and then
 * makes the call. The handler reads the dialog, answers it, and leaves what it saw in captured
 * locals for the checks that follow. Message and input text crosses the interface as single bytes
 * and is compared with its Unicode form, while paths keep the bytes of the file system.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <filesystem>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "support/ScratchDirectory.h"
#include "ui/MainWindow.h"
#include "ui/QtUserInterface.h"
#include "ui/TrackColumn.h"

namespace sorvanta::ui {
namespace {

using sorvanta::testing::WhenModalShows;

// One row holds a request in the program's own terms, what the Qt box must then show, the button
// to press and the answer that must come back.
struct MessageCase {
    const char* name;
    MessageIcon icon;
    MessageButtons buttons;
    QMessageBox::Icon qtIcon;
    QMessageBox::StandardButtons qtButtons;
    // Must be one of qtButtons, since QMessageBox::button() returns null for a button the box does
    // not have.
    QMessageBox::StandardButton press;
    MessageResult expected;
};

// The rows cover five icons and three button sets, and the pressed button varies so that Ok,
// Cancel, No and Yes each come back at least once.
const MessageCase messageCases[] = {
    {"exclamation ok", MessageIcon::Exclamation, MessageButtons::Ok, QMessageBox::Warning,
     QMessageBox::Ok, QMessageBox::Ok, MessageResult::Ok},
    {"stop yes no cancel", MessageIcon::Stop, MessageButtons::YesNoCancel, QMessageBox::Critical,
     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel,
     MessageResult::Cancel},
    {"stop yes no", MessageIcon::Stop, MessageButtons::YesNo, QMessageBox::Critical,
     QMessageBox::Yes | QMessageBox::No, QMessageBox::No, MessageResult::No},
    {"question yes no", MessageIcon::Question, MessageButtons::YesNo, QMessageBox::Question,
     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, MessageResult::Yes},
    {"information", MessageIcon::Information, MessageButtons::Ok, QMessageBox::Information,
     QMessageBox::Ok, QMessageBox::Ok, MessageResult::Ok},
    {"no icon", MessageIcon::None, MessageButtons::Ok, QMessageBox::NoIcon, QMessageBox::Ok,
     QMessageBox::Ok, MessageResult::Ok},
};

TEST(QtUserInterfaceMessages, IconsButtonsAndAnswers)
{
    MainWindow window;
    QtUserInterface ui(window);
    for (const MessageCase& row : messageCases) {
        SCOPED_TRACE(row.name);
        QMessageBox::Icon shownIcon{};
        QMessageBox::StandardButtons shownButtons{};
        QString shownTitle, shownText;
        // Registered before ShowMessage because that call does not return until the box is
        // answered. The values are copied out here, while the box surely still exists.
        WhenModalShows<QMessageBox>([&](QMessageBox& box) {
            shownIcon = box.icon();
            shownButtons = box.standardButtons();
            shownTitle = box.windowTitle();
            shownText = box.text();
            box.button(row.press)->click();
        });
        // The lone byte A9 is not valid UTF-8, so the check on shownText passes only if the text
        // is converted from a single-byte character set. The hex escape ends at the question mark;
        // a following digit or a letter from a to f would be taken into it.
        const MessageResult result =
            ui.ShowMessage("Do you wish to save the changes \xA9?", "Save File", row.icon, row.buttons);
        EXPECT_EQ(result, row.expected);
        EXPECT_EQ(shownIcon, row.qtIcon);
        EXPECT_EQ(shownButtons, row.qtButtons);
        EXPECT_EQ(shownTitle, "Save File");
        EXPECT_EQ(shownText, QString::fromUtf8("Do you wish to save the changes \u00A9?"));
    }
}

TEST(QtUserInterfaceMessages, EscapeAnswersTheSafeButton)
{
    MainWindow window;
    QtUserInterface ui(window);
    // reject() closes the box without a click on any of its buttons, yet ShowMessage must still
    // come back with Cancel.
    WhenModalShows<QMessageBox>([](QMessageBox& box) { box.reject(); });
    EXPECT_EQ(ui.ShowMessage("Do you wish to save the changes ?", "Save File", MessageIcon::Stop,
                             MessageButtons::YesNoCancel),
              MessageResult::Cancel);
}

TEST(QtUserInterfaceInput, AnswersCancelAndEmptyText)
{
    MainWindow window;
    QtUserInterface ui(window);

    QString prompt;
    WhenModalShows<QInputDialog>([&](QInputDialog& dialog) {
        prompt = dialog.labelText();
        // The accented letter goes in as U+00E9 and must come back as the single byte E9, not as
        // its two UTF-8 bytes C3 A9.
        dialog.setTextValue(QString::fromUtf8("nocturne \u00E9"));
        dialog.accept();
    });
    EXPECT_EQ(ui.InputBox("Enter name of new file (no Extension)", "Directory is /music", ""),
              std::optional<std::string>("nocturne \xE9"));
    EXPECT_EQ(prompt, "Enter name of new file (no Extension)");

    // The box starts with "x" and is emptied before it is accepted. Accepting empty text gives
    // nullopt, the same as cancelling, so a caller cannot tell the two apart.
    WhenModalShows<QInputDialog>([](QInputDialog& dialog) {
        dialog.setTextValue("");
        dialog.accept();
    });
    EXPECT_EQ(ui.InputBox("Prompt", "Title", "x"), std::nullopt);

    // Cancelling must not hand back the default text "kept".
    WhenModalShows<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(ui.InputBox("Prompt", "Title", "kept"), std::nullopt);
}

// What a title bar needs: the title in the bold face window managers use,
// and room for the icon and the three buttons.
int TitleBarNeeds(const QWidget& dialog)
{
    QFont bold = dialog.font();
    bold.setBold(true);
    // A title that measures 300 pixels in bold asks for a dialog at least 400 pixels wide.
    return QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + 100;
}

TEST(QtUserInterfaceTitles, AMessageOrInputBoxIsWideEnoughForItsTitle)
{
    MainWindow window;
    QtUserInterface ui(window);
    int width = 0, needed = 0;
    // Takes a QDialog so that one handler serves both kinds of box. The width has to be read while
    // the dialog is up, and reject() then lets the blocked call return. Both results are
    // overwritten on each use, so they are checked before the next box is shown.
    const auto measure = [&](QDialog& dialog) {
        width = dialog.width();
        needed = TitleBarNeeds(dialog);
        dialog.reject();
    };
    WhenModalShows<QMessageBox>(measure);
    ui.ShowMessage("File WALTZ.PCR already exists", "Convert Tidewell Player files to Sorvanta",
                   MessageIcon::Exclamation, MessageButtons::Ok);
    EXPECT_GE(width, needed) << "message box";

    // Here the title is much longer than the prompt, so the title has to set the width.
    WhenModalShows<QInputDialog>(measure);
    (void)ui.InputBox("Enter name of new file (no Extension)",
                      "Directory is /home/pianist/Music/Sorvanta/Bach/Well-Tempered Clavier", "");
    EXPECT_GE(width, needed) << "input box";
}

TEST(QtUserInterfaceOpenDialog, ReturnsThePathAsTheFileSystemSpellsIt)
{
    namespace fs = std::filesystem;
    sorvanta::testing::ScratchDirectory scratch;
    const fs::path directory = scratch.Path() / "jos\xC3\xA9";  // "josé" in UTF-8
    const fs::path trackFile = directory / "NOCTURNE.PCR" / "NOCTUR02";
    fs::create_directories(trackFile.parent_path());
    sorvanta::testing::WriteBytes(trackFile, "");

    MainWindow window;
    QtUserInterface ui(window);
    QString shownDirectory;
    WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
        shownDirectory = dialog.directory().absolutePath();
        // NOCTUR02 has no .PCR ending and would not match the first filter. The name is spelled as
        // Qt has it after conversion, with (*) in place of (*.*).
        dialog.selectNameFilter("All Files (*)");
        dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(trackFile.string())));
        // accept() is protected in QFileDialog but public in QDialog. The cast makes the call
        // compile, and being virtual it still runs the file dialog's own version.
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(ui.ChooseOpenFile("Midi Files (*.PCR)|*.PCR|All Files (*.*)|*.*", directory.string()),
              std::optional<std::string>(trackFile.string()));
    EXPECT_EQ(shownDirectory, QString::fromUtf8(directory.string().c_str()));

    WhenModalShows<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(ui.ChooseOpenFile("Midi Files (*.PCR)|*.PCR", directory.string()), std::nullopt);
}

// Offscreen there is no desktop chooser, so Qt's appears either way and
// shows which one was asked for.
TEST(QtUserInterfaceOpenDialog, TheDesktopsChooserUnlessTheSettingAsksForQts)
{
    sorvanta::testing::ScratchDirectory scratch;
    MainWindow window;
    QtUserInterface ui(window);
    // An empty profile and the value "desktop" both mean the desktop's chooser; "Qt" asks for Qt's
    // in either letter case.
    for (const auto& [settings, qtChooser] : {std::pair{"", false}, std::pair{"[sorvanta]\nFileDialog=Qt\n", true},
                                             std::pair{"[sorvanta]\nFileDialog=qt\n", true},
                                             std::pair{"[sorvanta]\nFileDialog=desktop\n", false}}) {
        SCOPED_TRACE(settings);
        // The profile is rewritten on each pass while the same ui object stays in use, so the
        // setting must be read again for each call.
        sorvanta::testing::WriteBytes(scratch.ProfileFile(), settings);
        // Starts as the opposite of the expected value, so the check fails if the handler never
        // runs.
        bool asked = !qtChooser;
        WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
            asked = dialog.testOption(QFileDialog::DontUseNativeDialog);
            dialog.reject();
        });
        EXPECT_EQ(ui.ChooseOpenFile("Midi Files (*.PCR)|*.PCR", scratch.Path().string()), std::nullopt);
        EXPECT_EQ(asked, qtChooser);
    }
}

TEST(QtUserInterfaceFilters, WindowsFiltersBecomeQtFilters)
{
    struct Case {
        const char* given;
        const char* expected;
    };
    // Windows filters alternate label and patterns, split by bars. "Pieces|*.PCR;*.PLY" becomes
    // "Pieces (*.PCR *.PLY)": semicolons turn into spaces and the patterns go in parentheses,
    // replacing the ones a label already has. The pattern *.* becomes *, since Qt would otherwise
    // ask for a dot in the name. An empty filter stays empty.
    const Case cases[] = {
        {"Midi Files (*.PCR)|*.PCR|All Files (*.*)|*.*", "Midi Files (*.PCR);;All Files (*)"},
        {"Programs (*.exe)|*.exe|All Files (*.*)|*.*", "Programs (*.exe);;All Files (*)"},
        {"Pieces|*.PCR;*.PLY", "Pieces (*.PCR *.PLY)"},
        {"", ""},
    };
    for (const Case& row : cases)
        EXPECT_EQ(QtFileFilter(row.given), row.expected) << row.given;
}

TEST(QtUserInterfaceWindow, StatusColumnAndCaptionReachTheWindow)
{
    MainWindow window;
    window.show();
    QtUserInterface ui(window);
    ui.SetStatus(1, "Recalculating...");
    ui.SetStatus(2, "Select a Menu Item");
    ui.SetCaption("Sorvanta - Current File Directory: /music");
    ui.SetTrackColumnHeading("Durations");
    ui.SetBusy(true);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Tracks count from 1 and the labels from 0, so track 16 is shown in lblTrkDat(15).
    ui.SetTrackColumnValue(16, "1915");
    ui.SetBusy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    EXPECT_EQ(window.findChild<QLabel*>("pnlComment1")->text(), "Recalculating...");
    EXPECT_EQ(window.findChild<QLabel*>("pnlComment2")->text(), "Select a Menu Item");
    EXPECT_EQ(window.windowTitle(), "Sorvanta - Current File Directory: /music");
    EXPECT_EQ(window.findChild<QLabel*>("Label3")->text(), "Durations");
    // Ending the busy state draws what is pending, without waiting for the event loop.
    EXPECT_EQ(window.findChild<QLabel*>("lblTrkDat(15)")->text(), "1915");
}

// Qt keeps override cursors on a stack, and each one set needs its own restore. One SetBusy(false)
// must clear the cursor after two SetBusy(true) calls, so the second call must not leave another
// cursor behind.
TEST(QtUserInterfaceWindow, BusyIsNotNested)
{
    MainWindow window;
    QtUserInterface ui(window);
    ui.SetBusy(true);
    ui.SetBusy(true);
    ui.SetBusy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace sorvanta::ui
