#include "cli/CliUserInterface.h"

#include <ostream>

#include "ports/ProgramInfo.h"
#include "ports/DialogForm.h"

namespace sorvanta::cli {

CliUserInterface::CliUserInterface(std::ostream& errors) : errors(errors) {}

MessageResult CliUserInterface::ShowMessage(const std::string& text, const std::string& title,
                                            MessageIcon, MessageButtons buttons)
{
    // A message titled with the program's name is the program's own; in a
    // terminal the program is called sorvanta-cli.
    errors << (title == ProgramTitle ? "sorvanta-cli" : title) << ": " << text << "\n";
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageResult::Ok;
    case MessageButtons::YesNo:
        return answerYes ? MessageResult::Yes : MessageResult::No;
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
    if (inputsUsed < inputAnswers.size()) {
        return inputAnswers[inputsUsed++];
    }
    if (!inputAnswers.empty() || !unansweredBox) {
        // Asked (again) with no answer left: the command stops here.
        errors << (title.empty() ? "sorvanta-cli" : title) << ": " << prompt << "\n";
    }
    unansweredBox = true;
    return std::nullopt;
}

DialogOutcome CliUserInterface::RunDialog(DialogForm& form)
{
    const auto preset = presets.find(form.objectName);
    FormFill filled = FillForm(form, preset == presets.end() ? std::vector<GivenOption>{} : preset->second);
    if (filled.Accepted()) {
        return DialogOutcome::Ok;
    }
    errors << form.title << ": " << filled.message << "\n";
    failedDialog = std::move(filled);
    // The answer that changes nothing: for a dialog with an Abort button
    // (whose Cancel still goes on with the command) that is Abort.
    return form.abortButton ? DialogOutcome::Aborted : DialogOutcome::Cancelled;
}

void CliUserInterface::PresetDialog(const std::string& formName, std::vector<GivenOption> answers)
{
    presets[formName] = std::move(answers);
}

std::optional<std::string> CliUserInterface::ChooseOpenFile(const std::string&, const std::string&)
{
    return std::nullopt;
}

}  // namespace sorvanta::cli
