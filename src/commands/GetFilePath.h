#pragma once

#include <filesystem>
#include <string>

namespace sorvanta {

// Where a file directory can come from when the settings name none.
struct FileDirectoryPlaces {
    std::filesystem::path programDirectory;
    bool programDirectoryWritable = false;
    std::filesystem::path home;
    std::filesystem::path configHome;

    // Those of this program and this user.
    static FileDirectoryPlaces OfThisProgram();
};

// The current file directory at start-up: the "File Path" setting when it
// names a directory that exists (the working directory moves there), else
// the program directory when pieces can be written there (a build tree).
// An installed program cannot write its own directory: its pieces go to
// Sorvanta in the user's music directory, created here. Whatever fails,
// the program starts with a usable directory.
std::string GetFilePath(const FileDirectoryPlaces& places = FileDirectoryPlaces::OfThisProgram());

}  // namespace sorvanta
