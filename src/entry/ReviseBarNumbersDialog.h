#pragma once

#include <string>

#include "ports/DialogForm.h"

namespace sorvanta {

enum class ReviseMode { BarNumber, Offset };

// What an accepted Revise Bar Numbers dialog asks for on the current track.
// BarNumber: items first .. first + second - 1 get bar `value`;
// Offset: items first .. second get their bar plus `value`.
struct BarRevision {
    ReviseMode mode = ReviseMode::BarNumber;
    int first = 0;
    int second = 0;
    int value = 0;
};

// The Revise Bar Numbers dialog (F6 in the bar field), working on the
// current track of itemCount items.
namespace ReviseBarNumbersDialog {

inline constexpr const char* caption = "Revise Bar Numbers";
inline constexpr const char* mode = "fraMode";
inline constexpr const char* barNo = "optBarno";
inline constexpr const char* offset = "optOffset";
inline constexpr const char* fromItem = "txtFromItem";
inline constexpr const char* noItems = "txtNoItems";
inline constexpr const char* barNumber = "txtBarNumber";

inline constexpr const char* barNoCaption = "Bar No.";
inline constexpr const char* offsetCaption = "Offset";
inline constexpr const char* fromItemLabel = "From Item";
inline constexpr const char* noItemsLabel = "No. of Items";
inline constexpr const char* toItemLabel = "To Item";
inline constexpr const char* barNumberLabel = "Bar Number";
inline constexpr const char* offsetLabel = "Offset";

// Bar No. chosen and the boxes empty each time it is shown; choosing an
// option sets the labels of the two lower boxes.
DialogForm Form(int itemCount);

// The request of a form whose OK was accepted.
BarRevision Revision(const DialogForm& form);

}  // namespace ReviseBarNumbersDialog

}  // namespace sorvanta
