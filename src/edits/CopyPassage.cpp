#include "edits/CopyPassage.h"

#include <algorithm>
#include <string>

#include "edits/BarMessages.h"
#include "edits/PassageMessages.h"
#include "model/LeadingNumber.h"
#include "model/NoteNames.h"
#include "model/NumericText.h"
#include "model/Piece.h"
#include "ports/UserInterface.h"
#include "storage/TableMessages.h"
#include "storage/TrackFile.h"

namespace sorvanta {

namespace {

// The bar field holds four characters.
constexpr long lowestBar = -999;
constexpr long highestBar = 9999;
constexpr long highestKey = 127;

// A bar written as a whole number the way a copy writes one ("12", "-3",
// "0"), which it would write again unchanged.
bool IsPlainBarNumber(std::string_view text)
{
    const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    if (digits.empty() || (digits.front() == '0' && (digits.size() > 1 || digits.size() != text.size()))) {
        return false;
    }
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

enum class NoteRange { Within, BelowOctaveZero, AboveHighestKey };

// Where a copied note stands: the octave field holds one digit, and MIDI
// keys end at 127 (G in octave 9). A semitone step can carry a note out of
// both; rests and control tokens have no pitch.
NoteRange TransposedBeyondRange(const TrackRecord& record)
{
    const auto semitone = SemitoneOfNoteName(TrimBlanks(record.noteName));
    if (!semitone) {
        return NoteRange::Within;
    }
    const auto octave = RoundHalfEven(LeadingNumber(record.octave));
    if (octave < 0) {
        return NoteRange::BelowOctaveZero;
    }
    return (octave + 1) * 12 + *semitone > highestKey ? NoteRange::AboveHighestKey : NoteRange::Within;
}

// "Item 3 of Track 2 (C, octave 0) would go below octave 0 when transposed.
// Nothing was copied."
void ShowTransposedBeyondRange(UserInterface& ui, const CopySourceTrack& source, int item,
                               const TrackRecordView& original, NoteRange beyond)
{
    std::string text = "Item " + std::to_string(item) + " of Track " + std::to_string(source.track);
    if (!source.otherPiece.empty()) {
        text += " of " + source.otherPiece;
    }
    text += " (" + std::string(original.noteName) + ", octave " + std::string(original.octave) + ") would go ";
    text += beyond == NoteRange::BelowOctaveZero ? "below octave 0" : "above the highest MIDI note (G, octave 9)";
    text += " when transposed. Nothing was copied.";
    ui.ShowMessage(text, passagetext::ValidateTranspositionTitle, MessageIcon::Exclamation, MessageButtons::Ok);
}

// Writes text into a field of the record at the end of bytes, left-aligned
// and blank-padded, as FormatTrackRecord writes it.
void RewriteLastRecordField(std::string& bytes, TrackRecordFieldPlace place, std::string_view text)
{
    const std::size_t at = bytes.size() - trackRecordSize + place.offset;
    bytes.replace(at, place.width, std::string(place.width, ' '));
    bytes.replace(at, std::min(text.size(), place.width), text.substr(0, place.width));
}

}  // namespace

std::optional<std::string> CopiedRecords(const CopySourceTrack& source, int first, int count, const CopyRules& rules,
                                         int destinationTrack, UserInterface& ui)
{
    std::string copied;
    const int records = static_cast<int>(source.recordBytes.size() / trackRecordSize);
    const int available = std::max(0, std::min(first + count - 1, records) - first + 1);
    copied.reserve(static_cast<std::size_t>(available) * trackRecordSize);
    const bool transposing = rules.transposition != Transposition{};
    // A copy may hold tens of thousands of records: one that keeps its pitch
    // and is written as this program writes it is copied as its bytes, the
    // others are read into a record and written again.
    const bool text = available > 0 && FindTrackFileDamage(source.recordBytes.substr(
                          static_cast<std::size_t>(first - 1) * trackRecordSize,
                          static_cast<std::size_t>(available) * trackRecordSize))
                          .empty();
    for (int i = first; i < first + available; ++i) {
        const std::string_view bytes = TrackRecordBytes(source.recordBytes, i);
        if (transposing || !text || !IsFormattedTrackRecord(bytes)) {
            TrackRecord record = ParseTrackRecord(bytes);
            Transpose(record, rules.transposition);
            // A note copied as it stands keeps the octave and key it had.
            if (const auto beyond = transposing ? TransposedBeyondRange(record) : NoteRange::Within;
                beyond != NoteRange::Within) {
                ShowTransposedBeyondRange(ui, source, i, ViewTrackRecord(bytes), beyond);
                return std::nullopt;
            }
            AppendTrackRecord(copied, record);
        } else {
            copied += bytes;
        }
        const std::string_view bar = TrackRecordField(bytes, barPlace);
        if (rules.keepBarNumbers && rules.barOffset == 0 && IsPlainBarNumber(bar)) {
            continue;  // the bar as it was written is the bar copied
        }
        const long number = rules.keepBarNumbers ? static_cast<long>(RoundHalfEven(LeadingNumber(bar))) + rules.barOffset : 1;
        if (number < lowestBar || number > highestBar) {
            ShowBarInvalid(ui, number, destinationTrack);
            return std::nullopt;
        }
        RewriteLastRecordField(copied, barPlace, std::to_string(number));
    }
    return copied;
}

TrackSplice PlaceCopy(const Piece& piece, int track, CopyMode mode, int position, std::string copied,
                      UserInterface& ui)
{
    const int count = piece.itemCount[track];
    const int most = std::min(piece.header.itemsPerTrack - 1, piece.Capacity());
    if (mode == CopyMode::Add) {
        position = count + 1;
    }
    position = std::clamp(position, 1, count + 1);
    const int wanted = static_cast<int>(copied.size() / trackRecordSize);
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
        copied.resize(static_cast<std::size_t>(fits) * trackRecordSize);
        ShowCapacityMessage(ui, track);
    }
    return TrackSplice::OfRecordBytes(track, position, removed, std::move(copied));
}

}  // namespace sorvanta
