/*
 * Checks how a piece's header file is written and read: one line of ten comma-separated values,
 * then lines of twenty-character item records. The first tests take the line and the record on
 * their own; the later ones write files into a scratch directory and compare their bytes, or read
 * them into a Piece. PieceWithCounts builds the pieces and Records spells out the bytes expected
 * for the same items, so both sides rest on TellTaleItem. A failed read is judged by the status
 * and details in its result, a failed write also by what is left on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "model/AllocatePiece.h"
#include "model/Piece.h"
#include "model/PieceDefaults.h"
#include "storage/HeaderFile.h"
#include "storage/HeaderLine.h"
#include "storage/HeaderRecord.h"
#include "support/FakeUserInterface.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using testing::FakeUserInterface;
using testing::FileBytes;
using testing::FileSizeLimit;
using testing::ScratchDirectory;
using testing::WriteBytes;

// Item 3 of track 2 is {62, 30, 2, 3}, written as 02062000000300020003. The bar equals the item
// number and its field has four characters, so items above 9999 could not be written.
CompiledItem TellTaleItem(int track, int item)
{
    return CompiledItem{static_cast<std::int16_t>(60 + track), 10 * item, static_cast<std::int16_t>(track),
                        static_cast<std::int16_t>(item)};
}

// A piece sized for capacity items per track whose tracks hold the given
// numbers of items; item i of track t is key 60 + t, ticks 10 * i, value t,
// bar i, so every record tells where it came from.
Piece PieceWithCounts(int trackCount, int capacity, const std::vector<int>& counts)
{
    FakeUserInterface ui;
    Piece piece;
    // The sizes go into the header first because AllocatePiece gets nothing but the piece to size
    // its tracks from.
    piece.header.trackCount = trackCount;
    piece.header.itemsPerTrack = capacity;
    EXPECT_TRUE(AllocatePiece(piece).Ok());
    // Tracks count from 1 and the vector from 0, so {0, 26} leaves track 1 empty and gives track 2
    // its 26 items. Tracks past the end of counts stay as AllocatePiece left them. No count may
    // exceed capacity, and counts may not be longer than trackCount.
    for (int t = 1; t <= static_cast<int>(counts.size()); ++t) {
        for (int i = 1; i <= counts[t - 1]; ++i) {
            piece.Item(t, i) = TellTaleItem(t, i);
        }
        piece.itemCount[t] = counts[t - 1];
        // The current item is the place after the last one, 1 for an empty track; ReadHeaderFile
        // is expected to leave the same value.
        piece.currentItem[t] = counts[t - 1] + 1;
    }
    return piece;
}

// The record appended to out, or what does not fit (out then unchanged).
std::optional<std::string> AppendHeaderRecord(std::string& out, int track, const CompiledItem& item)
{
    // The array has room for the twenty characters and no terminating zero, which is why the
    // append below passes the length.
    char record[headerRecordLength];
    if (!FormatHeaderRecord(record, track, item)) {
        return HeaderRecordMisfit(track, item);
    }
    out.append(record, headerRecordLength);
    return std::nullopt;
}

// Both ends are included: Records(2, 1, 13) is 13 records, or 260 bytes, with no line ends.
// Callers put the line breaks in themselves, so the expected text shows where they fall.
std::string Records(int track, int from, int to)
{
    std::string out;
    for (int i = from; i <= to; ++i) {
        EXPECT_EQ(AppendHeaderRecord(out, track, TellTaleItem(track, i)), std::nullopt);
    }
    return out;
}

TEST(HeaderLine, WritesTheTenValuesAndReadsThemBack)
{
    // Apart from the description these are the header's own default values. The directory in the
    // written line comes from the second argument.
    PieceHeader header;
    header.description = "Settings for NOCTURNE";
    EXPECT_EQ(FormatHeaderLine(header, "/home/ann/music"),
              "\"60\",480,\"/home/ann/music\",\"Settings for NOCTURNE\",\"N\",0,0,16,2000,0");

    // Nine of the ten values differ from the defaults here, so a value swapped with its neighbour
    // or left unread shows up in the comparison below. The 480 keeps its default.
    PieceHeader other;
    other.tempo = "90";
    other.reservedFlag = "Y";
    other.delay = -12;
    other.tempoAdjust = 100000;
    other.trackCount = 3;
    other.itemsPerTrack = 32767;
    other.adjustFactor = -2;
    // Each quote inside the text is doubled when written, so "live" becomes ""live"" and the two
    // quotes before take become four. The comma needs no mark of its own because the whole text
    // stands in quotes.
    other.description = "Caf\xe9, \"live\" \"\"take\"\"";  // Latin-1 e-acute, a comma, quotes
    const std::string otherLine = FormatHeaderLine(other, "/m");
    EXPECT_EQ(otherLine,
              "\"90\",480,\"/m\",\"Caf\xe9, \"\"live\"\" \"\"\"\"take\"\"\"\"\",\"Y\",-12,100000,3,32767,-2");

    // A fresh header starts from the defaults, so the changed values can only have come from the
    // parsed line.
    PieceHeader read;
    ASSERT_EQ(ParseHeaderLine(otherLine, read), std::nullopt);
    EXPECT_EQ(read.description, other.description);
    EXPECT_EQ(read.tempo, "90");
    EXPECT_EQ(read.fileDirectory, "/m");
    EXPECT_EQ(read.reservedFlag, "Y");
    EXPECT_EQ(read.delay, -12);
    EXPECT_EQ(read.tempoAdjust, 100000);
    EXPECT_EQ(read.trackCount, 3);
    EXPECT_EQ(read.itemsPerTrack, 32767);
    EXPECT_EQ(read.adjustFactor, -2);
}

// The fields are track 2, key 3, ticks 8, value 3 and bar 4 characters wide. The first case reads
// as 02, 060, 00000480, 064, 0001. A minus sign takes the first place of its field and zeros
// follow it, so -519 becomes -0000519 and -2 becomes -02.
TEST(HeaderRecord, WritesZeroPaddedFieldsAndReadsThemBack)
{
    struct Case {
        int track;
        CompiledItem item;
        const char* text;
    } cases[] = {
        {2, {60, 480, 64, 1}, "02060000004800640001"},
        {16, {128, 0, 127, 9999}, "16128000000001279999"},
        {1, {140, 3, 4, 12}, "01140000000030040012"},
        {13, {0, 99999999, 0, 0}, "13000999999990000000"},
        // An adjustment can make ticks negative; the sign stays inside the field.
        {3, {48, -519, 30, 2}, "03048-00005190300002"},
        // The entry screen takes any even bottom number of a METER.
        {1, {140, 4, -2, 3}, "0114000000004-020003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string out;
        ASSERT_EQ(AppendHeaderRecord(out, c.track, c.item), std::nullopt);
        EXPECT_EQ(out, c.text);
        HeaderRecord back;
        // Parsing starts from the text just written, so a case passes only if both directions
        // agree on the field widths.
        ASSERT_EQ(ParseHeaderRecord(out, back), std::nullopt);
        EXPECT_EQ(back.track, c.track);
        EXPECT_EQ(back.item, c.item);
    }
}

TEST(HeaderRecord, RefusesValuesWiderThanTheirFieldAndRoundsFractionalTicks)
{
    // The text already in out shows that a refused record adds nothing, not even the fields that
    // did fit. With its sign, -10000000 takes nine characters, one more than the ticks field has.
    std::string out = "kept";
    EXPECT_EQ(AppendHeaderRecord(out, 2, {60, -10000000, 64, 1}),
              "ticks -10000000 does not fit in 8 characters");
    EXPECT_EQ(AppendHeaderRecord(out, 2, {60, 480, 1000, 1}), "value 1000 does not fit in 3 characters");
    EXPECT_EQ(out, "kept");

    HeaderRecord record;
    // The eight characters of the ticks field are 00480.50 here, and the half rounds up to 481.
    // With 00480.49 below, the result is 480.
    ASSERT_EQ(ParseHeaderRecord("0206000480.500640001", record), std::nullopt);
    EXPECT_EQ(record.item.ticks, 481);
    ASSERT_EQ(ParseHeaderRecord("0206000480.490640001", record), std::nullopt);
    EXPECT_EQ(record.item.ticks, 480);
}

// Records of twenty digits are read on a shorter path; a single byte that is
// no digit, wherever it stands, must still be refused (a "-" or a "." only
// where a field may hold one).
TEST(HeaderRecord, RefusesEveryByteThatIsNoDigitAtEveryPlace)
{
    const std::string good = "02060000004800640001";
    HeaderRecord record;
    ASSERT_EQ(ParseHeaderRecord(good, record), std::nullopt);
    EXPECT_EQ(record.track, 2);
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // between its arguments.
    EXPECT_EQ(record.item, (CompiledItem{60, 480, 64, 1}));
    for (int byte = 0; byte < 256; ++byte) {
        // Digits, the minus sign and the point are left out because some fields take them, so a
        // record holding one may be valid. The other 244 byte values, zero included, are tried at
        // each of the 20 places.
        if ((byte >= '0' && byte <= '9') || byte == '-' || byte == '.') {
            continue;
        }
        for (std::size_t at = 0; at < good.size(); ++at) {
            std::string bad = good;
            bad[at] = static_cast<char>(byte);
            EXPECT_NE(ParseHeaderRecord(bad, record), std::nullopt) << "byte " << byte << " at " << at;
        }
    }
}

TEST(WriteHeaderFile, TwentySixItemsOnOneTrackGiveTwoFullLines)
{
    ScratchDirectory scratch;
    const fs::path file = scratch.Path() / "AB.PCR";
    // Track 1 is empty and adds neither records nor a blank line. The 26 items of track 2 fill
    // exactly two lines of 13 records, and no empty third line may follow.
    const Piece piece = PieceWithCounts(16, 2000, {0, 26});
    ASSERT_TRUE(WriteHeaderFile(file, piece, "/music").Ok());
    EXPECT_EQ(FileBytes(file), "\"60\",480,\"/music\",\"\",\"N\",0,0,16,2000,0\r\n" + Records(2, 1, 13) +
                                   "\r\n" + Records(2, 14, 26) + "\r\n");
}

TEST(WriteHeaderFile, AFullTrackRunsOnIntoTheNextTracksLine)
{
    ScratchDirectory scratch;
    const fs::path file = scratch.Path() / "AB.PCR";
    // Room for 20 in memory, then the capacity lowered to 16: track 1 is
    // exactly full, track 2 holds more than the capacity and writes only 16.
    Piece piece = PieceWithCounts(3, 20, {16, 18, 2});
    // The capacity is changed after the allocation, so the writer sees track 2 holding 18 items
    // against a limit of 16.
    piece.header.itemsPerTrack = 16;
    ASSERT_TRUE(WriteHeaderFile(file, piece, "/music").Ok());
    // These are 16 + 16 + 2 = 34 records, or 680 bytes. As no line ends at a full track, they
    // break into 260, 260 and 160 bytes: 13, 13 and 8 records.
    const std::string all = Records(1, 1, 16) + Records(2, 1, 16) + Records(3, 1, 2);
    EXPECT_EQ(FileBytes(file), "\"60\",480,\"/music\",\"\",\"N\",0,0,3,16,0\r\n" + all.substr(0, 260) +
                                   "\r\n" + all.substr(260, 260) + "\r\n" + all.substr(520) + "\r\n");

    // The last track, when full, still writes its records as the final line.
    const Piece lastFull = PieceWithCounts(2, 4, {1, 4});
    // Track 1 holds one item of four, so its line ends after that record. Track 2 is full but has
    // no next track to run on into.
    ASSERT_TRUE(WriteHeaderFile(file, lastFull, "/m").Ok());
    EXPECT_EQ(FileBytes(file), "\"60\",480,\"/m\",\"\",\"N\",0,0,2,4,0\r\n" + Records(1, 1, 1) + "\r\n" +
                                   Records(2, 1, 4) + "\r\n");
}

TEST(ReadHeaderFile, ReadsBackWhatWasWritten)
{
    ScratchDirectory scratch;
    // A piece lives in a directory of its own name. The reader has to go up two levels from the
    // header file to reach the file directory that is checked below.
    fs::create_directory(scratch.Path() / "AB.PCR");
    const fs::path file = scratch.Path() / "AB.PCR" / "AB.PCR";
    // Track 3 has 14 items, one more than a line holds, so its records span two lines. The empty
    // tracks between it and track 16 must come back empty.
    Piece written = PieceWithCounts(16, 2000, {3, 0, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    written.header.description = "a \"quoted\" word";
    ASSERT_TRUE(WriteHeaderFile(file, written, "/elsewhere").Ok());

    FakeUserInterface ui;
    Piece read;
    const HeaderReadResult result = ReadHeaderFile(file, read, PieceDefaults{}, ui);
    ASSERT_TRUE(result.Ok()) << result.DamageText();
    EXPECT_EQ(read.header.description, "a \"quoted\" word");
    // The directory is where the piece is now, not where it was saved.
    EXPECT_EQ(read.header.fileDirectory, scratch.Path().string());
    for (int t = 1; t <= 16; ++t) {
        SCOPED_TRACE(t);
        ASSERT_EQ(read.itemCount[t], written.itemCount[t]);
        EXPECT_EQ(read.currentItem[t], written.itemCount[t] + 1);
        for (int i = 1; i <= read.itemCount[t]; ++i) {
            EXPECT_EQ(read.Item(t, i), written.Item(t, i));
        }
    }
    // Reading also shows the item count of a track in the user interface, as text; at() throws if
    // nothing was shown for track 3.
    EXPECT_EQ(ui.trackColumn.at(3), "14");
    EXPECT_TRUE(ui.messages.empty());
}

TEST(ReadHeaderFile, ZerosTakeTheDefaultsAndAnEmptyFileKeepsTheValues)
{
    ScratchDirectory scratch;
    const fs::path file = scratch.Path() / "AB.PCR";
    PieceDefaults defaults;
    // Each default has a value of its own, so a header value taken from the wrong default is
    // noticed. The single record below belongs to track 4, which exists only because the default
    // track count replaced the zero.
    defaults.ppqn = 96;
    defaults.trackCount = 4;
    defaults.itemsPerTrack = 300;
    defaults.delay = 7;
    defaults.tempoAdjust = 70;
    // Bare LF line ends are taken as well.
    WriteBytes(file, "\"72\",0,\"x\",\"\",\"N\",0,0,0,0,0\n04060000004800640001\n");
    FakeUserInterface ui;
    Piece piece;
    ASSERT_TRUE(ReadHeaderFile(file, piece, defaults, ui).Ok());
    EXPECT_EQ(piece.header.tempo, "72");
    EXPECT_EQ(piece.header.ppqn, 96);
    EXPECT_EQ(piece.header.trackCount, 4);
    EXPECT_EQ(piece.header.itemsPerTrack, 300);
    EXPECT_EQ(piece.header.delay, 7);
    EXPECT_EQ(piece.header.tempoAdjust, 70);
    EXPECT_EQ(piece.TrackCount(), 4);
    EXPECT_EQ(piece.Capacity(), 300);
    EXPECT_EQ(piece.itemCount[4], 1);

    WriteBytes(file, "");
    Piece kept;
    // An empty file is no damage: the piece is still allocated, from the header values it had
    // before, here two tracks. The defaults above would have given four.
    kept.header.tempo = "100";
    kept.header.trackCount = 2;
    ASSERT_TRUE(ReadHeaderFile(file, kept, defaults, ui).Ok());
    EXPECT_EQ(kept.header.tempo, "100");
    EXPECT_EQ(kept.TrackCount(), 2);
    EXPECT_EQ(kept.itemCount[1], 0);
}

TEST(ReadHeaderFile, ATrackReachingItsCapacityStopsWithSpaceLimitationAndNoItems)
{
    ScratchDirectory scratch;
    const fs::path file = scratch.Path() / "AB.PCR";
    // The writer puts out a track of exactly 16 items, but the reader stops when the count reaches
    // the capacity, so a file written without complaint can still be refused.
    Piece full = PieceWithCounts(3, 20, {2, 16, 5});
    full.header.itemsPerTrack = 16;
    ASSERT_TRUE(WriteHeaderFile(file, full, "/m").Ok());

    FakeUserInterface ui;
    Piece piece;
    const HeaderReadResult result = ReadHeaderFile(file, piece, PieceDefaults{}, ui);
    EXPECT_EQ(result.status, HeaderReadResult::Status::SpaceLimitation);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "MAXIMUM CAPACITY FOR TRACK 2 HAS BEEN REACHED. Use Miscellaneous,Set Parameters to try to "
              "increase capacity.");
    EXPECT_EQ(ui.messages[0].title, "Space Limitation");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Stop);
    ASSERT_EQ(piece.TrackCount(), 3);
    EXPECT_EQ(piece.Capacity(), 16);
    // The tracks are allocated at the sizes in the file but left empty. That includes track 1,
    // whose two records came before the one that stopped the reading.
    for (int t = 1; t <= 3; ++t) {
        EXPECT_EQ(piece.itemCount[t], 0);
        EXPECT_EQ(piece.currentItem[t], 1);
    }

    // One item less fits.
    full.itemCount[2] = 15;
    ASSERT_TRUE(WriteHeaderFile(file, full, "/m").Ok());
    // The piece from the failed read is used again, so a good read must not depend on starting
    // with a fresh one.
    ASSERT_TRUE(ReadHeaderFile(file, piece, PieceDefaults{}, ui).Ok());
    EXPECT_EQ(piece.itemCount[2], 15);
    EXPECT_EQ(piece.itemCount[3], 5);
}

TEST(ReadHeaderFile, SizesThatStayZeroAfterTheDefaultsAreDamage)
{
    ScratchDirectory scratch;
    const fs::path file = scratch.Path() / "AB.PCR";
    WriteBytes(file, "\"60\",0,\"x\",\"\",\"N\",0,0,16,2000,0\r\n");
    PieceDefaults defaults;
    // The file holds 0 for the ticks per quarter note, and this leaves no usable value to put in
    // its place.
    defaults.ppqn = 0;
    PieceHeader header;
    const HeaderReadResult result = ReadHeaderValues(file, header, defaults);
    EXPECT_EQ(result.status, HeaderReadResult::Status::Damaged);
    EXPECT_EQ(result.line, 1);
    EXPECT_EQ(result.reason, "ticks per quarter note 0 cannot be used");
}

TEST(ReadHeaderFile, AFileThatCannotBeOpenedIsNamedWithTheSystemError)
{
    ScratchDirectory scratch;
    FakeUserInterface ui;
    Piece piece;
    const HeaderReadResult result = ReadHeaderFile(scratch.Path() / "NONE.PCR", piece, PieceDefaults{}, ui);
    EXPECT_EQ(result.status, HeaderReadResult::Status::CannotOpen);
    EXPECT_EQ(result.errorNumber, ENOENT);
    // The result carries the file and the error number, and this call turns them into the message
    // for the user.
    ShowHeaderReadProblem(ui, result);
    EXPECT_EQ(ui.LastMessage().text,
              "Could not read " + (scratch.Path() / "NONE.PCR").string() + ": No such file or directory");
}

TEST(WriteHeaderFile, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    ScratchDirectory scratch;
    const fs::path file = scratch.Path() / "AB.PCR";
    WriteBytes(file, "old contents\r\n");
    const Piece big = PieceWithCounts(16, 2000, {1000});
    {
        // The 1000 records alone take 20,000 bytes, so the write runs into the limit partway. The
        // enclosing block ends the limit before the directory is examined.
        FileSizeLimit limit(4096);
        const FileWriteResult result = WriteHeaderFile(file, big, "/m");
        EXPECT_FALSE(result.Ok());
        EXPECT_EQ(result.errorNumber, EFBIG);
        EXPECT_EQ(result.file, file.string());
    }
    EXPECT_EQ(FileBytes(file), "old contents\r\n");
    // A listing with just the old name shows that no half-written temporary stayed behind.
    EXPECT_EQ(testing::EntryNames(scratch.Path()), std::vector<std::string>{"AB.PCR"});

    // A value that cannot be written in its field leaves the old file too,
    // also where it comes after the first part of the new file is written.
    Piece wide = PieceWithCounts(2, 10, {1});
    wide.Item(1, 1).bar = 12345;
    const FileWriteResult misfit = WriteHeaderFile(file, wide, "/m");
    EXPECT_EQ(misfit.reason, "track 1, item 1: bar 12345 does not fit in 4 characters");
    EXPECT_EQ(FileBytes(file), "old contents\r\n");
    EXPECT_EQ(testing::EntryNames(scratch.Path()), std::vector<std::string>{"AB.PCR"});
    Piece late = PieceWithCounts(2, 9000, {9000, 9000});  // 360,000 bytes of records
    // Item 9000 of track 2 is the very last record. Bars up to 9000 fit four characters, so
    // nothing before this key can be refused.
    late.Item(2, 9000).key = 1000;
    const FileWriteResult lateMisfit = WriteHeaderFile(file, late, "/m");
    EXPECT_EQ(lateMisfit.reason, "track 2, item 9000: key 1000 does not fit in 3 characters");
    EXPECT_EQ(FileBytes(file), "old contents\r\n");
    EXPECT_EQ(testing::EntryNames(scratch.Path()), std::vector<std::string>{"AB.PCR"});
}

}  // namespace
}  // namespace sorvanta
