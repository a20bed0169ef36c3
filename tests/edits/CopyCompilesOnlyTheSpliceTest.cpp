// A copy compiles only the items it wrote, and the few after them that
// could come out differently, where that gives exactly what recompiling
// the whole track gives; elsewhere it leaves the track to a full recompile.
#include <array>
#include <cctype>
#include <random>
#include <functional>
#include <ostream>

#include "commands/RecompileSplicedTrack.h"
#include "edits/CopyItems.h"
#include "edits/CopySection.h"
#include "edits/CopySource.h"
#include "support/EditFixture.h"
#include "support/SectionCopy.h"

namespace sorvanta::testing {
namespace {

// A record as typed, with an adjustment of its own.
TrackRecord Adjusted(const std::string& note, const std::string& octave, const std::string& value,
                     const std::string& adjustment, int bar)
{
    return {note, octave, value, adjustment, "64", std::to_string(bar)};
}

// One copy from track 3 to track 2 and whether the short compile may be used for it. The
// expectation is part of the case, so a splice that starts to fall back to a full recompile fails
// the test, just as one that wrongly stops falling back does.
struct SpliceCase {
    const char* name;
    int ppqn = 480;
    std::vector<TrackRecord> destination;  // track 2 of this piece
    std::vector<TrackRecord> source;       // track 3 of the source piece
    std::string sourceTitle;               // empty: this piece
    CopyItemsParams params;
    std::function<void(Session&)> afterRecompile;  // what happens to the piece before the copy
    bool compilesOnlyTheSplice = true;
};

// GoogleTest finds this through the namespace of the type and prints the name; otherwise a failure
// would show the raw bytes of the struct.
void PrintTo(const SpliceCase& c, std::ostream* out) { *out << c.name; }

// The destination is track 2 and the source track 3, which the fixture relies on when it writes
// the two tracks. The title of the source piece is not set here and is filled in by the caller.
CopyItemsParams CopyOf(int fromItem, int count, CopyMode mode, int position, Transposition transposition = {})
{
    CopyItemsParams params;
    params.track = 2;
    params.position = position;
    params.sourceTrack = 3;
    params.fromItem = fromItem;
    params.count = count;
    params.copyBarNumbers = true;
    params.mode = mode;
    params.transposition = transposition;
    return params;
}

// A triplet quarter is two thirds of a quarter: 320 ticks at 480 per quarter, but 66 2/3 at 100.
// The same track therefore compiles without a remainder at the first resolution and carries a
// fraction from item to item at the second. The second group starts bar 2, so triplets stand on
// both sides of a splice at item 4 or 5.
std::vector<TrackRecord> Triplets()
{
    return {Typed("C", "4", "q", 1),  Typed("D", "4", "q3", 1), Typed("E", "4", "q3", 1),
            Typed("F", "4", "q3", 1), Typed("G", "4", "q3", 2), Typed("A", "4", "q3", 2),
            Typed("B", "4", "q3", 2), Typed("C", "5", "h", 2)};
}

// Items 4 and 5 carry dashes, which make their result depend on items before them. A splice in
// front of them can change what they compile to although their own records stay the same.
std::vector<TrackRecord> ReachingBack()
{
    return {Typed("C", "4", "q", 1), Typed("D", "4", "q", 1), Typed("E", "4", "h", 2),
            Adjusted("F", "4", "w", "-", 3), Adjusted("G", "4", "x", "--", 4), Typed("A", "4", "q", 5)};
}

// The cases marked false are those where the items around the splice cannot be relied on. At 100
// ticks per quarter, two copied triplet quarters last 133 1/3 ticks, so everything behind them
// would start with a different remainder. A record that does not compile leaves nothing to splice
// in. In the last two, the piece in memory no longer matches what the last recompile made: one
// item was overwritten, or the resolution went from 480 to 240.
const SpliceCase spliceCases[] = {
    {"add after the last item", 480, QuartersInBars({1, 1, 2, 2}), QuartersInBars({1, 2, 3}, "h"), "",
     CopyOf(1, 3, CopyMode::Add, 5), {}, true},
    {"insert in the middle", 480, QuartersInBars({1, 1, 2, 2, 3, 3}), QuartersInBars({1, 2, 3}, "e."), "",
     CopyOf(1, 3, CopyMode::Insert, 3), {}, true},
    {"replace inside the track", 480, QuartersInBars({1, 1, 2, 2, 3, 3}), QuartersInBars({1, 2}, "h"), "",
     CopyOf(1, 2, CopyMode::Replace, 2), {}, true},
    {"replace running past the end", 480, QuartersInBars({1, 1, 2}), QuartersInBars({1, 2, 3, 4}, "w"), "",
     CopyOf(1, 4, CopyMode::Replace, 2), {}, true},
    {"insert a fifth up and an octave down", 480, QuartersInBars({1, 1, 2, 2}),
     QuartersInBars({1, 1, 2, 2, 3, 3, 4, 4}), "", CopyOf(2, 7, CopyMode::Insert, 2, {7, -1}), {}, true},
    {"triplets on both sides of each seam", 480, Triplets(), Triplets(), "", CopyOf(3, 3, CopyMode::Insert, 4),
     {}, true},
    {"dashes after the seam reach into the copy, and the copy's into the track", 480, ReachingBack(),
     {Adjusted("B", "3", "w", "-", 7), Typed("A", "3", "s", 7)}, "", CopyOf(1, 2, CopyMode::Insert, 4), {},
     true},
    {"from another piece", 480, QuartersInBars({1, 1, 2, 2}),
     {Typed("A", "3", "h", 1), Typed("R", "", "q", 2), Typed("B", "3", "q.", 2)}, "OTHER",
     CopyOf(1, 3, CopyMode::Insert, 3), {}, true},
    {"a fraction of a tick carried on the track", 100, Triplets(), QuartersInBars({1, 2}), "",
     CopyOf(1, 2, CopyMode::Insert, 3), {}, false},
    {"a fraction of a tick carried out of the copy", 100, QuartersInBars({1, 1, 2, 2}),
     {Typed("C", "4", "q3", 1), Typed("D", "4", "q3", 1)}, "OTHER", CopyOf(1, 2, CopyMode::Insert, 2), {}, false},
    {"a copied item that does not compile", 480, QuartersInBars({1, 1, 2, 2}),
     {Typed("C", "4", "q", 1), {"D", "4", "q", "0", "ff", "1"}}, "OTHER", CopyOf(1, 2, CopyMode::Insert, 2), {},
     false},
    {"items written since the last recompile", 480, QuartersInBars({1, 1, 2, 2}), QuartersInBars({1, 2}), "",
     CopyOf(1, 2, CopyMode::Add, 5), [](Session& session) { session.piece.Item(2, 2).value = 99; }, false},
    {"ticks per quarter note changed since the last recompile", 480, QuartersInBars({1, 1, 2, 2}),
     QuartersInBars({1, 2}), "", CopyOf(1, 2, CopyMode::Add, 5),
     [](Session& session) { session.piece.header.ppqn = 240; }, false},
};

class CopyCompilesOnlyTheSplice : public EditFixture, public ::testing::WithParamInterface<SpliceCase> {
protected:
    // Changes the file alone and leaves the compiled items in memory as they were before the
    // splice, which is the state RecompileSplicedTrack has to start from. The END record closes
    // the track.
    void WriteTrackFile(int track, const std::vector<TrackRecord>& records)
    {
        std::string bytes;
        for (const TrackRecord& record : records) {
            bytes += FormatTrackRecord(record);
        }
        bytes += FormatTrackRecord({"END", "", "", "", "", ""});
        WriteBytes(Paths().TrackFile(track), bytes);
    }

    // Every cell of the track, past its items too.
    std::vector<CompiledItem> Cells(int track) const
    {
        std::vector<CompiledItem> cells;
        // Items are numbered from 1, so element i of the result is item i + 1. Going on to the
        // capacity also compares the cells behind the last item, where leftovers of a longer track
        // would show.
        for (int i = 1; i <= session.piece.Capacity(); ++i) {
            cells.push_back(session.piece.Item(track, i));
        }
        return cells;
    }
};

// The copy is planned against the old track, the spliced records are written to its file, and the
// short compile runs. Its cells are saved, the same file is recompiled whole into the same piece,
// and the two results must be equal in every cell.
TEST_P(CopyCompilesOnlyTheSplice, GivesWhatRecompilingTheWholeTrackGives)
{
    const SpliceCase& c = GetParam();
    // Must come before the tracks are given: a resolution changed after they are compiled is a
    // case of its own, which refuses the short compile.
    session.piece.header.ppqn = c.ppqn;
    GivenTrack(2, c.destination);
    GivenTrack(3, c.source, c.sourceTitle.empty() ? "PIECE" : c.sourceTitle);
    // Runs between compiling and planning, so the piece differs from its last recompile when the
    // copy begins.
    if (c.afterRecompile) {
        c.afterRecompile(session);
    }
    CopyItemsParams params = c.params;
    params.sourceTitle = c.sourceTitle;
    auto source = CopySource(session, c.sourceTitle, ui);
    ASSERT_TRUE(source);
    const EditPlan plan = PlanCopyItems(session.piece, *source, params, ui);
    ASSERT_EQ(plan.splices.size(), 1u);
    const TrackSplice& splice = plan.splices.front();
    WriteTrackFile(2, Spliced(Items(2), splice));

    // The file already holds the new records, so the call is told where the change lies: its first
    // item, how many old items it took out and how many it put in.
    const bool onlyTheSplice = RecompileSplicedTrack(
        session.piece, Paths(), 2, {splice.first, splice.removed, splice.InsertedCount()}, ui);
    EXPECT_EQ(onlyTheSplice, c.compilesOnlyTheSplice);
    // A refusal is a valid answer here, already checked against the case. The cells are not
    // compared after it, since nothing promises that they are up to date.
    if (!onlyTheSplice) {
        return;  // the edit recompiles the track whole
    }
    // Copied out now, because the full recompile below writes into the same cells and would leave
    // nothing to compare with.
    const std::vector<CompiledItem> spliced = Cells(2);
    const int count = session.piece.itemCount[2];
    const int current = session.piece.currentItem[2];
    ASSERT_TRUE(RecalculateTracks(session.piece, Paths(), Tracks({2}), ui, false).Ok());
    EXPECT_EQ(count, session.piece.itemCount[2]);
    EXPECT_EQ(current, session.piece.currentItem[2]);
    const std::vector<CompiledItem> recompiled = Cells(2);
    for (std::size_t i = 0; i < recompiled.size(); ++i) {
        EXPECT_EQ(spliced[i], recompiled[i]) << "item " << i + 1;
    }
}

// A test name may hold just letters, digits and underscores, so other characters of the case name
// become underscores: "insert in the middle" turns into insert_in_the_middle. Two case names must
// not become equal this way, as the names in a suite have to be unique.
INSTANTIATE_TEST_SUITE_P(Copies, CopyCompilesOnlyTheSplice, ::testing::ValuesIn(spliceCases),
                         [](const ::testing::TestParamInfo<SpliceCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p) {
                                 // The cast is needed because isalnum is undefined for a negative
                                 // char.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

// Copies drawn at random from a seeded generator: tracks of notes, rests,
// pedals and tempos with dotted values, triplets, septuplets and dashes, at
// three resolutions. Wherever only the splice is compiled, its items are
// those of a full recompile; and it is so for most of them.
TEST_F(EditFixture, RandomCopiesCompiledOnlyWhereARecompileAgrees)
{
    constexpr int rounds = 200;
    // The seed is fixed, so a build draws the same copies on every run and the round number in a
    // failure leads back to the same case.
    std::mt19937 random(20261220);
    // Each element has the same chance, so an entry listed more often is drawn more often. The
    // list must not be empty, or the upper bound would wrap round.
    const auto pick = [&random](const auto& choices) {
        return choices[std::uniform_int_distribution<std::size_t>(0, std::size(choices) - 1)(random)];
    };
    const auto number = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    static const char* names[] = {"C", "D#", "Eb", "B", "R", "R", "SUSON", "TEMPO"};
    static const char* values[] = {"q", "e", "h.", "q3", "e3", "s", "q", "w", "h", "e.", "y.", "q7"};
    // Ten of the thirteen entries are plain zeros. Dashes can shorten an item to nothing, and a
    // round with such an item is skipped, so more of them would leave fewer copies to check.
    static const char* adjustments[] = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "-", "--", "10"};
    const auto track = [&](int count) {
        std::vector<TrackRecord> records;
        int bar = 1;
        for (int i = 0; i < count; ++i) {
            // The bar stays or goes up by one, so bar numbers never fall and leave no gap, apart
            // from a possible start at bar 2.
            bar += number(0, 1);
            const std::string name = pick(names);
            const bool tempo = name == "TEMPO";
            // A tempo gets a fixed length, no adjustment and 90 in the fifth field, where the
            // other records have 64.
            records.push_back({name, std::to_string(number(0, 8)), tempo ? "q" : pick(values),
                               tempo ? "0" : pick(adjustments), tempo ? "90" : "64", std::to_string(bar)});
        }
        return records;
    };
    const auto write = [&](const std::filesystem::path& file, const std::vector<TrackRecord>& records) {
        std::string bytes;
        for (const TrackRecord& record : records) {
            bytes += FormatTrackRecord(record);
        }
        WriteBytes(file, bytes + FormatTrackRecord({"END", "", "", "", "", ""}));
    };
    // The directory has to exist before the rounds write the other piece's track 3 into it.
    std::filesystem::create_directories(scratch.Path() / "OTHER.PCR");
    WriteBytes(scratch.Path() / "OTHER.PCR" / "OTHER.PCR", "");
    int compiledOnlyTheSplice = 0;
    int copies = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        session.piece.header.ppqn = pick(std::array{480, 480, 480, 100, 96});
        // Kept as records because the expected track is later built from it. It may be empty, in
        // which case the position can only be 1 and the copy an Add.
        const std::vector<TrackRecord> destination = track(number(0, 10));
        write(Paths().TrackFile(2), destination);
        // With at least three items the first item to copy, drawn from 1 to 3, exists on this
        // track. The count may still run past the end.
        write(Paths().TrackFile(3), track(number(3, 8)));
        write(scratch.Path() / "OTHER.PCR" / "OTHER03", track(number(3, 8)));
        FakeUserInterface quiet;
        // The tracks must be compiled before the copy, since the short compile builds on those
        // items.
        if (!RecalculateTracks(session.piece, Paths(), Tracks({2, 3}), quiet, false).Ok()) {
            continue;  // dashes that shorten an item to nothing: no piece to copy in
        }
        const int count = session.piece.itemCount[2];
        // The position may be one past the last item, the place for an Add. The factor of 0 or 1
        // leaves at least half of the copies without a shift in keys, and likewise in octaves.
        CopyItemsParams params =
            CopyOf(1, 1, pick(std::array{CopyMode::Add, CopyMode::Insert, CopyMode::Replace}), number(1, count + 1),
                   {number(-11, 11) * number(0, 1), number(-7, 7) * number(0, 1)});
        // Fits the mode to the position. With five items, position 6 makes any mode an Add, while
        // an Add drawn for position 3 becomes an Insert. Replace is kept where it was drawn inside
        // the track.
        params.mode = params.position > count ? CopyMode::Add : params.mode == CopyMode::Add ? CopyMode::Insert : params.mode;
        params.sourceTitle = number(0, 2) == 0 ? "OTHER" : "";
        params.sourceTrack = number(2, 3);
        params.fromItem = number(1, 3);
        params.count = number(1, 6);
        auto source = CopySource(session, params.sourceTitle, quiet);
        ASSERT_TRUE(source);
        const EditPlan plan = PlanCopyItems(session.piece, *source, params, quiet);
        if (plan.Empty()) {
            continue;  // nothing there to copy, or a note transposed off the keyboard
        }
        ++copies;
        const TrackSplice& splice = plan.splices.front();
        const std::vector<TrackRecord> spliced = Spliced(destination, splice);
        // Every other round the records come from the writer, as an edit
        // hands them over, the file still holding the old ones meanwhile.
        const bool fromWriter = round % 2 == 1;
        std::string written;
        // The writer's text may begin before the splice, but not after it. With the splice at item
        // 4 and writtenFirst 2, the text starts with record 2, and the number goes along so that
        // the reader can count from there.
        const int writtenFirst = number(1, splice.first);
        for (std::size_t i = static_cast<std::size_t>(writtenFirst - 1); i < spliced.size(); ++i) {
            written += FormatTrackRecord(spliced[i]);
        }
        written += FormatTrackRecord({"END", "", "", "", "", ""});
        if (!fromWriter) {
            write(Paths().TrackFile(2), spliced);
        }
        // In odd rounds the new records are handed over as text, and the file on disk is out of
        // date at this moment. In even rounds an empty WrittenRecords is passed and the file has
        // already been rewritten.
        const bool onlyTheSplice = RecompileSplicedTrack(
            session.piece, Paths(), 2, {splice.first, splice.removed, splice.InsertedCount()}, quiet,
            fromWriter ? WrittenRecords{written, writtenFirst} : WrittenRecords{});
        // Brings the file up to date after an odd round too, because the full recompile below
        // reads it.
        write(Paths().TrackFile(2), spliced);
        if (!onlyTheSplice) {
            continue;
        }
        ++compiledOnlyTheSplice;
        // Index 1 is track 2. The items are taken before the recompile overwrites them.
        const std::vector<long long> compiled = CompiledItems(session.piece)[1];
        const int current = session.piece.currentItem[2];
        const bool recompiled = RecalculateTracks(session.piece, Paths(), Tracks({2}), quiet, false).Ok();
        EXPECT_TRUE(recompiled) << "a recompile stops where only the splice was compiled";
        EXPECT_EQ(compiled, CompiledItems(session.piece)[1]);
        EXPECT_EQ(current, session.piece.currentItem[2]);
    }
    // Guards against a test that passes because the short compile refuses nearly everything: with
    // 150 copies, at least 51 must have used it.
    EXPECT_GT(compiledOnlyTheSplice, copies / 3) << compiledOnlyTheSplice << " of " << copies;
}

// Through the whole edit: two copies in a row on the same track, the
// second trusting what the first compiled, leave the items a recompile
// gives; Undo puts back the rest.
TEST_F(EditFixture, SuccessiveCopiesLeaveTheItemsARecompileGives)
{
    // The triplets give the second copy remainders to get right on top of items that the first one
    // compiled.
    GivenTrack(2, Triplets());
    CopySectionParams params = SectionOf(Tracks({2}), 1, 2, CopyMode::Insert, 2);
    params.transposition = {3, 0};
    ASSERT_TRUE(CopySection(session, ui, params));
    ASSERT_TRUE(CopySection(session, ui, params));
    // The eight items given at the start and 24 from the two copies.
    EXPECT_EQ(session.piece.itemCount[2], 32);
    // Saved before the recompile, which has to arrive at the same items from the file alone.
    const auto copied = CompiledItems(session.piece);
    ASSERT_TRUE(RecalculateTracks(session.piece, Paths(), Tracks({2}), ui, false).Ok());
    EXPECT_EQ(copied, CompiledItems(session.piece));
    // A third copy, so what Undo has to bring back is the track as the first two left it, not the
    // one given at the start.
    ExpectUndoRestores([&] { EXPECT_TRUE(CopySection(session, ui, params)); });
}

}  // namespace
}  // namespace sorvanta::testing
