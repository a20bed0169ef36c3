#pragma once

#include <string>

namespace sorvanta {

struct Session;
class UserInterface;
class MainWindowView;

// Change Directory for New Title (frmDirectory): chooses the directory that
// the next New, conversion and the copy commands use.
class DirectoryDialog {
public:
    static constexpr const char* Caption = "Change Directory for New Title";
    static constexpr const char* NewDirectoryLabel = " The new directory is ";
    static constexpr const char* DefaultCaption = "Set up as new default directory";

    enum class OkResult { Unchanged, Changed, Refused };

    // Opens at the session's file directory with "Set up as new default
    // directory" cleared. ui reports a setting that cannot be written.
    DirectoryDialog(Session& session, UserInterface& ui);

    // lblCurDir.
    std::string CurrentDirectoryText() const;
    // The folder chooser starts here; lblNewDir shows it.
    const std::string& ChosenDirectory() const { return chosen; }
    // A directory chosen in the folder chooser.
    void ChooseDirectory(const std::string& directory);

    bool DefaultTicked() const { return setAsDefault; }
    void SetDefaultTicked(bool ticked) { setAsDefault = ticked; }

    // Refused: a piece directory or anything inside one; the dialog stays open.
    // Otherwise the dialog closes; Changed means fileDirectory took the choice
    // (and, when ticked, the "File Path" setting too).
    [[nodiscard]] OkResult Ok();

private:
    Session& session;
    UserInterface& ui;
    std::string chosen;
    bool setAsDefault = false;
};

// Miscellaneous, Change Directory: shows the dialog modally.
void ChangeDirectory(Session& session, UserInterface& ui, MainWindowView& view);

}  // namespace sorvanta
