/*
 * Checks the settings file kept in memory by IniFile: Parse takes the text, Get looks a value up,
 * Set changes or adds one, and Text gives back what would be saved. Most of the expectations
 * compare the full text byte for byte, because lines that Set was not asked to change must survive
 * with their spacing, comments and line ends.
 */
#include <gtest/gtest.h>

#include "storage/IniFile.h"

namespace sorvanta {
namespace {

// A settings file as a user might have left it: comments, other programs'
// sections, odd spacing and case, Windows line ends.
const std::string userFile =
    "; my settings\r\n"
    "[Other]\r\n"
    "Nts=5\r\n"
    "\r\n"
    "[SORVANTA]\r\n"
    "  file path = /home/ann/music  \r\n"
    "; recent pieces\r\n"
    "File1=/home/ann/music/A.PCR/A.PCR\r\n"
    "\r\n"
    "[Last]\r\n"
    "x=1\r\n";

TEST(IniFile, GetComparesSectionsAndKeysWithoutCaseAndOnlyInTheirSection)
{
    // The same key name may stand in several sections, so a lookup has to stay in its own: Nts
    // exists in [Other] and must not be found in [SORVANTA]. A comment line is no key either.
    const IniFile ini = IniFile::Parse(userFile);
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    } cases[] = {
        {"sorvanta", "File Path", "/home/ann/music"},
        {"Sorvanta", "FILE1", "/home/ann/music/A.PCR/A.PCR"},
        {"sorvanta", "Nts", std::nullopt},  // belongs to [Other]
        {"other", "nts", "5"},
        {"sorvanta", "; recent pieces", std::nullopt},
        {"missing", "x", std::nullopt},
        {"last", "x", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.Get(c.section, c.key), c.expected);
    }
}

TEST(IniFile, SetChangesOnlyTheValueOfAnExistingKey)
{
    IniFile ini = IniFile::Parse(userFile);
    ini.Set("sorvanta", "File Path", "/srv/pieces");
    std::string expected = userFile;
    // The replaced stretch is 31 characters, the whole line without its line end. The key keeps
    // the file's spelling in small letters, although Set was given File Path, and the blanks
    // around it and the value go.
    expected.replace(expected.find("  file path = /home/ann/music  "), 31, "file path=/srv/pieces");
    EXPECT_EQ(ini.Text(), expected);
}

TEST(IniFile, SetAddsAMissingKeyAtTheEndOfItsSectionBeforeTheNextOne)
{
    IniFile ini = IniFile::Parse(userFile);
    ini.Set("sorvanta", "Nts", "3000");
    std::string expected = userFile;
    // The text found starts with the line end of the blank line before [Last]. The new key
    // therefore goes directly under File1, and the blank line still separates the sections.
    expected.insert(expected.find("\r\n[Last]"), "Nts=3000\r\n");
    EXPECT_EQ(ini.Text(), expected);
    EXPECT_EQ(ini.Get("other", "Nts"), "5");
}

TEST(IniFile, SetAddsAMissingSectionAtTheEnd)
{
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    } cases[] = {
        {"empty file", "", "[sorvanta]\nTracks=8\n"},
        {"no final line end", "[a]\nk=v", "[a]\nk=v\n\n[sorvanta]\nTracks=8\n"},
        {"ends with blank line", "[a]\nk=v\n\n", "[a]\nk=v\n\n[sorvanta]\nTracks=8\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IniFile ini = IniFile::Parse(c.before);
        // One blank line is put before the new section unless the text is empty or already ends
        // with one. A last line without an end gets one first.
        ini.Set("sorvanta", "Tracks", "8");
        EXPECT_EQ(ini.Text(), c.after);
    }
}

TEST(IniFile, UnchangedFileIsWrittenBackAsRead)
{
    for (const std::string& text : {userFile, std::string("[a]\nk=v"), std::string("\n\n;c\n"),
                                    std::string("[a]\r\nk=v\r"), std::string("[a]\r\nk=v\n;c\r\n\n")}) {
        EXPECT_EQ(IniFile::Parse(text).Text(), text);
    }
}

// Setting a key changes the bytes of its own line and nothing else: every
// other line keeps the ending it was read with.
TEST(IniFile, SetKeepsEachLineEndingAsRead)
{
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    } cases[] = {
        {"final lone CR", "[sorvanta]\r\nNts=1\r\n;note\r", "[sorvanta]\r\nNts=2\r\n;note\r"},
        {"mixed CR LF and LF", "[a]\r\nk=v\n[sorvanta]\nNts=1\r\n;c\n",
         "[a]\r\nk=v\n[sorvanta]\nNts=2\r\n;c\n"},
        {"added key takes the first line's ending", "[sorvanta]\r\nA=1\nB=2",
         "[sorvanta]\r\nA=1\nB=2\r\nNts=2\r\n"},
        {"the value on a CR-ended last line", "[sorvanta]\nNts=1\r", "[sorvanta]\nNts=2\r"},
        // Found by fuzzing: a lone CR is no line end for the reader.
        {"a key added after a lone CR", "[x\r", "[x\r\n\n[sorvanta]\nNts=2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IniFile ini = IniFile::Parse(c.before);
        ini.Set("sorvanta", "Nts", "2");
        EXPECT_EQ(ini.Text(), c.after);
        // Reading the result again shows that a CR ending the text does not become part of the
        // value. In the last case the added LF joins the lone CR to make one line end.
        EXPECT_EQ(IniFile::Parse(c.after).Get("sorvanta", "Nts"), "2");
    }
}

}  // namespace
}  // namespace sorvanta
