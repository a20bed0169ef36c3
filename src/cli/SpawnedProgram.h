#pragma once

#include "ports/ProgramRunner.h"

namespace sorvanta::cli {

// Starts programs for the command line: posix_spawnp with the argument
// list (no shell), the terminal's input and output shared, waiting until the
// program has ended.
class SpawnedProgram : public ProgramRunner {
public:
    ProgramOutcome RunProgramAndWait(const std::vector<std::string>& programAndArguments) override;
};

}  // namespace sorvanta::cli
