#pragma once

#include <filesystem>
#include <gtest/gtest.h>

#include "commands/Session.h"
#include "support/FakeMainWindowView.h"
#include "support/FakeUserInterface.h"
#include "support/ScratchDirectory.h"

namespace sorvanta::testing {

// A file command's surroundings: a scratch file directory "music", the
// scripted screen and window, and a session with no piece open.
class FileCommandFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        music = scratch.Path() / "music";
        std::filesystem::create_directory(music);
        session.fileDirectory = music.string();
    }

    ScratchDirectory scratch;
    FakeUserInterface ui;
    FakeMainWindowView view;
    Session session;
    std::filesystem::path music;
};

}  // namespace sorvanta::testing
