/*
 * Tests the bytes of a whole MIDI file made from a piece, and the refusals where the format cannot
 * hold it. Write builds the event lists in the way the request's kind needs and passes them to
 * BuildMidiFile, which gives either bytes or a problem text. TrackChunks and Events then cut the
 * bytes down to the part a test compares as hex. The first chunk written also carries the set-up
 * events, so most tests put something on track 1 and compare a later chunk.
 */
#include "midi/MidiFileWriter.h"

#include <gtest/gtest.h>

#include "MidiTestPiece.h"
#include "midi/EventLists.h"

namespace sorvanta {
namespace {

using namespace sorvanta::testing;

// The set-up events of a first chunk with the default settings and no
// copyright or title: controllers, volume 127, reverb 32, patch 1, our text.
const std::string SetUpStart = "00 B0 79 00 00 B0 07 7F 00 B0 5B 20 00 C0 00 "
                               "00 FF 01 32 " + Hex("This file was created using the program 'Sorvanta'");
// After the zero delta time come the meter's four data bytes: top number 4, bottom number as a
// power of two (2 for 4), 24 clocks per click and 8 thirty-second notes per quarter.
const std::string DefaultMeter = "00 FF 58 04 04 02 18 08";
// The three data bytes are microseconds per quarter note: 0F 42 40 is 1,000,000.
const std::string DefaultTempo = "00 FF 51 03 0F 42 40";  // 60 quarter notes a minute

// Each test starts from this request and changes only what it is about.
MidiFileRequest PlainRequest()
{
    MidiFileRequest request;
    request.pieceTempo = "60";
    request.settings = MidiSettings::Defaults(480);
    return request;
}

MidiFileBytes Write(const Piece& piece, const MidiFileRequest& request = PlainRequest())
{
    EventLists lists;
    // A modified file takes its lists from the overload with a mask; all ones suppress no track.
    if (request.kind == MidiFileKind::Modified) {
        BuildEventLists(piece, "1111111111111111", lists);
    } else {
        BuildEventLists(piece, lists);
    }
    return BuildMidiFile(piece, lists, request);
}

// The example bar of track 2: C4 quarter, a quarter rest, E4 half.
const std::vector<CompiledItem> ExampleTrack2 = {Note(60, 480, 64), Rest(480), Note(64, 960, 80)};
// A note ends with a second 90 event of velocity 0. The rest writes nothing itself: its 480 ticks
// become the 83 60 in front of the next note. With the end-of-track event this makes 23 bytes, the
// 17 in the chunk's length.
const std::string ExampleEvents = "00 90 3C 40 83 60 90 3C 00 83 60 90 40 50 87 40 90 40 00 00 FF 2F 00";

TEST(MidiFileWriter, TheExampleBarAsASecondChunk)
{
    // The rest on track 1 draws the set-up events into the first chunk, which leaves the second
    // with the example alone.
    const MidiFileBytes file = Write(MakePiece({{1, {Rest(1920)}}, {2, ExampleTrack2}}));
    ASSERT_TRUE(file.Ok()) << file.problem;
    const auto chunks = TrackChunks(file.bytes);
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(Hex(chunks[1]), "4D 54 72 6B 00 00 00 17 " + ExampleEvents);
}

TEST(MidiFileWriter, AWholeFileByteForByte)
{
    MidiFileRequest request = PlainRequest();
    // The text is written byte for byte, with its final space and the single byte A9, so its
    // length is 12, or 0C.
    request.choices.copyright = "Copyright \xA9 ";
    request.choices.title = "Bar";
    const MidiFileBytes file = Write(MakePiece({{2, ExampleTrack2}}), request);
    ASSERT_TRUE(file.Ok()) << file.problem;
    const std::string events = "00 B0 79 00 00 B0 07 7F 00 B0 5B 20 00 C0 00 "
                               "00 FF 02 0C 43 6F 70 79 72 69 67 68 74 20 A9 20 "
                               "00 FF 01 03 42 61 72 "
                               "00 FF 01 32 " + Hex("This file was created using the program 'Sorvanta'") + " " +
                               DefaultMeter + " " + DefaultTempo + " " + ExampleEvents;
    // The header says format 1, one chunk and 480 ticks per quarter (01 E0). The chunk length 82
    // is 130 bytes: 107 up to the default tempo and 23 for the example. The 1A bytes follow the
    // chunk and are not counted in it.
    const std::string expected = "4D 54 68 64 00 00 00 06 00 01 00 01 01 E0 "
                                 "4D 54 72 6B 00 00 00 82 " + events +
                                 " 1A 1A 1A 1A 1A 1A 1A 1A 1A 1A";
    EXPECT_EQ(Hex(file.bytes), expected);
}

// For track 1 the items come from track1 and the items field stays empty.
struct ChunkCase {
    const char* name;
    std::vector<CompiledItem> track1;
    int track;  // the track whose chunk is compared, or 1
    std::vector<CompiledItem> items;
    std::string events;  // the chunk's events
};

// Each case writes track 1 (the first chunk, with the set-up events) and,
// when track is not 1, that track too; the compared chunk is the last one.
TEST(MidiFileWriter, TrackEvents)
{
    const std::vector<CompiledItem> bar = {Rest(1920)};
    // Times add up until something is written: 480 + 240 + 120 + 120 = 960 gives 87 40. A pedal
    // pressed while down is first let go. At the end of the track SUSON is let go on track 16 and
    // the soft pedal on track 15, but SUSON on track 14 and the sostenuto pedal on track 15 stay
    // down. Meter bottoms are written as powers of two, so 64 gives 6, and 6 and 24, which are no
    // powers of two, give 0.
    const ChunkCase cases[] = {
        {"meter first on track 1: no default meter, the default tempo, then the items",
         {Meter(3, 4), Tempo(120), Rest(1440)}, 1, {},
         SetUpStart + " " + DefaultTempo + " 00 FF 58 04 03 02 18 08 00 FF 51 03 07 A1 20 8B 20 FF 2F 00"},
        {"tempo first on track 1: no default tempo", {Tempo(120), Rest(480)}, 1, {},
         SetUpStart + " " + DefaultMeter + " 00 FF 51 03 07 A1 20 83 60 FF 2F 00"},
        {"four rests then a note", bar, 2, {Rest(480), Rest(240), Rest(120), Rest(120), Note(67, 960, 90)},
         "87 40 90 43 5A 87 40 90 43 00 00 FF 2F 00"},
        {"a note followed by SUSON", bar, 16, {Note(60, 480, 64), SusOn(), Rest(480)},
         "00 90 3C 40 83 60 90 3C 00 00 B0 40 7F 83 60 B0 40 00 00 FF 2F 00"},
        {"SUSON while the pedal is down", bar, 16, {SusOn(), Rest(480), SusOn(), Rest(480), SusOff()},
         "00 B0 40 7F 83 60 B0 40 00 00 B0 40 7F 83 60 B0 40 00 00 FF 2F 00"},
        {"SUSOF while the pedal is up writes nothing", bar, 16, {SusOff(), Rest(480), SusOff(), Rest(480)},
         "87 40 FF 2F 00"},
        {"track 16 ends with the pedal down", bar, 16, {SusOn(), Rest(960), Rest(960)},
         "00 B0 40 7F 8F 00 B0 40 00 00 FF 2F 00"},
        {"soft and sostenuto pedals on their tracks", bar, 15,
         {Control(keys::SoftPedal, 127), Rest(480), Control(keys::SostenutoPedal, 127), Rest(480)},
         "00 B0 43 7F 83 60 B0 42 7F 83 60 B0 43 00 00 FF 2F 00"},
        {"a pedal held on another track is not let go", bar, 14, {SusOn(), Rest(480)},
         "00 B0 40 7F 83 60 FF 2F 00"},
        {"meters and their bottom numbers", {Meter(6, 8), Rest(1440), Meter(3, 6), Meter(3, 24), Meter(5, 64), Meter(2, 1)}, 1, {},
         SetUpStart + " " + DefaultTempo +
             " 00 FF 58 04 06 03 18 08 8B 20 FF 58 04 03 00 18 08 00 FF 58 04 03 00 18 08"
             " 00 FF 58 04 05 06 18 08 00 FF 58 04 02 00 18 08 00 FF 2F 00"},
        {"a rest-like note and key 0 with a value add to the time", bar, 2,
         {Note(60, 100, 0), CompiledItem{0, 380, 5, 1}, Note(62, 480, 70)},
         "83 60 90 3E 46 83 60 90 3E 00 00 FF 2F 00"},
        {"a track of LOCAT items only still ends", bar, 2, {Locate(3)}, "00 FF 2F 00"},
        {"unknown control codes write nothing", bar, 2, {Rest(240), Control(135, 9, 77), Note(60, 240, 9)},
         "81 70 90 3C 09 81 70 90 3C 00 00 FF 2F 00"},
    };
    for (const ChunkCase& row : cases) {
        SCOPED_TRACE(row.name);
        const Piece piece = row.track == 1 ? MakePiece({{1, row.track1}})
                                           : MakePiece({{1, row.track1}, {row.track, row.items}});
        const MidiFileBytes file = Write(piece);
        ASSERT_TRUE(file.Ok()) << file.problem;
        const auto chunks = TrackChunks(file.bytes);
        // A missing or extra chunk has to stop the test here, or back() could pick the wrong
        // track.
        ASSERT_EQ(chunks.size(), row.track == 1 ? 1u : 2u);
        EXPECT_EQ(Hex(Events(chunks.back())), row.events);
    }
}

TEST(MidiFileWriter, SetUpEventsGoIntoTheFirstChunkWrittenWhenTrack1IsEmpty)
{
    // The patch counts from 1 in the settings and from 0 in the file, so 41 is written as 28,
    // which is 40. Volume 100 is 64. Tracks 1, 2 and 4 have no items and get no chunk.
    MidiFileRequest request = PlainRequest();
    request.settings.midiPatch = 41;
    request.settings.midiVolume = 100;
    request.settings.midiReverb = 0;
    request.pieceTempo = "120";
    const MidiFileBytes file = Write(MakePiece({{3, {Rest(480)}}, {5, {Rest(480)}}}), request);
    ASSERT_TRUE(file.Ok()) << file.problem;
    const auto chunks = TrackChunks(file.bytes);
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(Hex(Events(chunks[0])),
              "00 B0 79 00 00 B0 07 64 00 B0 5B 00 00 C0 28 00 FF 01 32 " +
                  Hex("This file was created using the program 'Sorvanta'") + " " + DefaultMeter +
                  " 00 FF 51 03 07 A1 20 83 60 FF 2F 00");
    EXPECT_EQ(Hex(Events(chunks[1])), "83 60 FF 2F 00");
}

TEST(MidiFileWriter, ModifiedFileAlwaysWritesTheDefaultMeterAndTempo)
{
    // The defaults come first, at the same time as the piece's own meter and tempo, so the later
    // events are the ones that hold.
    MidiFileRequest request = PlainRequest();
    request.kind = MidiFileKind::Modified;
    const MidiFileBytes file = Write(MakePiece({{1, {Meter(3, 4), Tempo(120), Rest(1440)}}}), request);
    ASSERT_TRUE(file.Ok()) << file.problem;
    EXPECT_EQ(Hex(Events(TrackChunks(file.bytes)[0])),
              SetUpStart + " " + DefaultMeter + " " + DefaultTempo +
                  " 00 FF 58 04 03 02 18 08 00 FF 51 03 07 A1 20 8B 20 FF 2F 00");
}

TEST(MidiFileWriter, HeaderCountsTheChunksWrittenAndTheFileEndsWithTen1ABytes)
{
    MidiFileRequest request = PlainRequest();
    const Piece piece = MakePiece({{2, {Rest(480)}}, {9, {Rest(480)}}});
    MidiFileBytes file = Write(piece, request);
    ASSERT_TRUE(file.Ok());
    // The chunk count is 00 02 although the tracks are 2 and 9: it counts what is written, not the
    // highest track number.
    EXPECT_EQ(Hex(file.bytes.substr(0, 14)), "4D 54 68 64 00 00 00 06 00 01 00 02 01 E0");
    EXPECT_EQ(file.bytes.substr(file.bytes.size() - 10), std::string(10, '\x1A'));

    // The Active Sense messages get a chunk of their own, which the header has to count as well.
    request.choices.activeSenseOn = true;
    request.choices.activeSenseInterval = "518";
    file = Write(piece, request);
    ASSERT_TRUE(file.Ok());
    EXPECT_EQ(Hex(file.bytes.substr(10, 2)), "00 03");
    EXPECT_EQ(TrackChunks(file.bytes).size(), 3u);
}

TEST(MidiFileWriter, ActiveSenseChunkEndsWithThePiece)
{
    struct Case {
        std::int64_t length;
        const char* interval;
        const char* events;
    };
    // Messages stand at 0, 518 and 1036; a length of 1200 leaves 164 ticks (81 24) before the end.
    // With a length of 1036 the message due exactly at the end is left out, yet a length of 0
    // still gets one. The interval 1.4 is used as 1.
    const Case cases[] = {
        {1200, "518", "00 F0 02 FE F7 84 06 F0 02 FE F7 84 06 F0 02 FE F7 81 24 FF 2F 00"},
        {1036, "518", "00 F0 02 FE F7 84 06 F0 02 FE F7 84 06 FF 2F 00"},
        {0, "518", "00 F0 02 FE F7 00 FF 2F 00"},
        {3, "1.4", "00 F0 02 FE F7 01 F0 02 FE F7 01 F0 02 FE F7 01 FF 2F 00"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.length);
        MidiFileRequest request = PlainRequest();
        request.choices.activeSenseOn = true;
        request.choices.activeSenseInterval = row.interval;
        // The Active Sense chunk takes its length from this reference, so it is set to the same
        // length as the track.
        request.balanceReference = row.length;
        const MidiFileBytes file = Write(MakePiece({{2, {Rest(static_cast<int>(row.length))}}}), request);
        ASSERT_TRUE(file.Ok()) << file.problem;
        EXPECT_EQ(Hex(Events(TrackChunks(file.bytes).back())), row.events);
    }
}

TEST(MidiFileWriter, RefusesWhatTheFormatCannotCarry)
{
    struct Case {
        const char* name;
        Piece piece;
        MidiFileRequest request;
        std::string problem;
    };
    // A tempo has three bytes, at most 16,777,215 microseconds per quarter note. At 4 a minute it
    // is 15,000,000, but at 3 it would be 20,000,000.
    MidiFileRequest slowPiece = PlainRequest();
    slowPiece.pieceTempo = "3";
    MidiFileRequest noTempo = PlainRequest();
    noTempo.pieceTempo = "";
    MidiFileRequest slowModified = slowPiece;
    slowModified.kind = MidiFileKind::Modified;
    MidiFileRequest noInterval = PlainRequest();
    noInterval.choices.activeSenseOn = true;
    noInterval.choices.activeSenseInterval = "0";
    // The copy keeps Active Sense switched on; without that the interval would not matter.
    MidiFileRequest bigInterval = noInterval;
    bigInterval.choices.activeSenseInterval = "32768";
    MidiFileRequest endlessSense = PlainRequest();
    endlessSense.choices.activeSenseOn = true;
    endlessSense.choices.activeSenseInterval = "1";
    endlessSense.balanceReference = 600'000'000;  // beyond the four-byte length of one chunk
    MidiFileRequest badDivision = PlainRequest();
    // In a MIDI header a negative division stands for time-code frames, not ticks per quarter
    // note.
    badDivision.settings.midiDivision = -480;
    // Each rest fits by itself, but the three add up to 299,999,997 ticks before the note, above
    // the four-byte limit of 268,435,455.
    const std::vector<CompiledItem> longRests = {Rest(99'999'999), Rest(99'999'999), Rest(99'999'999),
                                                 Note(60, 480, 64)};
    const std::string cannotHold = ", which a MIDI file cannot hold";
    // The problem names the item at which the time would be written: the note, item 4, or the last
    // rest when only the end of the track follows. An empty piece tempo is refused in the same
    // words as one that is too slow.
    const Case cases[] = {
        {"a TEMPO item below 4", MakePiece({{1, {Rest(480), Tempo(3)}}}), PlainRequest(),
         "Track 1, Item 2 is slower than 4 quarter notes per minute" + cannotHold},
        {"a TEMPO item of 0", MakePiece({{1, {Tempo(0)}}}), PlainRequest(),
         "Track 1, Item 1 is slower than 4 quarter notes per minute" + cannotHold},
        {"the piece tempo below 4", MakePiece({{2, {Rest(480)}}}), slowPiece,
         "The piece's tempo is slower than 4 quarter notes per minute" + cannotHold},
        {"no piece tempo", MakePiece({{2, {Rest(480)}}}), noTempo,
         "The piece's tempo is slower than 4 quarter notes per minute" + cannotHold},
        {"the piece tempo is written in a modified file", MakePiece({{1, {Tempo(60), Rest(480)}}}), slowModified,
         "The piece's tempo is slower than 4 quarter notes per minute" + cannotHold},
        {"a time past four bytes", MakePiece({{3, longRests}}), PlainRequest(),
         "Track 3, Item 4 needs a time of more than 268435455 ticks" + cannotHold},
        {"trailing rests past four bytes", MakePiece({{3, {Rest(99'999'999), Rest(99'999'999), Rest(99'999'999)}}}),
         PlainRequest(), "Track 3, Item 3 needs a time of more than 268435455 ticks" + cannotHold},
        {"a note of negative length", MakePiece({{4, {Rest(480), Note(60, -20, 64)}}}), PlainRequest(),
         "Track 4, Item 2 has a negative length" + cannotHold},
        {"a meter top number beyond a byte", MakePiece({{1, {Meter(300, 4)}}}), PlainRequest(),
         "Track 1, Item 1 has a top number outside 0 to 255" + cannotHold},
        {"an active sense interval of 0", MakePiece({{2, {Rest(480)}}}), noInterval,
         "The Active Sense interval must be from 1 to 32767 ticks"},
        {"an active sense interval above 32767", MakePiece({{2, {Rest(480)}}}), bigInterval,
         "The Active Sense interval must be from 1 to 32767 ticks"},
        {"active sense messages beyond one chunk", MakePiece({{2, {Rest(480)}}}), endlessSense,
         "The piece is too long for Active Sense messages at this interval; choose a longer one"},
        {"a division that is not ticks per quarter note", MakePiece({{2, {Rest(480)}}}), badDivision,
         "The piece's ticks per quarter note must be from 1 to 32767 for a MIDI file"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const MidiFileBytes file = Write(row.piece, row.request);
        EXPECT_EQ(file.problem, row.problem);
        // A refusal leaves no partial file that a caller could save by mistake.
        EXPECT_TRUE(file.bytes.empty());
    }
}

TEST(MidiFileWriter, ASlowPieceTempoIsNotNeededWhenTrack1StartsWithATempo)
{
    MidiFileRequest request = PlainRequest();
    // An ordinary file leaves the default tempo out when track 1 opens with its own, so this value
    // is not written and not refused. A modified file would write it.
    request.pieceTempo = "0";
    const MidiFileBytes file = Write(MakePiece({{1, {Tempo(60), Rest(480)}}}), request);
    EXPECT_TRUE(file.Ok()) << file.problem;
}

TEST(MidiFileWriter, TheLongestTimeAVariableLengthQuantityHoldsIsWritten)
{
    // The rests add up to exactly 268,435,455 ticks, and one more would be refused. The single
    // tick on track 1 keeps the set-up events out of the compared chunk.
    const MidiFileBytes file = Write(MakePiece(
        {{1, {Rest(1)}}, {3, {Rest(99'999'999), Rest(99'999'999), Rest(68'435'457), Note(60, 480, 64)}}}));
    ASSERT_TRUE(file.Ok()) << file.problem;
    EXPECT_EQ(Hex(Events(TrackChunks(file.bytes).back())), "FF FF FF 7F 90 3C 40 83 60 90 3C 00 00 FF 2F 00");
}

}  // namespace
}  // namespace sorvanta
