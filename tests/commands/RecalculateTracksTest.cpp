/*
 * Checks how track files are compiled into the item tables of a piece. Records of 27 bytes are
 * written to a scratch piece directory, RecalculateTracks reads the tracks named by a selection
 * string, and the tests compare items, counts, status and messages. Tracks are worked through in
 * ascending order, and the first problem ends the run: what was compiled before it stays, and
 * later tracks keep their old contents. One form takes the piece and its paths directly; the other
 * takes a Session and also updates its flags and current track.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "commands/RecalculateTracks.h"
#include "commands/Session.h"
#include "model/AllocatePiece.h"
#include "model/Piece.h"
#include "storage/PiecePaths.h"
#include "storage/TrackFile.h"
#include "support/FakeUserInterface.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

// Closes a track's list of records. It takes up a place in the capacity but is not counted as an
// item.
const TrackRecord endMarker{"END", "", "", "", "", ""};

class RecalculateTracksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The track files lie in this directory, so it has to exist before WriteTrack is used.
        fs::create_directory(paths.PieceDirectory());
        piece.header.trackCount = 16;
        piece.header.itemsPerTrack = 10;
        piece.header.ppqn = 100;
        ASSERT_TRUE(AllocatePiece(piece).Ok());
        // Cleared so that an entry found later was written by the recalculation, which the check
        // on track 3 relies on.
        ui.trackColumn.clear();
    }

    // Replaces the whole track file. An empty list leaves an empty file, which is a different case
    // from a missing one.
    void WriteTrack(int track, std::initializer_list<TrackRecord> records)
    {
        std::string bytes;
        for (const auto& record : records) {
            bytes += FormatTrackRecord(record);
        }
        testing::WriteBytes(paths.TrackFile(track), bytes);
    }

    // Items 1..count of a track as compiled.
    std::vector<CompiledItem> Items(int track, int count) const
    {
        std::vector<CompiledItem> items;
        for (int i = 1; i <= count; ++i) {
            items.push_back(piece.Item(track, i));
        }
        return items;
    }

    // Declared before paths, whose initialiser uses it.
    testing::ScratchDirectory scratch;
    PiecePaths paths{scratch.Path(), "FIXTURE"};
    testing::FakeUserInterface ui;
    Piece piece;
};

TEST_F(RecalculateTracksTest, CompilesTheSelectedTracksFromTheirFiles)
{
    // A compiled item holds a note number or event code, ticks, dynamics and bar. METER puts its 3
    // and 4 in the second and third places instead, as {140, 3, 4, 1}. With ppqn 100 a q is 100
    // ticks, so the w rest gives 400.
    WriteTrack(1, {{"METER", "0", "", "3", "4", "1"},
                   {"TEMPO", "0", "h", "0", "120", "1"},
                   {"R", "0", "w", "-", "0", "1"},  // the place before item 1 counts 0
                   endMarker});
    WriteTrack(2, {{"C#", "4", "q.", "-20", "80", "3"},  // adjustFactor 0: no change
                   {"R", "0", "q3", "0", "0", "3"},
                   {"R", "0", "q3", "0", "0", "3"},
                   endMarker,
                   {"C", "4", "q", "0", "64", "9"}});  // a leftover after the end marker
    // Track 4 starts with no carry although track 2 left two thirds of a tick.
    WriteTrack(4, {{"D", "4", "q3", "0", "64", "1"},
                   {"D", "4", "q3", "0", "64", "1"},
                   {"D", "4", "q3", "0", "64", "1"},
                   endMarker});
    WriteTrack(5, {});
    // Track 5 has an empty file and track 6 has none; both end with 0 items and without an error.
    WriteTrack(16, {{"SUSON", "0", "", "0", "0", "1"}, {"R", "0", "h", "0", "0", "1"}, endMarker});
    // Left from before: old items on a recalculated track and an unselected one.
    for (int i = 1; i <= 10; ++i) {
        piece.Item(2, i) = CompiledItem{99, 9, 9, 9};
        piece.Item(3, i) = CompiledItem{98, 8, 8, 8};
    }
    piece.itemCount[3] = 10;
    piece.currentItem[3] = 4;

    // Character n of the string selects track n, here 1, 2, 4, 5, 6 and 16.
    const RecalculateResult result = RecalculateTracks(piece, paths, "1101110000000001", ui, false);

    ASSERT_TRUE(result.Ok());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Items(1, 3), (std::vector<CompiledItem>{{140, 3, 4, 1}, {130, 0, 120, 1}, {0, 400, 0, 1}}));
    EXPECT_EQ(Items(2, 4), (std::vector<CompiledItem>{{61, 150, 80, 3}, {0, 33, 0, 3}, {0, 33, 0, 3}, {}}));
    EXPECT_EQ(Items(4, 3), (std::vector<CompiledItem>{{62, 33, 64, 1}, {62, 33, 64, 1}, {62, 34, 64, 1}}));
    EXPECT_EQ(Items(16, 2), (std::vector<CompiledItem>{{128, 0, 127, 1}, {0, 200, 0, 1}}));
    for (const auto& [track, count] : std::initializer_list<std::pair<int, int>>{{1, 3}, {2, 3}, {4, 3}, {5, 0}, {6, 0}, {16, 2}}) {
        SCOPED_TRACE(track);
        EXPECT_EQ(piece.itemCount[track], count);
        // The current item is the next free place, which is 1 on an empty track.
        EXPECT_EQ(piece.currentItem[track], count + 1);
        EXPECT_EQ(ui.trackColumn[track], std::to_string(count));
    }
    // This place held 99 before; leftovers past the new end are cleared as well.
    EXPECT_EQ(piece.Item(2, 10), CompiledItem{});
    // Track 3 was not selected: nothing of it changed or was shown.
    EXPECT_EQ(piece.itemCount[3], 10);
    EXPECT_EQ(piece.currentItem[3], 4);
    EXPECT_EQ(piece.Item(3, 10), (CompiledItem{98, 8, 8, 8}));
    EXPECT_EQ(ui.trackColumn.count(3), 0u);
    // Missing track files are not created by reading.
    EXPECT_FALSE(fs::exists(paths.TrackFile(6)));
}

TEST_F(RecalculateTracksTest, AWrongItemStopsEverythingWithTheDataError)
{
    // Item 3 is the wrong one: its dynamics of 200 lie above 127, the highest MIDI value.
    WriteTrack(2, {{"C", "4", "q", "0", "64", "1"},
                   {"D", "4", "q", "0", "64", "1"},
                   {"E", "4", "q", "0", "200", "1"},
                   {"F", "4", "q", "0", "64", "1"},
                   endMarker});
    WriteTrack(4, {{"C", "4", "q", "0", "64", "1"}, endMarker});
    // Gives track 4 old contents that differ from its file, so the test can see that the run
    // stopped before this selected track.
    piece.Item(4, 1) = CompiledItem{50, 5, 5, 5};
    piece.itemCount[4] = 7;
    const std::string before = testing::FileBytes(paths.TrackFile(2));
    // Set beforehand so that the check below sees the failing run switch it off.
    ui.busy = true;

    const RecalculateResult result = RecalculateTracks(piece, paths, "0101", ui, false);

    EXPECT_EQ(result.status, RecalculateStatus::DataError);
    EXPECT_EQ(result.track, 2);
    EXPECT_EQ(result.item, 3);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Error in data on Track 2, Item 3");
    EXPECT_EQ(ui.messages[0].title, "Data Error");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(ui.status[1], "");
    EXPECT_EQ(ui.status[2], "Select a menu item");
    EXPECT_FALSE(ui.busy);
    // The items before the wrong one stay compiled and counted.
    EXPECT_EQ(piece.itemCount[2], 2);
    EXPECT_EQ(piece.Item(2, 2), (CompiledItem{62, 100, 64, 1}));
    EXPECT_EQ(ui.trackColumn[2], "2");
    // Later tracks keep their old items; the file is as it was.
    EXPECT_EQ(piece.itemCount[4], 7);
    EXPECT_EQ(piece.Item(4, 1), (CompiledItem{50, 5, 5, 5}));
    EXPECT_EQ(testing::FileBytes(paths.TrackFile(2)), before);
}

TEST_F(RecalculateTracksTest, ATrackWithoutItsEndMarkerStopsAfterItsLastRecord)
{
    WriteTrack(3, {{"C", "4", "q", "0", "64", "1"}, {"C", "4", "q", "0", "64", "1"}});
    // The error names the place where the end marker was expected, item 3, while the two good
    // items stay counted.
    const RecalculateResult result = RecalculateTracks(piece, paths, "001", ui, false);
    EXPECT_EQ(result.status, RecalculateStatus::DataError);
    EXPECT_EQ(ui.LastMessage().text, "Error in data on Track 3, Item 3");
    EXPECT_EQ(piece.itemCount[3], 2);
}

TEST_F(RecalculateTracksTest, ATrackFileFullerThanTheCapacityStopsWithSpaceLimitation)
{
    piece.header.itemsPerTrack = 4;
    // SetUp made tables for 10 items, so they have to be allocated again for the new capacity.
    ASSERT_TRUE(AllocatePiece(piece).Ok());
    const TrackRecord note{"C", "4", "q", "0", "64", "1"};
    WriteTrack(2, {note, note, note, endMarker});  // exactly full
    // Four notes and the marker would need five places. The first three notes stay counted, and
    // track 4 is not reached.
    WriteTrack(3, {note, note, note, note, endMarker});
    WriteTrack(4, {note, endMarker});

    const RecalculateResult result = RecalculateTracks(piece, paths, "0111", ui, false);

    EXPECT_EQ(result.status, RecalculateStatus::CapacityReached);
    EXPECT_EQ(result.track, 3);
    EXPECT_EQ(piece.itemCount[2], 3);
    EXPECT_EQ(piece.itemCount[3], 3);
    EXPECT_EQ(piece.itemCount[4], 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Space Limitation");
    // The 29 characters end with the blank after the number, so 3 is checked as the complete track
    // number.
    EXPECT_EQ(ui.messages[0].text.substr(0, 29), "MAXIMUM CAPACITY FOR TRACK 3 ");
}

TEST_F(RecalculateTracksTest, ADamagedTrackFileIsNamedAndLeftAlone)
{
    // One whole record and three more bytes make 30, which is not a multiple of 27.
    testing::WriteBytes(paths.TrackFile(2), FormatTrackRecord({"C", "4", "q", "0", "64", "1"}) + "END");
    const RecalculateResult result = RecalculateTracks(piece, paths, "01", ui, false);
    EXPECT_EQ(result.status, RecalculateStatus::FileProblem);
    EXPECT_EQ(result.file, paths.TrackFile(2).string());
    EXPECT_EQ(ui.LastMessage().title, "Damaged File");
    EXPECT_NE(ui.LastMessage().text.find(paths.TrackFile(2).string()), std::string::npos);
    EXPECT_EQ(testing::FileBytes(paths.TrackFile(2)).size(), 30u);
}

// Records are compiled from the file's bytes as they lie: blanks around and
// instead of a value, a field filled to its width, and bytes that are no text.
TEST_F(RecalculateTracksTest, RecordsAreCompiledAsTheyLieInTheFile)
{
    const auto field = [](std::string text, std::size_t width) {
        text.resize(width, ' ');
        return text;
    };
    // The widths 5, 1, 10, 4, 3 and 4 add up to one record of 27 bytes. It is put together by hand
    // so that blanks can stand before a value or fill a field.
    const auto record = [&](const char* note, const char* octave, const char* value, const char* adjustment,
                            const char* dynamics, const char* bar) {
        return field(note, 5) + field(octave, 1) + field(value, 10) + field(adjustment, 4) +
               field(dynamics, 3) + field(bar, 4);
    };
    struct Case {
        const char* name;
        std::string bytes;
        RecalculateStatus status;
        CompiledItem item;
    };
    // Blank dynamics and bar of a rest compile to 0, but a record of nothing but blanks is a data
    // error. CR LF or NUL bytes make the file a damaged one instead. Cutting the record to 25 or
    // 24 characters removes padding of the bar field, so the odd bytes take the place of blanks
    // and the length stays 27.
    const Case cases[] = {
        {"a rest with blank octave, dynamics and bar", record("R", "", "q", "0", "", ""), RecalculateStatus::Done,
         {0, 100, 0, 0}},
        {"a negative bar filling its four characters", record("C", "4", "q", "0", "64", "-999"),
         RecalculateStatus::Done, {60, 100, 64, -999}},
        {"values with blanks before them", record("  C", "4", "   q", " 0", " 64", "  12"),
         RecalculateStatus::Done, {60, 100, 64, 12}},
        {"a record of blanks only", std::string(27, ' '), RecalculateStatus::DataError, {}},
        {"a record ending in CR LF", record("C", "4", "q", "0", "64", "1").substr(0, 25) + "\r\n",
         RecalculateStatus::FileProblem, {}},
        {"a record ending in NUL bytes", record("C", "4", "q", "0", "64", "1").substr(0, 24) + std::string(3, '\0'),
         RecalculateStatus::FileProblem, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A wrong length would be a file problem by itself and hide what the row tests.
        ASSERT_EQ(c.bytes.size(), 27u);
        testing::WriteBytes(paths.TrackFile(2), c.bytes + FormatTrackRecord(endMarker));
        // The rows share one screen, so messages of an earlier row would spoil the checks.
        ui.messages.clear();
        const RecalculateResult result = RecalculateTracks(piece, paths, "01", ui, false);
        EXPECT_EQ(result.status, c.status);
        if (c.status == RecalculateStatus::Done) {
            EXPECT_EQ(piece.itemCount[2], 1);
            EXPECT_EQ(piece.Item(2, 1), c.item);
            EXPECT_TRUE(ui.messages.empty());
        } else {
            // Earlier rows left a count of 1; the failed run sets it back to 0.
            EXPECT_EQ(piece.itemCount[2], 0);
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].title,
                      c.status == RecalculateStatus::FileProblem ? "Damaged File" : "Data Error");
        }
    }
}

TEST_F(RecalculateTracksTest, TheSessionFormMarksThePieceChangedAndResetsTheStatusForRecalc)
{
    WriteTrack(2, {{"C", "4", "q", "0", "64", "1"}, endMarker});
    for (const char* menu : {"mnuEdtNotes", "mnuFilRecalc"}) {
        SCOPED_TRACE(menu);
        Session session;
        session.piece = piece;
        session.title = "FIXTURE";
        session.pieceDirectory = paths.PieceDirectory().string();
        // Points elsewhere to show that the track files are found through pieceDirectory.
        session.fileDirectory = "/somewhere/else";
        session.trackSelection = "0110000000000000";
        session.currentMenu = menu;
        testing::FakeUserInterface screen;
        screen.status[2] = "Recalculating";

        ASSERT_TRUE(RecalculateTracks(session, screen).Ok());
        EXPECT_TRUE(session.changedFlag);
        EXPECT_EQ(session.piece.itemCount[2], 1);
        // Track 3 is the last one selected; it becomes current although it has no file.
        EXPECT_EQ(session.currentTrack, 3);
        // The ready text returns for mnuFilRecalc, while for mnuEdtNotes the status set beforehand
        // stays.
        EXPECT_EQ(screen.status[2], std::string(menu) == "mnuFilRecalc" ? "Select a menu item" : "Recalculating");
    }
}

TEST_F(RecalculateTracksTest, WithoutAPieceTitleNothingIsReadAndTheFailureIsShown)
{
    Session session;
    session.piece = piece;
    session.trackSelection = "11";
    const RecalculateResult result = RecalculateTracks(session, ui);
    EXPECT_EQ(result.status, RecalculateStatus::FileProblem);
    EXPECT_EQ(ui.messages.size(), 1u);
    // Searching backwards from position 0 can match at the start alone, so this tests the
    // beginning of the text.
    EXPECT_EQ(ui.LastMessage().text.rfind("Error ", 0), 0u) << ui.LastMessage().text;
}

}  // namespace
}  // namespace sorvanta
