/*
 * Checks the text behind the About and Overview screens without opening a window. AboutSystemLines
 * turns a SystemInformation value into caption lines, and GroupThousands is checked on its own for
 * its separators. OverviewPager keeps the page number within 0 to 5, and OverviewPage builds the
 * lines of a page from an OverviewFacts value.
 */
#include <gtest/gtest.h>

#include "commands/AboutSystem.h"
#include "commands/OverviewPages.h"

namespace sorvanta {
namespace {

using Lines = std::vector<std::string>;

TEST(AboutSystem, LinesShowThisSystemsValuesAndEndAfterTheCaptionOtherwise)
{
    EXPECT_EQ(AboutHeading(), "Sorvanta 3.0");
    SystemInformation known{"Linux 6.1.0-18-amd64", "AMD Ryzen 7 5800X", true, 1234567, 8765432, "x86_64"};
    EXPECT_EQ(AboutSystemLines(known), (Lines{"Linux version 6.1.0-18-amd64", "CPU: AMD Ryzen 7 5800X with math co-processor",
                                              "Mode: x86_64", "Memory free: 1,234,567K",
                                              "Largest free block: 8,765,432K", "System resources: "}));
    // Empty strings, false and std::nullopt stand for facts that are not known; the lines keep
    // their captions and their order with nothing after them.
    SystemInformation unknown{"", "", false, std::nullopt, std::nullopt, ""};
    EXPECT_EQ(AboutSystemLines(unknown), (Lines{"System version ", "CPU: ", "Mode: ", "Memory free: ",
                                                "Largest free block: ", "System resources: "}));
    // The groups are counted from the right and the sign stays outside them, so -4500 becomes
    // -4,500 and 999 gets no comma.
    for (const auto& [number, text] : std::vector<std::pair<long, std::string>>{
             {0, "0"}, {999, "999"}, {1000, "1,000"}, {123456789, "123,456,789"}, {-4500, "-4,500"}}) {
        EXPECT_EQ(GroupThousands(number), text);
    }
}

TEST(Overview, PagerWalksPagesZeroToFive)
{
    OverviewPager pager;
    EXPECT_FALSE(pager.PreviousEnabled());
    // Seven steps from page 0 are two more than the pager can take, so it has to stop at page 5
    // instead of reaching 7.
    for (int i = 0; i < 7; ++i) {
        pager.Next();
    }
    EXPECT_EQ(pager.Page(), OverviewLastPage);
    EXPECT_FALSE(pager.NextEnabled());
    EXPECT_TRUE(pager.PreviousEnabled());
    pager.Previous();
    EXPECT_EQ(pager.Page(), 4);
    EXPECT_TRUE(pager.NextEnabled());
}

TEST(Overview, PagesCarryTheirHeadingsAndTheFilesPageNamesWhereFilesAre)
{
    const OverviewFacts facts{"/usr/bin", "/usr/share/sorvanta", "/usr/share/sorvanta/samples", false};
    // Collects just the heading lines of a page in order, so the checks don't depend on the body
    // text.
    const auto headings = [&](int page) {
        Lines found;
        for (const OverviewLine& line : OverviewPage(page, facts)) {
            if (line.heading) {
                found.push_back(line.text);
            }
        }
        return found;
    };
    EXPECT_EQ(headings(0), (Lines{"Sorvanta for Windows  (version 3.0)", "Purpose:", "Minimum Requirements:",
                                  "Software Setup:", "Programs and Files:", "Tracks and Channels:"}));
    EXPECT_EQ(headings(4), (Lines{"Files required:", "Help", "Resolution"}));
    EXPECT_EQ(headings(5), Lines{"Disclaimer"});
    const Lines files = RequiredFiles(facts);
    ASSERT_EQ(files.size(), 7u);
    EXPECT_EQ(files[3], "SORVANTA.HLP - should be in the directory /usr/share/sorvanta");
    EXPECT_EQ(files[4], "BACH846.PCR (DIR) - should be in the directory /usr/share/sorvanta/samples");

    // With the second directory empty, the help file line falls back to the first one, /opt/s. The
    // flag set to true also drops the Resolution heading that page 4 had above.
    const OverviewFacts designWidth{"/opt/s", "", "", true};
    EXPECT_EQ(RequiredFiles(designWidth)[3], "SORVANTA.HLP - should be in the directory /opt/s");
    bool resolution = false;
    for (const OverviewLine& line : OverviewPage(4, designWidth)) {
        resolution = resolution || line.text == "Resolution";
    }
    EXPECT_FALSE(resolution) << "a screen at the design width needs no advice";
}

}  // namespace
}  // namespace sorvanta
