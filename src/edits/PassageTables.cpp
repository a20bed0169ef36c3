/*
 * Zeroes both tables, so no track has a range; row 0 remains even without tracks.
 */
#include "edits/PassageTables.h"

namespace sorvanta {

void PassageTables::Clear(int trackCount)
{
    const auto rows = static_cast<std::size_t>(trackCount < 0 ? 1 : trackCount + 1);
    start.assign(rows, Row{});
    end.assign(rows, Row{});
}

}  // namespace sorvanta
