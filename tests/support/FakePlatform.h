#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ports/Platform.h"

namespace sorvanta::testing {

// Records the programs it is asked to start and answers from a script
// (started successfully when the script is empty).
class FakePlatform : public Platform {
public:
    // The programs started, program first; answered from scriptedOutcomes
    // (started, exit status 0, when the script is empty).
    std::vector<std::vector<std::string>> runs;
    std::deque<ProgramOutcome> scriptedOutcomes;
    // Nothing: no sequencer.
    std::optional<std::vector<MidiOutputPort>> midiOutputPorts = std::vector<MidiOutputPort>{};
    SystemInformation systemInformation{"Linux 6.1.0", "Test CPU", true, 1000, 500, "x86_64"};
    int screenWidth = 1024;
    int screenHeight = 768;
    std::string programDirectory = "/opt/sorvanta";
    std::vector<std::string> fileManagerDirectories;
    bool fileManagerStarts = true;

    ProgramOutcome RunProgramAndWait(const std::vector<std::string>& programAndArguments) override;
    std::optional<std::vector<MidiOutputPort>> MidiOutputPorts() override { return midiOutputPorts; }
    SystemInformation GetSystemInformation() override { return systemInformation; }
    int ScreenWidth() override { return screenWidth; }
    int ScreenHeight() override { return screenHeight; }
    std::string ProgramDirectory() override { return programDirectory; }
    bool OpenInFileManager(const std::string& directory) override
    {
        fileManagerDirectories.push_back(directory);
        return fileManagerStarts;
    }
};

}  // namespace sorvanta::testing
