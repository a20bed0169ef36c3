#include "cli/CliUserInterface.h"

#include <ostream>

#include "ports/ProgramInfo.h"
#include "ports/DialogForm.h"

namespace sorvanta::cli {

CliUserInterface::CliUserInterface(std::ostream& errors) : errors_(errors) {}

MessageResult CliUserInterface::ShowMessage(const std::string& text, const std::string& title,
                                            MessageIcon, MessageButtons buttons)
{
    // A message titled with the program's name is the program's own; in a
    // terminal the program is called sorvanta-cli.
    errors_ << (title == ProgramTitle ? "sorvanta-cli" : title) << ": " << text << "\n";
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageResult::Ok;
    case MessageButtons::YesNo:
        return answerYes_ ? MessageResult::Yes : MessageResult::No;
    case MessageButtons::AbortRetryIgnore:
        return MessageResult::Abort;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
    case MessageButtons::RetryCancel:
        break;
    }
    return MessageResult::Cancel;
}

std::optional<std::string> CliUserInterface::InputBox(const std::string& prompt, const std::string& title,
                                                      const std::string&)
{
    if (inputsUsed_ < inputAnswers_.size()) {
        return inputAnswers_[inputsUsed_++];
    }
    if (!inputAnswers_.empty() || !unansweredBox_) {
        // Asked (again) with no answer left: the command stops here.
        errors_ << (title.empty() ? "sorvanta-cli" : title) << ": " << prompt << "\n";
    }
    unansweredBox_ = true;
    return std::nullopt;
}

DialogOutcome CliUserInterface::RunDialog(DialogForm& form)
{
    const auto preset = presets_.find(form.objectName);
    FormFill filled = FillForm(form, preset == presets_.end() ? std::vector<GivenOption>{} : preset->second);
    if (filled.Accepted()) {
        return DialogOutcome::Ok;
    }
    errors_ << form.title << ": " << filled.message << "\n";
    failedDialog_ = std::move(filled);
    // The answer that changes nothing: for a dialog with an Abort button
    // (whose Cancel still goes on with the command) that is Abort.
    return form.abortButton ? DialogOutcome::Aborted : DialogOutcome::Cancelled;
}

void CliUserInterface::PresetDialog(const std::string& formName, std::vector<GivenOption> answers)
{
    presets_[formName] = std::move(answers);
}

std::optional<std::string> CliUserInterface::ChooseOpenFile(const std::string&, const std::string&)
{
    return std::nullopt;
}

}  // namespace sorvanta::cli
