#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ports/UserInterface.h"

namespace sorvanta::testing {

// Records every call it gets and answers from a script. Messages are answered
// from scriptedButtons (Ok when the script is empty), input boxes and file
// choices from their own queues (cancelled when empty).
class FakeUserInterface : public UserInterface {
public:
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
    int beeps = 0;
    bool busy = false;
    std::map<int, std::string> status;
    std::string trackColumnHeading;
    std::map<int, std::string> trackColumn;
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
    void Beep() override { ++beeps; }
    void SetBusy(bool on) override { busy = on; }
    void SetStatus(int panel, const std::string& text) override { status[panel] = text; }
    void SetTrackColumnHeading(const std::string& heading) override { trackColumnHeading = heading; }
    void SetTrackColumnValue(int track, const std::string& text) override
    {
        trackColumn[track] = text;
        ++trackColumnUpdates;
    }
    void SetCaption(const std::string& text) override { caption = text; }

    // The last message shown, or an empty one when none was.
    Message LastMessage() const;
};

}  // namespace sorvanta::testing
