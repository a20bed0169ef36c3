#pragma once

#include <iostream>
#include <map>
#include <utility>
#include <vector>
#include <optional>
#include <string>

#include "ports/DialogForm.h"
#include "ports/UserInterface.h"

namespace sorvanta::bench {

// A screen that draws nothing: the benchmarks time the work, not the drawing.
// Messages still reach stderr, so a run that went wrong says why.
class BenchUserInterface : public UserInterface {
public:
    int messages = 0;
    long columnUpdates = 0;
    std::optional<std::string> fileToOpen;

    MessageResult ShowMessage(const std::string& text, const std::string& title, MessageIcon,
                              MessageButtons) override
    {
        std::cerr << title << ": " << text << "\n";
        ++messages;
        return MessageResult::Ok;
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&) override { return fileToOpen; }
    // Dialogs take the answers set for them (field, value), then OK.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> dialogAnswers;

    DialogOutcome RunDialog(DialogForm& form) override
    {
        form.Reset();
        for (const auto& [field, value] : dialogAnswers[form.objectName]) {
            form.Set(field, value);
        }
        return form.Ok() ? DialogOutcome::Cancelled : DialogOutcome::Ok;
    }
    void Beep() override {}
    void SetBusy(bool) override {}
    void SetStatus(int, const std::string&) override {}
    void SetTrackColumnHeading(const std::string&) override {}
    void SetTrackColumnValue(int, const std::string&) override { ++columnUpdates; }
    void MarkTrackSuppressed(int, bool) override {}
    void SetCaption(const std::string&) override {}
};

}  // namespace sorvanta::bench
