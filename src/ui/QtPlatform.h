#pragma once

#include <QPointer>
#include <QProcess>
#include <functional>
#include <optional>
#include <string>

#include "ports/Platform.h"

namespace sorvanta::ui {

// Platform on Linux: programs started with QProcess (never through a shell),
// system information from uname and /proc, MIDI ports from the ALSA
// sequencer, the screen size from Qt, the file manager that the desktop opens
// directories with.
class QtPlatform : public Platform {
public:
    // Told with the program's path when a started program begins to run
    // (true) and when it has ended (false), so the window can keep other
    // commands from starting and offer to stop it meanwhile.
    using RunningChanged = std::function<void(const std::string& program, bool running)>;
    explicit QtPlatform(RunningChanged runningChanged = {});

    ProgramOutcome RunProgramAndWait(const std::vector<std::string>& programAndArguments) override;
    SystemInformation GetSystemInformation() override;
    std::optional<std::vector<MidiOutputPort>> MidiOutputPorts() override;
    int ScreenWidth() override;
    int ScreenHeight() override;
    std::string ProgramDirectory() override;
    bool OpenInFileManager(const std::string& directory) override;

    bool IsProgramRunning() const { return running != nullptr; }
    // Ends the program started last: asked to end first, killed when it
    // has not ended a few seconds later.
    void StopRunningProgram();

private:
    RunningChanged runningChanged;
    QPointer<QProcess> running;
};

// The parts of /proc files that the About box shows; separate so they can be
// read from any text.
struct ProcessorInfo {
    std::string model;
    bool hasFpu = false;
};
ProcessorInfo ParseCpuInfo(const std::string& cpuinfo);
struct MemoryInfo {
    std::optional<long> freeKb;
    std::optional<long> availableKb;
};
MemoryInfo ParseMemInfo(const std::string& meminfo);

}  // namespace sorvanta::ui
