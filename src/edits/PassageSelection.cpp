/*
 * Turns a note-value letter into its divisor by table index, where index 0 means an unknown
 * letter.
 */
#include "edits/PassageSelection.h"

#include "model/NoteNames.h"

namespace sorvanta {

std::optional<double> BeatUnitsOf(char beatValueLetter)
{
    const int index = NoteValueLetterIndex(beatValueLetter);
    if (index == 0) {
        return std::nullopt;
    }
    return noteValueDivisor[static_cast<std::size_t>(index)];
}

}  // namespace sorvanta
