#include "support/FakePlatform.h"

namespace sorvanta::testing {

bool FakePlatform::RunProgramAndWait(const std::string& commandLine, const std::string& argument)
{
    runs.push_back({commandLine, argument});
    if (scriptedRunResults.empty()) {
        return true;
    }
    const bool started = scriptedRunResults.front();
    scriptedRunResults.pop_front();
    return started;
}

}  // namespace sorvanta::testing
