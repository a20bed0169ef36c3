/*
 * Logs each program run and answers with the scripted outcomes in order.
 */
#include "support/FakePlatform.h"

namespace sorvanta::testing {

ProgramOutcome FakePlatform::RunProgramAndWait(const std::vector<std::string>& programAndArguments)
{
    runs.push_back(programAndArguments);
    if (scriptedOutcomes.empty()) {
        return {true, 0};
    }
    // Copied first, because pop_front destroys the element that front refers to.
    const ProgramOutcome outcome = scriptedOutcomes.front();
    scriptedOutcomes.pop_front();
    return outcome;
}

}  // namespace sorvanta::testing
