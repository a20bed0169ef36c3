/*
 * Converts small old-format pieces written to a scratch directory and reads the results back from
 * disk. A test writes the old header and track files, has LocateOldPiece turn the path into an
 * OldPiece, and passes that to ConvertOldPiece with the target directory and the defaults. Old
 * tracks up to 13 go one number up, while 14 and 16 keep theirs, so 13 and 14 compete for new
 * track 14. Refusal and failure cases also check that no piece directory stays behind, since one
 * that did would make a later conversion report AlreadyExists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <variant>

#include "storage/ConvertOldPiece.h"
#include "storage/PiecePaths.h"
#include "storage/TrackFile.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchDirectory.h"
#include "support/TrackFileBytes.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using testing::EndRecordBytes;
using testing::EntryNames;
using testing::FileBytes;
using testing::TrackRecordBytes;
using testing::WriteBytes;

// Twelve values, two more than the new form: the closing 3 and 4 are dropped in conversion, 96
// becomes 480 and the old directory is replaced. The 16 is the track count.
const std::string OldHeaderLine = "\"72\",96,\"C:\\TIDE\",\"Nocturne\",\"N\",0,0,16,500,0,3,4\r\n";

// An older product's piece in "old", converted into the file directory "music".
class ConvertOldPieceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(music);
        fs::create_directories(old);
    }

    // Writes the header and a file for each track in the map, so a track left out has no file at
    // all. std::get throws if LocateOldPiece refuses the path, which fails the test at once.
    OldPiece MakeOldPiece(const std::string& title, const std::map<int, std::string>& tracks,
                          const std::string& headerBytes = OldHeaderLine)
    {
        const fs::path directory = old / (title + ".PLY");
        fs::create_directories(directory);
        WriteBytes(directory / (title + ".PLY"), headerBytes);
        for (const auto& [track, bytes] : tracks) {
            WriteBytes(directory / PiecePaths::TrackFileName(title, track), bytes);
        }
        return std::get<OldPiece>(LocateOldPiece((directory / (title + ".PLY")).string()));
    }

    // Takes the new track number. A read failure is recorded with EXPECT, since ASSERT cannot be
    // used in a function that returns a value; the caller then gets whatever records were read.
    std::vector<TrackRecord> NewTrack(const std::string& title, int track)
    {
        std::vector<TrackRecord> records;
        EXPECT_TRUE(ReadTrackFile(PiecePaths(music, title).TrackFile(track), records).Ok());
        return records;
    }

    static std::string Note(const std::string& name, const std::string& adjustment = "0")
    {
        return TrackRecordBytes(name, "4", "q", "64", "1", adjustment);
    }

    testing::ScratchDirectory scratch;
    // Initialised from scratch, which must therefore stay declared above these two.
    fs::path music = scratch.Path() / "music";
    fs::path old = scratch.Path() / "old";
    PieceDefaults defaults;
};

TEST_F(ConvertOldPieceTest, TracksMoveToTheNewLayoutAndRecordsAreMapped)
{
    // GIVEN items on old tracks 1, 13 and 16, with control items and
    // adjustments of every kind on track 1
    const OldPiece piece = MakeOldPiece(
        "NOCTURNE",
        {{1, Note("TEMPO") + Note("C", "--") + Note("D", "12") + Note("E", "-") + Note("F", "-5") + Note("METER") +
                 Note("LOCAT") + EndRecordBytes() + Note("G")},
         {13, Note("A") + EndRecordBytes()},
         {16, TrackRecordBytes("SUSON", "", "q", "", "1") + EndRecordBytes()}});

    // WHEN it is converted
    const ConversionResult result = ConvertOldPiece(piece, music, defaults);

    // THEN the tracks sit one higher up to 13, the pedal track keeps its number
    ASSERT_TRUE(result.Ok()) << result.reason;
    EXPECT_EQ(EntryNames(music), std::vector<std::string>{"NOCTURNE.PCR"});
    EXPECT_EQ(EntryNames(music / "NOCTURNE.PCR"),
              (std::vector<std::string>{"NOCTUR02", "NOCTUR14", "NOCTUR16", "NOCTURNE.PCR"}));
    const std::vector<TrackRecord> track2 = NewTrack("NOCTURNE", 2);
    ASSERT_EQ(track2.size(), 5u);  // C D E F END: control items gone, nothing after END
    // The signs "--" and "-" are kept, while the numbers "12" and "-5" both become "0".
    const std::vector<std::string> adjustments{"--", "0", "-", "0"};
    for (std::size_t i = 0; i < adjustments.size(); ++i) {
        SCOPED_TRACE(track2[i].noteName);
        EXPECT_EQ(track2[i].adjustment, adjustments[i]);
        EXPECT_EQ(track2[i].octave, "4");
        EXPECT_EQ(track2[i].dynamics, "64");
    }
    EXPECT_EQ(track2[4].noteName, "END");
    EXPECT_EQ(NewTrack("NOCTURNE", 14).front().noteName, "A");
    EXPECT_EQ(NewTrack("NOCTURNE", 16).front().noteName, "SUSON");

    // and the header's first line keeps the old values but ppqn, the
    // directory and the two extra numbers
    EXPECT_EQ(FileBytes(result.headerFile),
              "\"72\",480,\"" + music.string() + "\",\"Nocturne\",\"N\",0,0,16,500,0\r\n");
    EXPECT_EQ(result.header.ppqn, 480);
}

TEST_F(ConvertOldPieceTest, BlankRecordEndsAnOldTrackAndTitlePrefixIsSixCharacters)
{
    // The 27 spaces make up one record. The D after them must not appear, and no END is added,
    // which leaves a single record.
    const OldPiece piece = MakeOldPiece("MOONLIGHT", {{4, Note("C") + std::string(27, ' ') + Note("D")}});
    ASSERT_TRUE(ConvertOldPiece(piece, music, defaults).Ok());
    const std::vector<TrackRecord> track5 = NewTrack("MOONLIGHT", 5);
    ASSERT_EQ(track5.size(), 1u);
    EXPECT_EQ(track5[0].noteName, "C");
    EXPECT_TRUE(fs::exists(music / "MOONLIGHT.PCR" / "MOONLI05"));
}

TEST_F(ConvertOldPieceTest, SecondConversionFindsThePieceAndChangesNothing)
{
    const OldPiece piece = MakeOldPiece("NOCTURNE", {{2, Note("C") + EndRecordBytes()}});
    ASSERT_TRUE(ConvertOldPiece(piece, music, defaults).Ok());
    const std::string before = FileBytes(music / "NOCTURNE.PCR" / "NOCTUR03");
    // The old track now differs, so a second conversion that wrote anything would put D where C is
    // expected.
    WriteBytes(old / "NOCTURNE.PLY" / "NOCTUR02", Note("D") + EndRecordBytes());

    EXPECT_EQ(ConvertOldPiece(piece, music, defaults).status, ConversionResult::Status::AlreadyExists);
    EXPECT_EQ(FileBytes(music / "NOCTURNE.PCR" / "NOCTUR03"), before);
    EXPECT_EQ(EntryNames(music), std::vector<std::string>{"NOCTURNE.PCR"});
}

TEST_F(ConvertOldPieceTest, OldTracks13And14BothHoldingItemsAreRefusedBeforeAnythingIsMade)
{
    // Old 13 moves up to 14 and old 14 stays there, so both would need the same new file. The
    // result names the old numbers.
    const OldPiece piece = MakeOldPiece("NOCTURNE", {{13, Note("C") + EndRecordBytes()},
                                                     {14, TrackRecordBytes("SOSON", "", "q", "", "1") +
                                                              EndRecordBytes()}});
    const ConversionResult result = ConvertOldPiece(piece, music, defaults);
    EXPECT_EQ(result.status, ConversionResult::Status::TracksCollide);
    EXPECT_EQ(result.collidingTracks, (std::array<int, 2>{13, 14}));
    EXPECT_TRUE(EntryNames(music).empty());
}

TEST_F(ConvertOldPieceTest, AnOldTrackHoldingOnlyItsEndMarkerGivesWayToTheOther)
{
    struct Case {
        const char* name;
        std::string track13, track14;
        const char* kept;
    };
    // Control items are dropped before a track is judged empty, so a lone TEMPO in 14 does not
    // count and 13 wins. The surviving track keeps its note and its END, two records.
    const std::vector<Case> cases{
        {"13 holds items", Note("C") + EndRecordBytes(), EndRecordBytes(), "C"},
        {"14 holds items", EndRecordBytes(), Note("D") + EndRecordBytes(), "D"},
        {"14 holds only a tempo", Note("C") + EndRecordBytes(), Note("TEMPO") + EndRecordBytes(), "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases use the title PIECE, and a piece left from the last one would be answered with
        // AlreadyExists.
        fs::remove_all(music);
        fs::create_directories(music);
        const OldPiece piece = MakeOldPiece("PIECE", {{13, c.track13}, {14, c.track14}});
        ASSERT_TRUE(ConvertOldPiece(piece, music, defaults).Ok());
        const std::vector<TrackRecord> track14 = NewTrack("PIECE", 14);
        ASSERT_EQ(track14.size(), 2u);
        EXPECT_EQ(track14[0].noteName, c.kept);
        EXPECT_EQ(track14[1].noteName, "END");
    }
}

TEST_F(ConvertOldPieceTest, AFailureLeavesNoPieceDirectoryBehind)
{
    std::string longTrack;
    for (int i = 0; i < 200; ++i) {
        longTrack += Note("C");
    }
    const OldPiece piece = MakeOldPiece("NOCTURNE", {{1, Note("C") + EndRecordBytes()}, {9, longTrack}});
    // Declared outside the block because the size limit has to end before the second conversion,
    // which must be free to write the long track.
    ConversionResult result;
    {
        // The header file and the first track fit, the long track does not.
        testing::FileSizeLimit limit(2000);
        result = ConvertOldPiece(piece, music, defaults);
    }
    EXPECT_EQ(result.status, ConversionResult::Status::SystemError);
    EXPECT_EQ(result.errorNumber, EFBIG);
    EXPECT_TRUE(EntryNames(music).empty()) << "a half-made piece was left";
    EXPECT_TRUE(ConvertOldPiece(piece, music, defaults).Ok()) << "the failure blocks a later conversion";
}

TEST_F(ConvertOldPieceTest, OldHeaderValuesMissingOrDamaged)
{
    defaults.itemsPerTrack = 1234;
    // A header of zero bytes is accepted and takes its values from the defaults; 1234 is set above
    // so that the result can be traced to them.
    const OldPiece empty = MakeOldPiece("EMPTY", {{2, Note("C") + EndRecordBytes()}}, "");
    const ConversionResult fromDefaults = ConvertOldPiece(empty, music, defaults);
    ASSERT_TRUE(fromDefaults.Ok());
    EXPECT_EQ(fromDefaults.header.itemsPerTrack, 1234);
    EXPECT_EQ(fromDefaults.header.tempo, "60");
    EXPECT_EQ(fromDefaults.header.ppqn, 480);

    const OldPiece fewTracks = MakeOldPiece("FEW", {{12, Note("C") + EndRecordBytes()}},
                                            "\"72\",96,\"\",\"\",\"N\",0,0,8,500,0,3,4\r\n");
    const ConversionResult raised = ConvertOldPiece(fewTracks, music, defaults);
    ASSERT_TRUE(raised.Ok());
    EXPECT_EQ(raised.header.trackCount, 13) << "old track 12 arrives on track 13, which the piece must have";

    // Ten values are refused although conversion writes that form itself, and twelve are refused
    // if the last is no number. Both rounds can use the title BAD, as a refusal creates nothing
    // that would block the next.
    for (const std::string line : {"\"72\",96,\"\",\"\",\"N\",0,0,16,500,0\r\n",      // the new form
                                   "\"72\",96,\"\",\"\",\"N\",0,0,16,500,0,3,x\r\n"}) {  // not a number
        SCOPED_TRACE(line);
        const OldPiece damaged = MakeOldPiece("BAD", {{2, Note("C")}}, line);
        EXPECT_EQ(ConvertOldPiece(damaged, music, defaults).status, ConversionResult::Status::DamagedFile);
        EXPECT_FALSE(fs::exists(music / "BAD.PCR"));
    }
}

TEST(LocateOldPiece, ChosenPaths)
{
    struct Case {
        const char* chosen;
        std::optional<OldPathProblem> problem;
        const char* title;
    };
    // The directory is judged before the file name: notes.txt gives InvalidDirectory because /m
    // does not end in .PLY, and NotPlyFile needs a directory that passed. A file name with no
    // title before .PLY counts as InvalidDirectory too. The test creates none of these paths.
    const std::vector<Case> cases{
        {"/m/NOCTURNE.PLY/NOCTURNE.PLY", std::nullopt, "NOCTURNE"},
        {"/m/NOCTURNE.PLY/NOCTUR01", OldPathProblem::NotPlyFile, ""},
        {"/m/NOCTURNE/NOCTURNE.PLY", OldPathProblem::InvalidDirectory, ""},
        {"/m/notes.txt", OldPathProblem::InvalidDirectory, ""},
        {"/m/A.PLY/.PLY", OldPathProblem::InvalidDirectory, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        const auto located = LocateOldPiece(c.chosen);
        if (c.problem) {
            ASSERT_TRUE(std::holds_alternative<OldPathProblem>(located));
            EXPECT_EQ(std::get<OldPathProblem>(located), *c.problem);
        } else {
            ASSERT_TRUE(std::holds_alternative<OldPiece>(located));
            EXPECT_EQ(std::get<OldPiece>(located).title, c.title);
            // Holds the path of the one accepted row; another accepted row would need its own
            // expected directory.
            EXPECT_EQ(std::get<OldPiece>(located).pieceDirectory, fs::path("/m/NOCTURNE.PLY"));
        }
    }
}

}  // namespace
}  // namespace sorvanta
