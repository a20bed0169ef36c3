/*
 * Puts things that cannot be read as the program's own files, such as a pipe or an oversized file,
 * where those files belong, and checks what each entry point does with them. BadEntries makes the
 * things, Readers lists the ways to read a file, and the first test runs every pair of the two.
 * Two more tests try the bad entries on the settings writer, the MIDI settings and the piece
 * lookup. The last two check the accepted side: a link to a file, and a file of exactly the
 * largest size. Calls on bad entries run under an alarm, because a pipe or an endless device can
 * block them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "midi/ReadPreviousMidiSettings.h"
#include "model/Piece.h"
#include "model/PieceDefaults.h"
#include "storage/HeaderFile.h"
#include "storage/OpenRegularFile.h"
#include "storage/PieceExists.h"
#include "storage/PiecePaths.h"
#include "storage/Profile.h"
#include "storage/TrackFile.h"
#include "support/FakeUserInterface.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

// Something that is no file of ours, in the place of one.
struct BadEntry {
    const char* name;
    // The kind matters only to the oversized entry, whose length depends on the limit for that
    // kind.
    std::function<void(const fs::path&, FileKind)> make;
    std::string reason;  // what the message says after the file's name
};

std::vector<BadEntry> BadEntries()
{
    return {
        {"named pipe", [](const fs::path& p, FileKind) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
         "Is a named pipe, not a regular file"},
        {"link to /dev/zero", [](const fs::path& p, FileKind) { fs::create_symlink("/dev/zero", p); },
         "Is a device, not a regular file"},
        {"directory", [](const fs::path& p, FileKind) { fs::create_directory(p); }, "Is a directory"},
        {"symbolic link loop",
         [](const fs::path& p, FileKind) {
             // Relative targets are resolved from the folder of the link, so for AB02 this gives
             // AB02 -> AB02.other -> AB02. The loop takes two directory entries where the other
             // cases take one.
             fs::create_symlink(p.filename().string() + ".other", p);
             fs::create_symlink(p.filename(), p.string() + ".other");
         },
         "Is a loop of symbolic links"},
        {"file larger than its kind can be",
         [](const fs::path& p, FileKind kind) {
             testing::WriteBytes(p, "");
             // One byte over the limit is the smallest size that must be refused. Resizing sets
             // the length without building the content in memory.
             fs::resize_file(p, LargestFileSize(kind) + 1);
         },
         "Is larger than any "},
    };
}

// Each reader of the program, given the path of a file of its kind, reports
// what it shows the user (or, for the readers that keep going silently, that
// they did keep going).
struct Reader {
    const char* name;
    // Passed on to BadEntry::make, so that the oversized file is measured against the limit of the
    // reader under test.
    FileKind kind;
    const char* fileName;
    std::function<std::string(const fs::path&)> read;
};

std::vector<Reader> Readers()
{
    return {
        {"track file reader", FileKind::TrackFile, "AB02",
         [](const fs::path& p) {
             std::vector<TrackRecord> records;
             return ReadTrackFile(p, records).Text();
         }},
        {"track file handle", FileKind::TrackFile, "AB03",
         [](const fs::path& p) {
             TrackFile file;
             const TrackFileResult opened = file.Open(p);
             // A refused open must leave the handle closed, not holding the pipe or device.
             EXPECT_FALSE(file.IsOpen());
             return opened.Text();
         }},
        {"header file", FileKind::HeaderFile, "AB.PCR",
         [](const fs::path& p) {
             testing::FakeUserInterface ui;
             Piece piece;
             const HeaderReadResult read = ReadHeaderFile(p, piece, PieceDefaults{}, ui);
             EXPECT_EQ(read.status, HeaderReadResult::Status::CannotOpen);
             ShowHeaderReadProblem(ui, read);
             // With no message shown, the empty string makes the caller's comparison fail instead
             // of asking for a last message that does not exist.
             return ui.messages.empty() ? std::string() : ui.LastMessage().text;
         }},
        {"settings file", FileKind::SettingsFile, "sorvanta.ini",
         [](const fs::path& p) {
             // The profile functions take no path, so the file is handed to them through the
             // environment; the 1 replaces a value set earlier.
             setenv("SORVANTA_PROFILE", p.c_str(), 1);
             // A lookup gives only an empty value here; the reason has to come from
             // CheckProfileFile.
             EXPECT_EQ(ProfileGet("Nts"), "");
             return CheckProfileFile().Text();
         }},
    };
}

TEST(SpecialFiles, EveryReaderRefusesWhatIsNoRegularFileNamingIt)
{
    for (const Reader& reader : Readers()) {
        for (const BadEntry& bad : BadEntries()) {
            SCOPED_TRACE(std::string(reader.name) + ", " + bad.name);
            testing::ScratchDirectory scratch;
            const fs::path file = scratch.Path() / reader.fileName;
            bad.make(file, reader.kind);
            alarm(10);  // a reader that blocks fails here instead of hanging the suite
            const std::string shown = reader.read(file);
            // Cancels the pending alarm. Left running, its signal would end the whole test process
            // during a later case.
            alarm(0);
            const std::string expected = "Could not read " + file.string() + ": " + bad.reason;
            // Only the start is compared, because the text for an oversized file goes on after "Is
            // larger than any ".
            EXPECT_EQ(shown.substr(0, expected.size()), expected);
        }
    }
}

TEST(SpecialFiles, ASettingsFileThatIsNoFileIsNeverWrittenOver)
{
    for (const BadEntry& bad : BadEntries()) {
        SCOPED_TRACE(bad.name);
        testing::ScratchDirectory scratch;
        bad.make(scratch.ProfileFile(), FileKind::SettingsFile);
        // symlink_status looks at the entry itself. Following it would report the device behind
        // the link, and would not notice the link being replaced by a file.
        const auto before = fs::symlink_status(scratch.ProfileFile()).type();
        alarm(10);
        const FileWriteResult put = ProfilePut("Nts", "100");
        alarm(0);
        EXPECT_FALSE(put.Ok());
        EXPECT_EQ(fs::symlink_status(scratch.ProfileFile()).type(), before);
        // A temporary file left behind by the refused write would raise this count. The name is a
        // C string, so one side is made a std::string to compare the text and not the pointers.
        EXPECT_EQ(testing::EntryNames(scratch.Path()).size(), bad.name == std::string("symbolic link loop") ? 2u : 1u);
    }
}

TEST(SpecialFiles, ThePreviousMidiFileAndPieceExistsTakeThemAsNoFile)
{
    for (const BadEntry& bad : BadEntries()) {
        SCOPED_TRACE(bad.name);
        testing::ScratchDirectory scratch;
        const PiecePaths paths(scratch.Path(), "AB");
        fs::create_directory(paths.PieceDirectory());
        bad.make(paths.PieceDirectory() / "AB.MID", FileKind::MidiFile);
        bad.make(paths.HeaderFile(), FileKind::HeaderFile);
        MidiSettings settings = MidiSettings::Defaults(480);
        alarm(10);
        ReadPreviousMidiSettings(paths.PieceDirectory() / "AB.MID", settings);
        const std::string exists = PieceExists(scratch.Path(), "AB");
        alarm(0);
        // Nothing can be taken from the bad entry, so these values must stand after the call.
        EXPECT_EQ(settings.midiVolume, 127);
        EXPECT_EQ(settings.midiReverb, 32);
        EXPECT_EQ(settings.midiPatch, 1);
        // A header that is there but unreadable gets an answer of its own, "error".
        EXPECT_EQ(exists, "error");
    }
}

TEST(SpecialFiles, ALinkToAFileIsFollowed)
{
    testing::ScratchDirectory scratch;
    testing::WriteBytes(scratch.Path() / "real", "C    4q         0   80 1   ");
    fs::create_symlink("real", scratch.Path() / "AB02");
    std::vector<TrackRecord> records;
    ASSERT_TRUE(ReadTrackFile(scratch.Path() / "AB02", records).Ok());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].noteName, "C");
}

TEST(SpecialFiles, AFileOfTheLargestSizeItsKindCanHaveIsRead)
{
    testing::ScratchDirectory scratch;
    // A full track: 32,767 items and the end record.
    const std::string record = "R    0q         0   0  1   ";
    std::string bytes;
    for (int i = 0; i < 32767; ++i) {
        bytes += record;
    }
    bytes += "END" + std::string(24, ' ');
    // Holds the test at the exact limit, 32,768 records of 27 bytes or 884,736 bytes; one byte
    // more is the oversized entry above.
    ASSERT_EQ(bytes.size(), LargestFileSize(FileKind::TrackFile));
    testing::WriteBytes(scratch.Path() / "AB02", bytes);
    std::vector<TrackRecord> records;
    ASSERT_TRUE(ReadTrackFile(scratch.Path() / "AB02", records).Ok());
    // The end record is returned as well, hence one more than the 32,767 items.
    EXPECT_EQ(records.size(), 32768u);
}

}  // namespace
}  // namespace sorvanta
