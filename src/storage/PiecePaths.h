#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sorvanta {

// A title names one directory inside the file directory and nothing else:
// not empty, no "/", no NUL byte, not "." or "..".
bool IsSafePieceTitle(std::string_view title);

// The file names of one piece: its directory TITLE.PCR, the header file
// TITLE.PCR inside it, and one track file per track named after the first six
// characters of the title and the track number in two digits (AB09).
class PiecePaths {
public:
    // The piece TITLE in fileDirectory. Throws std::invalid_argument for a
    // title that IsSafePieceTitle refuses: callers check titles first.
    PiecePaths(const std::filesystem::path& fileDirectory, std::string title);

    // The open piece keeps its own directory whatever the file directory is now.
    static PiecePaths InPieceDirectory(const std::filesystem::path& pieceDirectory,
                                       std::string title);

    const std::string& Title() const { return title; }
    const std::filesystem::path& PieceDirectory() const { return pieceDirectory; }
    std::filesystem::path HeaderFile() const;
    std::filesystem::path TrackFile(int track) const;

    // "NOCTUR02" for NOCTURNE, track 2. A character is one byte, or one UTF-8
    // sequence when the title is valid UTF-8, so a name is never cut inside one.
    static std::string TrackFileName(std::string_view title, int track);

private:
    PiecePaths() = default;
    std::string title;
    std::filesystem::path pieceDirectory;
};

}  // namespace sorvanta
