/*
 * Stands in for the screen in tests: requests are recorded in public containers, then answered
 * from queues the test filled beforehand. Messages, input boxes and file choices each take the
 * front entry of their own queue and remove it, so answers are used up in the order queued.
 * Dialogs work differently: a list of actions is played against the DialogForm itself, so the
 * form's own rules decide whether OK is accepted. Fill the queues before running the code under
 * test, and read the records afterwards.
 */
#include "support/FakeUserInterface.h"

#include <stdexcept>

namespace sorvanta::testing {

MessageResult FakeUserInterface::ShowMessage(const std::string& text, const std::string& title,
                                             MessageIcon icon, MessageButtons buttons)
{
    messages.push_back({text, title, icon, buttons});
    if (scriptedButtons.empty()) {
        return MessageResult::Ok;
    }
    MessageResult answer = scriptedButtons.front();
    scriptedButtons.pop_front();
    return answer;
}

std::optional<std::string> FakeUserInterface::InputBox(const std::string& prompt,
                                                       const std::string& title, const std::string&)
{
    inputPrompts.push_back(prompt);
    inputTitles.push_back(title);
    if (scriptedInputs.empty()) {
        return std::nullopt;
    }
    // An entry may itself be nullopt, which lets a test cancel one box and still answer the next.
    auto answer = scriptedInputs.front();
    scriptedInputs.pop_front();
    return answer;
}

std::optional<std::string> FakeUserInterface::ChooseOpenFile(const std::string& filter,
                                                             const std::string& initialDirectory)
{
    fileFilters.push_back(filter);
    fileDirectories.push_back(initialDirectory);
    if (scriptedFiles.empty()) {
        return std::nullopt;
    }
    auto answer = scriptedFiles.front();
    scriptedFiles.pop_front();
    return answer;
}

FakeUserInterface::Message FakeUserInterface::LastMessage() const
{
    if (messages.empty()) {
        return {"", "", MessageIcon::None, MessageButtons::Ok};
    }
    return messages.back();
}

DialogOutcome FakeUserInterface::RunDialog(DialogForm& form)
{
    // Reset comes before the snapshot below, so the recorded values, labels and enabled states are
    // those the form has after it.
    form.Reset();
    // The record is added before the script runs, so a script that throws still leaves its dialog
    // listed, with the default outcome Cancelled. The reference holds only while nothing more is
    // appended to dialogs, because a growing vector moves its elements.
    ShownDialog& shown = dialogs.emplace_back();
    shown.objectName = form.objectName;
    shown.title = form.title;
    shown.statusWhenShown = status;
    for (const DialogField& field : form.fields) {
        shown.shownValues[field.objectName] = field.value;
        shown.shownLabels[field.objectName] = field.label;
        shown.shownEnabled[field.objectName] = field.enabled;
    }
    // The fallback script is copied, so it serves again for each dialog that finds the queue
    // empty; a queued script is moved out and used once.
    DialogScript script = unscriptedDialog;
    if (!scriptedDialogs.empty()) {
        script = std::move(scriptedDialogs.front());
        scriptedDialogs.pop_front();
    }
    for (const DialogAction& action : script) {
        switch (action.kind) {
        case DialogAction::Kind::Set:
        case DialogAction::Kind::Spin:
            // The user cannot type into a box the dialog has disabled.
            if (!form.Field(action.field).enabled) {
                throw std::logic_error("script types into disabled field " + action.field);
            }
            if (action.kind == DialogAction::Kind::Set) {
                form.Set(action.field, action.value);
            } else {
                form.Spin(action.field, action.step);
            }
            break;
        case DialogAction::Kind::Ok:
            // A refused OK does not end the dialog: the break leaves only the switch, and the next
            // action runs. With the actions Ok, Set, Ok, a form that refuses the first and accepts
            // the second yields one refusal and the outcome Ok.
            if (auto refusal = form.Ok()) {
                if (refusal->beep) {
                    ++beeps;
                }
                shown.refusals.push_back(std::move(*refusal));
                break;
            }
            return shown.outcome = DialogOutcome::Ok;
        case DialogAction::Kind::Cancel:
            return shown.outcome = DialogOutcome::Cancelled;
        case DialogAction::Kind::Abort:
            return shown.outcome = DialogOutcome::Aborted;
        }
    }
    return shown.outcome = DialogOutcome::Cancelled;
}

const FakeUserInterface::ShownDialog& FakeUserInterface::LastDialog() const
{
    if (dialogs.empty()) {
        throw std::logic_error("no dialog was shown");
    }
    return dialogs.back();
}

}  // namespace sorvanta::testing
