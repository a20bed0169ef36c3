#include "edits/PassageWalk.h"

#include "edits/PassageTables.h"

namespace sorvanta {

std::vector<PassageRange> WalkPassage(const PassageTables& tables, int occurrence)
{
    std::vector<PassageRange> ranges;
    for (int t = 1; t <= tables.TrackCount(); ++t) {
        // A beat window that starts after its bar range ended leaves nothing.
        if (tables.HasRange(t, occurrence) && tables.Start(t, occurrence) <= tables.End(t, occurrence)) {
            ranges.push_back({t, tables.Start(t, occurrence), tables.End(t, occurrence)});
        }
    }
    return ranges;
}

}  // namespace sorvanta
