#pragma once

#include <optional>

#include "ports/DialogForm.h"

namespace sorvanta {

// The boxes that ask how many items Insert Items (F11) and Delete Items
// (F10) take: one box, asked until it holds a whole number that fits; an
// empty box, or Cancel, ends the command. Enter presses OK, as in any box
// that asks one question.
namespace ItemCountDialog {

inline constexpr const char* countBox = "txtCount";

// Insert: the track keeps room for its end marker, so the count is at most
// capacity - 1 - itemCount.
DialogForm InsertForm(int itemCount, int capacity);
// Delete: at most the items after the current one (itemCount - position).
DialogForm DeleteForm(int itemCount, int position);

// The accepted count; nothing when the box was left empty.
std::optional<int> Count(const DialogForm& form);

}  // namespace ItemCountDialog

}  // namespace sorvanta
