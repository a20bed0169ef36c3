#pragma once

#include <string>
#include <vector>

namespace sorvanta {

struct [[nodiscard]] ProgramOutcome {
    bool started = false;
    int exitStatus = 0;  // the program's exit status once it ended; 128 + signal when a signal ended it
};

// Starts other programs: the MIDI player and the auxiliary program.
class ProgramRunner {
public:
    virtual ~ProgramRunner() = default;

    // Starts the program named by the first word with the other words as its
    // arguments, each handed over as it is (no shell sees them), and returns
    // once it has ended. A window keeps processing its events meanwhile.
    virtual ProgramOutcome RunProgramAndWait(const std::vector<std::string>& programAndArguments) = 0;
};

}  // namespace sorvanta
