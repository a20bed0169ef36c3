#pragma once

#include <string>

#include "ports/UserInterface.h"

namespace sorvanta {

// A progress text in the first status panel for as long as the work it
// names runs: it goes when the work ends, however it ends.
class ProgressText {
public:
    ProgressText(UserInterface& ui, const std::string& text) : ui(ui) { ui.SetStatus(1, text); }
    ~ProgressText() { ui.SetStatus(1, ""); }
    ProgressText(const ProgressText&) = delete;
    ProgressText& operator=(const ProgressText&) = delete;

private:
    UserInterface& ui;
};

}  // namespace sorvanta
