#pragma once

// Shared by the fuzz targets: a user interface that shows nothing, a place
// for the files a target writes, and a check that aborts (so the fuzzer
// keeps the input) when a property does not hold.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "model/FormOptions.h"
#include "ports/DialogForm.h"
#include "ports/UserInterface.h"

namespace sorvanta::fuzz {

class QuietUserInterface : public UserInterface {
public:
    int messages = 0;
    // What a dialog is given, as the command line gives its options; the
    // dialog is then accepted when its rules accept that.
    std::vector<GivenOption> dialogAnswers;

    DialogOutcome RunDialog(DialogForm& form) override
    {
        if (FillForm(form, dialogAnswers).Accepted()) {
            return DialogOutcome::Ok;
        }
        ++messages;
        return form.abortButton ? DialogOutcome::Aborted : DialogOutcome::Cancelled;
    }

    MessageResult ShowMessage(const std::string&, const std::string&, MessageIcon, MessageButtons) override
    {
        ++messages;
        return MessageResult::Ok;
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    void Beep() override {}
    void SetBusy(bool) override {}
    void SetStatus(int, const std::string&) override {}
    void SetTrackColumnHeading(const std::string&) override {}
    void SetTrackColumnValue(int, const std::string&) override {}
    void MarkTrackSuppressed(int, bool) override {}
    void SetCaption(const std::string&) override {}
};

// A directory of this process's own, in memory where the system has one.
inline const std::filesystem::path& WorkDirectory()
{
    static const std::filesystem::path directory = [] {
        const std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::filesystem::path dir = base / ("sorvanta-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        // The settings of whoever runs the fuzzer are never read or written.
        setenv("SORVANTA_PROFILE", (dir / "sorvanta.ini").c_str(), 1);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(WorkDirectory(), ignored);
        });
        return dir;
    }();
    return directory;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

}  // namespace sorvanta::fuzz
