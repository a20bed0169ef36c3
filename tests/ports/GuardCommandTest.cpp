// Every exception that reaches a command's boundary ends the command with the
// run-time error message; none ends the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "ports/GuardCommand.h"
#include "storage/PiecePaths.h"
#include "support/FakeUserInterface.h"

namespace sorvanta {
namespace {

// The order in which the exception types are told apart matters: filesystem_error is a
// system_error, which is itself a runtime_error, and out_of_range is a logic_error, so a general
// type tested first would lose the specific number. Numbers 2 and 13 come from the code inside the
// exception, the others from its type.
TEST(GuardCommand, ShowsEachExceptionWithItsErrorNumber)
{
    struct Case {
        const char* name;
        std::function<void()> command;
        std::string shown;
    } cases[] = {
        {"system error", [] { throw std::system_error(ENOENT, std::generic_category(), "open"); },
         "Error 2 No such file or directory"},
        {"file system error",
         [] {
             // The text "cannot create" does not reach the user: for an exception that carries an
             // error code, the message shows the number and the system's text for it.
             throw std::filesystem::filesystem_error(
                 "cannot create", std::make_error_code(std::errc::permission_denied));
         },
         "Error 13 Permission denied"},
        {"memory", [] { throw std::bad_alloc(); }, "Error 12 Cannot allocate memory"},
        {"bad argument", [] { throw std::invalid_argument("no such bar"); },
         "Error 22 Invalid argument: no such bar"},
        {"out of range", [] { throw std::out_of_range("item 40000"); },
         "Error 34 Numerical result out of range: item 40000"},
        {"any other", [] { throw std::logic_error("broken rule"); },
         "Error 22 Invalid argument: broken rule"},
        {"a title the path code refuses",
         [] { (void)PiecePaths::InPieceDirectory("/tmp/A.PCR", "../A"); },
         "Error 22 Invalid argument: not a piece title: ../A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::FakeUserInterface ui;
        // An exception that got past GuardCommand would fail the test here, before the message is
        // looked at.
        GuardCommand(ui, c.command);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.shown);
        EXPECT_EQ(ui.messages[0].title, "Sorvanta");
        EXPECT_EQ(ui.messages[0].icon, MessageIcon::Exclamation);
    }
}

TEST(GuardCommand, ACommandThatSucceedsShowsNothing)
{
    testing::FakeUserInterface ui;
    bool ran = false;
    GuardCommand(ui, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(GuardCommand, ALongExplanationIsCutShort)
{
    testing::FakeUserInterface ui;
    const std::string longText(1000, 'x');
    GuardCommand(ui, [&] { throw std::runtime_error(longText); });
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string& shown = ui.messages[0].text;
    // With start position 0, rfind can match at the beginning alone, so this tests for a prefix.
    // It also shows that a runtime_error without a code gets number 22.
    EXPECT_EQ(shown.rfind("Error 22 Invalid argument: xxx", 0), 0u) << shown;
    EXPECT_LT(shown.size(), 300u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
}

}  // namespace
}  // namespace sorvanta
