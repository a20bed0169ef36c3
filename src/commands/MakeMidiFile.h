#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "storage/FileWriteResult.h"

namespace sorvanta {

struct Session;
class UserInterface;

enum class MidiFileOutcome {
    Written,
    NoPieceOpen,
    RecalculationFailed,  // a data error or a full track; its message has been shown
    OutOfBalance,
    Aborted,              // Abort in the dialog
    Refused,              // the file format cannot carry the piece; message shown
    WriteFailed,          // the system refused the file; message shown
};

struct [[nodiscard]] MakeMidiFileResult {
    MidiFileOutcome outcome = MidiFileOutcome::NoPieceOpen;
    std::filesystem::path file;  // the .MID file, whether or not it was written
};

// Takes a whole made file at once and reports as ReplaceFile does.
using WriteMidiBytes = std::function<FileWriteResult(std::string_view bytes)>;

// Where a made file goes when it is not to replace the piece's .MID file:
// another file, replaced in the same way (written a chunk at a time), or a
// writer that takes the whole file once it is complete and gets nothing when
// the piece cannot be written (standard output).
struct MidiFileTarget {
    std::filesystem::path file;
    WriteMidiBytes whole;
};

// The piece's .MID file: its title with ".MID", in its piece directory.
std::filesystem::path MidiFilePath(const Session& session);

// Make .MID file: recompiles every track from its track file, checks the
// balance, offers the previous file's settings in the dialog and writes the
// file. The previous file is replaced only by a complete new one, so any
// refusal or failure leaves it as it was. With elsewhere set the bytes go
// there instead and the piece's .MID file is only read.
MakeMidiFileResult MakeMidiFile(Session& session, UserInterface& ui, const MidiFileTarget& elsewhere = {});

// Make (Modified) .MID File: the same, with the suppressed tracks of
// trackEnableMask silent and left out of the balance reference, and the
// default meter and tempo always written.
MakeMidiFileResult MakeModifiedMidiFile(Session& session, UserInterface& ui, const MidiFileTarget& elsewhere = {});

}  // namespace sorvanta
