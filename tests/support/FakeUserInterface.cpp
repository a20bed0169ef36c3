#include "support/FakeUserInterface.h"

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

}  // namespace sorvanta::testing
