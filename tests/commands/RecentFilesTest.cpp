/*
 * Checks the list of recently used files: RecentAdd reorders a list in memory, while RecentLoad
 * and RecentSave move it from and to the profile keys File1, File2 and so on. The storage tests
 * use a profile inside a scratch directory, which is created before the first profile call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "commands/RecentFiles.h"
#include "storage/Profile.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

using List = std::vector<std::string>;

TEST(RecentFiles, AddKeepsTheMostRecentFirstAtMostFourAndNoDuplicates)
{
    // Moving a known entry up drops nothing, even in a full list: adding B to D, C, B, A gives B,
    // D, C, A.
    struct Case {
        const char* name;
        List before;
        std::string path;
        List after;
    } cases[] = {
        {"first entry", {}, "A", {"A"}},
        {"new entry goes on top", {"A", "B"}, "C", {"C", "A", "B"}},
        {"fifth entry drops the oldest", {"D", "C", "B", "A"}, "E", {"E", "D", "C", "B"}},
        {"known entry moves to the top", {"D", "C", "B", "A"}, "B", {"B", "D", "C", "A"}},
        {"top entry stays", {"A", "B"}, "A", {"A", "B"}},
        {"comparison is exact", {"/m/A.PCR/A.PCR"}, "/m/a.PCR/a.PCR", {"/m/a.PCR/a.PCR", "/m/A.PCR/A.PCR"}},
        {"empty path changes nothing", {"A", "B"}, "", {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List list = c.before;
        RecentAdd(list, c.path);
        EXPECT_EQ(list, c.after);
    }
}

TEST(RecentFiles, LoadStopsAtTheFirstEmptyKey)
{
    testing::ScratchDirectory scratch;
    // File3 is missing, so loading ends there and File4 is not reached.
    testing::WriteBytes(scratch.ProfileFile(),
                        "[sorvanta]\nFile1=/m/A.PCR/A.PCR\nFile2=/m/B.PCR/B.PCR\nFile4=/m/D.PCR/D.PCR\n");
    EXPECT_EQ(RecentLoad(), (List{"/m/A.PCR/A.PCR", "/m/B.PCR/B.PCR"}));
}

TEST(RecentFiles, SaveWritesTheEntriesInOrderAndLeavesLaterKeysAlone)
{
    testing::ScratchDirectory scratch;
    testing::WriteBytes(scratch.ProfileFile(), "[sorvanta]\nFile1=old1\nFile2=old2\nFile3=old3\n");
    // Two entries overwrite two keys; File3 is neither removed nor emptied.
    ASSERT_TRUE(RecentSave({"new1", "new2"}).Ok());
    EXPECT_EQ(ProfileGet("File1"), "new1");
    EXPECT_EQ(ProfileGet("File2"), "new2");
    EXPECT_EQ(ProfileGet("File3"), "old3");
    // So the next start finds the saved entries and the stale third one.
    EXPECT_EQ(RecentLoad(), (List{"new1", "new2", "old3"}));
}

}  // namespace
}  // namespace sorvanta
