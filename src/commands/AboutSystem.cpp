/*
 * Builds the text lines of the About window from the system information it is given.
 */
#include "commands/AboutSystem.h"

#include "ports/ProgramInfo.h"

namespace sorvanta {
namespace {

std::string KilobytesLine(const char* caption, const std::optional<long>& kilobytes)
{
    return std::string(caption) + (kilobytes ? GroupThousands(*kilobytes) + "K" : "");
}

// "Linux 6.1.0" reads "Linux version 6.1.0".
std::string SystemLine(const std::string& systemName)
{
    // Only the first blank splits the text, so later blanks stay in the version part.
    const std::size_t blank = systemName.find(' ');
    if (blank == std::string::npos) {
        return systemName.empty() ? "System version " : systemName + " version ";
    }
    return systemName.substr(0, blank) + " version " + systemName.substr(blank + 1);
}

}  // namespace

std::string AboutHeading()
{
    return std::string(ProgramTitle) + " " + ProgramVersionText;
}

std::vector<std::string> AboutSystemLines(const SystemInformation& info)
{
    return {
        SystemLine(info.systemName),
        "CPU: " + info.processor + (info.mathCoprocessor ? " with math co-processor" : ""),
        "Mode: " + info.mode,
        KilobytesLine("Memory free: ", info.freeMemoryKb),
        KilobytesLine("Largest free block: ", info.largestFreeBlockKb),
        // The system keeps no share of its resources that would read as a
        // percentage free.
        "System resources: ",
    };
}

std::string GroupThousands(long number)
{
    // The sign is set aside so that only digits are counted; otherwise -123 would become "-,123".
    const bool negative = number < 0;
    std::string digits = std::to_string(negative ? -number : number);
    // Works from the right, so an insertion does not shift the places still to come. 1234567 gets
    // commas at 4 and then 1, giving 1,234,567.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return negative ? "-" + digits : digits;
}

}  // namespace sorvanta
