/*
 * Checks a dialog that keeps its boxes as plain texts: Fill loads them from the settings and the
 * piece header, Spin or direct assignment changes them, and Ok, Cancel or Abort ends it. Ok either
 * names a refused field and stays open, or writes the numbers into the settings. Choices hands the
 * texts on, even after Cancel. Fill has to come first, since it opens the dialog and sets the
 * texts the expectations build on.
 */
#include "commands/MidiFileDialog.h"

#include <gtest/gtest.h>

#include "model/PieceHeader.h"

namespace sorvanta {
namespace {

class MidiFileDialogTest : public ::testing::Test {
protected:
    PieceHeader header;
    MidiSettings settings = MidiSettings::Defaults(480);
    MidiFileDialog dialog;
    // Differs from the "" and "abort" that the dialog writes, so a refusal that leaves the status
    // alone can be told from one that clears it.
    std::string dialogStatus = "okay";
};

TEST_F(MidiFileDialogTest, FillShowsTheSettingsAndThePieceDefaults)
{
    header.description = "First line\r\nsecond line\nthird";
    settings.midiPatch = 41;
    // Set before Fill to show that Fill clears a tick left from earlier use.
    dialog.activeSenseOn = true;
    dialog.Fill(settings, header);
    EXPECT_EQ(dialog.midTempo, "480");
    EXPECT_EQ(dialog.patch, "41");
    EXPECT_EQ(dialog.reverb, "32");
    EXPECT_EQ(dialog.volume, "127");
    EXPECT_FALSE(dialog.activeSenseOn);
    EXPECT_EQ(dialog.activeSenseInterval, "518");
    EXPECT_EQ(dialog.copyright, "Copyright \xA9 ");
    EXPECT_EQ(dialog.title, "First line second line\nthird");  // only CR LF pairs become blanks
    EXPECT_TRUE(dialog.IsOpen());
}

TEST_F(MidiFileDialogTest, FillOffersThePreviousCopyright)
{
    settings.previousCopyright = "(c) 1994 A. Player";
    dialog.Fill(settings, header);
    EXPECT_EQ(dialog.copyright, "(c) 1994 A. Player");
}

TEST_F(MidiFileDialogTest, ActiveSenseDefaultIsTheWholePartOfPpqnTimes108Percent)
{
    // 96 * 1.08 is 103.68 and gives 103, so the fraction is cut off, not rounded. The first pair
    // fixes the element type, which lets the others be bare braces.
    for (auto [ppqn, expected] : {std::pair{480, "518"}, {96, "103"}, {100, "108"}, {25, "27"}, {1, "1"}}) {
        header.ppqn = ppqn;
        dialog.Fill(settings, header);
        EXPECT_EQ(dialog.activeSenseInterval, expected) << ppqn;
    }
}

TEST_F(MidiFileDialogTest, OkRefusesTheFirstBadBoxInOrderAndChangesNothing)
{
    struct Case {
        const char* name;
        const char* patch;
        const char* reverb;
        const char* volume;
        const char* midTempo;
        MidiFileField refused;
    };
    // The boxes are checked in the order patch, reverb, volume, PPQN: the first row is wrong in
    // all four and is refused for its patch. Limits apply before rounding, since 128.5 would round
    // to an allowed 128. The good values beside the refused ones show the ends of the ranges, such
    // as patch 1 and 128 or reverb 0 and 127.
    const Case cases[] = {
        {"patch 0", "0", "200", "200", "99999", MidiFileField::Patch},
        {"patch 129", "129", "0", "0", "480", MidiFileField::Patch},
        {"patch not a number", "abc", "0", "0", "480", MidiFileField::Patch},
        {"patch 128.5", "128.5", "0", "0", "480", MidiFileField::Patch},
        {"reverb 128", "1", "128", "200", "480", MidiFileField::Reverb},
        {"reverb negative", "1", "-1", "0", "480", MidiFileField::Reverb},
        {"volume 128", "128", "127", "128", "480", MidiFileField::Volume},
        {"ppqn 32768", "1", "0", "0", "32768", MidiFileField::MidTempo},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        dialog.Fill(settings, header);
        dialog.patch = row.patch;
        dialog.reverb = row.reverb;
        dialog.volume = row.volume;
        dialog.midTempo = row.midTempo;
        EXPECT_EQ(dialog.Ok(settings, dialogStatus), row.refused);
        EXPECT_TRUE(dialog.IsOpen());
        EXPECT_EQ(dialogStatus, "okay");
        // The volume row has a good patch of 128, yet midiPatch stays 1: the boxes are checked
        // before a number is stored.
        EXPECT_EQ(settings.midiPatch, 1);
        EXPECT_EQ(settings.midiReverb, 32);
        EXPECT_EQ(settings.midiVolume, 127);
    }
}

TEST_F(MidiFileDialogTest, OkTakesTheLeadingNumbersRounded)
{
    dialog.Fill(settings, header);
    // The number at the start counts and the words after it are ignored.
    dialog.patch = " 41 strings";
    dialog.reverb.assign(1, '0');
    dialog.volume = "99.5";
    dialog.midTempo = "-5";  // only an upper limit for the PPQN box
    EXPECT_EQ(dialog.Ok(settings, dialogStatus), std::nullopt);
    EXPECT_EQ(dialogStatus, "");
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(settings.midiPatch, 41);
    EXPECT_EQ(settings.midiReverb, 0);
    EXPECT_EQ(settings.midiVolume, 100);  // halves go to the even number
    EXPECT_EQ(settings.midiDivision, 480);  // the PPQN box is not used
}

TEST_F(MidiFileDialogTest, OkRefusesAnActiveSenseIntervalOutsideItsRangeOnlyWhenTicked)
{
    for (const char* interval : {"0", "32768", "", "-3", "0.4"}) {
        SCOPED_TRACE(interval);
        dialog.Fill(settings, header);
        dialog.activeSenseInterval = interval;
        dialog.activeSenseOn = true;
        // The refusal keeps the dialog open with its texts, so the second Ok below tries the same
        // interval again, this time unticked.
        EXPECT_EQ(dialog.Ok(settings, dialogStatus), MidiFileField::ActiveSenseInterval);
        dialog.activeSenseOn = false;
        EXPECT_EQ(dialog.Ok(settings, dialogStatus), std::nullopt);
    }
    dialog.Fill(settings, header);
    dialog.activeSenseOn = true;
    dialog.activeSenseInterval = "32767";
    EXPECT_EQ(dialog.Ok(settings, dialogStatus), std::nullopt);
}

TEST_F(MidiFileDialogTest, CancelKeepsTheSettingsButLeavesTheTextsForTheWriter)
{
    dialog.Fill(settings, header);
    dialog.patch = "64";
    dialog.copyright = "mine";
    dialog.activeSenseOn = true;
    dialog.Cancel(dialogStatus);
    EXPECT_EQ(dialogStatus, "");
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(settings.midiPatch, 1);
    // Choices reads the dialog's own texts and not the settings, so the edits outlive Cancel.
    const MidiFileChoices choices = dialog.Choices();
    EXPECT_EQ(choices.copyright, "mine");
    EXPECT_TRUE(choices.activeSenseOn);
    EXPECT_EQ(choices.activeSenseInterval, "518");
}

TEST_F(MidiFileDialogTest, AbortAnswersAbort)
{
    dialog.Fill(settings, header);
    dialog.Abort(dialogStatus);
    EXPECT_EQ(dialogStatus, "abort");
    EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(MidiFileDialogTest, SpinButtonsStepTheNumberInTheirBox)
{
    dialog.Fill(settings, header);
    dialog.Spin(MidiFileField::MidTempo, +1);
    dialog.Spin(MidiFileField::ActiveSenseInterval, -1);
    dialog.Spin(MidiFileField::Patch, +1);  // no spin button
    EXPECT_EQ(dialog.midTempo, "481");
    EXPECT_EQ(dialog.activeSenseInterval, "517");
    EXPECT_EQ(dialog.patch, "1");
    // A text without a number counts as 0, so one step up gives 1.
    dialog.activeSenseInterval = "often";
    dialog.Spin(MidiFileField::ActiveSenseInterval, +1);
    EXPECT_EQ(dialog.activeSenseInterval, "1");
}

}  // namespace
}  // namespace sorvanta
