#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/AllocatePiece.h"
#include "model/CompileItem.h"
#include "model/Piece.h"
#include "model/StoreItem.h"
#include "model/TrackRecordCompiler.h"
#include "model/TrackRecordView.h"

namespace sorvanta {
namespace {

// A field as it lies in a track file: cut or blank-padded to its width,
// with any blanks of its own kept in place.
std::string Padded(const std::string& text, TrackRecordFieldPlace place)
{
    std::string field = text.substr(0, place.width);
    field.resize(place.width, ' ');
    return field;
}

std::string RecordBytes(const std::vector<std::string>& fields)
{
    const TrackRecordFieldPlace places[] = {noteNamePlace, octavePlace, noteValuePlace,
                                            adjustmentPlace, dynamicsPlace, barPlace};
    std::string bytes;
    for (std::size_t i = 0; i < 6; ++i) {
        bytes += Padded(fields[i], places[i]);
    }
    return bytes;
}

// Texts of every column: first a few usual ones, which come back often and
// so are remembered (among them a tuplet that leaves a fraction of a tick
// and a dash), then the ones the rules treat apart (blanks inside and
// around, signs, fractions, texts that are refused).
struct Column {
    std::vector<std::string> usual;
    std::vector<std::string> rare;
};
const Column noteNames = {{"C", "R", "TEMPO", "SUSON"},
                          {"C#", "Db", "Bb", "B", " R", "E ", "SUSOF", "SOFON", "SOSOF", "LOCAT", "METER", "H",
                           "", "c", "Cb", "C##"}};
const Column octaves = {{"4", ""}, {"0", "8", "9", "-", "x", "+"}};
const Column noteValues = {{"q", "e", "q7", "h"},
                           {"h.", "q3", "e3", "s", "qe", "x", "w...", "e5", "h11", "q.7", "", "q0", "k", "q ", " q",
                            "yyyyyyyyyy"}};
const Column adjustments = {{"0", "-", "-5"},
                            {"", "10", "--", "---", "1.5", "-0.5", "9999", "-999", " 3", "a", "0 0", "4"}};
const Column dynamics = {{"64", "0", "127"}, {"1", "128", "", "8", "7", "999", " 50", "5 5", "+6", "2.5", "x"}};
const Column bars = {{"1", "2"}, {"12", "9999", "", "-999", " 7", "1.5", "2.5", "+3", "x", "1 2", "0"}};

class TrackRecordCompilerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        piece.header.trackCount = 2;
        piece.header.itemsPerTrack = 4000;
        ASSERT_TRUE(AllocatePiece(piece).Ok());
    }

    // Compiles a track of records both ways, item after item as a
    // recalculation does, and expects the same outcome for every one.
    void ExpectSameAsCompileItem(const std::vector<std::string>& records, int ppqn, int adjustFactor)
    {
        piece.items.ClearTrack(1);
        piece.itemCount[1] = 0;
        piece.currentItem[1] = 1;
        CompileContext context;
        context.caller = CompileCaller::RecalculateTracks;
        context.ppqn = ppqn;
        context.adjustFactor = adjustFactor;
        context.piece = &piece;
        context.track = 1;
        for (std::size_t i = 0; i < records.size(); ++i) {
            context.item = piece.itemCount[1] + 1;
            const CompileResult expected = CompileItem(ViewTrackRecord(records[i]), context);
            const CompileResult actual = compiler.Compile(records[i], context);
            SCOPED_TRACE("record " + std::to_string(i) + " '" + records[i] + "'");
            ASSERT_EQ(actual.wrongField, expected.wrongField);
            ASSERT_EQ(actual.work.kind, expected.work.kind);
            ASSERT_EQ(actual.work.workKey, expected.work.workKey);
            ASSERT_EQ(actual.work.workTicks, expected.work.workTicks);
            ASSERT_EQ(actual.work.workValue, expected.work.workValue);
            ASSERT_EQ(actual.work.workBar, expected.work.workBar);
            ASSERT_EQ(actual.work.tickRemainder, expected.work.tickRemainder);
            if (expected.Ok()) {
                ASSERT_TRUE(StoreItem(piece, 1, expected.work).Ok());
                piece.itemCount[1] = piece.currentItem[1] - 1;
                context.tickRemainder = expected.work.tickRemainder;
            }
        }
    }

    Piece piece;
    TrackRecordCompiler compiler;
};

// Random records over a small vocabulary, so that most of them come back
// and are answered from what the compiler remembers, with the carry, the
// dashes and the refusals of the items around them.
TEST_F(TrackRecordCompilerTest, GivesWhatCompileItemGivesForEveryRecord)
{
    std::mt19937 random(20261220);
    const auto pick = [&](const Column& column) {
        const std::vector<std::string>& texts =
            std::uniform_int_distribution<int>(0, 9)(random) < 8 ? column.usual : column.rare;
        return texts[std::uniform_int_distribution<std::size_t>(0, texts.size() - 1)(random)];
    };
    std::vector<std::string> records;
    for (int i = 0; i < 3000; ++i) {
        records.push_back(RecordBytes({pick(noteNames), pick(octaves), pick(noteValues), pick(adjustments),
                                       pick(dynamics), pick(bars)}));
    }
    // The same compiler for other piece values: what it remembered for one
    // resolution or adjustment factor must not answer for another.
    for (const auto& [ppqn, adjustFactor] : {std::pair{480, 0}, std::pair{480, 3}, std::pair{96, 3}, std::pair{7, 1}}) {
        SCOPED_TRACE("ppqn " + std::to_string(ppqn) + ", adjust factor " + std::to_string(adjustFactor));
        ExpectSameAsCompileItem(records, ppqn, adjustFactor);
    }
}

// A record met first where it compiles and again where it does not (its
// bar or dynamics refused), and one with a dash met after items of other
// lengths.
TEST_F(TrackRecordCompilerTest, ARememberedRecordIsStillRefusedWhereItsOtherFieldsAreWrong)
{
    const std::vector<std::string> records = {
        RecordBytes({"C", "4", "q", "0", "64", "1"}), RecordBytes({"C", "4", "q", "0", "64", "x"}),
        RecordBytes({"C", "4", "q", "0", "0", "1"}),  RecordBytes({"C", "4", "q", "0", "64", "2"}),
        RecordBytes({"D", "4", "h", "-", "64", "2"}),  RecordBytes({"E", "4", "e", "0", "64", "2"}),
        RecordBytes({"D", "4", "h", "-", "64", "2"}),
        RecordBytes({"METER", "", "", "3", "4", "3"}), RecordBytes({"METER", "", "", "3", "3", "3"}),
    };
    ExpectSameAsCompileItem(records, 480, 0);
}

// Seven septuplet quarters make four whole ticks of fractions: the eighth
// starts from no carry again, as the first did, and leaves the same fraction.
TEST_F(TrackRecordCompilerTest, ARecordThatLeavesAFractionOfATickIsCompiledEveryTime)
{
    const std::vector<std::string> records(8, RecordBytes({"C", "4", "q7", "0", "64", "1"}));
    ExpectSameAsCompileItem(records, 480, 0);
}

}  // namespace
}  // namespace sorvanta
