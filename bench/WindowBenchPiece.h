#pragma once

// The piece the window benchmarks open: 16 tracks of 32,766 quarter notes
// (quarter rests where notes are not allowed), so the piece is in balance and
// every command does all its work; and the settings file that makes it the
// window's most recent piece with room for every item.

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace bench {

inline constexpr int trackCount = 16;
inline constexpr int itemsPerTrack = 32766;
inline constexpr const char* title = "BENCH";

inline std::string Field(const std::string& text, std::size_t width)
{
    std::string field = text.substr(0, width);
    field.resize(width, ' ');
    return field;
}

inline std::string Record(const std::string& note, const std::string& octave, const std::string& value,
                          const std::string& dynamics, int bar)
{
    return Field(note, 5) + Field(octave, 1) + Field(value, 10) + Field("0", 4) + Field(dynamics, 3) +
           Field(std::to_string(bar), 4);
}

inline void WriteTrackFile(const std::filesystem::path& file, int track)
{
    static const char* notes[] = {"C", "D", "E", "F", "G", "A", "B", "C#", "Eb"};
    const bool sounding = track >= 2 && track <= 13;
    std::string bytes;
    bytes.reserve((itemsPerTrack + 1) * 27);
    for (int item = 1; item <= itemsPerTrack; ++item) {
        const int bar = (item - 1) / 4 + 1;
        bytes += sounding ? Record(notes[(item + track) % 9], "4", "q", "64", bar) : Record("R", "", "q", "", bar);
    }
    bytes += Field("END", 27);
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Writes BENCH.PCR into the file directory and answers its path.
inline std::filesystem::path MakePiece(const std::filesystem::path& fileDirectory)
{
    const std::filesystem::path pieceDirectory = fileDirectory / (std::string(title) + ".PCR");
    std::filesystem::create_directories(pieceDirectory);
    for (int track = 1; track <= trackCount; ++track) {
        char name[16];
        std::snprintf(name, sizeof name, "%s%02d", title, track);
        WriteTrackFile(pieceDirectory / name, track);
    }
    return pieceDirectory;
}

// The settings file in the scratch directory, named by SORVANTA_PROFILE.
inline void UseBenchProfile(const std::filesystem::path& scratch, const std::filesystem::path& fileDirectory,
                            const std::filesystem::path& pieceDirectory)
{
    const std::filesystem::path profilePath = scratch / "sorvanta.ini";
    {
        std::ofstream profile(profilePath, std::ios::binary);
        profile << "[sorvanta]\r\nFile Path=" << fileDirectory.string()
                << "\r\nFile1=" << (pieceDirectory / (std::string(title) + ".PCR")).string()
                << "\r\nNts=" << itemsPerTrack + 1 << "\r\nResolution= 0\r\n";
    }
    ::setenv("SORVANTA_PROFILE", profilePath.c_str(), 1);
}

}  // namespace bench
