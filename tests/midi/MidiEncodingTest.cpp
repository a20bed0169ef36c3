/*
 * Tests the number formats of a MIDI file: variable-length quantities both ways, and big-endian
 * numbers. The encoders append to a string, while the decoder reads at a position counted from 1
 * and gives no value when it cannot.
 */
#include "midi/MidiEncoding.h"

#include <gtest/gtest.h>

#include "MidiTestPiece.h"

namespace sorvanta {
namespace {

using testing::Bytes;
using testing::Hex;

TEST(EncodeVarLen, WritesEachValueInTheFewestBytes)
{
    struct Case {
        std::uint32_t value;
        const char* bytes;
    };
    // Each byte carries 7 bits, and its top bit says that another follows: 480 = 3 x 128 + 96
    // gives 83 60. The pairs around 127, 16,383 and 2,097,151 show where a byte is added.
    const Case cases[] = {
        {0, "00"},          {127, "7F"},          {128, "81 00"},       {480, "83 60"},
        {960, "87 40"},     {16'383, "FF 7F"},    {16'384, "81 80 00"}, {2'097'151, "FF FF 7F"},
        {2'097'152, "81 80 80 00"}, {268'435'455, "FF FF FF 7F"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.value);
        std::string out;
        EncodeVarLen(out, row.value);
        EXPECT_EQ(Hex(out), row.bytes);
    }
}

TEST(EncodeBigEndian, WidthTwoGivesTwoBytesAndWiderGivesFour)
{
    std::string out;
    EncodeBigEndian(out, 0x01E0, 2);
    EncodeBigEndian(out, 23, 4);
    // A width of 3 also takes four bytes.
    EncodeBigEndian(out, 0x12345678, 3);
    EXPECT_EQ(Hex(out), "01 E0 00 00 00 17 12 34 56 78");
}

TEST(DecodeVarLen, ReadsAtAOneBasedPositionAndRefusesWhatCannotBeRead)
{
    const std::string bytes = Bytes("00 81 02 7F FF FF FF FF 7F 83");
    EXPECT_EQ(DecodeVarLen(bytes, 1), 0);
    EXPECT_EQ(DecodeVarLen(bytes, 2), 130);   // 81 02, the length of a 130-character text
    EXPECT_EQ(DecodeVarLen(bytes, 4), 127);
    EXPECT_EQ(DecodeVarLen(bytes, 5), std::nullopt);   // five bytes long
    EXPECT_EQ(DecodeVarLen(bytes, 10), std::nullopt);  // runs past the end
    EXPECT_EQ(DecodeVarLen(bytes, 0), std::nullopt);
    EXPECT_EQ(DecodeVarLen(Bytes("82 80 00"), 1), std::nullopt);  // 32768 is beyond 16 bits
    EXPECT_EQ(DecodeVarLen(Bytes("81 FF 7F"), 1), 32767);
}

TEST(VarLenRoundTrip, DecodesWhatWasEncoded)
{
    // The list stops at 32,767, the largest value the decoder returns.
    for (std::uint32_t value : {0u, 1u, 127u, 128u, 518u, 16'383u, 16'384u, 32'767u}) {
        std::string out;
        EncodeVarLen(out, value);
        EXPECT_EQ(DecodeVarLen(out, 1), static_cast<std::int16_t>(value)) << value;
    }
}

}  // namespace
}  // namespace sorvanta
