/*
 * Brings the session and the main window to their starting state. StartUp looks for the help file
 * first, then runs the load step, and turns a system error or exhausted memory into a message and
 * a false result. The load step fills the session from the settings and the piece defaults and
 * passes what is visible to the view and the user interface. Its order matters: the caption is
 * made from the file directory, and the track selection is sized from the header after the
 * defaults have been copied in.
 */
#include "commands/StartUp.h"

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <system_error>

#include "commands/CommandMessages.h"
#include "commands/GetFilePath.h"
#include "commands/RecentFiles.h"
#include "commands/Session.h"
#include "midi/TrackEnableMask.h"
#include "model/ParseInteger.h"
#include "ports/MainWindowView.h"
#include "ports/Platform.h"
#include "ports/ProgramInfo.h"
#include "ports/ShowError.h"
#include "ports/UserInterface.h"
#include "storage/FindHelpFile.h"
#include "storage/InstalledDataDirectories.h"
#include "storage/Profile.h"
#include "storage/ReadPieceDefaults.h"

namespace sorvanta {
namespace {

// Changes a to z only, whatever the locale, so the bytes of accented letters in a UTF-8 name pass
// through untouched.
std::string UpperCase(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

std::string Environment(const char* name)
{
    // getenv gives null for a variable that is not set, and a std::string must not be built from
    // null. Callers therefore see unset and empty as the same thing.
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

void LookForHelpFile(Session& session, UserInterface& ui, Platform& platform)
{
    const std::string programDirectory = platform.ProgramDirectory();
    if (auto found = FindHelpFileIn(programDirectory, Environment("PATH"),
                                    InstalledDataDirectories(programDirectory, Environment("XDG_DATA_DIRS")))) {
        session.helpFile = found->string();
        session.helpFileFound = true;
        return;
    }
    // Nothing was found, so session.helpFile still holds the name it came with; the message shows
    // that name in capitals.
    const std::string name = UpperCase(session.helpFile);
    ui.ShowMessage(name + " not found in your path.\n\nCopy " + name + " to directory " + programDirectory +
                       " if you wish to obtain help while running this program.",
                   "Help file not available", MessageIcon::Exclamation);
}

// On a screen of the design width the window opens maximized as designed.
// Elsewhere the "Resolution" setting chooses between scaling the window for
// the screen and centring it at its design size.
void PlaceMainWindow(Session& session, MainWindowView& view, Platform& platform)
{
    const ScreenSize screen{platform.ScreenWidth(), platform.ScreenHeight()};
    // Only the width decides, and it must match exactly; the height plays no part in this choice.
    if (screen.width == DesignScreenWidth) {
        session.scaleWindows = false;
        view.PlaceMainWindow({true, view.MainWindowDesignGeometry(), 1.0});
        return;
    }
    const std::string resolution = ProfileGet(ResolutionKey);
    if (resolution.empty()) {
        // Written for the user to find and change; when it cannot be written
        // the window is simply centred, as the setting would say.
        (void)ProfilePut(ResolutionKey, " 0");
    }
    // The text read above is used even when " 0" has just been stored. Text that gives no integer
    // counts as 0 and centres the window; any other number than 0 scales it.
    session.scaleWindows = ParseInteger(resolution).value_or(0) != 0;
    const FormGeometry design = view.MainWindowDesignGeometry();
    view.PlaceMainWindow(session.scaleWindows ? PlaceForm(design, 0, 0, screen)
                                              : FormPlacement{false, CenterForm(design, screen), 1.0});
}

}  // namespace

std::string MainWindowCaption(const std::string& fileDirectory)
{
    return CaptionPrefix + fileDirectory;
}

bool StartUp(Session& session, UserInterface& ui, MainWindowView& view, Platform& platform)
{
    try {
        LookForHelpFile(session, ui, platform);
        LoadMainWindow(session, ui, view, platform);
        return true;
    } catch (const std::system_error& error) {
        ShowError(ui, error.code().value());
    } catch (const std::bad_alloc&) {
        // bad_alloc carries no error code, so ENOMEM stands in for it and both handlers can report
        // through ShowError. Exceptions of other kinds pass on to the caller.
        ShowError(ui, ENOMEM);
    }
    return false;
}

void ReportUnreadableSettings(UserInterface& ui)
{
    if (const FileReadResult settings = CheckProfileFile(); !settings.Ok()) {
        ui.ShowMessage(settings.Text() + UnreadableSettingsSuffix, ProgramTitle, MessageIcon::Exclamation);
    }
}

void LoadMainWindow(Session& session, UserInterface& ui, MainWindowView& view, Platform& platform)
{
    // Must come before the first ProfileGet, which PlaceMainWindow may already make, so that the
    // user hears of the unreadable file before its settings are asked for.
    ReportUnreadableSettings(ui);
    PlaceMainWindow(session, view, platform);

    session.defaultPlayer = ProfileGet("DefaultPlayer");
    // An empty setting selects the built-in player. The auxiliary program has no such fallback and
    // may stay empty.
    if (session.defaultPlayer.empty()) {
        session.defaultPlayer = BuiltInDefaultPlayer;
    }
    session.auxiliaryProgram = ProfileGet("AuxiliaryProgram");

    session.skipDialog = false;
    session.recentFiles = RecentLoad();
    if (const auto samples = FindSamplesDirectory(platform.ProgramDirectory(), Environment("XDG_DATA_DIRS"))) {
        session.samplesDirectory = samples->string();
    }
    view.ShowRecentFiles(session.recentFiles);

    session.fileDirectory = GetFilePath();
    ui.SetCaption(MainWindowCaption(session.fileDirectory));

    ReadStartUpDefaults(session.defaults);
    // A reference into the session's piece, so the defaults and the flag below are written
    // straight into the open session.
    PieceHeader& header = session.piece.header;
    CopyPieceDefaults(session.defaults, header);

    header.reservedFlag.assign(1, 'N');
    session.trackEnableMask = NewTrackEnableMask();
    // One '0' for each track, meaning none is selected: a header with 4 tracks gives "0000".
    session.trackSelection.assign(static_cast<std::size_t>(header.trackCount), '0');
    session.changedFlag = false;
    session.fileOpenFlag = false;

    view.LeaveEntryMode();
    ui.SetStatus(2, commandtext::MenuInstructions);
}

}  // namespace sorvanta
