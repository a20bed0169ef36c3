#include <gtest/gtest.h>

#include "support/RunCli.h"

namespace sorvanta {
namespace {

using testing::RunCli;

TEST(Cli, VersionAndHelp)
{
    const auto version = RunCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "3.0\n");

    const auto help = RunCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: sorvanta-cli COMMAND"), std::string::npos);
}

TEST(Cli, AMissingOrUnknownCommandIsAUsageError)
{
    const auto none = RunCli({});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_NE(none.err.find("Usage:"), std::string::npos);

    const auto unknown = RunCli({"frobnicate"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err, "sorvanta-cli: unknown command 'frobnicate' (see sorvanta-cli --help)\n");
    EXPECT_EQ(unknown.out, "");
}

}  // namespace
}  // namespace sorvanta
