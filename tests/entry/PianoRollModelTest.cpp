/*
 * Checks how PianoRollModel turns the items of a scripted piece into notes, bar lines, pedal spans
 * and a cursor placed by tick and key. Each test on a piece builds its own Fixture, hands it to
 * the model and calls Rebuild before asking anything. The model keeps reading that same piece, so
 * a test edits the piece in place and then calls Rebuild, FollowCurrentItem or TrackChanged to
 * bring the model up to date. The last two return the area to redraw, which is checked as closely
 * as the model's new state.
 */
#include "entry/PianoRollModel.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "model/CompiledItem.h"
#include "support/ScriptedPieceReader.h"

namespace sorvanta {
namespace {

using testing::ScriptedPiece;

PieceItem Note(int key, int ticks, int velocity, int bar) { return {key, ticks, velocity, bar}; }
PieceItem Rest(int ticks, int bar) { return {0, ticks, 0, bar}; }
// A meter has no length: its top and bottom numbers sit where a note keeps ticks and velocity.
PieceItem Meter(int top, int bottom, int bar) { return {keys::Meter, top, bottom, bar}; }
PieceItem Pedal(int key, bool down, int bar) { return {key, 0, down ? 127 : 0, bar}; }

// Track 1: 4/4, then 3/4 from bar 3 (a pickup typed as bar 0 first);
// track 2 a melody with a rest; track 3 a bass; track 16 the pedal.
ScriptedPiece Fixture()
{
    // A quarter is 480 ticks here, so a 4/4 bar lasts 1920 and a 3/4 bar 1440. All four tracks add
    // up to 6720 ticks; a changed length in one of them shifts the expected ends in the tests.
    ScriptedPiece piece;
    piece.tracks[1] = {Meter(4, 4, 1), Rest(1920, 1), Rest(1920, 2), Meter(3, 4, 3), Rest(1440, 3), Rest(1440, 4)};
    piece.tracks[2] = {Note(60, 480, 100, 1), Note(64, 480, 40, 1), Rest(960, 1), Note(67, 1920, 127, 2),
                       Note(65, 1440, 64, 3), Note(64, 1440, 64, 4)};
    piece.tracks[3] = {Note(48, 1920, 64, 1), Note(43, 1920, 64, 2), Note(41, 2880, 64, 3)};
    piece.tracks[16] = {Pedal(keys::SustainPedal, true, 1), Rest(1920, 1), Pedal(keys::SustainPedal, false, 2),
                        Pedal(keys::SustainPedal, true, 2), Rest(3360, 2), Pedal(keys::SustainPedal, true, 3),
                        Rest(1440, 4)};
    return piece;
}

TEST(PianoRollModel, NotesStandAtTheirPitchStartAndLength)
{
    ScriptedPiece piece = Fixture();
    PianoRollModel roll(piece);
    roll.Rebuild();
    // Each note reads track, item, key, start, length, velocity. Items are counted with the rests,
    // so the note after the rest is item 4 although it is third in the list.
    EXPECT_EQ(roll.Notes(2), (std::vector<RollNote>{{2, 1, 60, 0, 480, 100},
                                                    {2, 2, 64, 480, 480, 40},
                                                    {2, 4, 67, 1920, 1920, 127},
                                                    {2, 5, 65, 3840, 1440, 64},
                                                    {2, 6, 64, 5280, 1440, 64}}));
    EXPECT_EQ(roll.Notes(3).back(), (RollNote{3, 3, 41, 3840, 2880, 64}));
    EXPECT_TRUE(roll.Notes(1).empty());
    EXPECT_EQ(roll.Length(), 6720);
    EXPECT_EQ(roll.TracksWithNotes(), (std::vector<int>{2, 3}));
}

TEST(PianoRollModel, BarLinesFollowTheMetersAndCarryTheTypedNumbers)
{
    ScriptedPiece piece = Fixture();
    PianoRollModel roll(piece);
    roll.Rebuild();
    // The last line, at 6720, closes bar 4 where the piece ends and already carries the next
    // number.
    EXPECT_EQ(roll.BarLines(), (std::vector<RollBarLine>{{0, 1}, {1920, 2}, {3840, 3}, {5280, 4}, {6720, 5}}));

    // A METER inside a bar starts the bars again where it stands.
    piece.tracks[1] = {Rest(960, 1), Meter(2, 4, 1), Rest(960, 1)};
    roll.Rebuild();
    EXPECT_EQ(roll.BarLines().at(1).tick, 960);
    // A 2/4 bar lasts 960 ticks, so the next line stands at 960 + 960.
    EXPECT_EQ(roll.BarLines().at(2).tick, 1920);
}

TEST(PianoRollModel, PedalSpansRunFromDownToUpOrTheEnd)
{
    ScriptedPiece piece = Fixture();
    PianoRollModel roll(piece);
    roll.Rebuild();
    // The second "down" while down changes nothing; the last span is held to the end.
    EXPECT_EQ(roll.PedalSpans(16), (std::vector<RollPedalSpan>{{keys::SustainPedal, 0, 1920, false},
                                                               {keys::SustainPedal, 1920, 6720, true}}));
    EXPECT_TRUE(roll.PedalSpans(2).empty());
}

TEST(PianoRollModel, FindsTheNoteUnderAPointAndTheNotesOfASpan)
{
    ScriptedPiece piece = Fixture();
    PianoRollModel roll(piece);
    roll.Rebuild();
    EXPECT_EQ(roll.NoteAt(500, 64)->item, 2);
    EXPECT_EQ(roll.NoteAt(0, 48)->track, 3);
    EXPECT_FALSE(roll.NoteAt(960, 64).has_value()) << "the first note of bar 1 has ended; a rest follows";
    // Key 60 sounds at this tick, but the pitch has to match exactly.
    EXPECT_FALSE(roll.NoteAt(479, 61).has_value());
    // The result is a half-open pair of indexes into Notes(2), not item numbers: index 1 still
    // sounds at 900 and index 3 starts at 3840, just inside the span.
    EXPECT_EQ(roll.NotesBetween(2, 900, 3841), (std::pair<std::size_t, std::size_t>{1, 4}));
    // One note ends at 960 and the next starts at 1920; touching the span is not enough, so the
    // range is empty.
    EXPECT_EQ(roll.NotesBetween(2, 960, 1920), (std::pair<std::size_t, std::size_t>{2, 2}));
}

TEST(PianoRollModel, TheCursorOutlinesTheCurrentNoteOrStandsWhereTheNextItemGoes)
{
    ScriptedPiece piece = Fixture();
    piece.currentItem[2] = 4;
    PianoRollModel roll(piece);
    roll.Rebuild();
    ASSERT_TRUE(roll.Cursor().note.has_value());
    EXPECT_EQ(roll.Cursor().note->key, 67);

    piece.currentItem[2] = 3;  // the rest
    RollArea moved = roll.FollowCurrentItem();
    EXPECT_FALSE(roll.Cursor().note.has_value());
    EXPECT_EQ(roll.Cursor().tick, 960);
    // The area joins the new place at 960 with the old outline, which ended at 1920 + 1920 = 3840.
    EXPECT_EQ(moved.fromTick, 960);
    EXPECT_EQ(moved.toTick, 3840);
    EXPECT_TRUE(roll.FollowCurrentItem().Empty()) << "nothing moved";

    piece.currentTrack = 3;
    piece.currentItem.erase(3);  // after the last item
    roll.FollowCurrentItem();
    EXPECT_EQ(roll.Cursor().tick, 6720);
    // Track 3 has three items, so the next one typed would be item 4.
    EXPECT_EQ(roll.Cursor().item, 4);
}

TEST(PianoRollModel, AChangedItemRedrawsOnlyWhatMoved)
{
    ScriptedPiece piece = Fixture();
    PianoRollModel roll(piece);
    roll.Rebuild();

    // A new pitch for one note: that note's old and new rows only.
    piece.tracks[2][4].key = 69;
    // TrackChanged counts items from 1, so index 4 of the vector is item 5.
    RollArea area = roll.TrackChanged(2, 5);
    EXPECT_FALSE(area.everything);
    EXPECT_EQ(area.fromTick, 3840);
    EXPECT_EQ(area.toTick, 5280);
    EXPECT_EQ(area.lowKey, 65);
    EXPECT_EQ(area.highKey, 69);
    EXPECT_FALSE(area.pedals);
    EXPECT_FALSE(area.barNumbers);

    // A longer note moves every later note of the track; the piece gets a
    // bar longer, and the pedal held to the end with it.
    piece.tracks[2][3].ticks = 3840;
    area = roll.TrackChanged(2, 4);
    EXPECT_EQ(area.fromTick, 1920);
    // The changed note now ends at 1920 + 3840 = 5760, and the two notes of 1440 after it carry
    // the track to 8640.
    EXPECT_EQ(area.toTick, 8640);
    EXPECT_EQ(roll.Length(), 8640);
    EXPECT_TRUE(area.barNumbers);
    // From 3840 the bars are 1440 long: 5280, 6720, 8160. The next would be at 9600, past the end.
    EXPECT_EQ(roll.BarLines().back(), (RollBarLine{8160, 6}));
    EXPECT_TRUE(area.pedals);
    EXPECT_EQ(roll.PedalSpans(16).back().end, 8640);

    // A pedal let up earlier changes the band, not the notes.
    piece.tracks[16].insert(piece.tracks[16].begin() + 2, Pedal(keys::SustainPedal, false, 1));
    piece.tracks[16][1].ticks = 960;
    // The two rests of 960 replace the one of 1920, so the later pedal items keep their ticks.
    piece.tracks[16].insert(piece.tracks[16].begin() + 3, Rest(960, 1));
    // Item 2, the shortened rest, is the first of the changed items.
    area = roll.TrackChanged(16, 2);
    EXPECT_TRUE(area.pedals);
    EXPECT_GT(area.lowKey, area.highKey) << "no note changed";
    EXPECT_EQ(roll.PedalSpans(16).front(), (RollPedalSpan{keys::SustainPedal, 0, 960, false}));
}

TEST(PianoRollModel, ShadesFollowTheVelocityInTheTracksColour)
{
    EXPECT_NE(PianoRollModel::TrackColour(2), PianoRollModel::TrackColour(3));
    EXPECT_EQ(PianoRollModel::NoteColour(2, 127), PianoRollModel::TrackColour(2));
    const RollColour soft = PianoRollModel::NoteColour(2, 1);
    const RollColour loud = PianoRollModel::NoteColour(2, 127);
    // A higher sum of red, green and blue is nearer to white, which is 3 * 255.
    EXPECT_GT(soft.red + soft.green + soft.blue, loud.red + loud.green + loud.blue) << "a soft note is paler";
    EXPECT_LT(soft.red + soft.green + soft.blue, 3 * 255) << "but still coloured";
}

}  // namespace
}  // namespace sorvanta
