/*
 * Derives the paths of a piece's files from its title, without touching the disk. Both ways of
 * making a PiecePaths refuse an unsafe title before building a path, so the path methods can join
 * the title without checking again. Track names are shortened by whole characters, for which the
 * helpers first decide whether the title is UTF-8.
 */
#include "storage/PiecePaths.h"

#include <cstdio>
#include <stdexcept>

namespace sorvanta {
namespace {

// Length of the UTF-8 sequence starting at text[p], or 0 when none starts there.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t p)
{
    const auto lead = static_cast<unsigned char>(text[p]);
    std::size_t length = 0;
    if (lead < 0x80) {
        // C0 and C1 are left out because they could only begin an overlong two-byte form of an
        // ASCII character.
        return 1;
    } else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) {
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
    } else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) {
        length = 4;
    } else {
        return 0;
    }
    if (p + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[p + i]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

bool IsUtf8(std::string_view text)
{
    for (std::size_t p = 0; p < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, p);
        if (length == 0) {
            return false;
        }
        // Length is at least 1 here, so the loop always advances.
        p += length;
    }
    return true;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count)
{
    // Text in some other encoding is cut by bytes; substr accepts a count beyond the end.
    if (!IsUtf8(text)) {
        return text.substr(0, count);
    }
    std::size_t p = 0;
    for (std::size_t taken = 0; taken < count && p < text.size(); ++taken) {
        p += Utf8SequenceLength(text, p);
    }
    return text.substr(0, p);
}

}  // namespace

bool IsSafePieceTitle(std::string_view title)
{
    return !title.empty() && title != "." && title != ".." &&
           title.find('/') == std::string_view::npos && title.find('\0') == std::string_view::npos;
}

PiecePaths::PiecePaths(const std::filesystem::path& fileDirectory, std::string pieceTitle)
    : title(std::move(pieceTitle))
{
    // This reads the member: the parameter pieceTitle has already been moved from.
    if (!IsSafePieceTitle(title)) {
        throw std::invalid_argument("not a piece title: " + title);
    }
    pieceDirectory = fileDirectory / (title + ".PCR");
}

PiecePaths PiecePaths::InPieceDirectory(const std::filesystem::path& pieceDirectory,
                                        std::string title)
{
    if (!IsSafePieceTitle(title)) {
        throw std::invalid_argument("not a piece title: " + title);
    }
    PiecePaths paths;
    paths.title = std::move(title);
    paths.pieceDirectory = pieceDirectory;
    return paths;
}

std::filesystem::path PiecePaths::HeaderFile() const
{
    return pieceDirectory / (title + ".PCR");
}

std::filesystem::path PiecePaths::TrackFile(int track) const
{
    return pieceDirectory / TrackFileName(title, track);
}

std::string PiecePaths::TrackFileName(std::string_view title, int track)
{
    char number[16];
    // Two digits are a minimum, not a limit: 3 gives 03 and 100 gives 100. The buffer has room for
    // any int.
    std::snprintf(number, sizeof number, "%02d", track);
    // "Prélude" with track 3 gives "Prélud03": six characters, but seven bytes of the title.
    return std::string(FirstCharacters(title, 6)) + number;
}

}  // namespace sorvanta
