/*
 * Checks the paths derived from a file directory and a title: the piece's directory, its header
 * file and its numbered track files. The paths are compared as text and nothing is created on
 * disk.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "storage/PiecePaths.h"

namespace sorvanta {
namespace {

TEST(PiecePaths, NamesTheDirectoryHeaderAndTrackFiles)
{
    const PiecePaths nocturne("/music", "NOCTURNE");
    EXPECT_EQ(nocturne.PieceDirectory(), "/music/NOCTURNE.PCR");
    EXPECT_EQ(nocturne.HeaderFile(), "/music/NOCTURNE.PCR/NOCTURNE.PCR");
    // A track file name is the first six characters of the title and two digits for the track, so
    // NOCTURNE gives NOCTUR02. A shorter title is used whole, as in AB09.
    EXPECT_EQ(nocturne.TrackFile(2), "/music/NOCTURNE.PCR/NOCTUR02");
    EXPECT_EQ(nocturne.TrackFile(16), "/music/NOCTURNE.PCR/NOCTUR16");

    const PiecePaths ab("/music", "AB");
    EXPECT_EQ(ab.TrackFile(9), "/music/AB.PCR/AB09");

    // Titles sharing six characters only differ by their directories.
    EXPECT_EQ(PiecePaths("/m", "NOCTURNES").TrackFile(1).filename(), nocturne.TrackFile(1).filename());
    EXPECT_NE(PiecePaths("/m", "NOCTURNES").TrackFile(1), PiecePaths("/m", "NOCTURNE").TrackFile(1));
}

TEST(PiecePaths, TheOpenPieceKeepsItsOwnDirectory)
{
    // The directory is taken as given here instead of being built from a file directory and the
    // title.
    const auto paths = PiecePaths::InPieceDirectory("/old/place/ETUDE.PCR", "ETUDE");
    EXPECT_EQ(paths.HeaderFile(), "/old/place/ETUDE.PCR/ETUDE.PCR");
    EXPECT_EQ(paths.TrackFile(3), "/old/place/ETUDE.PCR/ETUDE03");
}

TEST(PiecePaths, TrackFileNamesNeverCutACharacterInTwo)
{
    // "ÉTUDES" in UTF-8: É takes two bytes.
    EXPECT_EQ(PiecePaths::TrackFileName("\xC3\x89TUDESX", 1), "\xC3\x89TUDES01");
    // Not UTF-8 (a Latin-1 É): six bytes.
    EXPECT_EQ(PiecePaths::TrackFileName("\xC9TUDESX", 1), "\xC9TUDES01");
}

TEST(PiecePaths, ATitleNeverLeavesTheFileDirectory)
{
    // A title becomes part of a path, so an empty one, a dot name or one with a slash makes the
    // constructor throw.
    for (const char* title : {"", ".", "..", "../X", "A/B", "/etc"}) {
        SCOPED_TRACE(title);
        EXPECT_FALSE(IsSafePieceTitle(title));
        EXPECT_THROW(PiecePaths("/music", title), std::invalid_argument);
    }
    EXPECT_TRUE(IsSafePieceTitle("..A"));
    EXPECT_TRUE(IsSafePieceTitle("MY PIECE"));
}

}  // namespace
}  // namespace sorvanta
