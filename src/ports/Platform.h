#pragma once

#include <optional>
#include <string>

namespace sorvanta {

struct SystemInformation {
    std::string systemName;     // e.g. "Linux 6.1.0"
    std::string processor;      // CPU model
    bool mathCoprocessor = false;
    std::optional<long> freeMemoryKb;
    std::optional<long> largestFreeBlockKb;
};

// What the core asks of the operating system beyond files.
class Platform {
public:
    virtual ~Platform() = default;

    // Starts a program and waits for it to end while the window keeps
    // processing events. The command text is split into program and arguments
    // without a shell; a non-empty argument is appended as one more argument.
    // Returns false when the program could not be started.
    virtual bool RunProgramAndWait(const std::string& commandLine, const std::string& argument) = 0;
    virtual SystemInformation GetSystemInformation() = 0;
    // Screen size in pixels.
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
    // Directory of the running executable, without a trailing separator.
    virtual std::string ProgramDirectory() = 0;
    // Shows the directory in the desktop's file manager; false when none
    // could be started.
    virtual bool OpenInFileManager(const std::string& directory) = 0;
};

}  // namespace sorvanta
