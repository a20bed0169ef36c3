/*
 * Gives a test its own directory and settings variable, and offers helpers to read, write and list
 * files. The environment belongs to the whole process, so when several of these objects are alive
 * at once they must be destroyed in reverse order for the first value to come back.
 */
#include "support/ScratchDirectory.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace sorvanta::testing {

ScratchDirectory::ScratchDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "sorvanta-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real directory name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    path = pattern;
    // The value is copied because setenv may invalidate the pointer from getenv. No copy means the
    // variable was unset, and the destructor then unsets it again.
    if (const char* old = getenv("SORVANTA_PROFILE")) {
        savedProfile = old;
    }
    setenv("SORVANTA_PROFILE", ProfileFile().c_str(), 1);
}

ScratchDirectory::~ScratchDirectory()
{
    if (savedProfile) {
        setenv("SORVANTA_PROFILE", savedProfile->c_str(), 1);
    } else {
        unsetenv("SORVANTA_PROFILE");
    }
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing flushes the buffer, so a write that fails only at that point is still seen by the
    // check below.
    out.close();
    ASSERT_TRUE(out) << "cannot write " << file;
}

std::vector<std::string> EntryNames(const std::filesystem::path& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator promises no order; sorting lets a test compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace sorvanta::testing
