#pragma once

#include <functional>
#include <optional>
#include <string>

namespace sorvanta {

class UserInterface;

// An input box asked again until its answer is a number that `takes`
// accepts; Cancel, or an answer of nothing but blanks, ends the asking.
// Answers the number taken, rounded to a whole one (halves to even).
std::optional<long> AskNumber(UserInterface& ui, const std::string& prompt, const std::string& title,
                              const std::function<bool(double)>& takes);

}  // namespace sorvanta
