/*
 * Builds MIDI files in memory, writes them to a scratch directory and checks which settings the
 * reader takes back from their opening bytes. FileMadeWith runs a one-note piece through
 * BuildEventLists and BuildMidiFile; the tests store the result as it is, or with chosen bytes
 * changed, and then call ReadPreviousMidiSettings on the path. The fixture's settings start at the
 * defaults, so a refused file shows as defaults left in place. The byte offsets used here depend
 * on the order in which the writer lays out its set-up events.
 */
#include "midi/ReadPreviousMidiSettings.h"

#include <gtest/gtest.h>

#include "MidiTestPiece.h"
#include "midi/EventLists.h"
#include "midi/MidiFileWriter.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

using namespace sorvanta::testing;

std::string FileMadeWith(const MidiSettings& settings, const std::string& copyright)
{
    // The note is needed: a piece with no items gives a file without set-up events, and nothing
    // could be read back.
    const Piece piece = MakePiece({{2, {Note(60, 480, 64)}}});
    EventLists lists;
    BuildEventLists(piece, lists);
    MidiFileRequest request;
    request.pieceTempo = "60";
    request.settings = settings;
    request.choices.copyright = copyright;
    request.choices.title = "A title that comes after the copyright";
    MidiFileBytes file = BuildMidiFile(piece, lists, request);
    // EXPECT, not ASSERT, because GoogleTest's fatal macros can only be used in functions that
    // return void.
    EXPECT_TRUE(file.Ok()) << file.problem;
    return file.bytes;
}

class ReadPreviousMidiSettingsTest : public ::testing::Test {
protected:
    ScratchDirectory scratch;
    // Must stay below scratch: members are initialised in order of declaration, and this path is
    // built from that one.
    std::filesystem::path midiFile = scratch.Path() / "NOCTURNE.MID";
    MidiSettings settings = MidiSettings::Defaults(480);
};

TEST_F(ReadPreviousMidiSettingsTest, OffersWhatThePreviousFileWasMadeWith)
{
    MidiSettings previous = MidiSettings::Defaults(480);
    previous.midiPatch = 41;
    previous.midiVolume = 100;
    previous.midiReverb = 90;
    // A length byte carries 7 bits, so one byte reaches 127; 130 = 1 * 128 + 2 is stored as 81 02.
    const std::string copyright(130, 'c');  // needs a two-byte length
    WriteBytes(midiFile, FileMadeWith(previous, copyright));
    ReadPreviousMidiSettings(midiFile, settings);
    EXPECT_EQ(settings.midiPatch, 41);
    EXPECT_EQ(settings.midiVolume, 100);
    EXPECT_EQ(settings.midiReverb, 90);
    EXPECT_EQ(settings.previousCopyright, copyright);
}

TEST_F(ReadPreviousMidiSettingsTest, ALongCopyrightIsCutAtTheEndOfTheFirst200Bytes)
{
    WriteBytes(midiFile, FileMadeWith(MidiSettings::Defaults(480), std::string(300, 'x')));
    ReadPreviousMidiSettings(midiFile, settings);
    // The text starts at offset 42: 14 bytes of file header, 8 of chunk head, 4 each for
    // controller reset, volume and reverb, 3 for the program change, then a delta-time, FF 02 and
    // a two-byte length. That leaves 158 characters.
    EXPECT_EQ(settings.previousCopyright, std::string(200 - 42, 'x'));
}

TEST_F(ReadPreviousMidiSettingsTest, WithoutAFileTheDefaultsStandAndNoFileIsMade)
{
    ReadPreviousMidiSettings(midiFile, settings);
    EXPECT_EQ(settings.midiPatch, 1);
    EXPECT_EQ(settings.midiVolume, 127);
    EXPECT_EQ(settings.midiReverb, 32);
    EXPECT_FALSE(std::filesystem::exists(midiFile));
}

TEST_F(ReadPreviousMidiSettingsTest, ReadsOnlyWhatAFileOfOursCanHold)
{
    struct Case {
        const char* name;
        std::string bytes;
        int patch, volume, reverb;
        const char* copyright;
    };
    std::string zeroVolume = FileMadeWith(MidiSettings::Defaults(480), "");
    zeroVolume[29] = 0;   // volume 0 keeps the default
    zeroVolume[33] = 0;   // so does reverb 0
    std::string notDataBytes = FileMadeWith(MidiSettings::Defaults(480), "");
    // A MIDI data byte has its top bit clear (0 to 127). These values have it set, in the places
    // of volume, reverb and patch, so the defaults must stand.
    notDataBytes[29] = '\x90';
    notDataBytes[33] = '\xFF';
    notDataBytes[36] = '\xC0';
    // The short file passes its length, 8, because the string would otherwise end at the first
    // zero byte.
    const Case cases[] = {
        {"zero volume and reverb", zeroVolume, 1, 127, 32, ""},
        {"bytes that are no data bytes", notDataBytes, 1, 127, 32, ""},
        {"a short file", std::string("MThd\0\0\0\6", 8), 1, 127, 32, ""},
        {"no copyright event", FileMadeWith(MidiSettings::Defaults(480), ""), 1, 127, 32, ""},
        {"an empty file", "", 1, 127, 32, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The reader writes into its argument, so without a fresh start a value from the row
        // before could pass for this row's result.
        settings = MidiSettings::Defaults(480);
        WriteBytes(midiFile, row.bytes);
        ReadPreviousMidiSettings(midiFile, settings);
        EXPECT_EQ(settings.midiPatch, row.patch);
        EXPECT_EQ(settings.midiVolume, row.volume);
        EXPECT_EQ(settings.midiReverb, row.reverb);
        EXPECT_EQ(settings.previousCopyright, row.copyright);
    }
}

// An empty piece with Active Sense on gives a file whose only chunk holds the
// active-sensing messages: none of its bytes is a setting.
TEST_F(ReadPreviousMidiSettingsTest, AFileWithoutSetUpEventsKeepsTheDefaults)
{
    const Piece piece = MakePiece({});
    EventLists lists;
    BuildEventLists(piece, lists);
    MidiFileRequest request;
    request.pieceTempo = "60";
    request.settings = MidiSettings::Defaults(480);
    request.settings.midiVolume = 90;
    request.choices.activeSenseOn = true;
    request.choices.activeSenseInterval = "518";
    request.balanceReference = 480 * 200;
    const MidiFileBytes file = BuildMidiFile(piece, lists, request);
    ASSERT_TRUE(file.Ok()) << file.problem;
    // Pins the premise: offset 22, where the first set-up event would begin, holds delta-time 0
    // and F0 02 FE F7 instead. The length 5 keeps the leading zero byte in the string.
    ASSERT_EQ(file.bytes.substr(22, 5), std::string("\0\xF0\x02\xFE\xF7", 5));
    WriteBytes(midiFile, file.bytes);

    ReadPreviousMidiSettings(midiFile, settings);

    EXPECT_EQ(settings.midiVolume, 127);
    EXPECT_EQ(settings.midiReverb, 32);
    EXPECT_EQ(settings.midiPatch, 1);
    EXPECT_EQ(settings.previousCopyright, "");
}

TEST_F(ReadPreviousMidiSettingsTest, SettingsAreTakenOnlyFromAFileLaidOutAsOursAre)
{
    MidiSettings previous = MidiSettings::Defaults(480);
    previous.midiPatch = 41;
    previous.midiVolume = 100;
    const std::string ours = FileMadeWith(previous, "(c) me");
    struct Case {
        const char* name;
        std::size_t at;  // 0-based byte changed
        char to;
    };
    // One wrong byte must reject the file as a whole: the reverb controller at 32 comes after the
    // volume value at 29, yet the volume must stay 127 too. C1 is a character literal because the
    // int 0xC1 would be a narrowing error in braces where char is signed.
    const Case cases[] = {
        {"no MThd", 0, 'X'},          {"no MTrk", 14, 'X'},           {"no controller reset", 24, 0x7A},
        {"no volume controller", 28, 0x08}, {"no reverb controller", 32, 0x5C}, {"no program change", 35, '\xC1'},
        {"a delta-time before the volume", 26, 0x01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = ours;
        bytes[c.at] = c.to;
        WriteBytes(midiFile, bytes);
        settings = MidiSettings::Defaults(480);
        ReadPreviousMidiSettings(midiFile, settings);
        EXPECT_EQ(settings.midiPatch, 1);
        EXPECT_EQ(settings.midiVolume, 127);
        EXPECT_EQ(settings.previousCopyright, "");
    }
}

}  // namespace
}  // namespace sorvanta
