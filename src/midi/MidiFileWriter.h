#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "midi/MidiFileChoices.h"
#include "midi/MidiSettings.h"

namespace sorvanta {

struct EventLists;
struct Piece;

// Make .MID writes the default time signature and tempo only where track 1
// does not start with its own; Make (Modified) .MID always writes them.
enum class MidiFileKind { Plain, Modified };

struct MidiFileRequest {
    MidiFileKind kind = MidiFileKind::Plain;
    std::string pieceTempo;  // the piece's tempo text, quarter notes per minute
    MidiSettings settings;
    MidiFileChoices choices;  // copyright, title and active sense from the dialog
    std::int64_t balanceReference = 0;  // length of the piece, for active sense
};

// The whole file, or the reason it cannot be written (naming the track and
// item where there is one); then bytes is empty.
struct MidiFileBytes {
    std::string bytes;
    std::string problem;

    bool Ok() const { return problem.empty(); }
};

// Takes the file piece by piece, in order; false stops the writing.
using MidiByteSink = std::function<bool(std::string_view bytes)>;

struct [[nodiscard]] MidiWriteResult {
    std::string problem;         // as in MidiFileBytes
    std::size_t size = 0;        // bytes the sink took
    bool sinkRefused = false;    // the sink said stop

    bool Ok() const { return problem.empty() && !sinkRefused; }
};

// Builds the Standard MIDI File (format 1) in memory: the header chunk, one
// track chunk per track holding items, the active-sense chunk when asked for,
// and ten 0x1A bytes. Refuses what the format cannot carry rather than write
// a wrong event: a tempo below 4 quarter notes per minute, a time outside 0
// to 268,435,455 ticks, a meter top number beyond a byte, a division outside
// 1 to 32767 or an active-sense interval outside 1 to 32767.
// Each track's list is made from the piece as its chunk is written.
[[nodiscard]] MidiFileBytes BuildMidiFile(const Piece& piece, const EventLists& lists, const MidiFileRequest& request);

// The same file handed to sink a chunk at a time, so that no more than one
// track's chunk is held in memory. Where the piece cannot be written the
// sink has had only the start of the file, which its owner throws away.
MidiWriteResult WriteMidiFile(const Piece& piece, const EventLists& lists, const MidiFileRequest& request,
                              const MidiByteSink& sink);

}  // namespace sorvanta
