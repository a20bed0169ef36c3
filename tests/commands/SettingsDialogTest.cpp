/*
 * Checks a dialog that holds texts and default ticks between Fill and Ok. Fill takes them from the
 * session, ticking values equal to the defaults; typing or spinning clears the tick. Ok works in
 * steps and assigns as it goes, so a late refusal leaves earlier values in the piece header. When
 * it succeeds, it stores ticked values that differ from the defaults in the profile and fits the
 * tables of an open piece to the new sizes. Some tests drive the dialog object directly, others
 * run SetParameters with scripted user actions to see the refusals with their reasons.
 */
#include <gtest/gtest.h>

#include "commands/Session.h"
#include "commands/SettingsDialog.h"
#include "model/AllocatePiece.h"
#include "storage/Profile.h"
#include "support/FakeMainWindowView.h"
#include "support/FakeUserInterface.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

using F = SettingsField;

class SettingsDialogTest : public ::testing::Test {
protected:
    testing::ScratchDirectory scratch;
    testing::FakeUserInterface ui;
    Session session;
    // Stands after session and ui, from which it is built: members are initialised in the order of
    // their declaration.
    SettingsDialog dialog{session, ui};

    // Makes tables that match the header before the piece is marked open, as a later change of
    // sizes starts from them.
    void OpenPiece(int tracks, int capacity)
    {
        session.piece.header.trackCount = tracks;
        session.piece.header.itemsPerTrack = capacity;
        ASSERT_TRUE(AllocatePiece(session.piece).Ok());
        session.fileOpenFlag = true;
        session.title = "NOCTURNE";
    }
};

TEST_F(SettingsDialogTest, FillTicksTheDefaultBoxesOfValuesEqualToTheDefaults)
{
    // 960 differs from the default of 480 and leaves its box unticked; the 25 matches because the
    // default is set to 25 as well.
    session.piece.header.ppqn = 960;
    session.piece.header.tempoAdjust = 25;
    session.defaults.tempoAdjust = 25;
    dialog.Fill();
    EXPECT_EQ(dialog.Text(F::Actsen), "960");
    EXPECT_FALSE(dialog.DefaultTicked(F::Actsen));
    EXPECT_TRUE(dialog.DefaultTicked(F::Temadj));
    EXPECT_TRUE(dialog.DefaultTicked(F::Delay));
    EXPECT_TRUE(dialog.DefaultTicked(F::Tracks));
    EXPECT_EQ(dialog.Text(F::Tracks), "16");
    EXPECT_EQ(dialog.Text(F::Nts), "2000");
    EXPECT_EQ(dialog.Text(F::Description), "System default settings");
}

TEST_F(SettingsDialogTest, FillNamesTheOpenPieceWhenItHasNoDescription)
{
    OpenPiece(16, 2000);
    dialog.Fill();
    EXPECT_EQ(dialog.Text(F::Description), "Settings for NOCTURNE");
    session.piece.header.description = "Opus 9";
    dialog.Fill();
    EXPECT_EQ(dialog.Text(F::Description), "Opus 9");

    // The title is spelled as a file name (UTF-8); the description is file text.
    session.piece.header.description.clear();
    session.title = "\xC3\x89TUDE \xE2\x82\xAC";  // "ÉTUDE €"
    dialog.Fill();
    // The title is turned into one byte per character: the accented E becomes C9, and the euro
    // sign, which gets no byte of its own, becomes a question mark.
    EXPECT_EQ(dialog.Text(F::Description), "Settings for \xC9TUDE ?");
}

TEST_F(SettingsDialogTest, TypingOrSpinningClearsTheRowsDefaultBox)
{
    dialog.Fill();
    dialog.Type(F::Tracks, "8");
    EXPECT_FALSE(dialog.DefaultTicked(F::Tracks));
    EXPECT_TRUE(dialog.DefaultTicked(F::Nts));
    dialog.SpinUp(F::Actsen);
    EXPECT_EQ(dialog.Text(F::Actsen), "481");
    EXPECT_FALSE(dialog.DefaultTicked(F::Actsen));
    // Two steps down from 0 give -2, as the tempo adjustment may be negative.
    dialog.SpinDown(F::Temadj);
    dialog.SpinDown(F::Temadj);
    EXPECT_EQ(dialog.Text(F::Temadj), "-2");
}

TEST_F(SettingsDialogTest, OkRefusesTheFirstWrongBoxKeepingWhatEarlierStepsAssigned)
{
    // The ppqn left behind shows the order of the steps. 960 is typed for every row; a wrong track
    // count leaves 480, so tracks are checked before ppqn is assigned, while a wrong Temadj or Nts
    // is found after it. In the Actsen rows the second Type replaces the 960.
    struct Case {
        const char* name;
        F field;
        const char* text;
        F expectedFocus;
        int expectedPpqn;
    } cases[] = {
        {"20 tracks", F::Tracks, "20", F::Tracks, 480},
        {"no tracks", F::Tracks, "0", F::Tracks, 480},
        {"tracks not a number", F::Tracks, "ten", F::Tracks, 480},
        {"ppqn above 32767", F::Actsen, "32768", F::Actsen, 480},
        {"ppqn zero", F::Actsen, "0", F::Actsen, 480},
        {"tempo adjustment not a number", F::Temadj, "1.5", F::Temadj, 960},
        {"items not a number", F::Nts, "lots", F::Nts, 960},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigned in place, because the dialog goes on working with this same session; it also
        // takes back the 960 from an earlier row.
        session = Session{};
        dialog.Fill();
        dialog.Type(F::Actsen, "960");
        dialog.Type(c.field, c.text);
        EXPECT_EQ(dialog.Ok(), c.expectedFocus);
        EXPECT_EQ(session.piece.header.ppqn, c.expectedPpqn);
        EXPECT_FALSE(session.changedFlag);
    }
}

TEST_F(SettingsDialogTest, EachRefusedBoxSaysWhatItTakes)
{
    struct Case {
        const char* box;
        const char* text;
        const char* reason;
    } cases[] = {
        {"txtTracks", "20", "Number of Tracks must be 1 to 16"},
        {"txtActsen", "0", "PPQN must be 1 to 32767"},
        {"txtTemadj", "1.5", "Tempo Adjustment must be a whole number"},
        {"txtNts", "lots", "Items Per Track must be 1 to 32767"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        session = Session{};
        ui.dialogs.clear();
        // The refused OK leaves the dialog open, so the script needs the Cancel to end it.
        ui.scriptedDialogs.push_back({testing::FakeUserInterface::Type(c.box, c.text),
                                      testing::FakeUserInterface::PressOk(),
                                      testing::FakeUserInterface::PressCancel()});
        SetParameters(session, ui);
        const auto& shown = ui.LastDialog();
        ASSERT_EQ(shown.refusals.size(), 1u);
        EXPECT_EQ(shown.refusals[0].field, c.box);
        EXPECT_EQ(shown.refusals[0].reason, c.reason);
    }
}

TEST_F(SettingsDialogTest, WrongItemsPerTrackComeAfterTheNumberOfTracksIsTaken)
{
    dialog.Fill();
    dialog.Type(F::Tracks, "8");
    dialog.Type(F::Description, "Etude");
    // The empty box counts as not a number. Tracks and description are already assigned when it is
    // refused, and the 2000 items stay.
    dialog.Type(F::Nts, "");
    EXPECT_EQ(dialog.Ok(), F::Nts);
    EXPECT_EQ(session.piece.header.trackCount, 8);
    EXPECT_EQ(session.piece.header.description, "Etude");
    EXPECT_EQ(session.piece.header.itemsPerTrack, 2000);
}

TEST_F(SettingsDialogTest, DelayIsATenthOfTheTempoAdjustmentRounded)
{
    // 1235 / 10 is 123.5 and gives 124, where cutting off would give 123; -1235 goes to -124 in
    // the same way, and 4 gives 0.
    struct Case {
        const char* tempoAdjust;
        std::int32_t delay;
    } cases[] = {{"1234", 123}, {"1235", 124}, {"-1235", -124}, {"4", 0}, {"0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tempoAdjust);
        dialog.Fill();
        dialog.Type(F::Delay, "777");  // the Delay box is not read
        dialog.Type(F::Temadj, c.tempoAdjust);
        ASSERT_EQ(dialog.Ok(), std::nullopt);
        EXPECT_EQ(session.piece.header.delay, c.delay);
        // The default delay follows the piece's delay although the test ticks no box for it.
        EXPECT_EQ(session.defaults.delay, c.delay);
        EXPECT_TRUE(session.changedFlag);
    }
}

TEST_F(SettingsDialogTest, DefaultKeysAreWrittenOnlyWhenTickedAndDifferent)
{
    dialog.Fill();
    dialog.SetDefaultTicked(F::Actsen, true);  // 480, equal to the default
    dialog.Type(F::Temadj, "50");              // different, not ticked
    dialog.Type(F::Tracks, "12");
    // The tick has to come after the typing, because Type clears the tick of its row.
    dialog.SetDefaultTicked(F::Tracks, true);
    dialog.Type(F::Nts, "3000");
    dialog.SetDefaultTicked(F::Nts, true);
    ASSERT_EQ(dialog.Ok(), std::nullopt);

    // Neither key is written: 480 is ticked but already the default, and 50 is new but not ticked.
    EXPECT_EQ(ProfileGet("Actsen"), "");
    EXPECT_EQ(ProfileGet("Temadj"), "");
    EXPECT_EQ(ProfileGet("Tracks"), "12");
    EXPECT_EQ(ProfileGet("Nts"), "3000");
    EXPECT_EQ(session.defaults.trackCount, 12);
    EXPECT_EQ(session.defaults.itemsPerTrack, 3000);
    EXPECT_EQ(session.defaults.tempoAdjust, 0);
    EXPECT_EQ(session.piece.header.tempoAdjust, 50);
}

TEST_F(SettingsDialogTest, AFailingSettingsWriteIsReportedAndTheValueStillApplies)
{
    std::filesystem::create_directory(scratch.ProfileFile());  // a directory cannot be read as a file
    dialog.Fill();
    dialog.Type(F::Actsen, "96");
    dialog.SetDefaultTicked(F::Actsen, true);
    // The failed write shows up as a message and not as a refused box, so Ok still succeeds.
    ASSERT_EQ(dialog.Ok(), std::nullopt);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Miscellaneous");
    EXPECT_NE(ui.messages[0].text.find(scratch.ProfileFile().string()), std::string::npos);
    EXPECT_EQ(session.piece.header.ppqn, 96);
}

TEST_F(SettingsDialogTest, LargerCapacityOfAnOpenPieceKeepsItsCompiledItems)
{
    OpenPiece(16, 100);
    // Item 99 is the last usable one at capacity 100, since the end marker needs a place too.
    session.piece.Item(3, 99) = {60, 480, 64, 12};
    session.piece.itemCount[3] = 99;
    dialog.Fill();
    dialog.Type(F::Nts, "500");
    ASSERT_EQ(dialog.Ok(), std::nullopt);
    EXPECT_EQ(session.piece.Capacity(), 500);
    EXPECT_EQ(session.piece.header.itemsPerTrack, 500);
    EXPECT_EQ(session.piece.Item(3, 99), (CompiledItem{60, 480, 64, 12}));
    EXPECT_EQ(session.piece.itemCount[3], 99);
    EXPECT_EQ(session.piece.Item(4, 0), CompiledItem{});
}

TEST_F(SettingsDialogTest, MoreTracksTogetherWithMoreItemsStillGiveTablesForThem)
{
    // Both sizes change in one Ok, so the new tables have to cover 16 tracks of 200 items while
    // track 8 keeps its item. The added tracks start with a count of 0 and current item 1.
    OpenPiece(8, 100);
    session.piece.Item(8, 1) = {62, 240, 80, 1};
    session.piece.itemCount[8] = 1;
    dialog.Fill();
    dialog.Type(F::Tracks, "16");
    dialog.Type(F::Nts, "200");
    ASSERT_EQ(dialog.Ok(), std::nullopt);
    ASSERT_EQ(session.piece.TrackCount(), 16);
    EXPECT_EQ(session.piece.Capacity(), 200);
    EXPECT_EQ(session.piece.Item(8, 1), (CompiledItem{62, 240, 80, 1}));
    EXPECT_EQ(session.piece.itemCount[16], 0);
    EXPECT_EQ(session.piece.currentItem[16], 1);
}

TEST_F(SettingsDialogTest, CapacityBelowWhatATrackHoldsIsRefusedNamingTheTrack)
{
    OpenPiece(16, 100);
    // The counts are enough here: the capacity is compared with them and not with the items
    // themselves.
    session.piece.itemCount[2] = 30;
    session.piece.itemCount[5] = 60;
    // The capacity must be at least the largest count among the remaining tracks plus 1. With 16
    // tracks that is 61, because track 5 holds 60; with 4 tracks it is 31, because track 2 holds
    // 30. At capacity 10 both tracks are too full, and the message names track 5.
    struct Case {
        const char* tracks;
        const char* capacity;
        bool refused;
    } cases[] = {
        {"16", "60", true},   // no room for the end marker after item 60
        {"16", "61", false},
        {"16", "10", true},
        {"4", "40", false},   // track 5 is no longer part of the piece
        {"4", "30", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tracks) + " tracks, " + c.capacity);
        // Accepted rows change the header, so it is put back to 16 tracks and 100 items before the
        // next one.
        session.piece.header.trackCount = 16;
        session.piece.header.itemsPerTrack = 100;
        ui.dialogs.clear();
        ui.scriptedDialogs.push_back({testing::FakeUserInterface::Type("txtTracks", c.tracks),
                                      testing::FakeUserInterface::Type("txtNts", c.capacity),
                                      testing::FakeUserInterface::PressOk(),
                                      testing::FakeUserInterface::PressCancel()});
        SetParameters(session, ui);
        const auto& shown = ui.LastDialog();
        if (c.refused) {
            ASSERT_EQ(shown.refusals.size(), 1u);
            EXPECT_EQ(shown.refusals[0].field, "txtNts");
            const bool fifth = std::string(c.tracks) == "16";
            EXPECT_EQ(shown.refusals[0].reason, fifth ? "Items Per Track must be at least 61: track 5 holds 60 items."
                                                      : "Items Per Track must be at least 31: track 2 holds 30 items.");
            EXPECT_EQ(session.piece.header.itemsPerTrack, 100);
        } else {
            EXPECT_TRUE(shown.refusals.empty());
            EXPECT_EQ(session.piece.header.itemsPerTrack, std::stoi(c.capacity));
        }
    }
}

TEST_F(SettingsDialogTest, SetParametersShowsTheFilledDialog)
{
    session.piece.header.trackCount = 9;
    // No script is needed: the dialog is shown with its boxes filled, and the fake keeps the
    // values for the checks.
    SetParameters(session, ui);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.LastDialog().objectName, "frmMisc");
    EXPECT_EQ(ui.LastDialog().shownValues.at("txtTracks"), "9");
}

}  // namespace
}  // namespace sorvanta
