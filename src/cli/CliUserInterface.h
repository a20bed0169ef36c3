#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/FormOptions.h"

#include "ports/UserInterface.h"

namespace sorvanta::cli {

// The user interface of the command line: every message the core shows goes
// to stderr as "TITLE: TEXT" ("sorvanta-cli: TEXT" when the title is the
// program's own); questions take the answer that changes nothing
// (No, Cancel), and nothing is ever typed in. A dialog takes the answers
// preset for it, or OK with its defaults.
class CliUserInterface : public UserInterface {
public:
    explicit CliUserInterface(std::ostream& errors);

    MessageResult ShowMessage(const std::string& text, const std::string& title, MessageIcon icon,
                              MessageButtons buttons) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> ChooseOpenFile(const std::string& filter,
                                              const std::string& initialDirectory) override;
    DialogOutcome RunDialog(DialogForm& form) override;
    void Beep() override {}

    // The options to fill the dialog named formName (its objectName) with
    // whenever it is shown.
    void PresetDialog(const std::string& formName, std::vector<GivenOption> answers);
    // The last dialog that could not be closed with OK: the usage error or
    // the refusal, already printed on stderr.
    const std::optional<FormFill>& FailedDialog() const { return failedDialog; }

    // --yes: a Yes/No question is answered Yes.
    void AnswerYes(bool yes) { answerYes = yes; }
    // Answers for the input boxes shown, in turn (--grow N); a box shown
    // when none is left is cancelled and remembered.
    void AnswerInputBoxes(std::vector<std::string> answers) { inputAnswers = std::move(answers); }
    bool UnansweredBox() const { return unansweredBox; }

    void SetBusy(bool) override {}
    // The status line, for the commands that print what it said.
    void SetStatus(int panel, const std::string& text) override { status[panel] = text; }
    std::string Status(int panel) const
    {
        const auto found = status.find(panel);
        return found == status.end() ? std::string() : found->second;
    }
    void SetTrackColumnHeading(const std::string&) override {}
    void SetTrackColumnValue(int, const std::string&) override {}
    void MarkTrackSuppressed(int, bool) override {}
    void SetCaption(const std::string&) override {}

private:
    std::ostream& errors;
    std::map<std::string, std::vector<GivenOption>> presets;
    std::optional<FormFill> failedDialog;
    bool answerYes = false;
    std::vector<std::string> inputAnswers;
    std::size_t inputsUsed = 0;
    bool unansweredBox = false;
    std::map<int, std::string> status;
};

}  // namespace sorvanta::cli
