// The whole Make .MID file path from a piece directory: whatever the header
// and track files hold, the command either refuses with a message or makes a
// Standard MIDI File whose chunks add up, each ending with an end of track.
//
// Input: a series of files, each one byte naming it (0 the header file, 1 to
// 16 a track file, 17 the previous .MID; others are skipped), two bytes of
// length (most significant first) and that many bytes. tests/fuzz/seeds.py
// makes seeds of this form from real pieces.

#include "FuzzSupport.h"
#include "commands/MakeMidiFile.h"
#include "commands/Session.h"
#include "midi/MidiEncoding.h"
#include "midi/TrackEnableMask.h"
#include "model/AllocatePiece.h"
#include "model/PieceDefaults.h"
#include "storage/HeaderFile.h"
#include "storage/PiecePaths.h"

using namespace sorvanta;

namespace {


std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t width)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// The file's layout: header chunk, track chunks whose lengths reach exactly
// to the ten closing bytes, each ending with FF 2F 00.
void CheckMidiFile(std::string_view file)
{
    FUZZ_CHECK(file.size() >= 14 + 10);
    FUZZ_CHECK(file.substr(0, 4) == "MThd" && BigEndian(file, 4, 4) == 6 && BigEndian(file, 8, 2) == 1);
    const std::uint32_t chunks = BigEndian(file, 10, 2);
    const std::uint32_t division = BigEndian(file, 12, 2);
    FUZZ_CHECK(division >= 1 && division <= 32767);
    std::size_t at = 14;
    for (std::uint32_t c = 0; c < chunks; ++c) {
        FUZZ_CHECK(at + 8 <= file.size() && file.substr(at, 4) == "MTrk");
        const std::uint32_t length = BigEndian(file, at + 4, 4);
        FUZZ_CHECK(length >= 4 && at + 8 + length <= file.size());
        FUZZ_CHECK(file.substr(at + 8 + length - 3, 3) == std::string_view("\xFF\x2F\x00", 3));
        at += 8 + length;
    }
    FUZZ_CHECK(file.size() - at == 10 && file.substr(at) == std::string(10, '\x1A'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    const bool modified = data[0] & 1;
    const bool activeSense = data[0] & 2;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::filesystem::path fileDirectory = fuzz::WorkDirectory();
    const PiecePaths paths(fileDirectory, "FUZZ");
    std::error_code ignored;
    std::filesystem::remove_all(paths.PieceDirectory(), ignored);
    std::filesystem::create_directories(paths.PieceDirectory());
    bool hasHeader = false;
    while (rest.size() >= 3) {
        const int id = static_cast<unsigned char>(rest[0]);
        const std::size_t length = std::min<std::size_t>(BigEndian(rest, 1, 2), rest.size() - 3);
        const std::string_view bytes = rest.substr(3, length);
        rest.remove_prefix(3 + length);
        if (id == 0) {
            fuzz::WriteFile(paths.HeaderFile(), bytes);
            hasHeader = true;
        } else if (id <= 16) {
            fuzz::WriteFile(paths.TrackFile(id), bytes);
        } else if (id == 17) {
            fuzz::WriteFile(paths.PieceDirectory() / "FUZZ.MID", bytes);
        }
    }

    // The piece opened as the command line opens it.
    fuzz::QuietUserInterface ui;
    if (activeSense) {
        ui.dialogAnswers.push_back({"active-sense", std::nullopt});
    }
    Session session;
    PieceHeader& header = session.piece.header;
    if (hasHeader) {
        if (!ReadHeaderValues(paths.HeaderFile(), header, session.defaults).Ok()) {
            return 0;
        }
    } else {
        SetRebuiltHeaderValues(header, session.defaults);
    }
    if (!AllocatePiece(session.piece).Ok()) {
        return 0;
    }
    session.title = "FUZZ";
    session.fileDirectory = fileDirectory.string();
    session.pieceDirectory = paths.PieceDirectory().string();
    session.headerPath = paths.HeaderFile().string();
    session.fileOpenFlag = true;
    session.trackEnableMask = NewTrackEnableMask();
    if (modified) {
        session.trackEnableMask[1] = '0';
    }

    std::string made;
    const WriteMidiBytes keep = [&](std::string_view bytes) {
        made = bytes;
        return FileWriteResult{"memory", 0, {}};
    };
    const MakeMidiFileResult result =
        modified ? MakeModifiedMidiFile(session, ui, {{}, keep}) : MakeMidiFile(session, ui, {{}, keep});
    if (result.outcome == MidiFileOutcome::Written) {
        CheckMidiFile(made);
    } else {
        FUZZ_CHECK(made.empty());
        // Every refusal but a silent one tells the user why.
        FUZZ_CHECK(ui.messages > 0);
    }
    return 0;
}
