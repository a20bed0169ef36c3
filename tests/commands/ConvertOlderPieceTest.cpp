/*
 * Converts small old pieces, built on disk for each test, and checks both the open session and
 * what appears in the music directory. The fixture writes the old files, scripts the user's
 * answers and then calls the command, so the answers have to be queued before the call. A
 * conversion that succeeds leaves the new piece open and marked as changed. One that is refused or
 * cancelled leaves no piece open and adds no entry to the music directory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/ConvertOlderPiece.h"
#include "storage/PiecePaths.h"
#include "support/FileCommandFixture.h"
#include "support/TrackFileBytes.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using testing::EndRecordBytes;
using testing::EntryNames;
using testing::TrackRecordBytes;
using testing::WriteBytes;

class ConvertOlderPieceTest : public testing::FileCommandFixture {
protected:
    // An old piece NOCTURNE with two notes on each of the given old tracks.
    fs::path OldPiece(std::initializer_list<int> tracks)
    {
        // The old piece is a directory whose name is also the name of the header file inside it.
        // It lies under "old", apart from the music directory that receives the converted piece.
        const fs::path directory = scratch.Path() / "old" / "NOCTURNE.PLY";
        fs::create_directories(directory);
        WriteBytes(directory / "NOCTURNE.PLY", "\"80\",96,\"C:\\OLD\",\"\",\"N\",0,0,16,100,0,0,0\r\n");
        // Each listed track gets the same two notes and an END record. Tracks that are not listed
        // have no file here.
        for (const int t : tracks) {
            WriteBytes(directory / PiecePaths::TrackFileName("NOCTURNE", t),
                       TrackRecordBytes("C", "4", "q", "64", "1") + TrackRecordBytes("D", "4", "h", "70", "1") +
                           EndRecordBytes());
        }
        return directory / "NOCTURNE.PLY";
    }

    void Convert(const fs::path& chosen)
    {
        // Ok answers the confirmation, which comes before the file choice. Without it the chosen
        // file would not be asked for.
        ui.scriptedButtons.push_back(MessageResult::Ok);
        ui.scriptedFiles.push_back(chosen.string());
        ConvertOlderPiece(session, ui, view);
    }
};

TEST_F(ConvertOlderPieceTest, ConvertedPieceIsOpenCompiledAndMarkedChanged)
{
    Convert(OldPiece({13}));

    // The single message is the confirmation itself, so a conversion that works reports no error
    // or warning afterwards.
    ASSERT_EQ(ui.messages.size(), 1u) << ui.LastMessage().text;
    EXPECT_EQ(ui.messages[0].text,
              "This function will convert files created in Tidewell Player to the format for Sorvanta");
    EXPECT_EQ(ui.messages[0].title, "Convert Tidewell Player files to Sorvanta");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(ui.fileFilters.back(), "Midi Files (*.PLY)|*.PLY");
    EXPECT_TRUE(session.fileOpenFlag);
    EXPECT_TRUE(session.changedFlag);
    EXPECT_EQ(session.title, "NOCTURNE");
    EXPECT_EQ(view.titleLabel, "NOCTURNE");
    EXPECT_EQ(session.headerPath, (music / "NOCTURNE.PCR" / "NOCTURNE.PCR").string());
    EXPECT_EQ(session.recentFiles.front(), session.headerPath);
    EXPECT_EQ(session.piece.itemCount[14], 2) << "old track 13 arrives on track 14";
    // The second note is D4, which is key 62. Its half note lasts two quarters: 2 * 480 = 960
    // ticks.
    EXPECT_EQ(session.piece.Item(14, 2).key, 62);
    EXPECT_EQ(session.piece.Item(14, 2).ticks, 960) << "ticks at 480 per quarter note";
    EXPECT_EQ(ui.status[1], "");
    EXPECT_FALSE(ui.busy);
}

TEST_F(ConvertOlderPieceTest, RefusalsSayWhyAndLeaveTheOpenPieceAlone)
{
    struct Case {
        const char* name;
        // The preparation is a function so that its files are made when its case runs and not when
        // the table is built.
        std::function<fs::path()> prepare;
        const char* text;
        const char* title;
    };
    // The order of the cases matters. The third creates NOCTURNE.PCR in the music directory, and
    // the fourth has to remove it again, or it would be refused because that piece already exists
    // and not because of its tracks.
    const std::vector<Case> cases{
        {"a track file chosen", [&] { return OldPiece({1}).parent_path() / "NOCTUR01"; },
         "Only titles with .PLY extension can be selected", "Convert from Tidewell Player to Sorvanta"},
        {"not in a .PLY directory", [&] { return music / "NOTES.PLY"; }, "Invalid Directory",
         "Convert from Tidewell Player to Sorvanta"},
        {"converted before",
         [&] {
             fs::create_directories(music / "NOCTURNE.PCR");
             return OldPiece({1});
         },
         "File NOCTURNE.PCR already exists", "Convert Tidewell Player file to Sorvanta"},
        {"old tracks 13 and 14 both hold items",
         [&] {
             fs::remove_all(music / "NOCTURNE.PCR");
             return OldPiece({13, 14});
         },
         "Tracks 13 and 14 of NOCTURNE.PLY both hold items, and both would become track 14 here. Nothing has been "
         "converted.",
         "Convert Tidewell Player file to Sorvanta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        const fs::path chosen = c.prepare();
        // The listing is taken after the preparation, which may itself add or remove a directory.
        // What differs later can then come only from the conversion.
        const std::vector<std::string> before = EntryNames(music);
        Convert(chosen);
        // The confirmation is the first message of each run, so the refusal is looked for in the
        // last one.
        EXPECT_EQ(ui.LastMessage().text, c.text);
        EXPECT_EQ(ui.LastMessage().title, c.title);
        EXPECT_FALSE(session.fileOpenFlag);
        EXPECT_EQ(EntryNames(music), before);
    }
}

TEST_F(ConvertOlderPieceTest, CancelAtTheConfirmationOrTheFileChoiceDoesNothing)
{
    ui.scriptedButtons.push_back(MessageResult::Cancel);
    // A file is queued although it should not be used. If Cancel were ignored, the conversion
    // would have something to work on and the checks would notice.
    ui.scriptedFiles.push_back(OldPiece({1}).string());
    ConvertOlderPiece(session, ui, view);
    EXPECT_TRUE(ui.fileFilters.empty()) << "no file is asked for after Cancel";

    // The file queued above was never taken. It is removed so that the second run finds no choice
    // waiting, which stands for Cancel in the file box.
    ui.scriptedFiles.clear();
    ui.scriptedButtons.push_back(MessageResult::Ok);
    ConvertOlderPiece(session, ui, view);
    // The list still held nothing after the first run, so this one entry belongs to the second.
    EXPECT_EQ(ui.fileFilters.size(), 1u);
    EXPECT_TRUE(EntryNames(music).empty());
    EXPECT_FALSE(session.fileOpenFlag);
}

}  // namespace
}  // namespace sorvanta
