#pragma once

#include <cerrno>
#include <new>
#include <system_error>

#include "ports/ShowError.h"

namespace sorvanta {

class UserInterface;

// Runs one command; a failure nobody expected (a system error thrown by the
// file layer, memory running out) ends the command with the run-time error
// message instead of ending the program.
template <typename Command>
void GuardCommand(UserInterface& ui, Command&& command)
{
    try {
        command();
    } catch (const std::system_error& error) {
        ShowError(ui, error.code().value());
    } catch (const std::bad_alloc&) {
        ShowError(ui, ENOMEM);
    }
}

}  // namespace sorvanta
