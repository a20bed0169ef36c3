/*
 * Follows a program setting from the dialog that chooses it to the command that is run.
 * PlayerCommand turns the stored text into a list of words with the .MID file in its place;
 * PlayMidiFile and RunAuxiliaryProgram pass such words to the platform or show a message. The
 * Select functions write the setting to the session and to the profile. The fakes record runs,
 * dialogs and messages and take their answers from scripts, which are used up in order, so the
 * steps inside a test depend on the ones before them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/PlayMidiFile.h"
#include "commands/ProgramCommandLine.h"
#include "commands/SelectPrograms.h"
#include "commands/Session.h"
#include "storage/Profile.h"
#include "support/FakePlatform.h"
#include "support/FakeUserInterface.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

TEST(PlayerCommand, TheFileTakesThePlaceholdersPlaceOrComesLast)
{
    testing::ScratchDirectory scratch;
    // Made as an actual file for the row whose setting is this path without quotes; its blanks
    // must not split it into words.
    const fs::path spacedProgram = scratch.Path() / "My Player" / "play it";
    fs::create_directories(spacedProgram.parent_path());
    testing::WriteBytes(spacedProgram, "#!/bin/sh\n");
    // The quotes, semicolon and blanks have to arrive untouched inside one argument.
    const std::string file = "/music/MY \"PIECE\"; rm.PCR/MY.MID";
    struct Case {
        std::string setting;
        Words command;
    };
    // Without %f the file is appended as the last word; otherwise it replaces the placeholder,
    // also in the middle of a word as in --in=%f. A setting of blanks gives an empty command.
    const std::vector<Case> cases{
        {"timidity", {"timidity", file}},
        {"aplaymidi -p 20:0 %f", {"aplaymidi", "-p", "20:0", file}},
        {"player --in=%f --loop", {"player", "--in=" + file, "--loop"}},
        {"\"/opt/a b/player\" -q", {"/opt/a b/player", "-q", file}},
        {spacedProgram.string(), {spacedProgram.string(), file}},  // stored unquoted, as a whole
        {"%f", {"%f", file}},  // the program's own name is never the file
        {"   ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(PlayerCommand(c.setting, file), c.command);
    }
}

class PlaybackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // PlayMidiFile needs an open piece, and it gets the .MID path from headerPath by replacing
        // the ending.
        session.fileOpenFlag = true;
        session.headerPath = "/music/NOCTURNE.PCR/NOCTURNE.PCR";
        session.defaultPlayer = "timidity";
    }

    testing::ScratchDirectory scratch;  // keeps the settings file to itself
    testing::FakeUserInterface ui;
    testing::FakePlatform platform;
    Session session;
};

TEST_F(PlaybackTest, PlayHandsThePiecesMidiFileToThePlayer)
{
    const ProgramOutcome outcome = PlayMidiFile(session, ui, platform);
    EXPECT_TRUE(outcome.started);
    ASSERT_EQ(platform.runs.size(), 1u);
    EXPECT_EQ(platform.runs[0], (Words{"timidity", "/music/NOCTURNE.PCR/NOCTURNE.MID"}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PlaybackTest, ProgramsThatCannotStartSayWhichSettingToChange)
{
    // Scripts one failed start; a run without a scripted outcome counts as started, as in the test
    // above.
    platform.scriptedOutcomes.push_back({false, 0});
    session.defaultPlayer = "noplayer -x";
    EXPECT_FALSE(PlayMidiFile(session, ui, platform).started);
    EXPECT_EQ(ui.LastMessage().text, "Program noplayer -x is not available. Check if you have this program or select "
                                     "another one (Miscellaneous; Select Default Player");
    EXPECT_EQ(ui.LastMessage().title, "Play .MID File");
    EXPECT_EQ(ui.LastMessage().icon, MessageIcon::Information);

    // No auxiliary program chosen: nothing is started at all.
    EXPECT_FALSE(RunAuxiliaryProgram(session, ui, platform).started);
    EXPECT_EQ(platform.runs.size(), 1u);
    EXPECT_EQ(ui.LastMessage().text,
              "Auxiliary program has not yet been set up (Miscellaneous; Select Auxiliary Program");
    EXPECT_EQ(ui.LastMessage().title, "Run Auxiliary Program");

    // This path stays one word in spite of its blank, while the player setting is split into
    // program and arguments.
    session.auxiliaryProgram = "/opt/tools/score viewer";
    EXPECT_TRUE(RunAuxiliaryProgram(session, ui, platform).started);
    EXPECT_EQ(platform.runs.back(), Words{"/opt/tools/score viewer"});

    session.fileOpenFlag = false;
    EXPECT_FALSE(PlayMidiFile(session, ui, platform).started);
    EXPECT_EQ(ui.LastMessage().text, "No file has yet been opened");
}

TEST_F(PlaybackTest, SelectDefaultPlayerKeepsTheProgramAndItsArguments)
{
    using UI = testing::FakeUserInterface;
    // The file dialog supplies the program first, then a second dialog asks for its arguments.
    // When a script has no answer left, the fake acts as if Cancel was pressed, which later steps
    // of this test use.
    ui.scriptedFiles.push_back("/opt/My Synth/synth");
    ui.scriptedDialogs.push_back({UI::Type("txtArguments", "--port 2 %f"), UI::PressOk()});
    SelectDefaultPlayer(session, ui);
    // A program other than the present player starts with the bare placeholder as its arguments.
    EXPECT_EQ(ui.dialogs.back().shownValues["txtArguments"], "%f");
    EXPECT_EQ(ui.dialogs.back().shownLabels["txtArguments"],
              "Arguments for /opt/My Synth/synth (%f stands for the .MID file)");
    // The path is quoted because it contains a blank; PlayerCommand takes the quotes off again, so
    // what is stored here splits correctly there.
    EXPECT_EQ(session.defaultPlayer, "\"/opt/My Synth/synth\" --port 2 %f");
    EXPECT_EQ(ProfileGet("DefaultPlayer"), session.defaultPlayer);
    EXPECT_EQ(PlayerCommand(session.defaultPlayer, "/m/A.MID"),
              (Words{"/opt/My Synth/synth", "--port", "2", "/m/A.MID"}));

    // Choosing it again offers its arguments; Cancel there keeps the player.
    ui.scriptedFiles.push_back("/opt/My Synth/synth");
    SelectDefaultPlayer(session, ui);
    EXPECT_EQ(ui.dialogs.back().shownValues["txtArguments"], "--port 2 %f");
    EXPECT_EQ(session.defaultPlayer, "\"/opt/My Synth/synth\" --port 2 %f");

    // No arguments: the file alone is handed over.
    ui.scriptedFiles.push_back("/usr/bin/fluidsynth");
    ui.scriptedDialogs.push_back({UI::Type("txtArguments", ""), UI::PressOk()});
    SelectDefaultPlayer(session, ui);
    // No quotes are needed without a blank, and no %f is stored: PlayerCommand then appends the
    // file.
    EXPECT_EQ(session.defaultPlayer, "/usr/bin/fluidsynth");

    SelectDefaultPlayer(session, ui);  // Cancel in the Open dialog
    EXPECT_EQ(session.defaultPlayer, "/usr/bin/fluidsynth");
    EXPECT_EQ(ui.fileFilters.back(), "Programs (*)|*|All Files (*.*)|*.*");

    ui.scriptedFiles.push_back("/usr/bin/score-viewer");
    SelectAuxiliaryProgram(session, ui);
    EXPECT_EQ(session.auxiliaryProgram, "/usr/bin/score-viewer");
    EXPECT_EQ(ProfileGet("AuxiliaryProgram"), "/usr/bin/score-viewer");
}

TEST_F(PlaybackTest, SelectOutputOffersTheSequencerPortsAndTheSynthesizer)
{
    using UI = testing::FakeUserInterface;
    platform.midiOutputPorts = std::vector<MidiOutputPort>{{"14:0", "Midi Through Port-0"},
                                                           {"24:0", "Digital Piano & Co MIDI 1"}};
    // Ports count from 0, so optPort(1) is the second one, and its address 24:0 goes into the
    // aplaymidi command.
    ui.scriptedDialogs.push_back({UI::Type("fraOutput", "optPort(1)"), UI::PressOk()});
    SelectMidiOutput(session, ui, platform);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].title, "Select Output");
    // The preset follows from the player setting: timidity selects the synthesizer, and the stored
    // aplaymidi command selects its port the next time.
    EXPECT_EQ(ui.dialogs[0].shownValues["fraOutput"], "optSynthesizer");
    EXPECT_EQ(session.defaultPlayer, "aplaymidi -p 24:0 %f");
    EXPECT_EQ(ProfileGet("DefaultPlayer"), "aplaymidi -p 24:0 %f");

    // The port in use is preset; the synthesizer brings timidity back.
    ui.scriptedDialogs.push_back({UI::Type("fraOutput", "optSynthesizer"), UI::PressOk()});
    SelectMidiOutput(session, ui, platform);
    EXPECT_EQ(ui.dialogs[1].shownValues["fraOutput"], "optPort(1)");
    EXPECT_EQ(session.defaultPlayer, "timidity");

    SelectMidiOutput(session, ui, platform);  // cancelled
    EXPECT_EQ(session.defaultPlayer, "timidity");
}

TEST_F(PlaybackTest, SelectOutputWithoutASequencerSaysSoAndKeepsThePlayer)
{
    // nullopt stands for no sequencer at all; a message then takes the place of the dialog.
    platform.midiOutputPorts = std::nullopt;
    SelectMidiOutput(session, ui, platform);
    EXPECT_TRUE(ui.dialogs.empty());
    EXPECT_EQ(ui.LastMessage().text, "The Midi Output is not available. Go to Control Panel to set it up.");
    EXPECT_EQ(ui.LastMessage().title, "Midi Output");
    EXPECT_EQ(session.defaultPlayer, "timidity");
}

}  // namespace
}  // namespace sorvanta
