#include "edits/CopyPassage.h"

#include <algorithm>
#include <string>

#include "edits/BarMessages.h"
#include "model/LeadingNumber.h"
#include "model/NumericText.h"
#include "model/Piece.h"
#include "storage/TableMessages.h"

namespace sorvanta {

namespace {

// The bar field holds four characters.
constexpr long lowestBar = -999;
constexpr long highestBar = 9999;

}  // namespace

std::optional<std::vector<TrackRecord>> CopiedRecords(const std::vector<TrackRecord>& source, int first, int count,
                                                      const CopyRules& rules, int destinationTrack, UserInterface& ui)
{
    std::vector<TrackRecord> copied;
    const int available = std::max(0, std::min(first + count - 1, static_cast<int>(source.size())) - first + 1);
    copied.reserve(static_cast<std::size_t>(available));
    for (int i = first; i < first + available; ++i) {
        TrackRecord record = source[static_cast<std::size_t>(i - 1)];
        Transpose(record, rules.transposition);
        const long bar = rules.keepBarNumbers ? static_cast<long>(RoundHalfEven(LeadingNumber(record.bar))) + rules.barOffset : 1;
        if (bar < lowestBar || bar > highestBar) {
            ShowBarInvalid(ui, bar, destinationTrack);
            return std::nullopt;
        }
        record.bar = std::to_string(bar);
        copied.push_back(std::move(record));
    }
    return copied;
}

TrackSplice PlaceCopy(const Piece& piece, int track, CopyMode mode, int position, std::vector<TrackRecord> copied,
                      UserInterface& ui)
{
    const int count = piece.itemCount[track];
    const int most = std::min(piece.header.itemsPerTrack - 1, piece.Capacity());
    if (mode == CopyMode::Add) {
        position = count + 1;
    }
    position = std::clamp(position, 1, count + 1);
    const int wanted = static_cast<int>(copied.size());
    int fits = 0;
    int removed = 0;
    if (mode == CopyMode::Replace) {
        // Items written over do not take room; those past the end do.
        fits = std::max(0, std::max(most, count) - position + 1);
        removed = std::min(std::min(wanted, fits), count - position + 1);
    } else {
        fits = std::max(0, most - count);
    }
    if (wanted > fits) {
        copied.resize(static_cast<std::size_t>(fits));
        ShowCapacityMessage(ui, track);
    }
    return {track, position, removed, std::move(copied)};
}

}  // namespace sorvanta
