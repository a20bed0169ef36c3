#pragma once

#include <filesystem>
#include <string>

#include "storage/FileWriteResult.h"

namespace sorvanta {

struct Piece;
struct PieceDefaults;
struct PieceHeader;
class UserInterface;

// Outcome of reading a header file. Nothing on disk is ever changed by
// reading; when the file is damaged the piece in memory is left as it was.
struct [[nodiscard]] HeaderReadResult {
    enum class Status {
        Read,
        SpaceLimitation,  // a track reached its capacity: message shown, no items loaded
        OutOfMemory,      // the piece could not be sized: message shown, piece unchanged
        CannotOpen,       // errorNumber (or reason) says why; piece unchanged
        Damaged,          // line and reason say where and why; piece unchanged
    };
    Status status = Status::Read;
    std::string file;
    int line = 0;
    int errorNumber = 0;
    std::string reason;

    bool Ok() const { return status == Status::Read; }
    // The damage as the user reads it, naming the file and the line.
    std::string DamageText() const;
};

// Title of the message that reports a damaged piece file.
inline constexpr const char* DamagedFileTitle = "Damaged File";

// Shows a failed read: "Could not read FILE: REASON" for a file that cannot
// be opened, the damage text for a damaged one. The other failures have shown
// their message already.
void ShowHeaderReadProblem(UserInterface& ui, const HeaderReadResult& result);

// Reads only the piece values of line 1 into header, zeros replaced by the
// defaults and fileDirectory taken from where the file is. An empty file
// leaves the values as they were.
HeaderReadResult ReadHeaderValues(const std::filesystem::path& headerFile, PieceHeader& header,
                                  const PieceDefaults& defaults);

// Reads the whole header file as Open does: the piece values (starting from
// piece.header, which an empty file keeps), then the piece is sized by them
// and filled with the compiled items of every line after the first. The item
// counts are shown through ui.
HeaderReadResult ReadHeaderFile(const std::filesystem::path& headerFile, Piece& piece,
                                const PieceDefaults& defaults, UserInterface& ui);

// Writes the header file as Save does, replacing the old one only once the
// new one is complete on disk; on failure the old file is untouched.
// fileDirectory is the current file directory, recorded in line 1.
FileWriteResult WriteHeaderFile(const std::filesystem::path& headerFile, const Piece& piece,
                                const std::string& fileDirectory);

}  // namespace sorvanta
