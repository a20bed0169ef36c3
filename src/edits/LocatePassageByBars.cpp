/*
 * Finds where a bar range starts and ends on each selected track by scanning the bar number of
 * every item. The bars of all selected tracks are read first, so a file problem is shown before
 * any search begins. LocateOccurrence then records one occurrence at a time in the tables, and the
 * end it stores is where the search for the next one starts. The first failure stops the whole
 * search.
 */
#include "edits/LocatePassageByBars.h"

#include <vector>

#include "edits/BarMessages.h"
#include "edits/PassageSelection.h"
#include "edits/PassageSource.h"
#include "edits/PassageTables.h"
#include "ports/UserInterface.h"
#include "storage/TrackFile.h"

namespace sorvanta {

namespace {

bool Selected(const std::string& trackSelection, int track)
{
    const auto index = static_cast<std::size_t>(track - 1);
    return index < trackSelection.size() && trackSelection[index] == '1';
}

// One occurrence on one track, searched after item `after`; false after the
// message when the range is not there.
bool LocateOccurrence(const std::vector<int>& bars, int track, int occurrence, int after,
                      const PassageSelection& selection, PassageTables& tables, UserInterface& ui)
{
    // Index 0 is not an item, so item i stands at index i and the count is one less than the size.
    const int count = static_cast<int>(bars.size()) - 1;
    int i = after;
    for (;;) {
        ++i;
        if (i > count) {
            ShowBarNotFound(ui, selection.rangeFrom, track);
            return false;
        }
        if (bars[static_cast<std::size_t>(i)] == selection.rangeFrom) {
            break;
        }
    }
    tables.SetStart(track, occurrence, i);
    int lastBar = selection.rangeFrom;
    // For a range of one bar the From bar is also the To bar, so it is met already.
    bool found = selection.rangeFrom == selection.rangeTo;
    for (;;) {
        ++i;
        const bool pastEnd = i > count;
        const int bar = pastEnd ? 0 : bars[static_cast<std::size_t>(i)];
        // For range 2 to 3 over bars 1 2 3 1 2 3, the start is item 2; bar 1 at item 4 is below 3
        // after the To bar was met, so the end is item 3. Passing the To bar without meeting it,
        // as in 2 3 5 for range 2 to 4, reports bar 4 as not found.
        if (pastEnd || bar > selection.rangeTo || (found && bar < lastBar)) {
            if (!found) {
                ShowBarNotFound(ui, selection.rangeTo, track);
                return false;
            }
            tables.SetEnd(track, occurrence, i - 1);
            return true;
        }
        if (bar < lastBar) {
            ShowBarInvalid(ui, bar, track);
            return false;
        }
        if (bar == selection.rangeTo) {
            found = true;
        }
        lastBar = bar;
    }
}

}  // namespace

LocateStatus LocatePassageByBars(PassageSource& source, const PassageSelection& selection,
                                 const std::string& trackSelection, PassageTables& tables, UserInterface& ui)
{
    const int trackCount = static_cast<int>(trackSelection.size());
    tables.Clear(trackCount);
    std::vector<std::vector<int>> bars(static_cast<std::size_t>(trackCount) + 1);
    for (int t = 1; t <= trackCount; ++t) {
        if (!Selected(trackSelection, t)) {
            continue;
        }
        ui.LetScreenRedraw();
        if (const TrackFileResult read = source.Bars(t, bars[static_cast<std::size_t>(t)]); !read.Ok()) {
            ShowTrackFileProblem(ui, read);
            return LocateStatus::No;
        }
    }
    for (int r = 1; r <= selection.repeatNumber && r <= maxRepeatNumber; ++r) {
        for (int t = 1; t <= trackCount; ++t) {
            const std::vector<int>& trackBars = bars[static_cast<std::size_t>(t)];
            if (!Selected(trackSelection, t) || trackBars.size() <= 1) {
                continue;  // no items: passed over without a message
            }
            // The first occurrence is searched from item 1, later ones from the item after the
            // previous end.
            const int after = r == 1 ? 0 : tables.End(t, r - 1);
            if (!LocateOccurrence(trackBars, t, r, after, selection, tables, ui)) {
                return LocateStatus::No;
            }
        }
    }
    return LocateStatus::Okay;
}

}  // namespace sorvanta
