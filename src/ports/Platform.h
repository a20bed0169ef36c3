#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ports/ProgramRunner.h"

namespace sorvanta {

struct SystemInformation {
    std::string systemName;     // e.g. "Linux 6.1.0"
    std::string processor;      // CPU model
    bool mathCoprocessor = false;
    std::optional<long> freeMemoryKb;
    std::optional<long> largestFreeBlockKb;
    std::string mode;           // the machine the system runs in, e.g. "x86_64"
};

// One MIDI output port of the system's sequencer.
struct MidiOutputPort {
    std::string address;  // "client:port", as players take it ("20:0")
    std::string name;     // "Digital Piano MIDI 1"
};

// What the core asks of the operating system beyond files.
class Platform : public ProgramRunner {
public:
    virtual SystemInformation GetSystemInformation() = 0;
    // The sequencer's ports that take MIDI in from a player; nothing when
    // there is no sequencer at all (no sound card or driver).
    virtual std::optional<std::vector<MidiOutputPort>> MidiOutputPorts() = 0;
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
