#pragma once

#include <optional>
#include <string>

#include "ports/DialogOutcome.h"

namespace sorvanta {

class DialogForm;

enum class MessageIcon { None, Exclamation, Stop, Information, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MessageResult { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// Everything the core asks of the screen. The Qt window implements it; tests
// use a scripted fake that records the calls and answers from a script.
class UserInterface {
public:
    virtual ~UserInterface() = default;

    virtual MessageResult ShowMessage(const std::string& text, const std::string& title,
                                      MessageIcon icon,
                                      MessageButtons buttons = MessageButtons::Ok) = 0;
    // Empty optional when cancelled; an empty answer also reads as cancelled.
    virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;
    // The same, for a name the file system stores (a piece title): the answer is
    // spelled as file names are, not as file text. Where both are the same bytes
    // (a terminal, a script) there is nothing to change.
    virtual std::optional<std::string> InputFileName(const std::string& prompt,
                                                     const std::string& title,
                                                     const std::string& defaultText)
    {
        return InputBox(prompt, title, defaultText);
    }
    virtual std::optional<std::string> ChooseOpenFile(const std::string& filter,
                                                      const std::string& initialDirectory) = 0;
    // Shows the form as a modal dialog: reset to its defaults, then edited
    // by the user until OK (accepted by every rule) or Cancel. The form's
    // fields hold what the dialog showed last.
    virtual DialogOutcome RunDialog(DialogForm& form) = 0;
    virtual void Beep() = 0;
    virtual void SetBusy(bool busy) = 0;
    // Called between the steps of a long command (a track compiled, a
    // track's records planned): the screen may redraw, showing the progress
    // text, before the command goes on. Input waits until the command ends.
    virtual void LetScreenRedraw() {}
    // Whether there is a screen to redraw while a long write blocks (the
    // window): without one (the command line) the write runs where it is.
    virtual bool HasScreen() const { return false; }
    // panel 1 is pnlComment1 (help/progress line), panel 2 pnlComment2 (instructions).
    virtual void SetStatus(int panel, const std::string& text) = 0;
    // The per-track column: "Items Entered" or "Durations" and one value per track.
    virtual void SetTrackColumnHeading(const std::string& heading) = 0;
    virtual void SetTrackColumnValue(int track, const std::string& text) = 0;
    // The column marks a suppressed track, whatever it shows.
    virtual void MarkTrackSuppressed(int track, bool suppressed) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
};

}  // namespace sorvanta
