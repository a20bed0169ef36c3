// The input boxes that ask for a number again until the answer is one the
// command can use.
#include <gtest/gtest.h>

#include "commands/AskNumber.h"
#include "support/FakeUserInterface.h"

namespace sorvanta {
namespace {

// Both ends belong to the range. The table tries 0 and 10, the nearest whole numbers outside it.
bool OneToNine(double value) { return value >= 1 && value <= 9; }

TEST(AskNumber, AsksAgainUntilTheAnswerIsTakenOrTheUserGivesUp)
{
    struct Case {
        const char* name;
        // The answers are given in order, one for each box shown. An empty optional stands for
        // Cancel, which differs from an answer of blanks, though both end the asking.
        std::vector<std::optional<std::string>> answers;
        std::optional<long> taken;
        std::size_t asked;
    } cases[] = {
        {"taken at once", {"5"}, 5, 1},
        {"blanks around it", {" 7 "}, 7, 1},
        {"no number, out of range, then one", {"x", "0", "10", "3"}, 3, 4},
        {"a fraction is rounded, halves to even", {"2.5"}, 2, 1},
        {"an empty answer ends it", {"x", ""}, std::nullopt, 2},
        {"blanks only end it", {"   "}, std::nullopt, 1},
        {"Cancel ends it", {"11", std::nullopt}, std::nullopt, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fake for each case starts the list of prompts at zero, so its length is the number
        // of times the box was shown.
        testing::FakeUserInterface ui;
        for (const auto& answer : c.answers) {
            ui.scriptedInputs.push_back(answer);
        }
        EXPECT_EQ(AskNumber(ui, "How many items ?", "Insert Items", OneToNine), c.taken);
        // The count must hold before the last prompt is read, since reading the back of an empty
        // list is undefined.
        ASSERT_EQ(ui.inputPrompts.size(), c.asked);
        EXPECT_EQ(ui.inputPrompts.back(), "How many items ?");
        EXPECT_EQ(ui.inputTitles.back(), "Insert Items");
        // A wrong answer brings the same box back without a message in between.
        EXPECT_TRUE(ui.messages.empty());
    }
}

}  // namespace
}  // namespace sorvanta
