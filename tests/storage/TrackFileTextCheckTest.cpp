#include <gtest/gtest.h>

#include "storage/TrackFile.h"

namespace sorvanta {
namespace {

bool IsText(int byte) { return byte >= 0x20 && byte != 0x7F; }

// The check reads eight bytes at a time and the rest one by one, so every
// byte value is tried at every position of two records, and beside every
// neighbour value that could carry into it.
TEST(TrackFileTextCheck, FindsEveryByteThatIsNotTextWhereverItIs)
{
    for (int byte = 0; byte < 256; ++byte) {
        for (std::size_t position = 0; position < 54; ++position) {
            std::string bytes(54, 'x');
            bytes[position] = static_cast<char>(byte);
            const std::string damage = FindTrackFileDamage(bytes);
            ASSERT_EQ(damage.empty(), IsText(byte)) << "byte " << byte << " at " << position;
            if (!damage.empty()) {
                EXPECT_EQ(damage.rfind("record " + std::to_string(position / 27 + 1) + " holds the byte", 0), 0u)
                    << damage;
            }
        }
    }
    for (int left = 0; left < 256; ++left) {
        for (int right = 0; right < 256; ++right) {
            std::string bytes(27, ' ');
            bytes[3] = static_cast<char>(left);
            bytes[4] = static_cast<char>(right);
            ASSERT_EQ(FindTrackFileDamage(bytes).empty(), IsText(left) && IsText(right)) << left << " " << right;
        }
    }
}

}  // namespace
}  // namespace sorvanta
