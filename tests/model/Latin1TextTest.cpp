#include <gtest/gtest.h>

#include "model/Latin1Text.h"

namespace sorvanta {
namespace {

TEST(Latin1FromUtf8, DecodesUtf8AndLeavesOtherBytesAsTheyAre)
{
    struct Case {
        const char* text;
        const char* latin1;
    };
    const Case cases[] = {
        {"NOCTURNE op 9", "NOCTURNE op 9"},
        {"\xC3\x89tude \xC2\xA9", "\xC9tude \xA9"},   // É and ©, two bytes each in UTF-8
        {"\xE2\x82\xAC 5", "? 5"},                     // € has no Latin-1 byte
        {"\xF0\x9D\x84\x9E clef", "? clef"},           // four-byte sequence
        {"Caf\xE9", "Caf\xE9"},                        // already Latin-1
        {"\xC3\x89t\xE9", "\xC3\x89t\xE9"},            // mixed: not UTF-8, so kept whole
        {"end \xC3", "end \xC3"},                      // cut sequence
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Latin1FromUtf8(c.text), c.latin1);
    }
}

}  // namespace
}  // namespace sorvanta
