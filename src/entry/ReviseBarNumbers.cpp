/*
 * Works out the new bar of every item in the run first, then replaces the track records as one
 * edit, and touches the compiled items last. A failed read, a bar out of range or a refused commit
 * returns early, leaving the compiled bars as they were.
 */
#include "entry/ReviseBarNumbers.h"

#include <string>
#include <vector>

#include "edits/BarMessages.h"
#include "edits/EditTransaction.h"
#include "entry/EntryMessages.h"
#include "model/LeadingNumber.h"
#include "model/Piece.h"
#include "ports/UserInterface.h"
#include "storage/TrackFile.h"

namespace sorvanta {

namespace {

// The bar field holds four characters.
constexpr int lowestBar = -999;
constexpr int highestBar = 9999;

}  // namespace

ReviseResult ReviseBarNumbers(EditTransaction& edit, const TrackFile& file, Piece& piece, int track,
                              const BarRevision& revision, UserInterface& ui)
{
    const bool setBars = revision.mode == ReviseMode::BarNumber;
    const int first = revision.first;
    // For a bar number, second is a count: first 5 and second 3 end at item 7. For an offset it is
    // already the last item.
    const int last = setBars ? revision.first + revision.second - 1 : revision.second;

    struct Change {
        TrackRecord record;
        long compiledBar;
    };
    std::vector<Change> changes;
    for (int i = first; i <= last; ++i) {
        TrackRecord record;
        if (auto read = file.ReadTrackRecord(i, record); !read.Ok()) {
            return {std::nullopt, read};
        }
        // The record's text and the compiled item are shifted each from its own bar, since the two
        // can differ, so both results need the range check below.
        const long shownBar = setBars ? revision.value : static_cast<long>(LeadingNumber(record.bar)) + revision.value;
        const long compiledBar = setBars ? revision.value : piece.Item(track, i).bar + revision.value;
        for (long bar : {shownBar, compiledBar}) {
            if (bar < lowestBar || bar > highestBar) {
                ShowBarInvalid(ui, bar, track);
                return {};
            }
        }
        record.bar = std::to_string(shownBar);
        changes.push_back({record, compiledBar});
    }
    if (changes.empty()) {
        return {};
    }
    std::vector<TrackRecord> records;
    for (const Change& change : changes) {
        records.push_back(change.record);
    }
    edit.Replace(track, first, std::move(records));
    // The compiled items follow only after a successful commit; changing them earlier would leave
    // them out of step with the file when it refuses.
    if (!edit.Commit(CompiledUpdate::MoveWithRecords)) {
        return {};
    }
    for (int i = first; i <= last; ++i) {
        // The range check above keeps each bar within -999 to 9999, so the narrowing loses
        // nothing.
        piece.Item(track, i).bar = static_cast<std::int16_t>(changes[static_cast<std::size_t>(i - first)].compiledBar);
    }
    return {RevisedItem{last, changes.back().record}, {}};
}

}  // namespace sorvanta
