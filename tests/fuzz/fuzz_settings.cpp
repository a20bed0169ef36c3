// The settings file reader and writer: a file read and written unchanged is
// byte for byte the same; setting a key reads back the value and changes the
// bytes of that one line only, and the file written through ProfilePut says
// the same.

#include <algorithm>
#include <cstring>

#include "FuzzSupport.h"
#include "storage/IniFile.h"
#include "storage/Profile.h"

using namespace sorvanta;

namespace {

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// The bytes of before that after does not share at its start or its end.
std::string_view ChangedPart(std::string_view before, std::string_view after)
{
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    return before.substr(prefix, before.size() - prefix - suffix);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The file's text, then after a NUL byte the value to set.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view text = input.substr(0, nul);
    std::string value(nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1));
    value.erase(std::remove_if(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }),
                value.end());
    value = std::string(Trimmed(value));
    static const char* const keys[] = {"Nts", "File1", "Resolution", "DefaultPlayer"};
    const char* key = keys[size % 4];

    IniFile ini = IniFile::Parse(text);
    FUZZ_CHECK(ini.Text() == text);
    ini.Set(ProfileSection, key, value);
    const std::string after = ini.Text();
    FUZZ_CHECK(ini.Get(ProfileSection, key) == value);
    FUZZ_CHECK(IniFile::Parse(after).Text() == after);
    FUZZ_CHECK(IniFile::Parse(after).Get(ProfileSection, key) == value);
    FUZZ_CHECK(ChangedPart(text, after).find('\n') == std::string_view::npos);
    IniFile twice = IniFile::Parse(after);
    twice.Set(ProfileSection, key, value);
    FUZZ_CHECK(twice.Text() == after);

    const std::filesystem::path file = fuzz::WorkDirectory() / "sorvanta.ini";
    fuzz::WriteFile(file, text);
    if (ProfilePut(key, value).Ok()) {
        FUZZ_CHECK(fuzz::ReadFile(file) == after);
        FUZZ_CHECK(ProfileGet(key) == value);
    } else {
        FUZZ_CHECK(fuzz::ReadFile(file) == text);
    }
    return 0;
}
