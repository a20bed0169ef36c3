#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>

#include "ports/Platform.h"

namespace sorvanta::ui {

// Platform on Linux: programs started with QProcess (never through a shell),
// system information from uname and /proc, the screen size from Qt, the file
// manager that the desktop opens directories with.
class QtPlatform : public Platform {
public:
    // While a started program runs, blockedWhileWaiting (the main window's
    // menu bar) takes no input, so no second command starts meanwhile; the
    // window keeps repainting.
    explicit QtPlatform(QWidget* blockedWhileWaiting = nullptr);

    bool RunProgramAndWait(const std::string& commandLine, const std::string& argument) override;
    SystemInformation GetSystemInformation() override;
    int ScreenWidth() override;
    int ScreenHeight() override;
    std::string ProgramDirectory() override;
    bool OpenInFileManager(const std::string& directory) override;

private:
    QPointer<QWidget> blockedWhileWaiting;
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
