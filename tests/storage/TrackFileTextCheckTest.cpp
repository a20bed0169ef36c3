#include <gtest/gtest.h>

#include "storage/TrackFile.h"

namespace sorvanta {
namespace {

bool IsText(int byte) { return byte >= 0x20 && byte != 0x7F; }

// The check reads 64 bytes at a time, eight in a word, and the rest one by
// one, so every byte value is tried at every position of four records (one
// block and a rest), and beside every neighbour value that could carry into
// it, inside a block and in the rest.
TEST(TrackFileTextCheck, FindsEveryByteThatIsNotTextWhereverItIs)
{
    for (int byte = 0; byte < 256; ++byte) {
        for (std::size_t position = 0; position < 108; ++position) {
            std::string bytes(108, 'x');
            bytes[position] = static_cast<char>(byte);
            const std::string damage = FindTrackFileDamage(bytes);
            ASSERT_EQ(damage.empty(), IsText(byte)) << "byte " << byte << " at " << position;
            if (!damage.empty()) {
                EXPECT_EQ(damage.rfind("record " + std::to_string(position / 27 + 1) + " holds the byte", 0), 0u)
                    << damage;
            }
        }
    }
    for (const std::size_t at : {std::size_t{3}, std::size_t{39}, std::size_t{70}}) {
        for (int left = 0; left < 256; ++left) {
            for (int right = 0; right < 256; ++right) {
                std::string bytes(81, ' ');
                bytes[at] = static_cast<char>(left);
                bytes[at + 1] = static_cast<char>(right);
                ASSERT_EQ(FindTrackFileDamage(bytes).empty(), IsText(left) && IsText(right))
                    << left << " " << right << " at " << at;
            }
        }
    }
}

}  // namespace
}  // namespace sorvanta
