#pragma once

#include <string>

namespace sorvanta {

// Outcome of writing a file: the system's error number when the write failed
// (0 on success), and which file failed.
struct [[nodiscard]] FileWriteResult {
    std::string file;
    int errorNumber = 0;
    // Set when the failure is not a system error (the bytes could not be
    // formed); then errorNumber stays 0.
    std::string reason;
    // The file is one the user made read-only; nothing was written.
    bool readOnly = false;

    bool Ok() const { return errorNumber == 0 && reason.empty() && !readOnly; }
};

}  // namespace sorvanta
