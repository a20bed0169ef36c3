#include "commands/DirectoryDialog.h"

#include <filesystem>

#include "commands/Session.h"
#include "commands/ShowWriteFailure.h"
#include "ports/MainWindowView.h"
#include "storage/Profile.h"

namespace sorvanta {
namespace {

// "/music/" and "/music" name the same directory.
std::string Normalised(const std::string& directory)
{
    std::string text = std::filesystem::path(directory).lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

}  // namespace

DirectoryDialog::DirectoryDialog(Session& session, UserInterface& ui)
    : session(session), ui(ui), chosen(session.fileDirectory)
{
}

std::string DirectoryDialog::CurrentDirectoryText() const
{
    return "The current directory is " + session.fileDirectory;
}

void DirectoryDialog::ChooseDirectory(const std::string& directory)
{
    // Names are case-sensitive here, so the choice is kept as it is spelt.
    chosen = directory;
}

DirectoryDialog::OkResult DirectoryDialog::Ok()
{
    if (Normalised(chosen) == Normalised(session.fileDirectory)) {
        return OkResult::Unchanged;
    }
    // New titles must not be created inside a piece directory.
    if (chosen.find(".PCR") != std::string::npos) {
        return OkResult::Refused;
    }
    session.fileDirectory = chosen;
    if (setAsDefault) {
        const FileWriteResult written = ProfilePut(FilePathKey, chosen);
        if (!written.Ok()) {
            ShowWriteFailure(ui, written, Caption);
        }
    }
    return OkResult::Changed;
}

void ChangeDirectory(Session& session, UserInterface& ui, MainWindowView& view)
{
    DirectoryDialog dialog(session, ui);
    view.ShowDirectoryDialog(dialog);
}

}  // namespace sorvanta
