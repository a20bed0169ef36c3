// The common passage panel: its OK rules and how its boxes are read.
#include <gtest/gtest.h>

#include <optional>

#include "edits/PassagePanel.h"
#include "support/FakeUserInterface.h"

namespace sorvanta::testing {
namespace {

// The track selection is a string with one character per track, '1' for selected: "0100" selects
// one track, "0110" two. An empty refused means the panel passes; otherwise it names the box that
// OK stops at.
struct PanelCase {
    const char* name;
    PassagePanel panel;
    BeatRule rule;
    const char* trackSelection;
    std::optional<PassageField> refused;
    bool oneTrackMessage;
};

// The bars 5 to 8 are filled in first, so a case differs from a passing panel only by its own
// change. The parameter is a plain function pointer, which a lambda converts to only if it
// captures nothing.
PassagePanel With(void (*change)(PassagePanel&))
{
    PassagePanel panel;
    panel.from = "5";
    panel.to = "8";
    change(panel);
    return panel;
}

TEST(PassagePanel, OkRefusesTheFirstBadBox)
{
    // The rules differ when one beat box is filled. With starting beat "2" and no number of beats,
    // SkippedWhenBothBlank still checks the boxes and refuses the blank one, while
    // SkippedWhenEitherBlank ignores them and passes. Once both are filled, either rule checks
    // them.
    constexpr auto both = BeatRule::SkippedWhenBothBlank;
    constexpr auto either = BeatRule::SkippedWhenEitherBlank;
    const PanelCase cases[] = {
        {"the defaults pass", With([](PassagePanel&) {}), both, "0100", std::nullopt, false},
        {"no option chosen", With([](PassagePanel& p) { p.mode.reset(); }), both, "0100", PassageField::Mode, false},
        {"by item on one track", With([](PassagePanel& p) { p.mode = PassageMode::ByItem; }), both, "0100",
         std::nullopt, false},
        {"by item on two tracks", With([](PassagePanel& p) { p.mode = PassageMode::ByItem; }), both, "0110",
         PassageField::Mode, true},
        {"by item on no track", With([](PassagePanel& p) { p.mode = PassageMode::ByItem; }), both, "0000",
         PassageField::Mode, false},
        {"repeat number 5", With([](PassagePanel& p) { p.repeatNumber = "5"; }), both, "0100",
         PassageField::RepeatNumber, false},
        {"repeat number not a number", With([](PassagePanel& p) { p.repeatNumber = "x"; }), both, "0100",
         PassageField::RepeatNumber, false},
        {"one beat box filled is checked when both must be blank",
         With([](PassagePanel& p) { p.startingBeat = "2"; }), both, "0100", PassageField::NoBeats, false},
        {"one beat box filled is skipped when either may be blank",
         With([](PassagePanel& p) { p.startingBeat = "2"; }), either, "0100", std::nullopt, false},
        {"a beat value that is no letter",
         With([](PassagePanel& p) { p.startingBeat = "2"; p.noBeats = "1"; p.beatValue = "q."; }), either, "0100",
         PassageField::BeatValue, false},
        {"a starting beat that is no number",
         With([](PassagePanel& p) { p.startingBeat = "two"; p.noBeats = "1"; }), both, "0100",
         PassageField::StartingBeat, false},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeUserInterface ui;
        EXPECT_EQ(CheckPassagePanel(c.panel, c.rule, c.trackSelection, ui), c.refused);
        // A message belongs to one refusal alone, by item on two tracks. By item on no track
        // refuses the same field, Mode, but silently, as do the bad numbers and beat values.
        if (c.oneTrackMessage) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.LastMessage().text, "Selection by Item can only be for one track");
            EXPECT_EQ(ui.LastMessage().title, "Selection by Item");
            EXPECT_EQ(ui.LastMessage().icon, MessageIcon::Information);
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
    }
}

// Reading takes no user interface and cannot refuse: bad text turns into a number. " 4.6" reads as
// 5 despite its leading blank, and "twelve" reads as 0, so a bad box has to be caught by the check
// before the panel is read.
TEST(PassagePanel, ReadsBoxesAsRoundedNumbersAndWhatDoesNotReadAsZero)
{
    PassagePanel panel;
    panel.from = " 4.6";
    panel.to = "twelve";
    panel.repeatNumber = "2";
    panel.startingBeat = "3";
    panel.noBeats = "2.5";
    panel.beatValue = "e";
    const PassageSelection read = ReadPassagePanel(panel, BeatRule::SkippedWhenBothBlank);
    EXPECT_EQ(read.mode, PassageMode::ByBar);
    EXPECT_EQ(read.rangeFrom, 5);
    EXPECT_EQ(read.rangeTo, 0);
    EXPECT_EQ(read.repeatNumber, 2);
    EXPECT_EQ(read.startingBeat, 3);
    EXPECT_EQ(read.numberOfBeats, 2) << "halves round to even";
    EXPECT_EQ(read.beatUnits, 16);

    // Skipped beat boxes give no window.
    panel.noBeats = "";
    // The starting beat still holds "3" here; one blank box is enough under this rule to drop the
    // window.
    EXPECT_FALSE(ReadPassagePanel(panel, BeatRule::SkippedWhenEitherBlank).HasBeatWindow());
    // A number too large for the box's 16 bits leaves the preset.
    panel.from = "70000";
    // 70000 is above 32767, the largest signed 16-bit number, and the result is 0, neither a
    // wrapped nor a capped value.
    EXPECT_EQ(ReadPassagePanel(panel, BeatRule::SkippedWhenEitherBlank).rangeFrom, 0);
}

// The repeat number and the beat value go back to "1" and "q", not to blank, so a reset that
// merely emptied the boxes would fail here.
TEST(PassagePanel, ResetPutsBackTheDefaults)
{
    PassagePanel panel;
    panel.mode = PassageMode::ByItem;
    panel.from = "3";
    panel.repeatNumber = "4";
    panel.beatValue = "h";
    panel.Reset();
    EXPECT_EQ(panel.mode, PassageMode::ByBar);
    EXPECT_EQ(panel.from, "");
    EXPECT_EQ(panel.repeatNumber, "1");
    EXPECT_EQ(panel.beatValue, "q");
}

}  // namespace
}  // namespace sorvanta::testing
