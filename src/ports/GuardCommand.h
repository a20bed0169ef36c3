#pragma once

#include <cerrno>
#include <exception>
#include <new>
#include <stdexcept>
#include <system_error>

#include "ports/ShowError.h"

namespace sorvanta {

class UserInterface;

// The error number that best names an exception that carries none.
inline int ErrorNumberOf(const std::exception& error)
{
    if (dynamic_cast<const std::out_of_range*>(&error) != nullptr ||
        dynamic_cast<const std::range_error*>(&error) != nullptr ||
        dynamic_cast<const std::overflow_error*>(&error) != nullptr ||
        dynamic_cast<const std::underflow_error*>(&error) != nullptr) {
        return ERANGE;
    }
    return EINVAL;
}

// Runs one command; a failure nobody expected (a system error thrown by the
// file layer, memory running out, a refused argument deep inside) ends the
// command with the run-time error message instead of ending the program.
template <typename Command>
void GuardCommand(UserInterface& ui, Command&& command)
{
    try {
        command();
    } catch (const std::system_error& error) {
        ShowError(ui, error.code().value());
    } catch (const std::bad_alloc&) {
        ShowError(ui, ENOMEM);
    } catch (const std::exception& error) {
        ShowError(ui, ErrorNumberOf(error), error.what());
    }
}

}  // namespace sorvanta
