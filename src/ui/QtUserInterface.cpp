/*
 * Carries out the core's requests for messages, questions, dialogs and status display with Qt
 * widgets that belong to the main window. Message boxes translate the core's icon and button
 * values to Qt's and the clicked button back again. Both text questions go through AskText and
 * differ only in how they convert the text. The wait pointer is an application-wide stack of
 * override cursors, so SetBusy, ShowMessage and the destructor have to pair each set with one
 * restore. LetScreenRedraw is for calling repeatedly from a long command, so that the window can
 * paint meanwhile.
 */
#include "ui/QtUserInterface.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>

#include "ui/FileChooser.h"
#include "ui/FileNameText.h"
#include "ui/FormWindow.h"
#include "ui/Latin1.h"
#include "ui/MainWindow.h"
#include "ui/TitleWidth.h"
#include "ui/TrackColumn.h"

namespace sorvanta::ui {
namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The buttons of one message box, with the one that Enter presses and the one that Escape or
// closing the box stands for.
struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton escapeButton;
};

ButtonSet ToQtButtons(MessageButtons buttons)
{
    using B = QMessageBox;
    switch (buttons) {
    case MessageButtons::Ok: return {B::Ok, B::Ok, B::Ok};
    case MessageButtons::OkCancel: return {B::Ok | B::Cancel, B::Ok, B::Cancel};
    case MessageButtons::YesNo: return {B::Yes | B::No, B::Yes, B::No};
    case MessageButtons::YesNoCancel: return {B::Yes | B::No | B::Cancel, B::Yes, B::Cancel};
    case MessageButtons::RetryCancel: return {B::Retry | B::Cancel, B::Retry, B::Cancel};
    case MessageButtons::AbortRetryIgnore:
        return {B::Abort | B::Retry | B::Ignore, B::Abort, B::Ignore};
    }
    // Reached only with a value outside the enumeration; the box then still has a button to close
    // it with.
    return {B::Ok, B::Ok, B::Ok};
}

// The first switch translates a button that was clicked. Any other value, such as NoButton when
// there was no clicked button, is answered from the set of buttons that was asked for, so the
// caller gets an answer its question allows.
MessageResult FromQtButton(int button, MessageButtons asked)
{
    switch (button) {
    case QMessageBox::Ok: return MessageResult::Ok;
    case QMessageBox::Cancel: return MessageResult::Cancel;
    case QMessageBox::Yes: return MessageResult::Yes;
    case QMessageBox::No: return MessageResult::No;
    case QMessageBox::Retry: return MessageResult::Retry;
    case QMessageBox::Abort: return MessageResult::Abort;
    case QMessageBox::Ignore: return MessageResult::Ignore;
    default: break;
    }
    // Closed by the window manager: the same as the box's escape button.
    switch (asked) {
    case MessageButtons::Ok: return MessageResult::Ok;
    case MessageButtons::YesNo: return MessageResult::No;
    case MessageButtons::AbortRetryIgnore: return MessageResult::Ignore;
    // OkCancel, YesNoCancel and RetryCancel all offer Cancel, so they share this case.
    default: return MessageResult::Cancel;
    }
}

}  // namespace

// Takes the text as pairs of description and patterns. The example in the header gives "Midi Files
// (*.PCR);;All Files (*)": the first description already ends with its patterns, and the second
// has its "*.*" changed in both parts.
QString QtFileFilter(const std::string& filter)
{
    const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    QStringList qtFilters;
    // The loop needs a complete pair, so a last part without a partner is dropped, and an empty
    // filter gives an empty result.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        QString patterns = parts[i + 1];
        if (patterns == QLatin1String("*.*")) {
            patterns = QStringLiteral("*");
            description.replace(QLatin1String("(*.*)"), QLatin1String("(*)"));
        }
        // QFileDialog separates patterns with spaces. "Songs (*.A;*.B)" with "*.A;*.B" no longer
        // ends with its converted patterns, so it becomes "Songs (*.A;*.B) (*.A *.B)".
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // QFileDialog takes the patterns from the last parentheses.
        if (!description.endsWith(QStringLiteral("(%1)").arg(patterns)))
            description += QStringLiteral(" (%1)").arg(patterns);
        qtFilters << description;
    }
    return qtFilters.join(QLatin1String(";;"));
}

QtUserInterface::QtUserInterface(MainWindow& window, std::function<bool()> scaleWindows)
    : window(window), scaleWindows(std::move(scaleWindows))
{
}

QtUserInterface::~QtUserInterface()
{
    // The override cursor belongs to the application and would otherwise outlast this object.
    if (busy)
        QApplication::restoreOverrideCursor();
}

MessageResult QtUserInterface::ShowMessage(const std::string& text, const std::string& title,
                                           MessageIcon icon, MessageButtons buttons)
{
    const ButtonSet set = ToQtButtons(buttons);
    QMessageBox box(ToQtIcon(icon), MessageToQString(title), MessageToQString(text), set.buttons,
                    &window);
    box.setObjectName(QStringLiteral("messageBox"));
    // Keeps Qt from guessing that a text with angle brackets is rich text, so a name such as "<b>"
    // is shown as it is written.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(set.defaultButton);
    box.setEscapeButton(set.escapeButton);
    WidenToTitle(box);
    // A message asks for the user's attention; the pointer must not say "wait".
    const bool wasBusy = busy;
    if (wasBusy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    // The arrow lies on top of the wait cursor, and restoring it brings the wait cursor back. The
    // state is remembered in wasBusy because exec runs an event loop, and the restore must match
    // the set even if busy changed meanwhile.
    box.exec();
    if (wasBusy)
        QApplication::restoreOverrideCursor();
    return FromQtButton(box.standardButton(box.clickedButton()), buttons);
}

std::optional<QString> QtUserInterface::AskText(const std::string& prompt, const std::string& title,
                                                const QString& defaultText)
{
    QInputDialog dialog(&window);
    dialog.setObjectName(QStringLiteral("inputBox"));
    // The title may name the file directory.
    dialog.setWindowTitle(MessageToQString(title));
    dialog.setLabelText(MessageToQString(prompt));
    dialog.setTextValue(defaultText);
    // The box's layout sets its size from its controls: the text box is
    // made as wide as the title needs.
    if (auto* box = dialog.findChild<QLineEdit*>()) {
        // The text box is narrower than the dialog by the layout's side margins: a title width of
        // 400 with margins of 11 on each side asks for a box of 378.
        const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
        box->setMinimumWidth(TitleWidth(dialog) - margins.left() - margins.right());
    }
    // Cancelling and accepting an empty text give the same result, so callers cannot tell them
    // apart.
    if (dialog.exec() != QDialog::Accepted || dialog.textValue().isEmpty())
        return std::nullopt;
    return dialog.textValue();
}

std::optional<std::string> QtUserInterface::InputBox(const std::string& prompt,
                                                     const std::string& title,
                                                     const std::string& defaultText)
{
    // The answer is returned as Latin-1 bytes, unlike InputFileName, which converts both ways as
    // file names.
    const auto answer = AskText(prompt, title, ToQString(defaultText));
    return answer ? std::optional(ToLatin1(*answer)) : std::nullopt;
}

std::optional<std::string> QtUserInterface::InputFileName(const std::string& prompt,
                                                          const std::string& title,
                                                          const std::string& defaultText)
{
    const auto answer = AskText(prompt, title, FileNameToQString(defaultText));
    return answer ? std::optional(ToFileName(*answer)) : std::nullopt;
}

std::optional<std::string> QtUserInterface::ChooseOpenFile(const std::string& filter,
                                                           const std::string& initialDirectory)
{
    // Paths are handed over as the file system spells them, not as text.
    QFileDialog dialog(&window, QStringLiteral("Open Sorvanta Piece"), FileNameToQString(initialDirectory));
    dialog.setObjectName(QStringLiteral("openDialog"));
    dialog.setOptions(FileChooserOptions());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // QtFileFilter returns one joined string, and setNameFilters wants a list, so it is split
    // again at the same separator.
    dialog.setNameFilters(QtFileFilter(filter).split(QLatin1String(";;")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ToFileName(dialog.selectedFiles().constFirst());
}

DialogOutcome QtUserInterface::RunDialog(DialogForm& form)
{
    // The setting is asked for anew at each showing, so a change applies to the next dialog.
    // Without a callback the dialog is not scaled.
    FormWindow dialog(form, &window, scaleWindows && scaleWindows());
    const DialogOutcome outcome = dialog.Run();
    // The window the dialog came from takes the keys again.
    window.activateWindow();
    return outcome;
}

void QtUserInterface::Beep()
{
    QApplication::beep();
}

void QtUserInterface::SetBusy(bool on)
{
    // Busy is a flag and not a count: a repeated true does not push a second cursor, and a single
    // false ends the busy state however many times true was set.
    if (on == busy)
        return;
    busy = on;
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
        window.Tracks().Flush();
    }
}

void QtUserInterface::LetScreenRedraw()
{
    // A turn of the event loop every few steps is enough for the eye and
    // keeps the command's own pace.
    constexpr qint64 redrawEveryMs = 40;
    // The timer is invalid before the first call, so that call goes through at once. With calls at
    // 0, 15, 30 and 45 ms and quick painting, only those at 0 and 45 run the event loop.
    if (sinceRedraw.isValid() && sinceRedraw.elapsed() < redrawEveryMs)
        return;
    // Paint and timer events only: keys and clicks wait for the command to
    // end, so nothing the user does can start a second command inside it.
    window.SetCommandAtWork(true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    window.SetCommandAtWork(false);
    // Started after the events are handled, so the 40 ms count from the end of the painting, and
    // slow painting cannot take up all of the command's time.
    sinceRedraw.start();
}

void QtUserInterface::SetStatus(int panel, const std::string& text)
{
    // "Saving File TITLE..." names the piece.
    window.SetStatusText(panel, MessageToQString(text));
}

void QtUserInterface::SetTrackColumnHeading(const std::string& heading)
{
    window.Tracks().SetHeading(ToQString(heading));
}

void QtUserInterface::SetTrackColumnValue(int track, const std::string& text)
{
    window.Tracks().SetValue(track, text);
}

void QtUserInterface::MarkTrackSuppressed(int track, bool suppressed)
{
    window.Tracks().SetSuppressed(track, suppressed);
}

void QtUserInterface::SetCaption(const std::string& caption)
{
    // The caption names the file directory.
    window.setWindowTitle(FileNameToQString(caption));
}

}  // namespace sorvanta::ui
