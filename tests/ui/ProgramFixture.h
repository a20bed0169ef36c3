#pragma once

#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "support/ScratchDirectory.h"
#include "ui/MainWindow.h"
#include "ui/WindowApplication.h"

namespace sorvanta::ui {

// The whole program in its window, started on a scratch file directory with
// its own settings file, Qt's file chooser, and the help file findable on the
// PATH.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        fileDirectory = scratch.Path() / FileDirectoryName();
        std::filesystem::create_directories(fileDirectory);
        // Qt's own file chooser, which the tests can answer.
        sorvanta::testing::WriteBytes(scratch.ProfileFile(), "[sorvanta]\r\nFile Path=" + fileDirectory.string() +
                                                                 "\r\nFileDialog=Qt\r\n");
        savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        const std::filesystem::path helpDirectory =
            std::filesystem::path(SORVANTA_TEST_DATA).parent_path().parent_path() / "data";
        ::setenv("PATH", (helpDirectory.string() + ":" + savedPath).c_str(), 1);
        ASSERT_TRUE(program.Start());
        program.Window().show();
    }
    void TearDown() override { ::setenv("PATH", savedPath.c_str(), 1); }

    // The file directory's name as the file system stores it.
    virtual std::string FileDirectoryName() const { return "music"; }

    sorvanta::testing::ScratchDirectory scratch;
    std::filesystem::path fileDirectory;
    std::string savedPath;
    WindowApplication program;
};

}  // namespace sorvanta::ui
