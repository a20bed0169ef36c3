#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ports/DialogForm.h"
#include "ports/UserInterface.h"

namespace sorvanta::testing {

// Records every call it gets and answers from a script. Messages are answered
// from scriptedButtons (Ok when the script is empty), input boxes and file
// choices from their own queues (cancelled when empty).
class FakeUserInterface : public UserInterface {
public:
    // One step of a scripted dialog: a value typed or clicked into a field
    // (as DialogForm::Set takes it), a spin button, or a button pressed.
    struct DialogAction {
        enum class Kind { Set, Spin, Ok, Cancel, Abort };
        Kind kind;
        std::string field;
        std::string value;
        int step = 0;
    };
    static DialogAction Type(std::string field, std::string value)
    {
        return {DialogAction::Kind::Set, std::move(field), std::move(value)};
    }
    static DialogAction Tick(std::string field, bool ticked = true)
    {
        return Type(std::move(field), ticked ? CheckedValue : UncheckedValue);
    }
    static DialogAction SpinBox(std::string field, int step) { return {DialogAction::Kind::Spin, std::move(field), "", step}; }
    static DialogAction PressOk() { return {DialogAction::Kind::Ok, "", ""}; }
    static DialogAction PressCancel() { return {DialogAction::Kind::Cancel, "", ""}; }
    static DialogAction PressAbort() { return {DialogAction::Kind::Abort, "", ""}; }
    using DialogScript = std::vector<DialogAction>;

    // What a dialog showed and how it went.
    struct ShownDialog {
        std::string objectName;
        std::string title;
        std::map<std::string, std::string> shownValues;  // by field, as first shown
        std::map<std::string, std::string> shownLabels;
        std::map<std::string, bool> shownEnabled;
        std::vector<FieldRefusal> refusals;  // one per refused OK
        std::map<int, std::string> statusWhenShown;  // the status line behind the dialog
        DialogOutcome outcome = DialogOutcome::Cancelled;
    };

    struct Message {
        std::string text;
        std::string title;
        MessageIcon icon;
        MessageButtons buttons;
    };

    std::vector<Message> messages;
    std::deque<MessageResult> scriptedButtons;
    std::deque<std::optional<std::string>> scriptedInputs;
    std::vector<std::string> inputPrompts;
    std::vector<std::string> inputTitles;
    // The prompts of the input boxes that asked for a file name.
    std::vector<std::string> fileNamePrompts;
    std::deque<std::optional<std::string>> scriptedFiles;
    std::vector<std::string> fileFilters;
    std::vector<std::string> fileDirectories;
    // One script per dialog shown, in order; a dialog with no script left, or
    // whose script ends before a button, is cancelled.
    std::deque<DialogScript> scriptedDialogs;
    // The script of a dialog shown when none is left.
    DialogScript unscriptedDialog;
    std::vector<ShownDialog> dialogs;
    int beeps = 0;
    bool busy = false;
    std::map<int, std::string> status;
    // What pnlComment2 said each time a long command let the screen redraw.
    std::vector<std::string> redrawsShowing;
    std::string trackColumnHeading;
    std::map<int, std::string> trackColumn;
    std::map<int, bool> trackSuppressed;  // the column's mark of a suppressed track
    int trackColumnUpdates = 0;
    std::string caption;

    MessageResult ShowMessage(const std::string& text, const std::string& title, MessageIcon icon,
                              MessageButtons buttons) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> InputFileName(const std::string& prompt, const std::string& title,
                                             const std::string& defaultText) override
    {
        fileNamePrompts.push_back(prompt);
        return InputBox(prompt, title, defaultText);
    }
    std::optional<std::string> ChooseOpenFile(const std::string& filter,
                                              const std::string& initialDirectory) override;
    DialogOutcome RunDialog(DialogForm& form) override;
    void Beep() override { ++beeps; }
    void SetBusy(bool on) override { busy = on; }
    void LetScreenRedraw() override { redrawsShowing.push_back(status[2]); }
    void SetStatus(int panel, const std::string& text) override { status[panel] = text; }
    void SetTrackColumnHeading(const std::string& heading) override { trackColumnHeading = heading; }
    void SetTrackColumnValue(int track, const std::string& text) override
    {
        trackColumn[track] = text;
        ++trackColumnUpdates;
    }
    void MarkTrackSuppressed(int track, bool suppressed) override { trackSuppressed[track] = suppressed; }
    void SetCaption(const std::string& text) override { caption = text; }

    // The last message shown, or an empty one when none was.
    Message LastMessage() const;
    // The last dialog shown; a test failure when none was.
    const ShownDialog& LastDialog() const;
};

}  // namespace sorvanta::testing
