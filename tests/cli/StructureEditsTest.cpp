// sorvanta-cli edit for the rhythm and structure edits: the dialogs' rules
// through options, the questions answered by --yes.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/CliTrackFixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::RunCli;
using testing::TrackRecordBytes;

// Each test starts from the same eight notes on track 2. Their note names and values are nearly
// all different, so a record that is lost, moved or rewritten shows up when bytes are compared.
class StructureEdits : public testing::CliTrackFixture {
protected:
    void SetUp() override
    {
        std::string bytes;
        // Bars 1 and 2 come round twice, with two notes in each bar, so a bar number alone does
        // not pick out a place. The edits have to tell the first pass, records 0 to 3, from the
        // second, records 4 to 7.
        const int bars[] = {1, 1, 2, 2, 1, 1, 2, 2};  // a repeated section
        const char* values[] = {"q", "q.", "q3", "h", "e", "w", "q", "e.."};
        for (int i = 0; i < 8; ++i) {
            bytes += TrackRecordBytes(std::string(1, "CDEFGABC"[i]), "4", values[i], "64", std::to_string(bars[i]));
        }
        WriteTrack2(bytes);
    }

    std::string ToEnd() const
    {
        // The text is cut just after the END record: 27 bytes, one record, counted from where END
        // starts. Bytes behind it do not take part in the comparison.
        const std::string bytes = FileBytes(track2);
        return bytes.substr(0, bytes.find("END") + 27);
    }
};

// Splitting notes and joining them again must give the same bytes up to END, so dotted, triplet
// and double-dotted values have to survive the round trip.
TEST_F(StructureEdits, StaccatoThenReverseGivesTheTrackBack)
{
    const std::string before = ToEnd();
    const auto applied = RunCli({"edit", "staccato", piece.string(), "--tracks", "2", "--from", "1", "--to", "2",
                                 "--repeat", "2", "--proportion", "3/4"});
    ASSERT_EQ(applied.exitCode, 0) << applied.err;
    // One pass of bars 1 to 2 holds four notes, and each gains one item: 8 + 4 = 12. Had both
    // passes been changed, the count would be 16.
    EXPECT_NE(applied.out.find("Track 2: 12 items\n"), std::string::npos) << applied.out;
    const auto reversed = RunCli({"edit", "reverse-staccato", piece.string(), "--tracks", "2", "--from", "1",
                                  "--to", "2", "--repeat", "2", "--proportion", "3/4"});
    ASSERT_EQ(reversed.exitCode, 0) << reversed.err;
    // The command's message goes to stderr even though the exit code is 0, so stderr with text in
    // it does not mean failure here.
    EXPECT_NE(reversed.err.find("Reverse Staccato: Parameters selected"), std::string::npos);
    EXPECT_EQ(ToEnd(), before);
}

TEST_F(StructureEdits, RefusedBoxesAndMissingOptionsGiveTheirExitCodes)
{
    const std::string before = FileBytes(track2);
    // Code 2 stands for an option left out, 1 for a value that is refused, and 0 for a command
    // that ran but stopped by itself, as with two tracks for track-to-rests or a renumbering
    // question that nobody answered.
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        {"no proportion", {"edit", "staccato", piece.string(), "--tracks", "2", "--from", "1", "--to", "1"}, 2},
        {"repeat 5", {"edit", "staccato", piece.string(), "--tracks", "2", "--from", "1", "--to", "1", "--repeat",
                      "5", "--proportion", "1/2"}, 1},
        {"a note name that is none",
         {"edit", "two-note", piece.string(), "--tracks", "2", "--from-bar", "1", "--to-bar", "1", "--note1", "H",
          "--octave1", "4", "--note2", "c", "--octave2", "4", "--note-value", "s", "--notes-per-bar", "8"}, 1},
        {"From Bar after To Bar",
         {"edit", "delete-by-bar", piece.string(), "--tracks", "2", "--from-bar", "2", "--to-bar", "1"}, 1},
        {"two tracks to rests", {"edit", "track-to-rests", piece.string(), "--tracks", "2,3", "--yes"}, 0},
        {"renumbering without --yes", {"edit", "renumber-bars", piece.string()}, 0},
        // The track list is a value the track choice refuses, not a usage error.
        {"a track the piece lacks", {"edit", "staccato", piece.string(), "--tracks", "17", "--from", "1", "--to",
                                     "1", "--proportion", "1/2"}, 1},
        {"tracks that are no numbers",
         {"edit", "delete-by-bar", piece.string(), "--tracks", "two", "--from-bar", "1", "--to-bar", "1"}, 1},
        {"no track listed", {"edit", "track-to-rests", piece.string(), "--tracks", "", "--yes"}, 1},
    };
    // The cases share one piece, which works because no case may change track 2. A case that did
    // write would also make the ones after it fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_EQ(FileBytes(track2), before);
    }
    // Exit code 0 alone would look like success, so the refusal is looked for in stderr as well.
    EXPECT_NE(RunCli({"edit", "track-to-rests", piece.string(), "--tracks", "2,3", "--yes"})
                  .err.find("Set Track to Rests: Only one track can be selected"),
              std::string::npos);
    // Track 0 lies just below the range of 1 to 16. The whole of stderr is compared, so no other
    // line may be printed with this one.
    EXPECT_EQ(RunCli({"edit", "delete-by-bar", piece.string(), "--tracks", "0", "--from-bar", "1", "--to-bar", "1"}).err,
              "Delete by Bar: --tracks takes track numbers 1 to 16 separated by commas, or all\n");
}

TEST_F(StructureEdits, ATrillAndRenumberedBars)
{
    const auto trill = RunCli({"edit", "two-note", piece.string(), "--tracks", "2", "--from-bar", "2", "--to-bar",
                               "2", "--note1", "c", "--octave1", "5", "--note2", "db", "--octave2", "5",
                               "--note-value", "S", "--notes-per-bar", "4"});
    ASSERT_EQ(trill.exitCode, 0) << trill.err;
    // Four sixteenths take the place of the two notes in the first bar 2, so the trill fills
    // records 2 to 5. The typed c, db and S are stored as C, Db and s.
    EXPECT_EQ(FileBytes(track2).substr(2 * 27, 27), TrackRecordBytes("C", "5", "s", "64", "2"));
    EXPECT_EQ(FileBytes(track2).substr(3 * 27, 27), TrackRecordBytes("Db", "5", "s", "64", "2"));
    const auto renumbered = RunCli({"edit", "renumber-bars", piece.string(), "--yes"});
    ASSERT_EQ(renumbered.exitCode, 0) << renumbered.err;
    // 1 1 2 2 2 2 | 1 1 2 2 after the trill: the repeat goes on as 3 3 4 4.
    EXPECT_EQ(FileBytes(track2).substr(6 * 27, 27), TrackRecordBytes("G", "4", "e", "64", "3"));
    // The track now has 8 - 2 + 4 = 10 records. Record 9 is the old last note, moved from index 7,
    // and its bar goes from 2 to 4.
    EXPECT_EQ(FileBytes(track2).substr(9 * 27, 27), TrackRecordBytes("C", "4", "e..", "64", "4"));
}

}  // namespace
}  // namespace sorvanta
