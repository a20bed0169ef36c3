/*
 * Exercises track files, which are rows of 27-byte text records numbered from 1, from the layout
 * of one record up to whole files. Records are formatted to bytes, written through a TrackFile
 * handle, and then compared with the bytes on disk and with what the handle and ReadTrackFile give
 * back. A handle has to be opened before it is used, and it keeps state of its own, so several
 * tests change the file behind it or through it and read again. The rest cover read-only files and
 * damaged ones, which must stay as they were.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "storage/PiecePaths.h"
#include "storage/TrackFile.h"
#include "support/FakeUserInterface.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

const TrackRecord cSharp{"C#", "4", "q.", "0", "80", "3"};
// Three letters and 24 blanks fill one 27-byte record.
const std::string endBytes = "END" + std::string(24, ' ');


TEST(TrackRecordLayout, FieldsArePaddedCutAndTrimmed)
{
    // The six fields take 5, 1, 10, 4, 3 and 4 bytes in this order, 27 in all, each filled up with
    // blanks on the right.
    EXPECT_EQ(FormatTrackRecord(cSharp), "C#   4q.        0   80 3   ");
    // Too long values are cut to their field; blanks are taken off on reading.
    const TrackRecord wide{"SUSTAIN", "45", "hqhqhqhqhqhq", "-12345", "1000", "100000"};
    // The literal is split where two cut fields meet: "1000" keeps three bytes as "100", and
    // "100000" keeps four as "1000".
    EXPECT_EQ(FormatTrackRecord(wide), "SUSTA4hqhqhqhqhq-123100" "1000");
    // Blanks go from both sides of a field, so "  R  " reads as "R" and " w" as "w".
    EXPECT_EQ(ParseTrackRecord("  R  0 w        0   0  12  "), (TrackRecord{"R", "0", "w", "0", "0", "12"}));
    // A control byte typed into a field never reaches the file.
    EXPECT_EQ(FormatTrackRecord({"C\t", "4", "q", "0", "64", "1"}).substr(0, 5), "C?   ");
}

// A new fixture object is made for each test, so no test sees the files of another.
class TrackFileTest : public ::testing::Test {
protected:
    testing::ScratchDirectory scratch;
    // Must stay below scratch: members are initialised in the order they are declared, and this
    // one uses the scratch path.
    PiecePaths paths{scratch.Path(), "AB"};

    void SetUp() override { fs::create_directory(paths.PieceDirectory()); }
};

TEST_F(TrackFileTest, AMissingFileIsCreatedEmptyAndReadsBlankEverywhere)
{
    TrackFile file;
    ASSERT_TRUE(OpenTrackFile(file, paths, 9).Ok());
    EXPECT_TRUE(fs::exists(scratch.Path() / "AB.PCR" / "AB09"));
    EXPECT_EQ(file.RecordCount(), 0);
    // Filled with "x" so that a read which succeeds but leaves the record untouched is noticed.
    TrackRecord record{"x", "x", "x", "x", "x", "x"};
    // Reading past the end is no error; it gives a record of empty fields.
    ASSERT_TRUE(file.ReadTrackRecord(1, record).Ok());
    EXPECT_EQ(record, TrackRecord{});
}

TEST_F(TrackFileTest, RecordsWrittenAreOnDiskAndReadBack)
{
    TrackFile file;
    ASSERT_TRUE(OpenTrackFile(file, paths, 2).Ok());
    ASSERT_TRUE(file.WriteRecordBytes(1, FormatTrackRecord(cSharp)).Ok());
    ASSERT_TRUE(file.WriteRecordBytes(2, FormatTrackRecord({"R", "0", "h", "0", "0", "3"})).Ok());
    ASSERT_TRUE(file.WriteRecordBytes(3, endBytes).Ok());
    ASSERT_TRUE(file.Sync().Ok());
    // Another handle (another process, even) sees every record at once.
    EXPECT_EQ(testing::FileBytes(paths.TrackFile(2)),
              FormatTrackRecord(cSharp) + "R    0h         0   0  3   " + "END                        ");

    TrackRecord record;
    ASSERT_TRUE(file.ReadTrackRecord(1, record).Ok());
    EXPECT_EQ(record, cSharp);
    ASSERT_TRUE(file.ReadTrackRecord(3, record).Ok());
    // The end record is parsed like any other, with END in the name field and the rest empty.
    EXPECT_EQ(record, (TrackRecord{"END", "", "", "", "", ""}));
    ASSERT_TRUE(file.ReadTrackRecord(4, record).Ok());
    EXPECT_EQ(record, TrackRecord{});

    // Rewriting item 1 changes only its own 27 bytes.
    ASSERT_TRUE(file.WriteRecordBytes(1, FormatTrackRecord({"D", "5", "e", "-", "90", "4"})).Ok());
    // Writing over an existing record must not lengthen the file.
    EXPECT_EQ(file.RecordCount(), 3);
    std::string bytes;
    ASSERT_TRUE(ReadTrackFile(paths.TrackFile(2), bytes).Ok());
    ASSERT_EQ(bytes.size(), 3u * 27);
    EXPECT_EQ(ParseTrackRecord(TrackRecordBytes(bytes, 1)), (TrackRecord{"D", "5", "e", "-", "90", "4"}));
    EXPECT_EQ(ViewTrackRecord(TrackRecordBytes(bytes, 2)).noteName, "R");
    // Asking for record 4 of 3 gives an empty view, not bytes from outside the string.
    EXPECT_EQ(TrackRecordBytes(bytes, 4), "");
}

TEST_F(TrackFileTest, AWriteBeyondTheEndLeavesBlankRecordsNotHoles)
{
    TrackFile file;
    ASSERT_TRUE(OpenTrackFile(file, paths, 2).Ok());
    ASSERT_TRUE(file.WriteRecordBytes(4, endBytes).Ok());
    // Record 4 starts at byte 81, so three blank records come before it. A hole would read as zero
    // bytes, which the text check refuses, and the file could not be opened again.
    EXPECT_EQ(testing::FileBytes(paths.TrackFile(2)), std::string(81, ' ') + endBytes);
    file.Close();
    EXPECT_TRUE(OpenTrackFile(file, paths, 2).Ok());  // still sound text
}

TEST_F(TrackFileTest, AppendingToALongTrackTouchesOnlyTheNewRecords)
{
    std::string bytes;
    for (int i = 0; i < 30000; ++i) {
        bytes += FormatTrackRecord(cSharp);
    }
    bytes += endBytes;
    testing::WriteBytes(paths.TrackFile(2), bytes);

    TrackFile file;
    ASSERT_TRUE(OpenTrackFile(file, paths, 2).Ok());
    EXPECT_EQ(file.RecordCount(), 30001);
    // Record 30001 held the end record, so the new item takes its place and the end record is
    // written again behind it.
    ASSERT_TRUE(file.WriteRecordBytes(30001, FormatTrackRecord({"E", "4", "q", "0", "64", "9"})).Ok());
    ASSERT_TRUE(file.WriteRecordBytes(30002, endBytes).Ok());
    ASSERT_TRUE(file.Sync().Ok());
    const std::string after = testing::FileBytes(paths.TrackFile(2));
    ASSERT_EQ(after.size(), 30002u * 27);
    // The first 810,000 bytes, 30,000 records, must be the same as before.
    EXPECT_EQ(after.compare(0, 30000 * 27, bytes, 0, 30000 * 27), 0);
    EXPECT_EQ(ParseTrackRecord(std::string_view(after).substr(30000 * 27, 27)).noteName, "E");
}

// The handle remembers the record it read or wrote last, and the file's
// length; after each kind of change the bytes it gives are the file's.
TEST_F(TrackFileTest, ReadsWhatTheFileHoldsAfterEachKindOfChange)
{
    const std::string d5 = FormatTrackRecord({"D", "5", "e", "0", "90", "4"});
    const struct {
        const char* change;
        // A plain function pointer is enough because the lambdas capture nothing. They return
        // void, as ASSERT_TRUE needs, so a failed assertion leaves only the lambda.
        void (*apply)(TrackFile& file, const fs::path& path, const std::string& record);
    } cases[] = {
        {"the record read is written over",
         [](TrackFile& file, const fs::path&, const std::string& record) {
             ASSERT_TRUE(file.WriteRecordBytes(2, record).Ok());
         }},
        {"records are written after it",
         [](TrackFile& file, const fs::path&, const std::string& record) {
             // Two records in one write: the first replaces the end record at 3 and the second
             // makes the file four records long.
             ASSERT_TRUE(file.WriteRecordBytes(3, record + record).Ok());
         }},
        {"the file is cut before it and lengthened again",
         [](TrackFile& file, const fs::path&, const std::string&) {
             // Record 2 is cut off and then comes back with new content, so the copy remembered
             // from before must not be given out.
             ASSERT_TRUE(file.SetRecordCount(1).Ok());
             ASSERT_TRUE(file.SetRecordCount(3).Ok());
         }},
        {"another handle writes it, and the handle takes the file afresh",
         [](TrackFile& file, const fs::path& path, const std::string& record) {
             std::string bytes = testing::FileBytes(path);
             // Bytes 27 to 53 are record 2. The length stays the same, so it cannot give the
             // change away.
             testing::WriteBytes(path, bytes.replace(27, 27, record));
             ASSERT_TRUE(file.Refresh().Ok());
         }},
        {"another handle leaves half a record, and the count is set to what it was",
         [](TrackFile& file, const fs::path& path, const std::string&) {
             // Adds 13 bytes to 81, which makes 94 and no whole number of records. Setting the
             // count, even to its present value, has to leave whole records.
             testing::WriteBytes(path, testing::FileBytes(path) + "half a record");
             ASSERT_TRUE(file.Refresh().Ok());
             ASSERT_TRUE(file.SetRecordCount(file.RecordCount()).Ok());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        testing::WriteBytes(paths.TrackFile(2), FormatTrackRecord(cSharp) + FormatTrackRecord(cSharp) + endBytes);
        TrackFile file;
        ASSERT_TRUE(OpenTrackFile(file, paths, 2).Ok());
        TrackRecord shown;
        // Makes record 2 the one the handle remembers before the change is applied; without this
        // read the cases could not catch a stale copy.
        ASSERT_TRUE(file.ReadTrackRecord(2, shown).Ok());
        c.apply(file, paths.TrackFile(2), d5);
        const std::string onDisk = testing::FileBytes(paths.TrackFile(2));
        ASSERT_EQ(onDisk.size() % 27, 0U);
        EXPECT_EQ(file.RecordCount(), static_cast<int>(onDisk.size() / 27));
        // Every record is read, not just the changed one, since its neighbours could also be
        // answered from old state.
        for (int n = 1; n <= file.RecordCount(); ++n) {
            std::string bytes;
            ASSERT_TRUE(file.ReadRecordBytes(n, 1, bytes).Ok());
            EXPECT_EQ(bytes, onDisk.substr(static_cast<std::size_t>(n - 1) * 27, 27)) << "record " << n;
        }
    }
}

TEST_F(TrackFileTest, AnotherPiecesTrackFileOpensInItsOwnRoleAndTitlesStayInside)
{
    const PiecePaths other(scratch.Path(), "OTHERPIECE");
    fs::create_directory(other.PieceDirectory());
    testing::WriteBytes(other.TrackFile(3), FormatTrackRecord(cSharp));

    TrackFile current;
    TrackFile source;
    ASSERT_TRUE(OpenTrackFile(current, paths, 3).Ok());
    ASSERT_TRUE(OpenOtherTrackFile(source, scratch.Path(), "OTHERPIECE", 3).Ok());
    // The folder keeps the full title, while the file name takes its first six letters and the
    // track in two digits: OTHERPIECE and 3 give OTHERP03.
    EXPECT_EQ(source.Path(), scratch.Path() / "OTHERPIECE.PCR" / "OTHERP03");
    TrackRecord record;
    ASSERT_TRUE(source.ReadTrackRecord(1, record).Ok());
    EXPECT_EQ(record, cSharp);
    EXPECT_TRUE(current.IsOpen());

    // The title would lead out of the given folder. The handle is still open on the other piece at
    // this point, and the refusal must close it, so that later calls do not reach the earlier
    // file.
    const TrackFileResult escaped = OpenOtherTrackFile(source, scratch.Path(), "../AB", 3);
    EXPECT_FALSE(escaped.Ok());
    EXPECT_FALSE(source.IsOpen());
}

// Even for a user whom file modes do not stop (root), a file made read-only
// keeps what it holds.
TEST_F(TrackFileTest, AFileMadeReadOnlyIsShownButNotWritten)
{
    testing::WriteBytes(paths.TrackFile(4), FormatTrackRecord(cSharp));
    ASSERT_EQ(chmod(paths.TrackFile(4).c_str(), 0444), 0);
    TrackFile file;
    // Opening succeeds although the file cannot be written; the refusal comes with the first
    // write.
    ASSERT_TRUE(OpenTrackFile(file, paths, 4).Ok());
    TrackRecord record;
    ASSERT_TRUE(file.ReadTrackRecord(1, record).Ok());
    EXPECT_EQ(record, cSharp);
    const TrackFileResult write = file.WriteRecordBytes(2, endBytes);
    EXPECT_EQ(write.kind, TrackFileResult::Kind::ReadOnly);
    EXPECT_EQ(write.Text(), paths.TrackFile(4).string() + " is read-only");
    EXPECT_EQ(testing::FileBytes(paths.TrackFile(4)), FormatTrackRecord(cSharp));
}

// Every folder tests/data/damaged/track-<fault>/ holds a piece DAMAGED.PCR
// whose track 2 file has that fault.
TEST(DamagedTrackFiles, AreRefusedWithTheFileNamedAndLeftAsTheyWere)
{
    const fs::path corpus = fs::path(SORVANTA_TEST_DATA) / "damaged";
    int walked = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        const std::string fault = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix. Other folders of damaged data are passed over.
        if (fault.rfind("track-", 0) != 0) {
            continue;
        }
        SCOPED_TRACE(fault);
        ++walked;
        const PiecePaths paths = PiecePaths::InPieceDirectory(entry.path() / "DAMAGED.PCR", "DAMAGED");
        const fs::path path = paths.TrackFile(2);
        const std::string before = testing::FileBytes(path);
        // Compared at the end along with the bytes, because rewriting the file with the same
        // content would show only in its time.
        const auto writeTime = fs::last_write_time(path);

        TrackFile file;
        const TrackFileResult opened = OpenTrackFile(file, paths, 2);
        EXPECT_EQ(opened.kind, TrackFileResult::Kind::Damaged);
        EXPECT_FALSE(file.IsOpen());
        // The failed open left no file behind the handle, so a write reports a system error and
        // not the damage again.
        EXPECT_EQ(file.WriteRecordBytes(1, endBytes).kind, TrackFileResult::Kind::SystemError);

        std::string bytes;
        const TrackFileResult read = ReadTrackFile(path, bytes);
        EXPECT_EQ(read.kind, TrackFileResult::Kind::Damaged);
        EXPECT_EQ(read.file, path.string());

        testing::FakeUserInterface ui;
        ShowTrackFileProblem(ui, read);
        EXPECT_EQ(ui.LastMessage().title, "Damaged File");
        EXPECT_NE(ui.LastMessage().text.find(path.string()), std::string::npos) << ui.LastMessage().text;
        EXPECT_NE(ui.LastMessage().text.find(read.reason), std::string::npos);

        EXPECT_EQ(testing::FileBytes(path), before);
        EXPECT_EQ(fs::last_write_time(path), writeTime);
    }
    // Without a lower limit, a wrong or empty data folder would pass with nothing checked.
    EXPECT_GE(walked, 6);
}

TEST(DamagedTrackFiles, TheReasonSaysWhatIsWrong)
{
    // 54 bytes are two whole records, and an empty file has no damage either. One byte more than
    // 54 breaks the length rule.
    EXPECT_EQ(FindTrackFileDamage(std::string(54, 'x')), "");
    EXPECT_EQ(FindTrackFileDamage(""), "");
    EXPECT_EQ(FindTrackFileDamage(std::string(55, 'x')),
              "its length of 55 bytes is not a whole number of 27-byte records");
    // The newline is byte 53 counted from 0, the last of record 2, and 53 / 27 + 1 gives the 2 in
    // the message.
    EXPECT_EQ(FindTrackFileDamage(std::string(27, 'x') + std::string(26, 'x') + '\n'),
              "record 2 holds the byte 0x0A, which is not text");
    // Latin-1 letters are text.
    EXPECT_EQ(FindTrackFileDamage("\xC9tude" + std::string(22, ' ')), "");
}

}  // namespace
}  // namespace sorvanta
