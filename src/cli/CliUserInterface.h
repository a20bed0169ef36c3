#pragma once

#include <iosfwd>

#include "ports/UserInterface.h"

namespace sorvanta::cli {

// The user interface of the command line: every message the core shows goes
// to stderr as "TITLE: TEXT" ("sorvanta-cli: TEXT" when the title is the
// program's own); questions take the answer that changes nothing
// (No, Cancel), and nothing is ever typed in.
class CliUserInterface : public UserInterface {
public:
    explicit CliUserInterface(std::ostream& errors);

    MessageResult ShowMessage(const std::string& text, const std::string& title, MessageIcon icon,
                              MessageButtons buttons) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> ChooseOpenFile(const std::string& filter,
                                              const std::string& initialDirectory) override;
    void Beep() override {}
    void SetBusy(bool) override {}
    void SetStatus(int, const std::string&) override {}
    void SetTrackColumnHeading(const std::string&) override {}
    void SetTrackColumnValue(int, const std::string&) override {}
    void SetCaption(const std::string&) override {}

private:
    std::ostream& errors_;
};

}  // namespace sorvanta::cli
